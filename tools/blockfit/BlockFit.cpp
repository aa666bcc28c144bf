/*
 * Measures, for one scheme file, how many lines each descriptive block of the templates needs.
 * MeasureBlocks first gathers the matching block fields with their formats, then loads the scheme
 * once just to learn its stages. For every case it builds a fresh group with one generated
 * student, ticks sentences across the element tree, composes the certificate texts and lays each
 * block's text out as its field would. Nothing carries from case to case: each gets a new group
 * and a freshly loaded scheme.
 */
#include "BlockFit.h"

#include "certificate/Layout.h"
#include "certificate/Template.h"
#include "core/Win1250.h"
#include "group/CertificateFill.h"
#include "group/Group.h"
#include "group/GroupOperations.h"
#include "schemes/Scheme.h"

#include <QFileInfo>

#include <functional>

namespace werdana {

namespace {

// Visits elements in pre-order, each parent before its children.
void ForEachElement(TList<TOcenaElementSch> &elements, const std::function<void(TOcenaElementSch &)> &visit)
{
    for (auto &e : elements) {
        visit(*e);
        ForEachElement(e->children, visit);
    }
}

// Long names, so that a named student's sentences are as long as they get.
std::unique_ptr<TUczen> Student(const TWerdana &group, bool girl, bool named)
{
    // The caller, not this function, pushes the returned student into the group's list.
    auto student = AddStudent(group);
    student->sex = girl ? SexFemale : SexMale;
    const QStringList forms = girl
        ? QStringList{"Aleksandra", "Aleksandry", "Aleksandrze", "Aleksandrę", "Aleksandrą", "Aleksandrze"}
        : QStringList{"Maksymilian", "Maksymiliana", "Maksymilianowi", "Maksymiliana", "Maksymilianem",
              "Maksymilianie"};
    student->pd(PdImie) = ToWin1250(forms[0]);
    // An unnamed student gets no name forms at all, while a named one gets all six in order.
    if (named)
        for (const QString &form : forms)
            student->nameForms.push_back(std::make_unique<TSerialString>(ToWin1250(form)));
    return student;
}

// Ticks in every element one sentence of the grade rank places below the top
// of the element's scale (the lowest grade when the scale is shorter).
void Tick(TOcena &assessment, const TUczen &student, int rank, bool longest)
{
    ForEachElement(assessment.elements, [&](TOcenaElementSch &element) {
        const TSkalaOcen *scale = ElementScale(assessment, element);
        if (element.expressions.empty() || !scale || scale->grades.empty())
            return;
        const int gradeCount = int(scale->grades.size());
        // Grades count from 1 with the top grade highest. A four-grade scale gives grade 4 for
        // rank 0, and grade 1 for rank 3 and above, because the rank is clamped to gradeCount − 1.
        const int grade = gradeCount - std::min(rank, gradeCount - 1); // grades count from 1
        int chosen = -1;
        for (std::size_t i = 0; i < element.expressions.size(); ++i) {
            const TWyrazenieOcen &e = *element.expressions[i];
            if (e.grade != grade)
                continue;
            // With longest, only a strictly longer text replaces the choice, so ties keep the
            // earliest. Otherwise the first sentence of the grade stays.
            if (chosen < 0 || (longest && e.text.size() > element.expressions[std::size_t(chosen)]->text.size()))
                chosen = int(i);
        }
        // When no sentence has that grade, every tick of the element is cleared.
        std::vector<bool> ticked(element.expressions.size(), false);
        if (chosen >= 0)
            ticked[std::size_t(chosen)] = true;
        SetTicks(element, student, ticked);
    });
}

int LinesNeeded(const TDokPole &pole, const TDokFormat &format, const QStringList &wordList, const QString &text)
{
    TMultilinia layout;
    layout.UstawWyrazy(wordList);
    layout.UstawSzerokosc(pole.w);
    layout.UstawWciecie(pole.wcieciePW);
    layout.UstawLinijek(1000);
    layout.Uloz(format.Czcionka(), text);
    return int(layout.Linie().size());
}

} // namespace

std::vector<BlockNeed> MeasureBlocks(const QString &schemePath,
    const std::vector<std::pair<QString, const TDokDokument *>> &templates, const QStringList &wordList)
{
    struct Block
    {
        QString templateName;
        const TDokPole *pole;
        const TDokFormat *format;
    };
    std::vector<Block> blocks;
    // Only Blok fields named "zachowanie" or "obow_edukacyjne" whose format the document can find
    // are measured; any other field is passed over silently.
    for (const auto &[name, doc] : templates)
        for (const auto &page : doc->strony)
            for (const auto &pole : page->pola)
                if (pole && pole->rodzaj == TRodzajPola::Blok
                    && (pole->nazwa == "zachowanie" || pole->nazwa == "obow_edukacyjne"))
                    if (const TDokFormat *format = doc->formaty.Find(pole->format))
                        blocks.push_back({name, pole.get(), format});

    std::vector<BlockNeed> needs;
    const auto probe = LoadSchemeFile(schemePath, true);
    // A scheme that does not load gives no rows.
    if (!probe)
        return needs;
    const QString schemeName = QFileInfo(schemePath).fileName();
    for (const auto &stage : probe->stages) {
        // Six ranks, two sentence choices, two sexes and two naming modes give 48 cases per stage,
        // each yielding one row per block.
        for (int rank = 0; rank < 6; ++rank) {
            for (const bool longest : {true, false}) {
                for (const bool girl : {true, false}) {
                    for (const bool named : {true, false}) {
                        auto group = NewGroup();
                        TOcena *assessment = AddAssessment(
                            *group, LoadSchemeFile(schemePath, true), "x.smt", "ocena", stage->Numer, stage->name);
                        group->students.push_back(Student(*group, girl, named));
                        TUczen &student = *group->students.back();
                        Tick(*assessment, student, rank, longest);
                        const CertificateFieldTexts texts = ComposeCertificateFields(student, *assessment, named);
                        for (const Block &block : blocks) {
                            const QString text =
                                FromWin1250(texts.texts[std::size_t(CertificateSectionIndex(block.pole->nazwa))]);
                            needs.push_back({schemeName, FromWin1250(stage->name), rank, longest, girl, named,
                                block.templateName, block.pole->nazwa,
                                LinesNeeded(*block.pole, *block.format, wordList, text), block.pole->linijek});
                        }
                    }
                }
            }
        }
    }
    return needs;
}

} // namespace werdana

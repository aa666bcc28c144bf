// Measures how many lines the descriptive blocks of the certificate
// templates need when filled from the shipped schemes: for every scheme,
// stage and grade level, a student with a tick in every element at that
// level (the longest sentence of the level, and the first one), for a girl
// and a boy, with and without declined first names. Prints one row per
// case and the largest need per template and block; run it after changing a
// scheme or a template.
//
//   blockfit PROGRAM_FOLDER

#include "certificate/Layout.h"
#include "certificate/Template.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "core/Config.h"
#include "core/Win1250.h"
#include "group/CertificateFill.h"
#include "group/Group.h"
#include "group/GroupOperations.h"
#include "schemes/Scheme.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <map>

using namespace werdana;

namespace {

struct Block
{
    QString templateName;
    std::string field;
    const TDokPole *pole = nullptr;
    const TDokFormat *format = nullptr;
    int slotCount = 0;
};

void ForEachElement(TList<TOcenaElementSch> &elements, const std::function<void(TOcenaElementSch &)> &visit)
{
    for (auto &e : elements) {
        visit(*e);
        ForEachElement(e->children, visit);
    }
}

std::unique_ptr<TUczen> Student(const TWerdana &group, bool girl, bool named)
{
    auto student = AddStudent(group);
    student->sex = girl ? SexFemale : SexMale;
    const QStringList forms = girl
        ? QStringList{"Aleksandra", "Aleksandry", "Aleksandrze", "Aleksandrę", "Aleksandrą", "Aleksandrze"}
        : QStringList{"Maksymilian", "Maksymiliana", "Maksymilianowi", "Maksymiliana", "Maksymilianem",
              "Maksymilianie"};
    student->pd(PdImie) = ToWin1250(forms[0]);
    if (named)
        for (const QString &form : forms)
            student->nameForms.push_back(std::make_unique<TSerialString>(ToWin1250(form)));
    return student;
}

// Ticks in every element the sentence of the given rank from the top of its
// scale (clamped to the scale), the longest one or the first one.
void Tick(TOcena &assessment, const TUczen &student, int rank, bool longest)
{
    ForEachElement(assessment.elements, [&](TOcenaElementSch &element) {
        if (element.expressions.empty())
            return;
        const TSkalaOcen *scale = ElementScale(assessment, element);
        if (!scale || scale->grades.empty())
            return;
        const int gradeCount = int(scale->grades.size());
        const int grade = std::max(1, gradeCount - std::min(rank, gradeCount - 1)); // grades count from 1
        std::vector<bool> ticked(element.expressions.size(), false);
        int chosen = -1;
        for (std::size_t i = 0; i < element.expressions.size(); ++i) {
            if (element.expressions[i]->grade != grade)
                continue;
            if (chosen < 0 || (longest && element.expressions[i]->text.size() > element.expressions[std::size_t(chosen)]->text.size()))
                chosen = int(i);
        }
        if (chosen >= 0)
            ticked[std::size_t(chosen)] = true;
        SetTicks(element, student, ticked);
    });
}

int LinesNeeded(const Block &block, const QString &text)
{
    TMultilinia layout;
    layout.UstawWyrazy(Cfg().listaWyrazow);
    layout.UstawSzerokosc(block.pole->w);
    layout.UstawWciecie(block.pole->wcieciePW);
    layout.UstawLinijek(1000);
    layout.Uloz(block.format->Czcionka(), text);
    return int(layout.Linie().size());
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: blockfit PROGRAM_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    LoadDefaultWords(Cfg().listaWyrazow, folder);

    std::vector<std::unique_ptr<TDokDokument>> templates;
    std::vector<Block> blocks;
    for (int set = 0; set < TemplateSetCount; ++set) {
        templates.push_back(LoadTemplateFile(folder + TemplateFileName(set)));
        const TDokDokument &doc = *templates.back();
        for (const auto &page : doc.strony)
            for (const auto &pole : page->pola)
                if (pole && pole->rodzaj == TRodzajPola::Blok
                    && (pole->nazwa == "zachowanie" || pole->nazwa == "obow_edukacyjne"))
                    blocks.push_back({TemplateFileName(set), pole->nazwa, pole.get(), doc.formaty.Find(pole->format),
                        pole->linijek});
    }

    const QStringList schemes = QDir(folder).entryList({QStringLiteral("*.smt")}, QDir::Files, QDir::Name);
    std::map<std::pair<QString, std::string>, int> largest;
    std::printf("scheme;stage;level;sentence;sex;names;template;field;lines;slots\n");
    for (const QString &schemeFile : schemes) {
        const auto probe = LoadSchemeFile(folder + schemeFile, true);
        if (!probe)
            continue;
        for (const auto &stage : probe->stages) {
            for (int rank = 0; rank < 6; ++rank) {
                for (bool longest : {true, false}) {
                    for (bool girl : {true, false}) {
                        for (bool named : {true, false}) {
                            auto group = NewGroup();
                            TOcena *assessment = AddAssessment(*group, LoadSchemeFile(folder + schemeFile, true),
                                "x.smt", "ocena", stage->Numer, stage->name);
                            group->students.push_back(Student(*group, girl, named));
                            TUczen &student = *group->students.back();
                            Tick(*assessment, student, rank, longest);
                            const CertificateFieldTexts texts = ComposeCertificateFields(student, *assessment, named);
                            for (const Block &block : blocks) {
                                const int index = CertificateSectionIndex(block.field);
                                const int lines = LinesNeeded(block, FromWin1250(texts.texts[std::size_t(index)]));
                                int &most = largest[{block.templateName, block.field}];
                                most = std::max(most, lines);
                                std::printf("%s;%s;%d;%s;%s;%s;%s;%s;%d;%d\n", qPrintable(schemeFile),
                                    qPrintable(FromWin1250(stage->name)), rank, longest ? "najdłuższe" : "pierwsze",
                                    girl ? "K" : "M", named ? "imię" : "uczeń", qPrintable(block.templateName),
                                    block.field.c_str(), lines, block.slotCount);
                            }
                        }
                    }
                }
            }
        }
    }
    std::printf("\nlargest need:\n");
    for (const auto &[key, lines] : largest)
        std::printf("%s %s: %d lines\n", qPrintable(key.first), key.second.c_str(), lines);
    return 0;
}

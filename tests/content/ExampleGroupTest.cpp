// The example group built at build time from data/examples/ with the
// program's own operations: it must read, be complete, and fill again to the
// same certificate texts.

#include "group/CertificateFill.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "group/GroupOperations.h"

#include "ExampleGroupSource.h"

#include "core/Support.h"
#include "core/Win1250.h"

#include <QDate>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// The content folder macro and the file name are adjacent literals, so they are joined at compile
// time into one path.
const QString ExampleGroupPath = QStringLiteral(WERDANA_CONTENT_DIR "/examples/Przykładowa klasa 2b.wdn");
const QString CurrentSchemePath = QStringLiteral(WERDANA_CONTENT_DIR "/Kształcenie zintegrowane 1-3 wersja 3.smt");

// Walks an assessment's elements depth-first, each parent before its children, in the same order
// as the scheme walk.
void ForEachElement(const TList<TOcenaElementSch> &elements, const std::function<void(const TOcenaElementSch &)> &visit)
{
    for (const auto &e : elements) {
        visit(*e);
        ForEachElement(e->children, visit);
    }
}

TEST(ExampleGroup, ReadsWithAPlausibleClass)
{
    auto group = LoadGroupFile(ExampleGroupPath);
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->name.empty());
    EXPECT_FALSE(group->assessor.empty());
    // The group refers to its scheme only by a file name, stored in Windows-1250.
    EXPECT_EQ(FromWin1250(group->schemeFileName), QStringLiteral("Kształcenie zintegrowane 1-3 wersja 3.smt"));

    ASSERT_GE(group->students.size(), 12u);
    int girls = 0, boys = 0, withNameForms = 0;
    for (const auto &student : group->students) {
        const QString who = FromWin1250(student->pd(PdImie) + " " + student->pd(PdNazwisko));
        (student->sex == SexFemale ? girls : boys) += 1;
        EXPECT_TRUE(student->sex == SexFemale || student->sex == SexMale) << who.toStdString();
        // The PESEL must pass CheckPesel, and the birth date must parse as yyyy-MM-dd, which
        // otherwise gives an invalid QDate.
        EXPECT_TRUE(CheckPesel(FromWin1250(student->pd(PdPesel)))) << who.toStdString();
        const QDate born = QDate::fromString(FromWin1250(student->pd(PdDataUrodzenia)), QStringLiteral("yyyy-MM-dd"));
        EXPECT_TRUE(born.isValid()) << who.toStdString();
        // Six address and parent fields must be filled; the field that fails is printed next to
        // the pupil's name.
        for (PersonalField f : {PdMiejsceUrodzenia, PdUlica, PdMiejscowosc, PdKodPocztowy, PdImieOjca, PdImieMatki})
            EXPECT_FALSE(student->pd(f).empty()) << who.toStdString() << " " << f;
        if (!student->nameForms.empty()) {
            ++withNameForms;
            // Name forms are all or nothing: six of them, one per case, or none.
            EXPECT_EQ(student->nameForms.size(), 6u) << who.toStdString();
        }
    }
    EXPECT_GT(girls, 0);
    EXPECT_GT(boys, 0);
    // Every student is named by name in the certificate's sentences.
    EXPECT_EQ(withNameForms, int(group->students.size()));
}

TEST(ExampleGroup, EveryStudentIsAssessedAndFilled)
{
    auto group = LoadGroupFile(ExampleGroupPath);
    ASSERT_TRUE(group);
    // There is exactly one assessment, and it must also be the group's current one.
    ASSERT_EQ(group->assessments.size(), 1u);
    TOcena &assessment = *group->assessments[0];
    EXPECT_EQ(group->currentAssessment, assessment.Numer);
    EXPECT_EQ(FromWin1250(assessment.stageName), QStringLiteral("klasa II"));
    EXPECT_FALSE(GetValue(assessment.values, "sp_nr").empty());
    EXPECT_EQ(FromWin1250(GetValue(assessment.values, "sp_przed")), QStringLiteral("Szkoła Podstawowa"));
    EXPECT_EQ(CountLinkedElements(assessment), 2);

    for (auto &student : group->students) {
        const QString who = FromWin1250(student->pd(PdImie));
        // Each element with sentences holds a tick for the student, unless the
        // student is not assessed there.
        ForEachElement(assessment.elements, [&](const TOcenaElementSch &e) {
            // Elements without sentences hold no ticks, so they are not checked.
            if (e.expressions.empty())
                return;
            const TPrzypisanieOcen *a = FindAssignment(e, *student);
            // An ASSERT here ends only this element's visit; the walk goes on to the next element.
            ASSERT_TRUE(a) << who.toStdString() << " in " << FromWin1250(e.name).toStdString();
            // Only a pupil whose state is StateAssessed must have ticks; other states may have
            // none.
            if (a->state == StateAssessed) {
                EXPECT_FALSE(a->ticks.empty()) << who.toStdString() << " in " << FromWin1250(e.name).toStdString();
            }
        });

        const TUczenWypDok *data = StudentCertificateData(*student, assessment.Numer);
        ASSERT_TRUE(data) << who.toStdString();
        // "trzeciej" is plain ASCII, so the stored bytes can be compared without conversion.
        EXPECT_EQ(GetValue(data->values, "promocja_do_klasy"), "trzeciej") << who.toStdString();
        const std::string behaviour = GetValue(data->values, "zachowanie");
        const std::string education = GetValue(data->values, "obow_edukacyjne");
        // These are byte lengths of Windows-1250 text, one byte per character.
        EXPECT_GT(behaviour.size(), 100u) << who.toStdString();
        EXPECT_GT(education.size(), 400u) << who.toStdString();
        // The stored texts are what filling gives now: nothing was edited by hand.
        const CertificateFieldTexts again = ComposeCertificateFields(*student, assessment, true);
        EXPECT_EQ(again.texts[0], behaviour) << who.toStdString();
        EXPECT_EQ(again.texts[1], education) << who.toStdString();
        // With name forms the first sentence names the student by name.
        if (!student->nameForms.empty()) {
            bool named = false;
            for (const auto &form : student->nameForms)
                named = named || behaviour.rfind(form->Tekst, 0) == 0;
            EXPECT_TRUE(named) << FromWin1250(behaviour).toStdString();
        }
    }
}

// Builds the group from source text against the current scheme and returns the line of every
// reported error, in order. An empty result means a group was built without errors. -1 means the
// scheme did not load. -2 means no group and no error, so a silent failure cannot pass as an empty
// list.
std::vector<int> ErrorLines(const QByteArray &source)
{
    auto scheme = LoadSchemeFile(CurrentSchemePath, true);
    if (!scheme)
        return {-1};
    // Ownership of the scheme passes to BuildExampleGroup; "x.smt" is only the scheme file name
    // handed to it.
    ExampleGroupResult result = BuildExampleGroup(source, std::move(scheme), "x.smt");
    std::vector<int> lines;
    for (const SourceError &e : result.errors)
        lines.push_back(e.line);
    if (result.group == nullptr && lines.empty())
        lines.push_back(-2); // no group and no reason
    return lines;
}

const QByteArray Head = "grupa: 2b\n"
                        "ocena: Roczna\n"
                        "etap: klasa II\n"
                        "uczeń: Nowak Ola\n"
                        "płeć: K\n"
                        "Data urodzenia: 2018-03-14\n";

TEST(ExampleGroupSource, ReportsStudentDataThatDoesNotFit)
{
    // Each appended line has one fault of its own, so every line from 7 to 14 must be reported
    // once, and no other line.
    EXPECT_EQ(ErrorLines(Head + "PESEL: 18231433127\n"      // 7: wrong check digit
                                "PESEL: 18231533126\n"      // 8: another birth date
                                "PESEL: 18231433119\n"      // 9: a boy's number
                                "województwo: bałtyckie\n"  // 10
                                "odmiana: Ola; Oli\n"       // 11
                                "płeć: X\n"                 // 12
                                "uczeń: Kowalski\n"         // 13
                                "Ulubiony kolor: zielony\n" // 14
                                ),
        (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(ExampleGroupSource, ReportsLevelsThatDoNotFitTheAssessment)
{
    EXPECT_EQ(ErrorLines(Head + "oceny: Kompetencje edukacji = dobrze\n"
                                "oceny: Czytanie = wzorowo\n"     // 8: a behaviour grade
                                "oceny: Astronomia = dobrze\n"),  // 9: no such element
        (std::vector<int>{8, 9}));
    // A known element with a level its scale allows gives no error at all.
    EXPECT_EQ(ErrorLines(Head + "oceny: Czytanie = dobrze\n"), std::vector<int>());
    EXPECT_EQ(ErrorLines(Head + "pole ucznia: szczeg_osiag\n"), std::vector<int>{7});
    EXPECT_EQ(ErrorLines("grupa: 2b\nocena: Roczna\netap: klasa IV\nuczeń: Nowak Ola\npłeć: K\n"),
        std::vector<int>{0});
}

} // namespace

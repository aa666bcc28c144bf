// The summary text: header, sections in their order, the assessment walk
// with its four sentence counters and paragraph breaks; the choice by
// captions; the stored text; the page panel's shape; where the text and
// the frame go on the page.

#include "SummaryClass.h"

#include "core/Win1250.h"
#include "mainwindow/summary/models/PagePanelGeometry.h"
#include "mainwindow/summary/models/SummaryComposer.h"
#include "mainwindow/summary/models/SummaryText.h"
#include "printing/SummaryPlacement.h"

#include <gtest/gtest.h>

using namespace werdana;
using namespace summary_fixture;

namespace {

class SummaryComposerTest : public ::testing::Test
{
protected:
    SummaryChoice only(std::initializer_list<SchemeItem> scheme, std::initializer_list<CertificateItem> certificate = {})
    {
        SummaryChoice choice;
        for (SchemeItem item : scheme)
            choice.scheme[std::size_t(item)] = true;
        for (CertificateItem item : certificate)
            choice.certificate[std::size_t(item)] = true;
        return choice;
    }
    QStringList lines(const SummaryChoice &choice)
    {
        return ComposeSummary(choice, *group, assessment(), zofia(), false).split('\n');
    }
    TOcena &assessment() { return *group->assessments[0]; }
    TUczen &zofia() { return *group->students[0]; }

    group_fixture::ScopedConfig config;
    std::unique_ptr<TWerdana> group = SummaryClass();
};

} // namespace

TEST_F(SummaryComposerTest, ExpressionsOfTwoTopLevelElementsAreTwoParagraphs)
{
    EXPECT_EQ(lines(only({Expressions})), QStringList({
        "GRUPA: Klasa 1a", "OCENA: Ocena roczna", "UCZEŃ: Zofia Nowak", "",
        "TREŚĆ OCENY", "",
        // Pre-order, in tick order; the counter runs on across elements.
        "Uczennica pisze starannie. Czyta płynnie. Zna litery. ", "",
        "Liczy do stu. ",
        // The third element adds nothing but its break.
        "", "",
        ""}));
}

TEST_F(SummaryComposerTest, SectionsComeInTheirFixedOrderWithCertificateTexts)
{
    const QStringList all = lines(SummaryChoice::all());
    QStringList headings;
    for (const QString &line : all)
        if (!line.isEmpty() && line == line.toUpper() && !line.contains(':'))
            headings.append(line);
    EXPECT_EQ(headings, QStringList({"ZACHOWANIE", "OBOWIĄZKOWE ZAJĘCIA EDUKACYJNE", "WYMAGANIA / OCZEKIWANIA",
                            "TREŚĆ OCENY", "ZALECENIA DLA RODZICÓW", "ZALECENIA DLA UCZNIA",
                            "DODATKOWE ZAJĘCIA EDUKACYJNE", "INDYWIDUALNY PROGRAM LUB TOK NAUKI",
                            "SZCZEGÓLNE OSIĄGNIĘCIA"}));

    // Heading, empty line, the text (a line per line of it), empty line.
    const QStringList certificate = lines(only({}, {Behaviour, Compulsory, Additional}));
    EXPECT_EQ(certificate.mid(4), QStringList({
        "ZACHOWANIE", "", "Zosia jest koleżeńska.", "",
        "OBOWIĄZKOWE ZAJĘCIA EDUKACYJNE", "", "Pierwsza linia.", "Druga linia.", "",
        "DODATKOWE ZAJĘCIA EDUKACYJNE", "", "", ""}));
}

TEST_F(SummaryComposerTest, WalkCollectsEachTextWithItsOwnCounter)
{
    std::array<bool, SchemeItemCount> wanted;
    wanted.fill(true);
    const AssessmentWalkTexts texts = WalkAssessment(assessment(), zofia(), wanted, false);
    const auto text = [](const std::string &s) { return FromWin1250(s); };
    // Requirements of the assessment's stage only; the "every stage" one is
    // left out.
    EXPECT_EQ(text(texts.requirements), "Uczennica czyta teksty. \r\n\r\nDodaje liczby. \r\n\r\n");
    // An empty recommendation does not move its counter: the first one
    // said still names the student.
    EXPECT_EQ(text(texts.parentsAdvice), "Uczennica czyta z rodzicami. \r\n\r\nĆwiczcie rachunki. \r\n\r\n");
    EXPECT_EQ(text(texts.studentAdvice), "Uczennica ćwiczy pismo. \r\n\r\n\r\n\r\n");

    // Texts not wanted stay empty, breaks included.
    wanted.fill(false);
    wanted[Expressions] = true;
    const AssessmentWalkTexts onlyExpressions = WalkAssessment(assessment(), zofia(), wanted, false);
    EXPECT_TRUE(onlyExpressions.requirements.empty());
    EXPECT_TRUE(onlyExpressions.parentsAdvice.empty());
}

TEST_F(SummaryComposerTest, RequirementsFollowTheAssessmentsOwnStage)
{
    std::array<bool, SchemeItemCount> wanted{};
    wanted[Requirements] = true;
    struct Case
    {
        std::int32_t stage;
        const char *expected;
    };
    for (const Case &c : {Case{2, "Uczennica czyta teksty. \r\n\r\nDodaje liczby. \r\n\r\n"},
             Case{0, "Uczennica zna alfabet. \r\n\r\n\r\n\r\n"}, Case{3, ""}}) {
        assessment().stage = c.stage;
        EXPECT_EQ(FromWin1250(WalkAssessment(assessment(), zofia(), wanted, false).requirements),
            QString::fromUtf8(c.expected))
            << "stage " << c.stage;
    }
}

TEST_F(SummaryComposerTest, UntickedOrUnassessedElementsAddNoSentences)
{
    std::array<bool, SchemeItemCount> wanted;
    wanted.fill(true);
    // Jan's assignment is "not assessed": nothing but nothing at all.
    const AssessmentWalkTexts jan = WalkAssessment(assessment(), *group->students[1], wanted, false);
    EXPECT_EQ(jan.expressions, "");
    EXPECT_EQ(jan.requirements, "");

    // Requirements need at least one tick in the element.
    assessment().elements[1]->assignments[0]->ticks.clear();
    const AssessmentWalkTexts zosia = WalkAssessment(assessment(), zofia(), wanted, false);
    EXPECT_EQ(FromWin1250(zosia.requirements), "Uczennica czyta teksty. \r\n\r\n\r\n\r\n");

    // A tick past the expression list (a damaged file) is passed over.
    assessment().elements[1]->assignments[0]->ticks.push_back(7);
    EXPECT_NO_THROW(WalkAssessment(assessment(), zofia(), wanted, false));
}

TEST_F(SummaryComposerTest, EveryFifthSentenceNamesTheStudentAgain)
{
    auto counting = makeElement(9, "Liczenie");
    for (int i = 1; i <= 6; ++i)
        counting->expressions.push_back(makeExpression(i, 2, ("$M liczy " + std::to_string(i)).c_str()));
    counting->assignments.push_back(makeAssignment(1, 1, StateAssessed, {0, 1, 2, 3, 4, 5}));
    assessment().elements.clear();
    assessment().elements.push_back(std::move(counting));
    std::array<bool, SchemeItemCount> wanted{};
    wanted[Expressions] = true;
    EXPECT_EQ(FromWin1250(WalkAssessment(assessment(), zofia(), wanted, false).expressions),
        "Uczennica liczy 1. Liczy 2. Liczy 3. Liczy 4. Liczy 5. Uczennica liczy 6. ");
}

TEST_F(SummaryComposerTest, NothingChosenGivesTheHeaderOnly)
{
    EXPECT_EQ(lines(SummaryChoice()), QStringList({"GRUPA: Klasa 1a", "OCENA: Ocena roczna", "UCZEŃ: Zofia Nowak", ""}));
}

TEST(SummaryChoiceTest, ItemsAreChosenByTheirCaptions)
{
    QString unknown;
    const auto choice = SummaryChoice::fromCaptions({"Zachowanie", " Wyrażenia oceniające", ""}, &unknown);
    ASSERT_TRUE(choice.has_value());
    EXPECT_TRUE(choice->certificate[Behaviour]);
    EXPECT_TRUE(choice->scheme[Expressions]);
    EXPECT_FALSE(choice->scheme[Requirements]);
    EXPECT_FALSE(choice->certificate[Achievements]);

    EXPECT_FALSE(SummaryChoice::fromCaptions({"Zachowanie", "zachowanie"}, &unknown).has_value());
    EXPECT_EQ(unknown, "zachowanie");
    EXPECT_FALSE(SummaryChoice::fromCaptions({}).value().any());
}

TEST(SummaryTextTest, StoredWithCrLfAndOnlyWhenChanged)
{
    auto group = SummaryClass();
    TUczen &jan = *group->students[1];
    const TOcena &assessment = *group->assessments[0];

    // Nothing typed, nothing stored: no certificate data is made.
    EXPECT_FALSE(StoreSummaryText(jan, assessment, QString()));
    EXPECT_TRUE(jan.certificateData.empty());

    EXPECT_TRUE(StoreSummaryText(jan, assessment, "Pierwsza\nDruga ą"));
    EXPECT_EQ(GetValue(StudentCertificateData(jan, 1)->values, "tresc_raportu"), w("Pierwsza\r\nDruga ą"));
    EXPECT_FALSE(StoreSummaryText(jan, assessment, "Pierwsza\nDruga ą"));
    EXPECT_EQ(StoredSummaryText(&jan, &assessment), "Pierwsza\nDruga ą");
    EXPECT_EQ(StoredSummaryText(nullptr, &assessment), "");
}

TEST(PagePanelGeometryTest, KeepsTheSheetsShapeCentred)
{
    struct Case
    {
        QSize container;
        QRect expected;
    };
    for (const Case &c : {
             // Tall enough: full height, centred across (width 297 x 0.707 = 210).
             Case{{400, 297}, {95, 0, 210, 297}},
             // Too narrow: full width, centred down (height 210 / 0.707 = 297).
             Case{{210, 400}, {0, 51, 210, 297}},
             Case{{210, 297}, {0, 0, 210, 297}},
         })
        EXPECT_EQ(PagePanelGeometry(c.container), c.expected) << c.container.width() << "x" << c.container.height();
}

TEST(SummaryPlacementTest, FrameTakesTheAreaAndTheTextKeepsOneMillimetreInside)
{
    const QRectF area(QPointF(20, 20), QPointF(190, 277));
    const SummaryRects framed = SummaryPlacementRects(area, true);
    EXPECT_EQ(framed.frame, QRectF(20, 20, 170, 257));
    EXPECT_EQ(framed.memo, QRectF(21, 21, 168, 255));
    // Without a frame component the text takes the whole area.
    EXPECT_EQ(SummaryPlacementRects(area, false).memo, area);
}

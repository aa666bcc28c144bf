// Pane sizes from what the panes show: names broken only between words,
// the narrowest two-line width, the tree's share of the tab and the first
// placement of the window.

#include "ModelTestSupport.h"

#include "mainwindow/models/PaneSizing.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Font metrics need a GUI application, so one is ensured first; every expected width is measured
// with these same metrics and holds for any font.
QFontMetrics Metrics()
{
    EnsureGuiApp();
    return QFontMetrics(QGuiApplication::font());
}

} // namespace

TEST(PaneSizing, NamesBreakOnlyBetweenWordsAndAWordTooWideIsElided)
{
    const QFontMetrics m = Metrics();
    const auto w = [&m](const char *text) { return m.horizontalAdvance(QString::fromUtf8(text)); };
    struct Case
    {
        const char *text;
        int width;
        QStringList lines;
        bool elided;
    };
    // Runs of spaces collapse and spaces at either end are dropped in the third case; an empty
    // name gives one empty line.
    const Case cases[] = {
        {"Słuchanie", w("Słuchanie"), {"Słuchanie"}, false},
        {"Współpraca i relacje z rówieśnikami", w("Współpraca i relacje"),
            {"Współpraca i relacje", "z rówieśnikami"}, false},
        {"  Obowiązkowość   i sumienność ", w("Obowiązkowość i"), {"Obowiązkowość i", "sumienność"}, false},
        {"", 50, {""}, false},
    };
    for (const Case &c : cases) {
        const WrappedText wrapped = WrapAtWords(QString::fromUtf8(c.text), m, c.width);
        EXPECT_EQ(wrapped.lines, c.lines) << c.text;
        EXPECT_EQ(wrapped.elided, c.elided) << c.text;
    }

    // The word that cannot fit takes its own line, cut short; the words
    // around it keep theirs.
    const WrappedText cut = WrapAtWords(QStringLiteral("a Obowiązkowość b"), m, w("Obowią"));
    ASSERT_EQ(cut.lines.size(), 3);
    EXPECT_TRUE(cut.elided);
    EXPECT_EQ(cut.lines[0], QStringLiteral("a"));
    EXPECT_TRUE(cut.lines[1].endsWith(QChar(0x2026))) << cut.lines[1].toStdString();
    EXPECT_LE(m.horizontalAdvance(cut.lines[1]), w("Obowią"));
    EXPECT_EQ(cut.lines[2], QStringLiteral("b"));
}

TEST(PaneSizing, TwoLineWidthIsTheBestBreakAndFitsTheName)
{
    const QFontMetrics m = Metrics();
    const QString name = QStringLiteral("Współpraca i relacje z rówieśnikami");
    // TwoLineWidth is the narrowest width at which the name wraps to exactly two lines; one pixel
    // less needs more lines. A single word just gets its own width.
    const int width = TwoLineWidth(name, m);
    EXPECT_EQ(WrapAtWords(name, m, width).lines.size(), 2);
    EXPECT_GT(WrapAtWords(name, m, width - 1).lines.size(), 2) << "not the narrowest";
    EXPECT_EQ(TwoLineWidth(QStringLiteral("Obowiązkowość"), m), m.horizontalAdvance(QStringLiteral("Obowiązkowość")));
}

TEST(PaneSizing, TreeTakesItsNamesOrItsShareOfTheTabWithinLimits)
{
    const QFontMetrics m = Metrics();
    const QString longName = QStringLiteral("Edukacja matematyczna i przyrodnicza w klasie");
    const int twoLines = TwoLineWidth(longName, m);
    // Each node pairs a name with its indent; the widest node's indent plus its two-line width,
    // plus the 30 margin, decides when that is more than the tab's share.
    const QList<IndentedText> nodes{{QStringLiteral("Ocena"), 20}, {longName, 60}};
    // Names wider than the share: the names decide.
    EXPECT_EQ(PaneSizing::TreeWidth(nodes, m, 30, 4 * (60 + twoLines)), 60 + twoLines + 30);
    // A wide tab: its share.
    EXPECT_EQ(PaneSizing::TreeWidth({{QStringLiteral("a"), 0}}, m, 30, 2000), 440);
    // A narrow tab: no more than its limit, and never under the old width.
    EXPECT_EQ(PaneSizing::TreeWidth(nodes, m, 30, 200), 150);
    // A narrow tab, or empty nodes with a zero tab, both give 150.
    EXPECT_EQ(PaneSizing::TreeWidth({}, m, 0, 0), 150);
}

TEST(PaneSizing, MemoAndColumnFitTheirTextWithinLimits)
{
    const QFontMetrics m = Metrics();
    // The height is the lines times the line spacing plus the margin; one line falls below 72 and
    // gets 72, and 100 lines against the 500 limit give 200.
    EXPECT_EQ(PaneSizing::MemoHeight(8, m, 10, 72, 2000), 8 * m.lineSpacing() + 10);
    EXPECT_EQ(PaneSizing::MemoHeight(1, m, 10, 72, 2000), 72);
    EXPECT_EQ(PaneSizing::MemoHeight(100, m, 10, 72, 500), 200);
    const QStringList names{QStringLiteral("Uczniowie"), QStringLiteral("Aleksander Piotrowski")};
    // The widest name plus the 8 padding, capped at the limit, as the 50 case shows.
    EXPECT_EQ(PaneSizing::ColumnWidth(names, m, 8, 1000), m.horizontalAdvance(names[1]) + 8);
    EXPECT_EQ(PaneSizing::ColumnWidth(names, m, 8, 50), 50);
}

TEST(PaneSizing, FirstPlacementFillsASmallScreenAndCentresOnALargeOne)
{
    // These screens are filled entirely; the 1920x1050 area gets about 85% of each side
    // (1632x893), centred within the area's own rectangle, including its top offset of 30.
    EXPECT_EQ(PaneSizing::FirstPlacement(QRect(0, 0, 1366, 728)), QRect(0, 0, 1366, 728));
    EXPECT_EQ(PaneSizing::FirstPlacement(QRect(0, 0, 1280, 1024)), QRect(0, 0, 1280, 1024));
    const QRect large = PaneSizing::FirstPlacement(QRect(0, 30, 1920, 1050));
    EXPECT_EQ(large.size(), QSize(1632, 893));
    EXPECT_NEAR(large.center().x(), 959, 1);
    EXPECT_NEAR(large.center().y(), 554, 1);
}

#include "certificate/Layout.h"
#include "certificate/Template.h"

#include "GuiTestApp.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace werdana;

namespace {

QFont SerifFont(int points = 12)
{
    TDokFormat f;
    f.czcionka = "Times New Roman";
    f.rozmiar = points;
    return f.Czcionka();
}

// Width of a text at 96 pixels per inch, rounded like the wrapping rule.
int RefWidth(const QFont &font, const QString &text)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    return int(std::nearbyint(QFontMetricsF(font, &device).horizontalAdvance(text)));
}

int Gap(const QFont &font)
{
    return int(std::nearbyint(1.5 * RefWidth(font, QStringLiteral(" "))));
}

// The smallest length in 0.1 mm that is at least the given reference width.
std::int32_t TenthsFor(int pixels)
{
    std::int32_t tenths = std::int32_t(pixels * 254 / 96) - 2;
    while (ToReferencePixels(tenths) < pixels)
        ++tenths;
    return tenths;
}

QStringList LineTexts(const std::vector<TLinijka> &lines)
{
    QStringList texts;
    for (const TLinijka &line : lines)
        texts << line.Tekst();
    return texts;
}

class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureGuiApp(); }

    // Lays a text out in a block wide enough for exactly `pixels`.
    QStringList Wrap(const QString &text, int pixels, const QStringList &noBreak = {}, int lines = 20)
    {
        m_layout.UstawSzerokosc(TenthsFor(pixels));
        m_layout.UstawLinijek(lines);
        m_layout.UstawWyrazy(noBreak);
        m_layout.Uloz(m_font, text);
        return LineTexts(m_layout.Linie());
    }

    QFont m_font = SerifFont();
    TMultilinia m_layout;
};

TEST_F(LayoutTest, ReferencePixelsRoundToNearest)
{
    const struct { std::int32_t tenths; std::int32_t pixels; } cases[] = {
        {254, 96}, {2540, 960}, {10, 4}, {13, 5}, {0, 0}, {-254, -96}, {2100, 794}};
    for (const auto &c : cases)
        EXPECT_EQ(ToReferencePixels(c.tenths), c.pixels) << c.tenths;
}

TEST_F(LayoutTest, WordEndingExactlyAtTheRoomDoesNotFit)
{
    const int w = RefWidth(m_font, QStringLiteral("abcdef"));
    ASSERT_EQ(ToReferencePixels(TenthsFor(w)), w);
    // On the empty first line the word closes that line and starts the second.
    EXPECT_EQ(Wrap(QStringLiteral("abcdef"), w), (QStringList{QString(), QStringLiteral("abcdef")}));
    EXPECT_EQ(Wrap(QStringLiteral("abcdef"), w + 1), QStringList{QStringLiteral("abcdef")});

    // Second word: the sum, one gap per placed word and the new word are compared.
    const int two = w + Gap(m_font) + RefWidth(m_font, QStringLiteral("xy"));
    EXPECT_EQ(Wrap(QStringLiteral("abcdef xy"), two),
        (QStringList{QStringLiteral("abcdef"), QStringLiteral("xy")}));
    EXPECT_EQ(Wrap(QStringLiteral("abcdef xy"), two + 1), QStringList{QStringLiteral("abcdef xy")});
}

TEST_F(LayoutTest, WrappedLinesAndParagraphEnds)
{
    const int w = RefWidth(m_font, QStringLiteral("aaaa"));
    const int room = 2 * w + Gap(m_font) + 1;  // two words of four letters fit, three do not
    const QStringList lines = Wrap(QStringLiteral("aaaa aaaa aaaa\naaaa"), room);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("aaaa aaaa"), QStringLiteral("aaaa"), QStringLiteral("aaaa")}));
    const auto &l = m_layout.Linie();
    EXPECT_EQ(l[0].Naturalna, 0);                           // broken because the next word did not fit
    EXPECT_EQ(l[0].Suma, 2 * w);
    EXPECT_EQ(l[1].Naturalna, w + Gap(m_font));              // ended by the line feed
    EXPECT_EQ(l[2].Naturalna, w + Gap(m_font));              // ended by the text end
    EXPECT_EQ(l[0].Wyrazy[1].Koniec, 10);                    // 1-based, just after the word
    EXPECT_FALSE(m_layout.Przepelnienie());
}

TEST_F(LayoutTest, LineFeedsAndSeparators)
{
    const int wide = 1000;
    const struct { const char *text; QStringList lines; } cases[] = {
        {"abc\n", {"abc"}},                                  // no empty last line
        {"abc\n\ndef", {"abc", "", "def"}},                  // two line feeds give an empty line
        {"\nabc", {"", "abc"}},
        {"a\tb\rc  d", {"a b c d"}},                         // tabs and carriage returns separate words
        {"x\x01y\x1fz w", {"xyz w"}},                        // other control characters are dropped
        {"", {}},
        {" \t\r ", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Wrap(QString::fromLatin1(c.text), wide), c.lines) << c.text;
}

TEST_F(LayoutTest, OnlyTheBlocksFirstLineIsIndented)
{
    const int w = RefWidth(m_font, QStringLiteral("aaaa"));
    const int room = 2 * w + Gap(m_font) + 1;
    m_layout.UstawWciecie(TenthsFor(w));  // the indent leaves room for one word on the first line
    const QStringList lines = Wrap(QStringLiteral("aaaa aaaa\naaaa aaaa aaaa"), room);
    EXPECT_EQ(lines,
        (QStringList{QStringLiteral("aaaa"), QStringLiteral("aaaa"), QStringLiteral("aaaa aaaa"),
            QStringLiteral("aaaa")}));
}

TEST_F(LayoutTest, OverlongFirstWordLeavesTheFirstLineEmpty)
{
    const QStringList lines = Wrap(QStringLiteral("niezwykleDługieSłowo krótkie"), 40);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("niezwykleDługieSłowo"));
}

TEST_F(LayoutTest, NoBreakWordsMoveToTheNextLine)
{
    const QStringList list{QStringLiteral("w"), QStringLiteral("i"), QStringLiteral("z")};
    const int room = RefWidth(m_font, QStringLiteral("aaaa")) + Gap(m_font) + RefWidth(m_font, QStringLiteral("w"))
        + Gap(m_font) + RefWidth(m_font, QStringLiteral("i")) + Gap(m_font) + 2;
    const struct { const char *text; QStringList withList; QStringList withoutList; } cases[] = {
        // w would end the line: it goes down with the next word.
        {"aaaa w bbb", {"aaaa", "w bbb"}, {"aaaa w", "bbb"}},
        // several listed words at the end move together
        {"aaaa i w bbb", {"aaaa", "i w bbb"}, {"aaaa i w", "bbb"}},
        // letter case does not matter
        {"aaaa W bbb", {"aaaa", "W bbb"}, {"aaaa W", "bbb"}},
        // a line made only of listed words stays as it is
        {"i w z bbbbbbbb", {"i w z", "bbbbbbbb"}, {"i w z", "bbbbbbbb"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Wrap(QString::fromLatin1(c.text), room, list), c.withList) << c.text;
        EXPECT_EQ(Wrap(QString::fromLatin1(c.text), room), c.withoutList) << c.text;
    }
    // A moved word keeps its place in the source text; the line it left is
    // measured without it.
    Wrap(QStringLiteral("aaaa w bbb"), room, list);
    EXPECT_EQ(m_layout.Linie()[1].Wyrazy[0].Koniec, 7);
    EXPECT_EQ(m_layout.Linie()[0].Suma, RefWidth(m_font, QStringLiteral("aaaa")));
}

TEST_F(LayoutTest, OverflowWhenTextNeedsMoreLinesThanSlots)
{
    const int room = RefWidth(m_font, QStringLiteral("aaaa")) + 2;
    EXPECT_EQ(Wrap(QStringLiteral("aaaa bbbb"), room, {}, 2).size(), 2);
    EXPECT_FALSE(m_layout.Przepelnienie());
    Wrap(QStringLiteral("aaaa bbbb cccc dddd eeee ffff"), room, {}, 2);
    EXPECT_TRUE(m_layout.Przepelnienie());
    EXPECT_LE(m_layout.Linie().size(), 4u);  // wrapping stops soon after the slots are full
}

TEST_F(LayoutTest, LayoutIsKeptUntilDropped)
{
    m_layout.UstawSzerokosc(1000);
    m_layout.UstawLinijek(3);
    EXPECT_EQ(LineTexts(m_layout.Linie(m_font, QStringLiteral("jeden"))), QStringList{QStringLiteral("jeden")});
    // A different text is not laid out again until someone drops the layout.
    EXPECT_EQ(LineTexts(m_layout.Linie(m_font, QStringLiteral("dwa"))), QStringList{QStringLiteral("jeden")});
    m_layout.UstawLinijek(3);  // same count: the layout stays
    EXPECT_TRUE(m_layout.MaUlozenie());
    m_layout.UstawSzerokosc(1000);
    EXPECT_FALSE(m_layout.MaUlozenie());
    EXPECT_EQ(LineTexts(m_layout.Linie(m_font, QStringLiteral("dwa"))), QStringList{QStringLiteral("dwa")});
}

// --- drawing ---------------------------------------------------------------

constexpr int Dpi = 300;
constexpr double Scale = Dpi / 254.0;  // device pixels per 0.1 mm

class DrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        m_image = QImage(1200, 600, QImage::Format_RGB32);
        const int dpm = qRound(Dpi / 0.0254);
        m_image.setDotsPerMeterX(dpm);
        m_image.setDotsPerMeterY(dpm);
        m_image.fill(Qt::white);
        m_format.czcionka = "Times New Roman";
        m_format.rozmiar = 12;
        m_opcje.Kreski = QPen(QColor(0, 0, 255), 3, Qt::SolidLine, Qt::FlatCap);
        m_opcje.CzcionkaKropek = SerifFont(10);
        m_opcje.KreskujPola = true;
    }

    TProstokat Page() const { return {0, 0, m_image.width(), m_image.height()}; }

    bool IsInk(int x, int y) const { return qGray(m_image.pixel(x, y)) < 140 && !IsStrike(x, y); }
    bool IsStrike(int x, int y) const
    {
        const QRgb p = m_image.pixel(x, y);
        return qBlue(p) > 200 && qRed(p) < 80 && qGreen(p) < 80;
    }
    bool RowHasStrike(int y, int x1, int x2) const
    {
        for (int x = x1; x < x2; ++x)
            if (!IsStrike(x, y))
                return false;
        return true;
    }
    // Rightmost (or leftmost) column with ink between two rows, -1 when none.
    int InkEdge(int x1, int x2, int y1, int y2, bool rightmost) const
    {
        int found = -1;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (IsInk(x, y)) {
                    if (!rightmost)
                        return x;
                    found = x;
                    break;
                }
        return found;
    }
    int InkCount(int x1, int x2, int y1, int y2) const
    {
        int n = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                n += IsInk(x, y);
        return n;
    }

    template <class F>
    void Paint(F &&draw)
    {
        QPainter painter(&m_image);
        painter.setPen(Qt::black);
        painter.setFont(m_format.Czcionka());
        TPlotno canvas(painter);
        draw(canvas);
    }

    QImage m_image;
    TDokFormat m_format;
    TOpcjeRysowania m_opcje;
};

TEST_F(DrawTest, AlignmentGivesTheDrawingX)
{
    Paint([](TPlotno &c) {
        const struct { int just; int x; int flags; } cases[] = {
            {JustLewo, 100, TextAlign::Baseline},
            {JustPrawo, 300, TextAlign::Baseline | TextAlign::Right},
            {JustCentruj, 200, TextAlign::Baseline | TextAlign::Center},
            {0, 100, TextAlign::Baseline},
            {7, 100, TextAlign::Baseline},
        };
        for (const auto &k : cases) {
            EXPECT_EQ(Wyrownaj(c, k.just, 100, TextAlign::Baseline, 200), k.x) << k.just;
            EXPECT_EQ(c.TextAlign(), k.flags) << k.just;
        }
        EXPECT_EQ(Wyrownaj(c, JustCentruj, 100, TextAlign::Baseline, 201), 200);
    });
}

TEST_F(DrawTest, DotRunEndsCloseToItsEnd)
{
    int dot = 0;
    Paint([&](TPlotno &c) {
        c.SetFont(m_opcje.CzcionkaKropek);
        dot = c.TextWidth(QStringLiteral("."));
        RysujKropki(c, 1000, 100, 200);  // the two ends in either order
    });
    ASSERT_GT(dot, 0);
    const int left = InkEdge(0, 1200, 150, 210, false);
    const int right = InkEdge(0, 1200, 150, 210, true);
    EXPECT_GE(left, 100);
    EXPECT_LE(left, 100 + dot);
    EXPECT_LE(right, 1000);
    EXPECT_GE(right, 1000 - 2 * dot);
}

TEST_F(DrawTest, OneLineFieldStrikeThrough)
{
    const struct { const char *name; QString text; bool editable; bool nieKreskuj; bool kreskuj; bool struck; } cases[] = {
        {"empty editable", QString(), true, false, true, true},
        {"not struck when the field says so", QString(), true, true, true, false},
        {"not editable", QString(), false, false, true, false},
        {"has text", QStringLiteral("Jan"), true, false, true, false},
        {"hatching off", QString(), true, false, false, false},
    };
    for (const auto &c : cases) {
        m_image.fill(Qt::white);
        TDokPole pole;
        pole.rodzaj = TRodzajPola::Tekst;
        pole.nieKreskuj = c.nieKreskuj;
        m_opcje.KreskujPola = c.kreskuj;
        const TProstokat rect{100, 100, 700, 160};
        Paint([&](TPlotno &canvas) {
            RysujPoleTekstowe(canvas, rect, Page(), pole, m_format, c.text, c.editable, Scale, Scale, m_opcje);
        });
        EXPECT_EQ(RowHasStrike(130, 100, 700), c.struck) << c.name;
        EXPECT_FALSE(IsStrike(99, 130)) << c.name;
        EXPECT_FALSE(IsStrike(701, 130)) << c.name;
    }
}

TEST_F(DrawTest, DottedLeaderUnderTheLiftedText)
{
    m_format.kropki = KropkiPod;
    m_format.odstep = 15;  // 1.5 mm = about 18 pixels at 300 dpi
    const TProstokat rect{100, 100, 900, 200};
    bool visible = false;
    Paint([&](TPlotno &c) {
        visible = RysujLinie(c, rect, Page(), &m_opcje.CzcionkaKropek, true, QStringLiteral("Kowalski"), Scale,
            Scale, m_format, rect.Right - rect.Left);
    });
    EXPECT_TRUE(visible);
    // The text sits on its lifted baseline; nothing of it reaches the dotted line.
    const int lift = int(std::nearbyint(15 * Scale));
    EXPECT_GT(InkCount(100, 400, 120, 200 - lift + 1), 50);
    // Dots run along the whole width on the field's bottom line.
    EXPECT_LE(InkEdge(100, 900, 190, 201, false), 110);
    EXPECT_GE(InkEdge(100, 900, 190, 201, true), 870);

    // A line whose bottom the page cuts off is not a visible dotted line.
    Paint([&](TPlotno &c) {
        visible = RysujLinie(c, rect, {0, 0, 1200, 150}, &m_opcje.CzcionkaKropek, true, QStringLiteral("x"), Scale,
            Scale, m_format, 800);
    });
    EXPECT_FALSE(visible);
}

TEST_F(DrawTest, DotsAfterTheText)
{
    m_format.kropki = KropkiObok;
    m_format.odstepKropek = 50;  // 5 mm: a clear gap
    const TProstokat rect{100, 100, 900, 200};
    Paint([&](TPlotno &c) {
        EXPECT_TRUE(RysujLinie(c, rect, Page(), &m_opcje.CzcionkaKropek, true, QStringLiteral("Warszawa"), Scale,
            Scale, m_format, 800));
    });
    const int textEnd = InkEdge(100, 600, 150, 193, true);
    ASSERT_GT(textEnd, 100);
    const int firstDot = InkEdge(textEnd + 12, 900, 190, 201, false);
    EXPECT_GE(firstDot, textEnd + int(50 * Scale) - 4);
    EXPECT_LE(firstDot, textEnd + int(50 * Scale) + 12);
    EXPECT_GE(InkEdge(100, 900, 190, 201, true), 870);

    // Without dots the line is never a dotted line.
    m_format.kropki = KropkiBrak;
    Paint([&](TPlotno &c) {
        EXPECT_FALSE(RysujLinie(c, rect, Page(), &m_opcje.CzcionkaKropek, true, QStringLiteral("x"), Scale, Scale,
            m_format, 800));
    });
}

class BlockTest : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        m_pole.rodzaj = TRodzajPola::Blok;
        m_pole.linijek = 4;
        m_layout.UstawLinijek(4);
    }

    // A block 800 pixels wide and four 60-pixel slots high.
    void Draw(const QString &text)
    {
        m_image.fill(Qt::white);
        m_layout.UstawSzerokosc(std::int32_t(std::lround(800 / Scale)));
        Paint([&](TPlotno &c) { RysujBlok(c, m_layout, m_rect, Page(), m_pole, m_format, text, Scale, Scale, m_opcje); });
    }
    int SlotBottom(int k) const { return m_rect.Top + (k + 1) * 60; }
    int TextRight(int k) const { return InkEdge(m_rect.Left, m_rect.Right + 10, SlotBottom(k) - 45, SlotBottom(k) - 8, true); }

    TDokPole m_pole;
    TMultilinia m_layout;
    TProstokat m_rect{100, 100, 900, 340};
};

TEST_F(BlockTest, WrappedLinesReachTheRightMarginParagraphEndsDoNot)
{
    m_opcje.PelneRysowanie = false;
    const QString text = QStringLiteral(
        "Uczeń czyta płynnie i ze zrozumieniem, pisze starannie i chętnie pracuje w grupie");
    Draw(text);
    ASSERT_GE(m_layout.Linie().size(), 2u);
    ASSERT_LE(m_layout.Linie().size(), 3u);
    // Justified line: ink within a few pixels of the right edge.
    EXPECT_GE(TextRight(0), m_rect.Right - 8);
    EXPECT_LE(TextRight(0), m_rect.Right);
    // The paragraph's last line keeps its natural width, now measured in device pixels.
    const std::size_t last = m_layout.Linie().size() - 1;
    EXPECT_LT(TextRight(int(last)), m_rect.Right - 40);
    EXPECT_NEAR(m_layout.Linie()[last].Naturalna, TextRight(int(last)) - m_rect.Left, 6);
    EXPECT_EQ(m_layout.SzerokoscUrz(), 800);
    // Unused slots are struck through over the full width.
    EXPECT_TRUE(RowHasStrike(SlotBottom(3) - 30, m_rect.Left, m_rect.Right));
    EXPECT_FALSE(RowHasStrike(SlotBottom(0) - 30, m_rect.Left, m_rect.Right));
}

TEST_F(BlockTest, OneWordWrappedLineGetsNoExtraSpacing)
{
    m_opcje.PelneRysowanie = false;
    Draw(QStringLiteral("Krótko Bardzozdecydowanieprzydługiesłowokoniecznieprzeniesione"));
    ASSERT_EQ(m_layout.Linie()[0].Wyrazy.size(), 1u);
    EXPECT_EQ(m_layout.Linie()[0].Naturalna, 0);
    EXPECT_LT(TextRight(0), m_rect.Left + 300);
}

TEST_F(BlockTest, PartialHatchingStartsRightAfterTheText)
{
    m_opcje.PelneRysowanie = false;
    for (bool partial : {false, true}) {
        m_opcje.KreskujCzesciPol = partial;
        m_layout.Zeruj();
        Draw(QStringLiteral("Krótki akapit"));
        const int end = TextRight(0);
        ASSERT_GT(end, m_rect.Left);
        const int mid = SlotBottom(0) - 30;
        EXPECT_EQ(RowHasStrike(mid, end + 2, m_rect.Right), partial);
        EXPECT_FALSE(IsStrike(m_rect.Left + 5, mid));
        // The slot below the paragraph is empty and always struck.
        EXPECT_TRUE(RowHasStrike(SlotBottom(1) - 30, m_rect.Left, m_rect.Right));
    }
}

TEST_F(BlockTest, EmptyMiddleLineIsStruckAndDotted)
{
    m_format.kropki = KropkiPod;
    m_opcje.PelneRysowanie = true;
    Draw(QStringLiteral("Pierwszy\n\nTrzeci"));
    ASSERT_EQ(LineTexts(m_layout.Linie()), (QStringList{QStringLiteral("Pierwszy"), QString(), QStringLiteral("Trzeci")}));
    EXPECT_TRUE(RowHasStrike(SlotBottom(1) - 30, m_rect.Left, m_rect.Right));
    EXPECT_FALSE(RowHasStrike(SlotBottom(0) - 30, m_rect.Left + 300, m_rect.Right));
    // every slot, written or not, has its dotted line in full drawing
    for (int k = 0; k < 4; ++k)
        EXPECT_GE(InkEdge(m_rect.Left, m_rect.Right, SlotBottom(k) - 4, SlotBottom(k) + 1, true), m_rect.Right - 30) << k;
}

TEST_F(BlockTest, OverflowDrawsOnlyTheSlotsAndTheWarningBand)
{
    m_opcje.PelneRysowanie = false;
    m_layout.UstawLinijek(2);
    m_pole.linijek = 2;
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("wyraz ");
    Draw(text);
    EXPECT_TRUE(m_layout.Przepelnienie());
    Paint([&](TPlotno &c) { OstrzezeniePrzepelnienia(c, m_rect); });
    const QRgb band = m_image.pixel(m_rect.Left + 1, m_rect.Bottom + 2);
    EXPECT_EQ(qRed(band), 255);
    EXPECT_EQ(qGreen(band), 0);
    const QRgb frame = m_image.pixel(m_rect.Left, m_rect.Top + 50);
    EXPECT_EQ(qRed(frame), 255);
    EXPECT_EQ(qGreen(frame), 0);
}

TEST_F(BlockTest, CraftedSizesDrawOnlyWhatTheDeviceShows)
{
    // A block of a million slots reaching far beyond the device, and a dot
    // run millions of pixels long: drawn quickly, without huge texts.
    m_format.kropki = KropkiPod;
    m_opcje.PelneRysowanie = true;
    m_layout.UstawLinijek(1000000);
    m_pole.linijek = 1000000;
    const TProstokat huge{100, -40000000, 900, 20000000};
    Paint([&](TPlotno &c) {
        RysujBlok(c, m_layout, huge, {-2000000000, -2000000000, 2000000000, 2000000000}, m_pole, m_format,
            QStringLiteral("Tekst"), Scale, Scale, m_opcje);
        c.SetFont(m_opcje.CzcionkaKropek);
        RysujKropki(c, -100000000, 100000000, 500);
    });
    // empty slots on the device are dotted from edge to edge
    EXPECT_GE(InkEdge(100, 900, 0, 600, true), 870);
    EXPECT_GE(InkEdge(0, 1200, 480, 505, true), 1190);
    EXPECT_LE(InkEdge(0, 1200, 480, 505, false), 10);
}

} // namespace

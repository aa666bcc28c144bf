// Text layout of a certificate's second page: the five descriptive blocks
// filled with long texts. Measures wrapping alone, the first drawing after a
// change (wrap, shape and paint) and a repaint of the already wrapped page at
// screen resolution. A repaint should cost at most a fifth of the first
// drawing.

#include "certificate/Layout.h"
#include "certificate/Template.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace werdana;

namespace {

const char *const Sentences[] = {
    "Uczennica chętnie uczestniczy w zajęciach i pracuje w skupieniu.",
    "Czyta płynnie, ze zrozumieniem, z właściwą intonacją i w dobrym tempie.",
    "Pisze starannie i poprawnie pod względem ortograficznym, z dbałością o estetykę.",
    "Sprawnie dodaje i odejmuje w zakresie stu, rozwiązuje zadania tekstowe z treścią.",
    "W grupie jest koleżeńska, pomaga innym i przestrzega ustalonych zasad.",
    "Z zainteresowaniem obserwuje przyrodę i potrafi opisać zmiany pór roku.",
    "Wykonuje prace plastyczne z pomysłem i o bogatej kolorystyce.",
    "Śpiewa piosenki z repertuaru dziecięcego i chętnie bierze udział w przedstawieniach.",
};

// Sentences are joined by spaces, but every sixth ends with a line break: 10 sentences give one
// break, after the sixth.
QString LongText(int sentences)
{
    QString text;
    for (int i = 0; i < sentences; ++i) {
        text += QString::fromUtf8(Sentences[i % std::size(Sentences)]);
        text += (i % 6 == 5) ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    return text;
}

// One block: its field, its own layout, its text and its distance from the page top in template
// units.
struct Block
{
    TDokPole pole;
    TMultilinia layout;
    QString text;
    std::int32_t top = 0;
};

// The second page: behaviour, the two education texts, the individual
// course and special achievements, 170 mm wide, in 11-point Times.
class SecondPage
{
public:
    SecondPage()
    {
        m_format.czcionka = "Times New Roman";
        m_format.rozmiar = 11;
        m_format.kropki = KropkiPod;
        // Rows are top, line count and sentence count. Height is 52 units a line, e.g. 30 lines
        // give 1560; that block's 48 sentences carry eight line breaks.
        const struct { std::int32_t top, lines, sentences; } spec[] = {
            {200, 8, 10}, {700, 30, 48}, {2350, 6, 8}, {2500, 3, 3}, {2650, 4, 5}};
        const QStringList noBreak{QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z"), QStringLiteral("a"),
            QStringLiteral("o"), QStringLiteral("u"), QStringLiteral("ze"), QStringLiteral("we")};
        for (const auto &s : spec) {
            auto b = std::make_unique<Block>();
            b->pole.rodzaj = TRodzajPola::Blok;
            b->pole.linijek = s.lines;
            b->pole.wcieciePW = 100;
            b->pole.w = 1700;
            b->pole.h = s.lines * 52;
            b->top = s.top;
            b->text = LongText(s.sentences);
            // Each layout gets the field's width, height, indent and line count before any text is
            // laid out.
            b->layout.UstawSzerokosc(b->pole.w);
            b->layout.UstawWysokosc(b->pole.h);
            b->layout.UstawWciecie(b->pole.wcieciePW);
            b->layout.UstawLinijek(s.lines);
            b->layout.UstawWyrazy(noBreak);
            m_blocks.push_back(std::move(b));
        }
        m_opcje.CzcionkaKropek = QFont(QStringLiteral("Times New Roman"), 8);
        m_opcje.Kreski = QPen(Qt::black);
    }

    // Every block is dropped and laid out again in the format's font.
    void Wrap()
    {
        const QFont font = m_format.Czcionka();
        for (auto &b : m_blocks) {
            b->layout.Zeruj();
            b->layout.Uloz(font, b->text);
        }
    }

    void Paint(QImage &image)
    {
        // Pixels per unit with 254 units to an inch: at 96 dpi the 1700-unit width becomes
        // lround(1700 × 96 / 254) = 643 pixels, the 200-unit left margin 76 and the 700-unit top
        // 265.
        const double scale = image.logicalDpiX() / 254.0;
        QPainter painter(&image);
        painter.setFont(m_format.Czcionka());
        TPlotno canvas(painter);
        const TProstokat clip{0, 0, image.width(), image.height()};
        for (auto &b : m_blocks) {
            const int left = int(std::lround(200 * scale));
            const int top = int(std::lround(b->top * scale));
            const TProstokat r{left, top, left + int(std::lround(b->pole.w * scale)),
                top + int(std::lround(b->pole.h * scale))};
            // The whole image is passed as the clip rectangle.
            RysujBlok(canvas, b->layout, r, clip, b->pole, m_format, b->text, scale, scale, m_opcje);
        }
    }

    void DropLayouts()
    {
        for (auto &b : m_blocks)
            b->layout.Zeruj();
    }

private:
    TDokFormat m_format;
    TOpcjeRysowania m_opcje;
    std::vector<std::unique_ptr<Block>> m_blocks;
};

// 3780 dots per metre gives the 96 dpi that Paint reads back through logicalDpiX.
QImage ScreenPage()
{
    // A4 at 96 pixels per inch.
    QImage image(794, 1123, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

void BM_WrapSecondPage(benchmark::State &state)
{
    SecondPage page;
    for (auto _ : state)
        page.Wrap();
}
BENCHMARK(BM_WrapSecondPage)->Unit(benchmark::kMicrosecond);

void BM_FirstDrawingSecondPage(benchmark::State &state)
{
    SecondPage page;
    QImage image = ScreenPage();
    for (auto _ : state) {
        // Both the block layouts and, through the static TPlotno::ZapomnijTeksty, the canvas texts
        // are dropped, so each iteration starts as a first drawing: wrap, shape and paint.
        page.DropLayouts();
        TPlotno::ZapomnijTeksty();
        page.Paint(image);
    }
}
BENCHMARK(BM_FirstDrawingSecondPage)->Unit(benchmark::kMicrosecond);

void BM_RepaintSecondPage(benchmark::State &state)
{
    SecondPage page;
    QImage image = ScreenPage();
    // The first paint lays the blocks out; the loop then repaints them unchanged into the same
    // image.
    page.Paint(image);
    for (auto _ : state)
        page.Paint(image);
}
BENCHMARK(BM_RepaintSecondPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The application object is made only after the platform is chosen, and before any text is
    // painted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

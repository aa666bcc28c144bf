// The certificate view at 1920x1080 on the second page with long texts:
// one zoom step (a full repaint, lines already broken), typing one
// character into a text block (that block laid out again and its area
// repainted), and a scroll step (only the uncovered strip painted).
// Goal: each well under one frame (16 ms).

#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "certificate/Values.h"
#include "certificate/ui/CertificateView.h"
#include "core/Win1250.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace werdana;

namespace {

QString LongText(int sentences)
{
    const QStringList parts = {
        QStringLiteral("Uczennica czyta płynnie i ze zrozumieniem teksty przeznaczone dla dzieci."),
        QStringLiteral("Wypowiada się pełnymi zdaniami, a w swoich wypowiedziach jest samodzielna i twórcza."),
        QStringLiteral("Sprawnie dodaje i odejmuje w zakresie 100, zna tabliczkę mnożenia."),
        QStringLiteral("Obserwuje zjawiska przyrodnicze i wyciąga z obserwacji trafne wnioski."),
        QStringLiteral("Chętnie uczestniczy w zajęciach ruchowych i przestrzega zasad fair play."),
    };
    QString text;
    for (int i = 0; i < sentences; ++i)
        text += parts[i % parts.size()] + QLatin1Char(' ');
    return text;
}

// Long texts in every block, editable and kept in memory.
class EditableValues : public TWartoscPola
{
public:
    // A stored edit, found by field name, wins over the generated text; the field named
    // obow_edukacyjne gets 12 sentences, other blocks 3, other fields a short word.
    std::string Wartosc(int index) override
    {
        const TDokPole *pole = Pole(index);
        auto it = m_values.find(pole->nazwa);
        if (it != m_values.end())
            return it->second;
        if (pole->rodzaj == TRodzajPola::Blok)
            return ToWin1250(LongText(pole->nazwa == "obow_edukacyjne" ? 12 : 3));
        return ToWin1250(QStringLiteral("wartość"));
    }
    bool UstawWartosc(int index, const std::string &text) override
    {
        // Keyed by name, not index, so the edit is found again whatever index the field has on the
        // page.
        m_values[Pole(index)->nazwa] = text;
        return false;
    }

private:
    std::map<std::string, std::string> m_values;
};

// Sums the area of every paint event of a widget.
class PaintedArea : public QObject
{
public:
    qint64 pixels = 0;
    // Adds width × height of each rectangle of the paint region, e.g. a 1920 × 12 strip adds
    // 23040; returning false lets the widget still get the event.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(r.width()) * r.height();
        return false;
    }
};

struct Setup
{
    Setup()
    {
        const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        // The size and 96 dpi match a 1920 × 1080 screen at 100 %.
        view.resize(1920, 1080);
        view.UstawDpi(96, 96);
        view.UstawKatalogObrazow(folder);
        view.UstawDokument(LoadTemplateFile(folder + TemplateFileName(0)));
        view.UstawWartosci(&values);
        view.UstawKreskowanie(true, false);
        view.UstawStrone(1);
        view.show();
        // Events are processed so the shown view settles, then one synchronous repaint breaks the
        // lines before any benchmark runs.
        QCoreApplication::processEvents();
        view.viewport()->repaint();
        // block stays -1 if the page has no field named obow_edukacyjne.
        for (int i = 0; i < view.Strona()->Count(); ++i)
            if (view.Strona()->Pole(i) && view.Strona()->Pole(i)->nazwa == "obow_edukacyjne")
                block = i;
        // The filter goes in last, so the setup's own paints are not counted.
        view.viewport()->installEventFilter(&painted);
    }

    EditableValues values;
    TOMDokument view;
    PaintedArea painted;
    int block = -1;
};

Setup &Shared()
{
    static Setup setup;
    return setup;
}

void BM_ZoomStepSecondPage(benchmark::State &state)
{
    Setup &s = Shared();
    bool in = true;
    for (auto _ : state) {
        // Alternating between 125 and 100 makes every iteration a change of zoom.
        s.view.UstawZoom(in ? 125 : 100);
        s.view.viewport()->repaint();
        in = !in;
    }
}
BENCHMARK(BM_ZoomStepSecondPage)->Unit(benchmark::kMillisecond);

void BM_TypeOneCharacterIntoTextBlock(benchmark::State &state)
{
    Setup &s = Shared();
    s.view.UstawZoom(100);
    s.view.viewport()->repaint();
    TWartoscPola &values = s.values;
    values.UstawStrone(s.view.Strona());
    std::string text = values.Wartosc(s.block);
    const std::string name = s.view.Strona()->Pole(s.block)->nazwa;
    for (auto _ : state) {
        // What storing an edit does: the value, that block's layout, its area.
        text += 'a';
        // The text grows by one character each iteration. The page is set again so Pole(index)
        // resolves on it; only that block's layout is dropped, and its area plus a margin (6
        // pixels around, 38 more below) is repainted.
        values.UstawStrone(s.view.Strona());
        values.UstawWartosc(s.block, text);
        s.view.Rysownik().ZerujUklad(name);
        s.view.viewport()->repaint(s.view.ObszarPola(s.block).adjusted(-6, -6, 6, 38));
    }
}
BENCHMARK(BM_TypeOneCharacterIntoTextBlock)->Unit(benchmark::kMillisecond);

void BM_ScrollStep(benchmark::State &state)
{
    Setup &s = Shared();
    s.view.UstawZoom(150);
    s.view.viewport()->repaint();
    QScrollBar *bar = s.view.verticalScrollBar();
    bool down = true;
    // Counting starts here, so only scroll steps are measured.
    s.painted.pixels = 0;
    qint64 steps = 0;
    for (auto _ : state) {
        // Steps of 12 go down until the bar reaches its maximum, then up until 0, and so on.
        bar->setValue(bar->value() + (down ? 12 : -12));
        if (bar->value() == bar->maximum() || bar->value() == 0)
            down = !down;
        s.view.viewport()->repaint(QRect());
        // Processing events delivers the paint the scroll queued, which is what the filter counts.
        QCoreApplication::processEvents();
        ++steps;
    }
    const qint64 full = qint64(s.view.viewport()->width()) * s.view.viewport()->height();
    // The average share of the viewport painted per step: a 12-pixel strip in a viewport 1000
    // pixels high gives about 0.012; no steps give 0.
    state.counters["painted_share_of_view"] = steps ? double(s.painted.pixels) / steps / full : 0;
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen only when unset; a QApplication, because the view is a widget.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

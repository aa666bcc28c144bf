// Certificate drawing: the first layout and paint of a full second page,
// its repaint (lines already broken), and a class of 30 students to PDF.
// Goal: a repaint costs at most a fifth of the first layout plus paint.

#include "certificate/CertificateBatch.h"
#include "certificate/PagePainter.h"
#include "certificate/Positions.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "certificate/Values.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

// Cycles the five parts, each followed by a space: 14 sentences give parts 0 to 4 twice, then 0 to
// 3.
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

// Long texts for every block, short ones for the other fields.
class FullValues : public TWartoscPola
{
public:
    // Pole(index) is used unchecked. The field named obow_edukacyjne gets 14 sentences, every
    // other block 3, every other field one short word, all in Windows-1250.
    std::string Wartosc(int index) override
    {
        const TDokPole *pole = Pole(index);
        if (pole->rodzaj == TRodzajPola::Blok)
            return ToWin1250(LongText(pole->nazwa == "obow_edukacyjne" ? 14 : 3));
        return ToWin1250(QStringLiteral("wartość"));
    }
};

// The painter keeps pointers to doc, values and pozycje; they are declared before it, so they are
// destroyed after it.
struct Setup
{
    Setup()
    {
        folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        doc = LoadTemplateFile(folder + TemplateFileName(0));
        pozycje.UstawDokument(doc.get());
        painter.UstawKatalogObrazow(folder);
        painter.UstawDokument(doc.get());
        painter.UstawWartosci(&values);
        painter.UstawPozycje(&pozycje);
        painter.KreskujPola = true;
        painter.UstawListeWyrazow({QStringLiteral("i"), QStringLiteral("w"), QStringLiteral("z"),
            QStringLiteral("a"), QStringLiteral("o"), QStringLiteral("u")});
        // The screen at 100 %: 96 pixels per inch.
        screen = QImage(800, 1130, QImage::Format_RGB32);
        // 3780 dots per metre is 96 per inch (3780 × 0.0254 ≈ 96.0).
        screen.setDotsPerMeterX(3780);
        screen.setDotsPerMeterY(3780);
        // An A4 page at 96 dpi (210 and 297 mm × 96 / 25.4 ≈ 794 and 1123 pixels), inside a
        // slightly larger image.
        cel.Obszar = {0, 0, 794, 1123};
        // Pixels per template unit with 254 units to an inch: 1700 units become about 643 pixels.
        cel.SkalaX = cel.SkalaY = 96.0 / 254;
        cel.Ekran = true;
    }
    // With no clip the whole image is cleared; with one, only that rectangle is cleared and drawn,
    // so the rest keeps the previous paint as a partial widget update would. Page index 1 is the
    // second page.
    void Paint(const QRect &clip = QRect())
    {
        QPainter p(&screen);
        if (!clip.isNull()) {
            p.setClipRect(clip);
            p.fillRect(clip, Qt::white);
        } else {
            screen.fill(Qt::white);
        }
        painter.RysujStrone(p, 1, true, cel);
    }

    QString folder;
    std::unique_ptr<TDokDokument> doc;
    FullValues values;
    TPozycjaPola pozycje;
    TRysownikStrony painter;
    QImage screen;
    TCelRysowania cel;
};

// Built on first use, after main has made the application object that text painting needs, and
// shared by every benchmark, so each one sets the painter up before its loop.
Setup &Shared()
{
    static Setup setup;
    return setup;
}

void BM_SecondPageLayoutAndPaint(benchmark::State &state)
{
    Setup &s = Shared();
    for (auto _ : state) {
        // Dropping every layout first makes each iteration lay all blocks out again.
        s.painter.ZerujUklady();
        s.Paint();
    }
}
BENCHMARK(BM_SecondPageLayoutAndPaint)->Unit(benchmark::kMillisecond);

void BM_SecondPageRepaint(benchmark::State &state)
{
    Setup &s = Shared();
    // One full paint before the loop breaks the lines, whatever ran before, so only repaints are
    // timed.
    s.painter.ZerujUklady();
    s.Paint();
    for (auto _ : state)
        s.Paint();
}
BENCHMARK(BM_SecondPageRepaint)->Unit(benchmark::kMillisecond);

// Wrapping alone: the part of the first paint that a repaint saves.
void BM_SecondPageLayoutOnly(benchmark::State &state)
{
    Setup &s = Shared();
    const TDokStrona &page = *s.doc->Strona(1);
    // The value source must be on the page before TekstPola reads texts by index.
    s.values.UstawStrone(&page);
    for (auto _ : state) {
        s.painter.ZerujUklady();
        for (int i = 0; i < page.Count(); ++i) {
            const TDokPole *pole = page.Pole(i);
            // Fields can be null; each block is wrapped into its own layout, found by name, in its
            // format's font.
            if (pole && pole->rodzaj == TRodzajPola::Blok)
                s.painter.Uklad(pole->nazwa)->Linie(s.painter.ZnajdzFormat(pole->format)->Czcionka(),
                    FromWin1250(s.values.TekstPola(i)));
        }
    }
}
BENCHMARK(BM_SecondPageLayoutOnly)->Unit(benchmark::kMillisecond);

// What the view repaints when the field under the mouse changes: one field's
// area (fields outside the clip box are skipped).
void BM_SecondPageRepaintOneField(benchmark::State &state)
{
    Setup &s = Shared();
    s.painter.ZerujUklady();
    s.Paint();
    // Only this strip is cleared and repainted each iteration.
    const QRect religion(0, 560, 800, 40);
    for (auto _ : state)
        s.Paint(religion);
}
BENCHMARK(BM_SecondPageRepaintOneField)->Unit(benchmark::kMillisecond);

void BM_ClassOf30ToPdf(benchmark::State &state)
{
    Setup &s = Shared();
    // The group owns thirty students, each with certificate data for assessment number 1 and long
    // section texts; students keeps raw pointers that stay valid while group lives.
    auto group = NewGroup();
    auto assessment = std::make_unique<TOcena>();
    assessment->Numer = 1;
    group->assessments.push_back(std::move(assessment));
    TOcena *ocena = group->assessments.back().get();
    std::vector<TUczen *> students;
    for (int i = 0; i < 30; ++i) {
        auto student = std::make_unique<TUczen>();
        student->Numer = i + 1;
        student->pd(PdNazwisko) = ToWin1250(QStringLiteral("Nazwisko%1").arg(i));
        student->pd(PdImie) = ToWin1250(QStringLiteral("Imię"));
        student->pd(PdDataUrodzenia) = "2016-05-12";
        auto &values = StudentCertificateData(*student, 1, true)->values;
        for (const char *section : CertificateSections)
            SetValue(values, section, ToWin1250(LongText(std::string(section) == "obow_edukacyjne" ? 12 : 2)));
        students.push_back(student.get());
        group->students.push_back(std::move(student));
    }
    QTemporaryDir dir;
    TPozycjaPola pozycje;
    pozycje.UstawDokument(s.doc.get());
    TCertificateBatch batch(*s.doc, s.folder, pozycje, false, false);
    // Each iteration writes the same file again.
    for (auto _ : state)
        batch.DoPdf(dir.filePath(QStringLiteral("klasa.pdf")), students, ocena);
}
BENCHMARK(BM_ClassOf30ToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen only when no platform is set, so one given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

// The report engine on a class list of 1,000 students (about 25 pages of
// "dane_uczniów.rav"): laying it out, laying it out and writing the PDF,
// and a preview page turn (one page drawn at 100 % on the screen). Goals:
// under 250 ms for the PDF, under one frame (16 ms) for a page turn.

#include "core/Support.h"
#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/PdfRenderer.h"
#include "printing/TRvProject.h"
#include "printing/connections/GroupReportFeed.h"

#include <QGuiApplication>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

const char *const Surnames[] = {"Nowak", "Kowalska", "Wiśniewski", "Wójcik", "Kamińska", "Lewandowski", "Zielińska",
    "Szymański", "Woźniak", "Dąbrowska", "Kozłowski", "Jankowska"};
const char *const Names[] = {"Zofia", "Jan", "Łucja", "Antoni", "Hanna", "Franciszek", "Maja", "Jakub", "Ewa", "Szymon"};

// Numer is 1-based and the index is appended to the surname to make every one distinct (i = 13
// gives "Kowalska13"); all students share one birth date, place and PESEL.
std::unique_ptr<TWerdana> BigClass(int students)
{
    auto group = NewGroup();
    group->name = ToWin1250(QStringLiteral("Klasa 2b"));
    for (int i = 0; i < students; ++i) {
        auto s = std::make_unique<TUczen>();
        s->Numer = i + 1;
        s->pd(PdNazwisko) = ToWin1250(QString::fromUtf8(Surnames[i % std::size(Surnames)]) + QString::number(i));
        s->pd(PdImie) = ToWin1250(QString::fromUtf8(Names[i % std::size(Names)]));
        s->pd(PdDataUrodzenia) = "2018-03-14";
        s->pd(PdMiejsceUrodzenia) = ToWin1250(QStringLiteral("Łódź"));
        s->pd(PdPesel) = "18231400000";
        group->students.push_back(std::move(s));
    }
    return group;
}

// Members initialise in declaration order (group, then the feed that refers to it, then the
// project) before the constructor body opens the project, picks the list report and feeds it.
struct ListFixture
{
    ListFixture()
    {
        project.open(ProgramFolder() + QStringLiteral("dane_uczniów.rav"));
        project.selectReport(QStringLiteral("Lista uczniów z datami i miejscami urodzenia"));
        feed.feed(project);
    }
    std::unique_ptr<TWerdana> group = BigClass(1000);
    GroupReportFeed feed{*group, nullptr, nullptr};
    TRvProject project{QStringLiteral("dane_uczniów.rav")};
};

ListFixture &Fixture()
{
    // Built once, on first use, and shared by all three benchmarks.
    static ListFixture fixture;
    return fixture;
}

void BM_ListLayout(benchmark::State &state)
{
    ListFixture &f = Fixture();
    int pages = 0;
    for (auto _ : state) {
        // A new document each iteration, so every layout starts empty.
        ReportDocument document;
        f.project.layoutInto(document);
        pages = document.pageCount();
        benchmark::DoNotOptimize(document);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ListLayout)->Unit(benchmark::kMillisecond);

void BM_ListLayoutAndPdf(benchmark::State &state)
{
    ListFixture &f = Fixture();
    qint64 bytes = 0;
    for (auto _ : state) {
        ReportDocument document;
        f.project.layoutInto(document);
        bytes = PdfRenderer::pdfBytes(document).size();
    }
    state.counters["pdf_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_ListLayoutAndPdf)->Unit(benchmark::kMillisecond);

void BM_PreviewPageTurn(benchmark::State &state)
{
    ListFixture &f = Fixture();
    ReportDocument document;
    f.project.layoutInto(document);
    // About 3.78 pixels per millimetre; a 210 mm width comes to about 794 pixels.
    const double pixelsPerMm = 96 / 25.4; // 100 % on a 96 dpi screen
    int page = 0;
    for (auto _ : state) {
        const QImage image = document.pageImage(page, pixelsPerMm);
        benchmark::DoNotOptimize(image.constBits());
        // Turns to the next page and wraps to the first, so successive iterations draw different
        // pages.
        page = (page + 1) % document.pageCount();
    }
}
BENCHMARK(BM_PreviewPageTurn)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is only the default; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

// Grade sheets: a series for a class of 40 laid out and written to PDF
// (goal under 1 s), and switching to the "&Arkusz ocen" tab with a student
// of the example class selected (goal under one frame, 16 ms).

#include "core/Support.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "group/GroupDocument.h"
#include "mainwindow/gradesheet/GradeSheetTab.h"
#include "printing/GradeSheetPrint.h"
#include "printing/PdfRenderer.h"
#include "printing/ReportDocument.h"
#include "printing/TRvProject.h"
#include "printing/ui/ReportSystem.h"

#include <QApplication>
#include <QTabWidget>

#include "BenchMain.h"

#include <benchmark/benchmark.h>

using namespace werdana;

namespace {

// Cycled by student index, with the index appended to the surname so every name differs: student
// 10 is Nowak10, student 11 Kowalska11.
const char *const Surnames[] = {"Nowak", "Kowalska", "Wiśniewski", "Wójcik", "Kamińska", "Lewandowski", "Zielińska",
    "Szymański", "Woźniak", "Dąbrowska"};
const char *const Names[] = {"Zofia", "Jan", "Łucja", "Antoni", "Hanna", "Franciszek", "Maja", "Jakub"};

// A class whose every student has the texts a year-end sheet carries.
std::unique_ptr<TWerdana> FullClass(int students)
{
    // One assessment, number 1, with the class-wide values; each student's certificate data is
    // made for that same number.
    auto group = NewGroup();
    auto a = std::make_unique<TOcena>();
    a->Numer = 1;
    SetValue(a->values, "rokuszkolnym", "2025");
    SetValue(a->values, "rokuszkolnym2", "2026");
    SetValue(a->values, "do_klasy", ToWin1250(QStringLiteral("drugiej")));
    SetValue(a->values, "uchwala_rady_dnia", ToWin1250(QStringLiteral("19 czerwca")));
    SetValue(a->values, "uchwala_rady_rok", "2026");
    SetValue(a->values, "promocja_do_klasy", ToWin1250(QStringLiteral("trzeciej")));
    // One education text repeated four times and one behaviour text repeated three times,
    // converted once and shared by every student.
    const std::string education = ToWin1250(QStringLiteral(
        "Czyta płynnie i ze zrozumieniem, chętnie opowiada o przeczytanych książkach. Pisze starannie, "
        "zna zasady ortografii. Sprawnie dodaje i odejmuje w zakresie 100, rozwiązuje zadania tekstowe. ")
                                                  .repeated(4));
    const std::string behaviour = ToWin1250(
        QStringLiteral("Jest koleżeński i uprzejmy, chętnie pomaga innym, dba o porządek w klasie. ").repeated(3));
    for (int i = 0; i < students; ++i) {
        auto s = std::make_unique<TUczen>();
        s->Numer = i + 1;
        s->pd(PdNazwisko) = ToWin1250(QString::fromUtf8(Surnames[i % std::size(Surnames)]) + QString::number(i));
        s->pd(PdImie) = ToWin1250(QString::fromUtf8(Names[i % std::size(Names)]));
        s->pd(PdNrWDzienniku) = std::to_string(i + 1);
        // Sex alternates between 0 and 1.
        s->sex = i % 2;
        TUczenWypDok *data = StudentCertificateData(*s, 1, true);
        SetValue(data->values, "obow_edukacyjne", education);
        SetValue(data->values, "zachowanie", behaviour);
        SetValue(data->values, "religia", "bardzo dobry");
        SetValue(data->values, "opuszczone_ogolem", "24");
        SetValue(data->values, "nieusprawiedliwionych", "0");
        group->students.push_back(std::move(s));
    }
    // The assessment is added after the students; the student loop never reads group->assessments.
    group->assessments.push_back(std::move(a));
    return group;
}

void BM_SerialSheetsOf40ToPdf(benchmark::State &state)
{
    const std::unique_ptr<TWerdana> group = FullClass(40);
    // The project is opened from the program folder under the file name it was given.
    TRvProject project(QStringLiteral("arkusze.rav"));
    project.open(ProgramFolder() + project.fileName());
    GradeSheetSeries series;
    series.assessment = group->assessments.front().get();
    // The series holds raw pointers into group, which lives for the whole benchmark.
    for (const auto &student : group->students)
        series.students.push_back(student.get());
    series.serialNames = true;
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new document each iteration, so every run lays out all 40 sheets from nothing; the PDF
        // is made in memory and only its size is kept.
        ReportDocument document;
        LayoutGradeSheetSeries(project, series, document);
        bytes = PdfRenderer::pdfBytes(document).size();
        pages = document.pageCount();
    }
    // Pages and size come from the last iteration.
    state.counters["pages"] = pages;
    state.counters["pdf_kB"] = double(bytes) / 1024;
}
BENCHMARK(BM_SerialSheetsOf40ToPdf)->Unit(benchmark::kMillisecond);

void BM_SwitchToGradeSheetTab(benchmark::State &state)
{
    GroupDocument document;
    // The benchmark is skipped when the example class can't be loaded from the program folder.
    if (!document.load(ProgramFolder() + QStringLiteral("examples/Przykładowa klasa 2b.wdn"))) {
        state.SkipWithError("no example class");
        return;
    }
    QTabWidget tabs;
    // A placeholder at index 0 gives the sheet tab something to switch from.
    tabs.addTab(new QWidget, QStringLiteral("&Oceny"));
    ReportSystem reports(&tabs);
    reports.openStartupProjects();
    // The tab widget takes ownership of the sheet; document is declared before tabs, so it
    // outlives the sheet built from it.
    auto *sheet = new GradeSheetTab(document, reports);
    tabs.addTab(sheet, QStringLiteral("&Arkusz ocen"));
    // The sheet is told of its projects after openStartupProjects has run.
    sheet->projectsOpened();
    // An assessment and a student are selected only if the class has them.
    if (!document.group()->assessments.empty())
        document.setCurrentAssessment(document.group()->assessments.front().get());
    if (!document.group()->students.empty())
        document.setCurrentStudent(document.group()->students.front().get());
    tabs.resize(1000, 700);
    tabs.show();
    QApplication::processEvents();
    // Only the switch to the sheet and the events it causes are timed; switching back is paused.
    for (auto _ : state) {
        tabs.setCurrentIndex(1);
        QApplication::processEvents();
        state.PauseTiming();
        tabs.setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchToGradeSheetTab)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen only when no platform is set; the application object is made before any benchmark
    // builds widgets.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

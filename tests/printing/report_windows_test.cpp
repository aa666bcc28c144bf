// The engine's job protocol with the program's windows: the status window
// shows each page and its "Anuluj" stops the report; the main window's
// report system object with its preview command and paper warning.

#include "MessageRecorder.h"
#include "PrintingTestApp.h"
#include "TempEnv.h"

#include "core/Config.h"
#include "printing/TRvSystem.h"
#include "printing/ui/ReportSystem.h"
#include "printing/ui/ReportWindowsUi.h"
#include "printing/ui/TProgressForm.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace werdana;

// The job would lay out five sheets, but the cancel button is clicked during sheet 2. The next
// call to sheetStarted then returns false, and the job ends with two sheets and nothing written.
TEST(ReportWindowsUi, StatusWindowShowsPagesAndItsCancelStopsTheReport)
{
    PrintingTestApp();
    TempEnv env;
    TRvSystem system;
    ReportWindowsUi windows;
    system.setWindows(&windows);
    // The setup window is turned off and output goes to a file in the temporary folder, so the job
    // needs no choice from a user.
    system.allowed.setupWindow = false;
    system.destination = ReportDestination::File;
    system.outputFileName = env.file("wydruk");
    QStringList seen;
    int sheets = 0;
    // The job gets the document to fill and sheetStarted. It calls sheetStarted before each sheet
    // and stops when that returns false.
    const bool done = system.execute([&](ReportDocument &document, const std::function<bool(int)> &sheetStarted) {
        for (int i = 1; i <= 5; ++i) {
            if (!sheetStarted(i))
                return false;
            ++sheets;
            // The status window is read after sheetStarted(i), by which time it shows "Generowanie
            // strony i" for the current sheet.
            TProgressForm *status = windows.statusWindow();
            EXPECT_NE(status, nullptr);
            if (!status)
                return false;
            seen.append(status->statusText());
            EXPECT_EQ(status->windowTitle(), "Drukowanie");
            EXPECT_TRUE(status->label()->font().bold());
            EXPECT_FALSE(status->progressBar()->isVisibleTo(status));
            EXPECT_EQ(status->cancelButton()->toolTip(), "Przerywa wykonywanie bieżącej operacji");
            document.pages.emplace_back();
            // The click comes after sheet 2 has been counted. sheetStarted(3) then refuses, so
            // sheets stays at 2 and seen holds two texts.
            if (i == 2)
                status->cancelButton()->click();
        }
        return true;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(sheets, 2);
    EXPECT_EQ(seen, QStringList({"Generowanie strony 1", "Generowanie strony 2"}));
    EXPECT_TRUE(system.aborted());
    EXPECT_EQ(windows.statusWindow(), nullptr) << "the status window goes when the job ends";
    // The output name was given without an extension; the file checked here is that name with .ndr
    // added.
    EXPECT_FALSE(QFile::exists(env.file("wydruk.ndr"))) << "a stopped job writes nothing";
}

// One overflow recorded in the document gives one entry in system.warnings() and one message box.
// A job with no overflow gives neither.
TEST(ReportWindowsUi, TextCutAtItsBoxIsShownInThePrintStatus)
{
    PrintingTestApp();
    TempEnv env;
    MessageRecorder messages;
    TRvSystem system;
    ReportWindowsUi windows;
    system.setWindows(&windows);
    system.allowed.setupWindow = false;
    system.destination = ReportDestination::File;
    system.outputFileName = env.file("arkusz");
    // job runs a one-sheet job. When cut is true, it records that the field dod_edukacyjne was cut
    // on page index 0.
    const auto job = [&](bool cut) {
        return system.execute([&, cut](ReportDocument &document, const std::function<bool(int)> &sheetStarted) {
            if (!sheetStarted(1))
                return false;
            document.pages.emplace_back();
            if (cut)
                document.overflows.push_back({0, QStringLiteral("dod_edukacyjne")});
            return true;
        });
    };
    // Page index 0 from the overflow entry appears as "strona 1" in the warning.
    const QString warning = QStringLiteral("Uwaga: tekst pola \"dod_edukacyjne\" nie mieści się na wydruku (strona 1).");
    // The status window shows it while the job prints, and says it again
    // as it closes.
    ASSERT_TRUE(job(true));
    EXPECT_EQ(system.warnings(), QStringList{warning});
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, warning);
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Ostrzeżenie"));

    // The recorder is cleared so the second job is judged only by its own messages. The empty
    // warnings() that follows shows warnings do not carry over from the earlier job.
    messages.shown.clear();
    ASSERT_TRUE(job(false));
    EXPECT_TRUE(system.warnings().isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(ReportSystem, PreviewCommandAndPaperWarning)
{
    PrintingTestApp();
    TempEnv env;
    QWidget window;
    ReportSystem reports(&window);
    EXPECT_EQ(reports.previewWindowAction()->text(), "Okno pod&glądu wydruku");
    EXPECT_EQ(reports.previewWindowAction()->statusTip(),
        "Otwiera okno podglądu wydruku, w którym można otworzyć zapisany wcześniej wydruk");
    // A fresh ReportSystem has exactly one renderer registered with its engine.
    EXPECT_EQ(reports.engine().renderers().size(), 1u);
    EXPECT_EQ(reports.engine().jobTitle, "Wydruk programu Werdana");

    // Cfg() is shared by every test, so the flag is saved here and restored after the two calls.
    const bool before = Cfg().nieUstawiajPapieru;
    MessageRecorder messages;
    Cfg().nieUstawiajPapieru = false;
    // The paper warning appears only when nieUstawiajPapieru is true. With false, no message is
    // shown.
    reports.warnAboutPaper();
    EXPECT_TRUE(messages.shown.isEmpty());
    Cfg().nieUstawiajPapieru = true;
    reports.warnAboutPaper();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].caption, "Ostrzeżenie");
    EXPECT_TRUE(messages.shown[0].text.contains("Nie ustawiaj parametrów drukarki..."));
    Cfg().nieUstawiajPapieru = before;

    // Both start-up projects open from the program's folder.
    EXPECT_TRUE(reports.openStartupProjects());
    EXPECT_TRUE(reports.summaryProject().isOpen());
    EXPECT_TRUE(reports.gradeSheetProject().isOpen());
    // The grade-sheet project is bound to the same engine that the report system owns.
    EXPECT_EQ(reports.gradeSheetProject().system(), &reports.engine());
}

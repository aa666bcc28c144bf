// A print job that ends without its output tells the teacher why, in
// Polish, and logs the detail; a job she stopped herself tells nothing. A
// CUPS queue that refuses jobs is such a failure, though Qt does not say so.

#include "CupsPdfQueue.h"
#include "MessageRecorder.h"
#include "PrintingTestApp.h"
#include "TempEnv.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Support.h"
#include "printing/PrintFailureMessage.h"
#include "printing/ReportDocument.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PrinterOutput.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Adds one default-constructed page with no drawing steps, so a generator that calls it gives the
// job something to output while adding no layout work that could fail.
void OnePage(ReportDocument &document)
{
    document.pages.emplace_back();
}

} // namespace

// Each case runs a job that must fail. ReportPrintFailure must then show exactly one warning: a
// fixed first line followed by the case's own reason. It must also log "lista <case name>:
// <lastError>" and leave lastError non-empty.
TEST(PrintFailure, EachFailureIsToldWithItsReasonAndLogged)
{
    PrintingTestApp();
    TempEnv env;
    InitSupport();
    using Generator = TRvSystem::Generator;
    // Ignores the sheet callback and always succeeds, so in the cases that use it the failure can
    // only come from the destination.
    const Generator pages = [](ReportDocument &document, const std::function<bool(int)> &) {
        OnePage(document);
        return true;
    };
    struct Case
    {
        const char *name;
        ReportDestination destination;
        QString file;
        Generator generate;
        QString reason; // null: nothing told
    };
    // The expected reason names this path with ".ndr" added, so the file destination is expected
    // to add that extension to outputFileName before writing.
    const QString unwritable = env.file("brak/lista");
    // A name of one space counts as no name. A generator returning false and one throwing
    // StreamReadError must both end in the same layout reason, so execute has to turn the
    // exception into a failed run rather than let it escape. The printer case sets no printer with
    // setPrinter.
    const Case cases[] = {
        {"no printer", ReportDestination::Printer, {}, pages, "Brak zainstalowanych drukarek."},
        {"file not written", ReportDestination::File, unwritable, pages,
            QString("Nie można zapisać pliku %1.ndr.").arg(unwritable)},
        {"no file name", ReportDestination::File, " ", pages, "Nie podano nazwy pliku wydruku."},
        {"pages not made", ReportDestination::File, env.file("a"),
            [](ReportDocument &, const std::function<bool(int)> &) { return false; }, "Nie można ułożyć stron raportu."},
        {"layout threw", ReportDestination::File, env.file("b"),
            [](ReportDocument &, const std::function<bool(int)> &) -> bool { throw StreamReadError("picture too big"); },
            "Nie można ułożyć stron raportu."},
    };
    // A fresh recorder and system per case, so the count of one message and the lastError checked
    // here belong to this case alone.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MessageRecorder messages;
        TRvSystem system;
        system.destination = c.destination;
        system.outputFileName = c.file;
        EXPECT_FALSE(system.execute(c.generate));
        EXPECT_TRUE(ReportPrintFailure(system, QStringLiteral("lista %1").arg(c.name)));
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, "Nie można wydrukować raportu.\n" + c.reason);
        EXPECT_EQ(messages.shown[0].caption, "Ostrzeżenie");
        // The log file is read whole after each case and so also holds lines from earlier cases;
        // the check is only that this case's line is among them.
        const QString log = QString::fromStdString(ReadWholeFile(LogFileName()));
        EXPECT_TRUE(log.contains(QStringLiteral("lista %1: %2").arg(c.name, system.lastError()))) << log.toStdString();
        EXPECT_FALSE(system.lastError().isEmpty());
    }

    // Stopped by the teacher: nothing to tell.
    MessageRecorder messages;
    TRvSystem system;
    system.destination = ReportDestination::File;
    system.outputFileName = env.file("c");
    // The generator stops the job from inside, then asks to start sheet 1. After abort that start
    // is refused, so execute fails while the stop is not a failure to report.
    EXPECT_FALSE(system.execute([&](ReportDocument &document, const std::function<bool(int)> &sheetStarted) {
        OnePage(document);
        system.abort();
        return sheetStarted(1);
    }));
    // A stopped job makes ReportPrintFailure return false and show nothing, unlike every case
    // above.
    EXPECT_FALSE(ReportPrintFailure(system, QStringLiteral("lista")));
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Needs a real CUPS queue and is skipped when there is none. While the queue refuses jobs, the job
// must fail with PrinterRefused and a lastError naming the queue. Once the queue takes jobs again,
// the same system must print the same job.
TEST(PrintFailure, QueueThatRefusesJobsIsAFailure)
{
    PrintingTestApp();
    TempEnv env;
    InitSupport();
    CupsPdfQueue queue(QStringLiteral("WerdanaRefusingQueue"));
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    RefusingJobs refusing(queue);
    ASSERT_TRUE(refusing.refusing());

    PrinterOutput printer;
    TRvSystem system;
    system.setPrinter(&printer);
    system.destination = ReportDestination::Printer;
    system.printer.printerName = queue.name();
    // A unique title lets waitForPdf find this job's output and not a PDF left by an earlier run.
    const QString title = CupsPdfQueue::uniqueTitle(QStringLiteral("odrzucony"));
    system.jobTitle = title;
    MessageRecorder messages;
    EXPECT_FALSE(system.execute([](ReportDocument &document, const std::function<bool(int)> &) {
        OnePage(document);
        return true;
    }));
    EXPECT_EQ(system.failure(), PrintFailure::PrinterRefused);
    EXPECT_TRUE(system.lastError().contains(queue.name())) << system.lastError().toStdString();
    EXPECT_TRUE(ReportPrintFailure(system, QStringLiteral("lista")));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Nie można wydrukować raportu.\nDrukarka nie przyjęła wydruku.");

    // Taking jobs again, the same job prints.
    ASSERT_TRUE(refusing.takeJobsAgain());
    // The same TRvSystem is reused, so the failure state left by the refused run must not block
    // the next execute.
    EXPECT_TRUE(system.execute([](ReportDocument &document, const std::function<bool(int)> &) {
        OnePage(document);
        return true;
    })) << system.lastError().toStdString();
    EXPECT_FALSE(queue.waitForPdf(title).isEmpty());
}

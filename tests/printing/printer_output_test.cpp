// Printing through a real CUPS queue (cups-pdf): the pages that come out,
// copies made by repeating the pages when the driver cannot, the page
// range, a whole print job of the engine, and the printer data kept in a
// file.

#include "CupsPdfQueue.h"
#include "PrintingTestApp.h"
#include "TempEnv.h"

#include "core/FileIO.h"
#include "printing/PrintJob.h"
#include "printing/PrintSettings.h"
#include "printing/ReportDocument.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PrinterOutput.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Top of the page mark in millimetres, 25 mm lower per page: index 0 gives 20, index 2 gives 70.
// PrintedPages inverts this.
double MarkTop(int pageIndex)
{
    return 20 + 25 * pageIndex;
}

// Builds count pages, each with a numbered text line and a 40×10 mm black rectangle at
// MarkTop(index). Each page's mark height is what PrintedPages reads back.
ReportDocument Pages(int count, const QString &title)
{
    ReportDocument document;
    document.title = title;
    for (int i = 0; i < count; ++i) {
        RecordedPage page;
        PageOp op;
        // The text sits from 5 to 13 mm, above the first mark at 20 mm, so PrintedPages can start
        // scanning at 15 mm without hitting it.
        op.rect = QRectF(20, 5, 150, 8);
        op.text = QString("Strona numer %1").arg(i + 1);
        op.font.pointSize = 14;
        page.ops.push_back(op);
        // A black mark whose height tells the page (the printer's PDF keeps
        // no text that can be read back).
        PageOp mark;
        mark.kind = PageOp::Kind::Rect;
        mark.rect = QRectF(20, MarkTop(i), 40, 10);
        mark.fill = Qt::black;
        page.ops.push_back(mark);
        document.pages.push_back(page);
    }
    return document;
}

// The page numbers (from 1) of a PDF's pages, told by their marks.
QList<int> PrintedPages(const QString &path)
{
    // Renders at 25.4 dpi, one pixel per millimetre, so pixel coordinates are millimetres.
    QTemporaryDir dir;
    QProcess p;
    p.start("pdftoppm", {"-r", "25.4", "-gray", "-png", path, dir.path() + "/p"});
    p.waitForFinished(60000);
    QList<int> pages;
    // Files sorted by name are taken as the pages in order.
    QStringList files = QDir(dir.path()).entryList({"p*.png"}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QImage image(dir.path() + '/' + file);
        // One pixel per millimetre: the first dark pixel of column 40 mm.
        int found = 0;
        // Scans column 40 (inside every mark, which spans 20 to 60 mm) from 15 mm down. A first
        // dark pixel at y = 70 gives round(50 / 25) + 1 = 3. A page with no dark pixel keeps 0,
        // since any y from 15 up gives at least 1.
        for (int y = 15; y < image.height() && !found; ++y)
            if (qGray(image.pixel(40, y)) < 100)
                found = int(std::lround((y - 20) / 25.0)) + 1;
        pages.append(found);
    }
    return pages;
}

// Page count from pdfinfo's "Pages:" line, or -1 when no such line is printed, for example when
// pdfinfo fails.
int PdfPages(const QString &path)
{
    QProcess p;
    p.start("pdfinfo", {path});
    p.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The queue's printer, told that it cannot make copies itself.
class NoCopiesPrinter : public PrinterOutput
{
public:
    // Denying driver copies makes PrintDocument repeat the pages itself.
    bool makesCopies(const PrintSettings &) const override { return false; }
};

// Each test here prints to the same cups-pdf queue. A skip in SetUp skips the test body when the
// queue is not ready.
class PrinterOutputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrintingTestApp();
        if (!queue.ready())
            GTEST_SKIP() << queue.skipReason().toStdString();
        // Every test's settings start aimed at this queue.
        settings.printerName = queue.name();
    }

    CupsPdfQueue queue{QStringLiteral("WerdanaPrintingTests")};
    PrintSettings settings;
};

} // namespace

// The sheet callback counts starts and always returns true; three pages must mean three starts.
TEST_F(PrinterOutputTest, PagesComeOutOfThePrinter)
{
    PrinterOutput printer;
    ASSERT_TRUE(printer.hasPrinter());
    const QString title = CupsPdfQueue::uniqueTitle("strony");
    int started = 0;
    ASSERT_TRUE(printer.print(Pages(3, title), settings, [&](int) { return ++started > 0; }));
    EXPECT_EQ(started, 3);
    const QString pdf = queue.waitForPdf(title);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPages(pdf), 3);
    EXPECT_EQ(PrintedPages(pdf), QList<int>({1, 2, 3}));
}

// Three copies of two pages must come out as one PDF of six pages in collated order 1,2,1,2,1,2.
// pdfsTitled returning one file shows it was a single job.
TEST_F(PrinterOutputTest, CopiesTheDriverCannotMakeArePrintedInOneJob)
{
    NoCopiesPrinter printer;
    settings.copies = 3;
    const QString title = CupsPdfQueue::uniqueTitle("kopie");
    // An empty callback: no per-sheet hook is passed.
    ASSERT_TRUE(PrintDocument(printer, Pages(2, title), settings, {}));
    const QString pdf = queue.waitForPdf(title);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPages(pdf), 6);
    EXPECT_EQ(queue.pdfsTitled(title).size(), 1) << "one job";
    EXPECT_EQ(PrintedPages(pdf), QList<int>({1, 2, 1, 2, 1, 2}));
}

TEST_F(PrinterOutputTest, OnlyThePagesOfTheRangeArePrinted)
{
    PrinterOutput printer;
    // "2,4-" is page 2 plus pages 4 through the last, so for five pages the output is 2, 4, 5.
    settings.rangeText = "2,4-";
    const QString title = CupsPdfQueue::uniqueTitle("zakres");
    ASSERT_TRUE(PrintDocument(printer, Pages(5, title), settings, {}));
    const QString pdf = queue.waitForPdf(title);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PrintedPages(pdf), QList<int>({2, 4, 5}));
}

// One TRvSystem runs twice: first to the queue with one copy and long-side duplex, then to a
// printer-data file. The file is read back as lista.prn, so the Prn format adds ".prn" to the
// name, and its bytes must be a two-page PDF.
TEST_F(PrinterOutputTest, EngineJobToThePrinterAndToAPrinterDataFile)
{
    TempEnv env;
    PrinterOutput printer;
    TRvSystem system;
    system.setPrinter(&printer);
    system.destination = ReportDestination::Printer;
    system.printer = settings;
    system.printer.copies = 1;
    system.printer.duplexSet = true;
    system.printer.duplex = DuplexMode::LongSide;
    const QString title = CupsPdfQueue::uniqueTitle("zadanie");
    ASSERT_TRUE(system.execute([&](ReportDocument &document, const std::function<bool(int)> &sheetStarted) {
        document = Pages(2, title);
        // The && stops at the first refused sheet, so sheet 2 is only started if sheet 1 was
        // accepted.
        return sheetStarted(1) && sheetStarted(2);
    })) << system.lastError().toStdString();
    const QString pdf = queue.waitForPdf(title);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfPages(pdf), 2);

    system.destination = ReportDestination::File;
    system.outputFormat = OutputFormat::Prn;
    system.outputFileName = env.file("lista");
    ASSERT_TRUE(system.execute([&](ReportDocument &document, const std::function<bool(int)> &) {
        document = Pages(2, "plik");
        return true;
    })) << system.lastError().toStdString();
    const std::string data = ReadWholeFile(env.file("lista.prn"));
    EXPECT_EQ(data.substr(0, 4), "%PDF");
    EXPECT_EQ(PdfPages(env.file("lista.prn")), 2);
}

// The generator stops the job after its third sheet. Sheet 4 is then refused, so exactly three
// sheets count, and the job ends aborted with an empty lastError. The output path is in a
// directory that does not exist, yet no error may be recorded for a stopped job.
TEST(PrintJob, StoppedJobSendsNothingMore)
{
    TRvSystem system;
    system.destination = ReportDestination::File;
    system.outputFileName = "/nonexistent/never.ndr";
    int sheets = 0;
    EXPECT_FALSE(system.execute([&](ReportDocument &, const std::function<bool(int)> &sheetStarted) {
        for (int i = 1; i <= 10; ++i) {
            if (!sheetStarted(i))
                return false;
            ++sheets;
            if (i == 3)
                system.abort();
        }
        return true;
    }));
    EXPECT_EQ(sheets, 3);
    EXPECT_TRUE(system.aborted());
    EXPECT_TRUE(system.lastError().isEmpty());
}

// The shared CUPS test queue itself: a job sent through Qt's CUPS support
// comes out of cups-pdf as a PDF with the pages that were printed.

#include "CupsPdfQueue.h"
#include "PrintingTestApp.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs pdfinfo on the file and returns the number on its "Pages:" line, or -1 when no such line is
// read, for example when pdfinfo is missing or does not finish within 30 seconds.
int PdfPageCount(const QString &path)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace

TEST(CupsPdfQueue, PrintedPagesComeOutAsPdf)
{
    PrintingTestApp();
    CupsPdfQueue queue(QStringLiteral("WerdanaPrintingTests"));
    // When the queue is not ready the test is skipped and gives the queue's own reason.
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    ASSERT_FALSE(QPrinterInfo::printerInfo(queue.name()).isNull()) << "Qt does not see the queue";

    // A unique document title lets waitForPdf find this job's output among other PDFs in the
    // queue's output folder.
    const QString title = CupsPdfQueue::uniqueTitle(QStringLiteral("queue_check"));
    {
        QPrinter printer(QPrinterInfo::printerInfo(queue.name()), QPrinter::HighResolution);
        printer.setDocName(title);
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        painter.drawText(QPointF(100, 100), QStringLiteral("Strona pierwsza"));
        // Two pages are drawn with newPage between them, and the resulting PDF must report both.
        printer.newPage();
        painter.drawText(QPointF(100, 100), QStringLiteral("Strona druga"));
        painter.end();
    }
    const QString pdf = queue.waitForPdf(title);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF for " << title.toStdString() << " in " << queue.outputFolder().toStdString();
    EXPECT_EQ(PdfPageCount(pdf), 2);
}

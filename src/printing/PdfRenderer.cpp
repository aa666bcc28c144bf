/*
 * Writes a ReportDocument as PDF into memory through QPdfWriter and QPainter, page by page. Each
 * page gets a margin-free layout of its own millimetre size. render stores those bytes at a path.
 */
#include "printing/PdfRenderer.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "printing/ReportDocument.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace werdana {

namespace {

// This is the writer's resolution. drawPage scales from the device's dpi, so this value sets how
// fine the coordinates are, not the page size.
constexpr int PdfResolution = 1200;

QPageLayout LayoutFor(const RecordedPage &page)
{
    return QPageLayout(QPageSize(page.size, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

} // namespace

QByteArray PdfRenderer::pdfBytes(const ReportDocument &document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Werdana"));
        // The first page's layout has to be set before painter.begin, which starts the first page.
        // Later pages set theirs just before newPage.
        if (!document.pages.empty())
            writer.setPageLayout(LayoutFor(document.pages.front()));
        QPainter painter;
        // When the painter cannot start, an exception is thrown here. render therefore writes no
        // file in that case.
        if (!painter.begin(&writer))
            throw StreamWriteError("PDF writer did not start");
        for (int i = 0; i < document.pageCount(); ++i) {
            if (i > 0) {
                writer.setPageLayout(LayoutFor(document.pages[std::size_t(i)]));
                writer.newPage();
            }
            document.drawPage(i, painter);
        }
        painter.end();
    }
    return bytes;
}

void PdfRenderer::render(const ReportDocument &document, const QString &path) const
{
    WriteWholeFile(path, pdfBytes(document).toStdString());
}

} // namespace werdana

/*
 * Sets up the output devices for printed pages: a PDF file written page by page through one
 * QPainter, and a single page rendered into a white QImage. Both map the whole template page onto
 * the whole device through CalaStrona, so the painter's scales are device pixels per 0.1 mm of the
 * template. TWydrukPdf opens its file in the constructor, starts the painter on the first
 * DodajStrone and begins a new PDF page on each later one. Zakoncz ends the painter, drops the
 * writer and flushes and closes the file, and does this work only the first time it is called.
 */
#include "certificate/PageOutput.h"

#include "certificate/PagePainter.h"
#include "certificate/Template.h"

#include "core/Errors.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace werdana {

namespace {

// Passing the document size as the last two arguments makes NaPlotnie take its
// target-over-document branch, so the whole page fills the whole target with no scroll offset; the
// divisor and the sizes for scale are then ignored.
TCelRysowania CalaStrona(const TDokDokument &dokument, int width, int height)
{
    return TCelRysowania::NaPlotnie(dokument, width, height, 1, 0, 0, 0, 0, dokument.szerokosc, dokument.wysokosc);
}

} // namespace

TWydrukPdf::TWydrukPdf(const QString &path, const TDokDokument &dokument, int dpi)
    : m_file(std::make_unique<QFile>(path)), m_dokument(dokument)
{
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw StreamWriteError(m_file->errorString().toStdString());
    m_writer = std::make_unique<QPdfWriter>(m_file.get());
    m_writer->setCreator(QStringLiteral("Werdana"));
    m_writer->setResolution(dpi);
    // Template sizes are in tenths of a millimetre, hence the division by 10: a 2100 x 2970
    // template gives a 210 x 297 mm page.
    const QPageSize size(QSizeF(dokument.szerokosc / 10.0, dokument.wysokosc / 10.0), QPageSize::Millimeter,
        QString(), QPageSize::ExactMatch);
    // Orientation follows the longer side, so the layout agrees with the exact size given above;
    // margins are zero because the template places everything itself.
    m_writer->setPageLayout(QPageLayout(size, dokument.szerokosc > dokument.wysokosc ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0)));
}

TWydrukPdf::~TWydrukPdf()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void TWydrukPdf::DodajStrone(TRysownikStrony &rysownik, int nrStrony, bool pelne)
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get()))
            throw StreamWriteError("PDF");
    } else {
        m_writer->newPage();
    }
    // The page in device pixels at the writer's resolution; at 600 dpi an A4 page is about 4961 x
    // 7016 pixels, which then sets the scales.
    const QRect page = m_writer->pageLayout().fullRectPixels(m_writer->resolution());
    rysownik.RysujStrone(*m_painter, nrStrony, pelne, CalaStrona(m_dokument, page.width(), page.height()));
    ++m_strony;
}

void TWydrukPdf::Zakoncz()
{
    if (m_zakonczony)
        return;
    m_zakonczony = true;
    if (!m_painter) {
        // A PDF needs at least one page.
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get()))
            throw StreamWriteError("PDF");
    }
    m_painter->end();
    // The writer is released before the file is flushed and checked, so nothing more is written
    // through it afterwards.
    m_writer.reset();
    // A failed flush or any earlier file error becomes StreamWriteError, with the file closed
    // before throwing.
    if (!m_file->flush() || m_file->error() != QFileDevice::NoError) {
        const std::string message = m_file->errorString().toStdString();
        m_file->close();
        throw StreamWriteError(message);
    }
    m_file->close();
}

QImage RysujStroneDoObrazu(TRysownikStrony &rysownik, int nrStrony, bool pelne, int dpi)
{
    const TDokDokument *dokument = rysownik.Dokument();
    if (!dokument || dpi <= 0)
        return {};
    // Template units are 0.1 mm, 254 to the inch: a 2100-wide page at 300 dpi is round(2100 / 254
    // * 300) = 2480 pixels.
    const double width = std::round(dokument->szerokosc / 254.0 * dpi);
    const double height = std::round(dokument->wysokosc / 254.0 * dpi);
    // The limit is tested in doubles before the image is allocated, so a huge page cannot overflow
    // an int product.
    if (width < 1 || height < 1 || width * height > double(MaxPagePixels))
        throw WerdanaError("Strona jest zbyt duża, aby ją narysować w tej rozdzielczości.");
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        throw WerdanaError("Za mało pamięci na obraz strony.");
    // The image records its resolution in dots per metre: 300 dpi gives round(300 / 0.0254) =
    // 11811.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    rysownik.RysujStrone(painter, nrStrony, pelne, CalaStrona(*dokument, image.width(), image.height()));
    painter.end();
    return image;
}

} // namespace werdana

#pragma once

// Certificate pages drawn as they are printed, into a PDF file or into
// pictures. The page painter does the drawing; this only sets up the device.

#include <QImage>
#include <QString>

#include <memory>

class QFile;
class QPainter;
class QPdfWriter;

namespace werdana {

class TDokDokument;
class TRysownikStrony;

// A PDF file whose pages all have the template's page size.
class TWydrukPdf
{
public:
    // Opens the file for writing; throws StreamWriteError when it cannot.
    TWydrukPdf(const QString &path, const TDokDokument &dokument, int dpi = 600);
    ~TWydrukPdf();
    TWydrukPdf(const TWydrukPdf &) = delete;
    TWydrukPdf &operator=(const TWydrukPdf &) = delete;

    // Draws one page of the template (full: the whole form; otherwise only
    // the editable fields, for paper that already carries the fixed texts).
    void DodajStrone(TRysownikStrony &rysownik, int nrStrony, bool pelne);
    int LiczbaStron() const { return m_strony; }

    // Finishes the file; throws StreamWriteError when not all of it was written.
    void Zakoncz();

private:
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    const TDokDokument &m_dokument;
    int m_strony = 0;
    bool m_zakonczony = false;
};

// The largest picture of one page we draw, in pixels.
inline constexpr qint64 MaxPagePixels = 120'000'000;

// One page as a white picture at dpi pixels per inch, drawn as printed.
// Throws WerdanaError when the page would be larger than MaxPagePixels.
QImage RysujStroneDoObrazu(TRysownikStrony &rysownik, int nrStrony, bool pelne, int dpi);

} // namespace werdana

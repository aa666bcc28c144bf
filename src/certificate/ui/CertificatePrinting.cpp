/*
 * Puts certificate pages on a QPrinter, either one page as one job or a serial printout of many
 * students, and turns each way a job can fail into a TBladWydruku with a reason for the teacher
 * and a detail for the log. Every job is started through Rozpocznij, which asks the CUPS queue
 * whether it refuses jobs and only then begins the QPainter. Every page goes through
 * RysujNaDrukarce, drawn at the template's true size from the paper's corner. TWydrukSeryjny keeps
 * one TCertificateBatch and points it at each student in turn with UstawUcznia before that
 * student's pages are checked for overflow or drawn. Drukuj calls PrzygotujDrukarke before it
 * begins the first job.
 */
#include "certificate/ui/CertificatePrinting.h"

#include "certificate/PagePainter.h"
#include "certificate/Positions.h"
#include "certificate/Template.h"
#include "certificate/Values.h"
#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "printing/CupsQueue.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include <cmath>

namespace werdana {

namespace {

// True when output goes to a file: a non-native format such as PDF, or a file name set on the
// native printer. File output has no queue to ask and gets its own error texts.
bool DoPliku(const QPrinter &printer)
{
    return printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty();
}

// A queue that rejects jobs: Qt would hand it the job and report it printed.
TBladWydruku OdmowaKolejki(const QPrinter &printer)
{
    if (DoPliku(printer))
        return {};
    // An empty answer is taken as acceptance of the job.
    const QString odmowa = CupsRefusal(printer.printerName());
    if (odmowa.isEmpty())
        return {};
    return {QStringLiteral("Drukarka nie przyjęła wydruku."), odmowa};
}

TBladWydruku NieRozpoczety(const QPrinter &printer)
{
    if (DoPliku(printer))
        return {QStringLiteral("Nie można zapisać pliku %1.").arg(printer.outputFileName()),
            QStringLiteral("cannot open %1 for writing").arg(printer.outputFileName())};
    // The printer state goes into the log detail as its integer value.
    return {QStringLiteral("Nie można rozpocząć wydruku na drukarce %1.").arg(printer.printerName()),
        QStringLiteral("printer %1 did not start the job (state %2)")
            .arg(printer.printerName())
            .arg(int(printer.printerState()))};
}

TBladWydruku NieZakonczony(const QPrinter &printer)
{
    if (DoPliku(printer))
        return {QStringLiteral("Nie można zapisać pliku %1.").arg(printer.outputFileName()),
            QStringLiteral("cannot finish writing %1").arg(printer.outputFileName())};
    return {QStringLiteral("Wydruk na drukarce %1 nie powiódł się.").arg(printer.printerName()),
        QStringLiteral("printer %1 did not finish the job (state %2)")
            .arg(printer.printerName())
            .arg(int(printer.printerState()))};
}

// Starts a job on the printer, unless its queue refuses it.
TBladWydruku Rozpocznij(QPainter &painter, QPrinter &printer)
{
    TBladWydruku blad = OdmowaKolejki(printer);
    // The painter is begun only when the queue did not refuse, so a refused job leaves it inactive
    // and the caller has nothing to end.
    if (!blad.Jest() && !painter.begin(&printer))
        blad = NieRozpoczety(printer);
    return blad;
}

} // namespace

void ZglosBladWydruku(const TBladWydruku &blad)
{
    if (!blad.Jest())
        return;
    // Only the detail is logged; the teacher sees the reason alone.
    Log(LogLevel::Error, QStringLiteral("certificate printing: %1").arg(blad.Szczegoly));
    ShowMessage(blad.Powod, QStringLiteral("Nie można drukować"), MessageKind::Warning);
}

TUstawieniaWydruku TUstawieniaWydruku::ZKonfiguracji()
{
    TUstawieniaWydruku ustawienia;
    ustawienia.NaGiloszu = Cfg().drukNaGiloszu;
    // The configuration stores the negated setting ("do not set paper"), hence the inversion.
    ustawienia.UstawPapier = !Cfg().nieUstawiajPapieru;
    return ustawienia;
}

void PrzygotujDrukarke(QPrinter &printer, const TDokDokument &dokument, const TUstawieniaWydruku &ustawienia)
{
    // Set even when the paper is left to the printer's own properties, so the printer's margins do
    // not shift the drawing.
    printer.setFullPage(true);
    if (!ustawienia.UstawPapier)
        return;
    // Template sizes are in tenths of a millimetre: 2100 by 2970 becomes 210 by 297 mm, which
    // FuzzyMatch may snap to a standard size.
    const QPageSize size(QSizeF(dokument.szerokosc / 10.0, dokument.wysokosc / 10.0), QPageSize::Millimeter,
        QString(), QPageSize::FuzzyMatch);
    // Only a page wider than tall is landscape; a square page counts as portrait.
    const auto orientation = dokument.szerokosc > dokument.wysokosc ? QPageLayout::Landscape : QPageLayout::Portrait;
    printer.setPageLayout(QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The duplex mode is applied only when paper is set.
    printer.setDuplex(ustawienia.Dupleks);
}

void RysujNaDrukarce(QPainter &painter, QPrinter &printer, TRysownikStrony &rysownik, int nrStrony, bool pelne)
{
    const TDokDokument *dokument = rysownik.Dokument();
    if (!dokument)
        return;
    // The page at its true size from the paper's corner, whatever the
    // paper: tenths of a millimetre at the printer's resolution.
    const double dpiX = printer.logicalDpiX(), dpiY = printer.logicalDpiY();
    // 254 tenths of a millimetre make an inch: a template 2100 wide at 600 dpi becomes 2100 * 600
    // / 254 ≈ 4961 device pixels, rounded to the nearest.
    const int width = int(std::lround(dokument->szerokosc * dpiX / 254.0));
    const int height = int(std::lround(dokument->wysokosc * dpiY / 254.0));
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    // Saved and restored so the translation does not carry over to the next page drawn with the
    // same painter in a serial job.
    painter.save();
    // Painter coordinates start at the printable area; move to the paper's corner.
    painter.translate(paper.left() - page.left(), paper.top() - page.top());
    // The canvas is width by height device pixels and receives the template's full width and
    // height, so the whole page is drawn on it.
    rysownik.RysujStrone(painter, nrStrony, pelne,
        TCelRysowania::NaPlotnie(*dokument, width, height, 1, 0, 0, 0, 0, dokument->szerokosc, dokument->wysokosc));
    painter.restore();
}

TBladWydruku DrukujStrone(QPrinter &printer, TRysownikStrony &rysownik, int nrStrony,
    const TUstawieniaWydruku &ustawienia)
{
    // One painter is one job: begin starts it and end finishes it.
    QPainter painter;
    if (TBladWydruku blad = Rozpocznij(painter, printer); blad.Jest())
        return blad;
    RysujNaDrukarce(painter, printer, rysownik, nrStrony, ustawienia.NaGiloszu);
    // A failing end means the job did not finish, even though the page was drawn.
    if (!painter.end())
        return NieZakonczony(printer);
    return {};
}

bool StronaPrzepelniona(TRysownikStrony &rysownik, int nrStrony)
{
    const TDokDokument *dokument = rysownik.Dokument();
    TWartoscPola *wartosci = rysownik.Wartosci();
    // A missing page or value provider counts as not overflowing.
    const TDokStrona *strona = dokument ? dokument->Strona(nrStrony) : nullptr;
    if (!strona || !wartosci)
        return false;
    // The provider's page is shared with the painter and the view, so it is put back afterwards.
    const TDokStrona *poprzednia = wartosci->Strona();
    wartosci->UstawStrone(strona);
    bool przepelniona = false;
    for (int index = 0; index < strona->Count() && !przepelniona; ++index) {
        const TDokPole *pole = strona->Pole(index);
        // Only text blocks can overflow; fields of other kinds are skipped.
        if (!pole || pole->rodzaj != TRodzajPola::Blok)
            continue;
        TMultilinia *uklad = rysownik.Uklad(pole->nazwa);
        const TDokFormat *format = rysownik.ZnajdzFormat(pole->format);
        if (!uklad || !format)
            continue;
        // Lays out the field's current text in its format's font; the stored Windows-1250 text is
        // converted first.
        uklad->Linie(format->Czcionka(), FromWin1250(wartosci->TekstPola(index)));
        przepelniona = uklad->Przepelnienie();
    }
    wartosci->UstawStrone(poprzednia);
    return przepelniona;
}

TWydrukSeryjny::TWydrukSeryjny(const TDokDokument &dokument, const QString &pictureFolder, TPozycjaPola &pozycje,
    const TUstawieniaWydruku &ustawienia)
    : m_dokument(dokument), m_ustawienia(ustawienia),
      m_partia(dokument, pictureFolder, pozycje, false, !ustawienia.NaGiloszu)
{
}

std::vector<int> TWydrukSeryjny::Strony(const TZadanieSeryjne &zadanie) const
{
    std::vector<int> strony;
    // Only the first page when asked; min keeps a template without pages at zero pages.
    const int count = zadanie.TylkoPierwszeStrony ? std::min(1, m_dokument.LiczbaStron()) : m_dokument.LiczbaStron();
    for (int i = 0; i < count; ++i)
        strony.push_back(i);
    return strony;
}

std::vector<TUczen *> TWydrukSeryjny::Przepelnione(const TZadanieSeryjne &zadanie)
{
    std::vector<TUczen *> result;
    for (TUczen *uczen : zadanie.Uczniowie) {
        // Each student's values are set before their pages are checked; the batch is left pointing
        // at the last student.
        m_partia.UstawUcznia(uczen, zadanie.Ocena);
        for (int strona : Strony(zadanie)) {
            if (StronaPrzepelniona(m_partia.Rysownik(), strona)) {
                result.push_back(uczen);
                break;
            }
        }
    }
    return result;
}

TWynikSeryjny TWydrukSeryjny::Drukuj(QPrinter &printer, const TZadanieSeryjne &zadanie, const Postep &postep)
{
    TWynikSeryjny wynik;
    TUstawieniaWydruku ustawienia = m_ustawienia;
    // First pages only are printed without duplex; otherwise the job's chosen duplex mode applies.
    ustawienia.Dupleks = zadanie.TylkoPierwszeStrony ? QPrinter::DuplexNone : zadanie.Odwracanie;
    if (!zadanie.PlikPdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(zadanie.PlikPdf);
        // A PDF always takes the template's paper size, whatever the setting.
        ustawienia.UstawPapier = true;
    }
    PrzygotujDrukarke(printer, m_dokument, ustawienia);
    const std::vector<int> strony = Strony(zadanie);
    const int total = int(zadanie.Uczniowie.size());
    // A PDF file is always one job.
    const bool osobne = zadanie.OsobneZadania && zadanie.PlikPdf.isEmpty();

    QPainter painter;
    bool firstPage = true;
    int inJob = 0;   // students drawn into the job that is still open
    for (int i = 0; i < total; ++i) {
        // Progress is asked before each student; false cancels before that student is drawn.
        if (postep && !postep(i, total)) {
            wynik.Przerwano = true;
            break;
        }
        // A job begins lazily: at the first student, and after each student when every student
        // gets a job of their own.
        if (!painter.isActive()) {
            wynik.Blad = Rozpocznij(painter, printer);
            if (wynik.Blad.Jest())
                return wynik;
            // Each new job starts without calling newPage, so it has no blank leading page.
            firstPage = true;
        }
        m_partia.UstawUcznia(zadanie.Uczniowie[std::size_t(i)], zadanie.Ocena);
        for (int strona : strony) {
            // newPage only between pages, never before the first page of a job.
            if (!firstPage)
                printer.newPage();
            firstPage = false;
            RysujNaDrukarce(painter, printer, m_partia.Rysownik(), strona, m_ustawienia.NaGiloszu);
        }
        ++inJob;
        if (osobne) {
            if (!painter.end()) {
                wynik.Blad = NieZakonczony(printer);
                return wynik;
            }
            // Students are counted only once the job holding them has ended successfully.
            wynik.Wydrukowani += inJob;
            inJob = 0;
        }
    }
    if (painter.isActive()) {
        // A cancelled printer job is aborted; a cancelled PDF is still finished, and the students
        // drawn into it are counted.
        if (wynik.Przerwano && zadanie.PlikPdf.isEmpty()) {
            // A cancelled job never reaches the printer.
            printer.abort();
            // Ended after abort to release the painter; its result is ignored.
            painter.end();
        } else if (painter.end()) {
            wynik.Wydrukowani += inJob;
        } else {
            wynik.Blad = NieZakonczony(printer);
        }
    }
    // The closing progress call happens only when not cancelled, and its answer is ignored.
    if (!wynik.Przerwano && postep)
        postep(total, total);
    return wynik;
}

} // namespace werdana

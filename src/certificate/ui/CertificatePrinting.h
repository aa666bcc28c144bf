#pragma once

// Certificate pages on a printer: the page drawn as the view draws it, at
// the printer's resolution, its top-left corner on the paper's top-left
// corner, every length at its true size; and serial printing of chosen
// students' certificates (both pages on a duplex printer, or first pages
// only) into printer jobs or one PDF file, with progress and cancel.

#include "certificate/CertificateBatch.h"

#include <QPrinter>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace werdana {

class TDokDokument;
class TOcena;
class TPozycjaPola;
class TRysownikStrony;
class TUczen;

// How certificates go on paper, from the settings.
struct TUstawieniaWydruku
{
    bool NaGiloszu = true;        // "Druk na giloszu": the whole form; off: editable fields only (pre-printed form)
    bool UstawPapier = true;      // off with "Nie ustawiaj papieru": the printer's own properties hold
    QPrinter::DuplexMode Dupleks = QPrinter::DuplexNone;

    // From the configuration variables.
    static TUstawieniaWydruku ZKonfiguracji();
};

// Sets the paper (the template's size and orientation, no margins, full
// page) and the duplex mode, unless paper is not to be set.
void PrzygotujDrukarke(QPrinter &printer, const TDokDokument &dokument, const TUstawieniaWydruku &ustawienia);

// Draws one page on a painter that is active on the printer.
void RysujNaDrukarce(QPainter &painter, QPrinter &printer, TRysownikStrony &rysownik, int nrStrony, bool pelne);

// Why a printout did not reach the printer or its file: the reason the
// teacher reads and the detail for the log. Empty when nothing failed.
struct TBladWydruku
{
    QString Powod;
    QString Szczegoly;

    bool Jest() const { return !Powod.isEmpty(); }
};

// Logs the failure's detail and tells the teacher its reason.
void ZglosBladWydruku(const TBladWydruku &blad);

// Prints one page as one job.
TBladWydruku DrukujStrone(QPrinter &printer, TRysownikStrony &rysownik, int nrStrony,
    const TUstawieniaWydruku &ustawienia);

// A serial printout.
struct TZadanieSeryjne
{
    std::vector<TUczen *> Uczniowie;   // in printing order
    TOcena *Ocena = nullptr;
    bool TylkoPierwszeStrony = false;
    bool OsobneZadania = false;        // one printer job per student
    QString PlikPdf;                   // set: everything into this PDF file instead of the printer
    QPrinter::DuplexMode Odwracanie = QPrinter::DuplexAuto;
};

struct TWynikSeryjny
{
    int Wydrukowani = 0;
    bool Przerwano = false;
    TBladWydruku Blad;
};

class TWydrukSeryjny
{
public:
    TWydrukSeryjny(const TDokDokument &dokument, const QString &pictureFolder, TPozycjaPola &pozycje,
        const TUstawieniaWydruku &ustawienia);

    // Students whose texts do not fit their text blocks on the pages printed.
    std::vector<TUczen *> Przepelnione(const TZadanieSeryjne &zadanie);

    // Prints; progress(done, total) is called before each student and after
    // the last, and stops the printout when it returns false.
    using Postep = std::function<bool(int done, int total)>;
    TWynikSeryjny Drukuj(QPrinter &printer, const TZadanieSeryjne &zadanie, const Postep &postep);

    TCertificateBatch &Partia() { return m_partia; }

private:
    std::vector<int> Strony(const TZadanieSeryjne &zadanie) const;

    const TDokDokument &m_dokument;
    TUstawieniaWydruku m_ustawienia;
    TCertificateBatch m_partia;
};

// Whether a text block of the page the painter's value provider is set to
// overflows its field with the painter's current values and formats.
bool StronaPrzepelniona(TRysownikStrony &rysownik, int nrStrony);

} // namespace werdana

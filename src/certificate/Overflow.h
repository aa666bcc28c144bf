#pragma once

// Text that does not fit is never cut off unseen: every producer of printed
// pages (the screen view, serial printing, the command-line renderer) asks
// here which text blocks of a certificate need more lines than their field
// has, before or while it draws them.

#include <QString>

#include <string>
#include <vector>

namespace werdana {

class TDokDokument;
class TOcena;
class TRysownikStrony;
class TUczen;

// A text block field whose text needs more lines than the field has.
struct TPrzepelnienie
{
    int strona = 0;     // page index, from 0
    int pole = 0;       // field index on that page
    std::string nazwa;  // the field's name (Windows-1250)

    bool operator==(const TPrzepelnienie &) const = default;
};

// The printed text blocks of every page of the painter's template whose
// current value, in the format the painter would draw it with, does not fit;
// in page and field order, each field name once (fields of one name share a
// layout). Lays out what is not laid out yet and draws nothing, so drawing
// afterwards costs nothing more.
std::vector<TPrzepelnienie> ZnajdzPrzepelnienia(TRysownikStrony &rysownik);

// The same for one student's certificate in one assessment, with the
// student's own text formats and the word list of the settings, as the
// certificate is printed.
std::vector<TPrzepelnienie> PrzepelnieniaUcznia(const TDokDokument &dokument, TUczen *uczen, TOcena *ocena);

// The warning for one overflowing field, naming the student (surname first)
// and the page from 1:
// Uwaga: tekst pola "zachowanie" nie mieści się na świadectwie (Nowak Ola, strona 2).
QString TekstPrzepelnieniaUcznia(const TUczen *uczen, const TPrzepelnienie &przepelnienie);

} // namespace werdana

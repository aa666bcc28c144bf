#pragma once

// Certificates of chosen students drawn as printed, into one PDF file or
// into page pictures: the page painter set up the way the print commands
// set the view up (the student's values and own formats, the hatching
// settings), once per student.

#include "certificate/Overflow.h"
#include "certificate/PagePainter.h"
#include "certificate/Values.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace werdana {

class TOcena;
class TPozycjaPola;
class TUczen;
class TWerdana;

// The group's students in the order of the student list: surname, then
// first name, in Polish alphabetical order.
std::vector<TUczen *> StudentsInListOrder(const TWerdana &group);

class TCertificateBatch
{
public:
    // blank: empty values and no hatching (a blank certificate); preprinted:
    // only the editable fields (paper that already carries the fixed texts).
    TCertificateBatch(const TDokDokument &dokument, const QString &pictureFolder, TPozycjaPola &pozycje, bool blank,
        bool preprinted);

    // Makes the painter draw this student's certificate in this assessment.
    void UstawUcznia(TUczen *uczen, TOcena *ocena);

    // Every page of every student's certificate into one PDF drawn at dpi,
    // students in the given order. Throws StreamWriteError when the file
    // cannot be written.
    void DoPdf(const QString &path, const std::vector<TUczen *> &uczniowie, TOcena *ocena, int dpi = 600);
    // Every page as a PNG file in folder, named "<student Numer>_<page>.png"
    // (pages from 1). Returns the files written; throws StreamWriteError.
    QStringList DoPng(const QString &folder, int dpi, const std::vector<TUczen *> &uczniowie, TOcena *ocena);

    TRysownikStrony &Rysownik() { return m_rysownik; }

    // The text blocks that did not fit, of the students drawn by the last
    // DoPdf or DoPng, in the order they were drawn.
    struct TPrzepelnienieUcznia
    {
        TUczen *uczen = nullptr;
        TPrzepelnienie pole;
    };
    const std::vector<TPrzepelnienieUcznia> &Przepelnienia() const { return m_przepelnienia; }

private:
    void ZapamietajPrzepelnienia(TUczen *uczen);

    const TDokDokument &m_dokument;
    bool m_puste;
    bool m_naDruku;
    TWartoscPolaDoku m_wartosci;
    TPustePola m_puste_pola;
    std::vector<std::unique_ptr<TDokFormat>> m_formatyUcznia;
    TRysownikStrony m_rysownik;
    std::vector<TPrzepelnienieUcznia> m_przepelnienia;
};

} // namespace werdana

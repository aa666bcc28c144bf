/*
 * Finds the text block fields whose wrapped text overflows their line slots, either for a
 * painter's document or for one student's certificate, and words the warning. ZnajdzPrzepelnienia
 * visits every page, points the value provider at that page to read field texts, and lays each
 * printed block out once per field name. PrzepelnieniaUcznia runs the same search on a batch built
 * for the student.
 */
#include "certificate/Overflow.h"

#include "certificate/CertificateBatch.h"
#include "certificate/PagePainter.h"
#include "certificate/Positions.h"
#include "certificate/Template.h"
#include "certificate/Values.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <exception>
#include <set>

namespace werdana {

std::vector<TPrzepelnienie> ZnajdzPrzepelnienia(TRysownikStrony &rysownik)
{
    std::vector<TPrzepelnienie> result;
    const TDokDokument *dokument = rysownik.Dokument();
    TWartoscPola *wartosci = rysownik.Wartosci();
    if (!dokument || !wartosci)
        return result;
    // The provider's page is saved because the loop switches it page by page; it is restored
    // before returning.
    const TDokStrona *biezaca = wartosci->Strona();
    // Field names already laid out, so a name repeated on later pages is checked only once.
    std::set<std::string> sprawdzone;
    for (int nrStrony = 0; nrStrony < dokument->LiczbaStron(); ++nrStrony) {
        const TDokStrona *strona = dokument->Strona(nrStrony);
        if (!strona)
            continue;
        wartosci->UstawStrone(strona);
        for (int index = 0; index < strona->Count(); ++index) {
            const TDokPole *pole = strona->Pole(index);
            if (!pole || pole->rodzaj != TRodzajPola::Blok || pole->nieDrukuj || sprawdzone.count(pole->nazwa))
                continue;
            TMultilinia *uklad = rysownik.Uklad(pole->nazwa);
            const TDokFormat *format = rysownik.ZnajdzFormat(pole->format);
            if (!uklad || !format)
                continue;  // not drawn either
            try {
                uklad->Linie(format->Czcionka(), FromWin1250(wartosci->TekstPola(index)));
            } catch (const std::exception &) {
                continue;  // the painter leaves such a field out as well
            }
            // Inserted only after a successful layout, so a field whose text threw is tried again
            // where the name next appears.
            sprawdzone.insert(pole->nazwa);
            if (uklad->Przepelnienie())
                result.push_back({nrStrony, index, pole->nazwa});
        }
    }
    wartosci->UstawStrone(biezaca);
    return result;
}

std::vector<TPrzepelnienie> PrzepelnieniaUcznia(const TDokDokument &dokument, TUczen *uczen, TOcena *ocena)
{
    TPozycjaPola pozycje;  // places do not change what fits
    TCertificateBatch batch(dokument, QString(), pozycje, false, false);
    batch.UstawUcznia(uczen, ocena);
    return ZnajdzPrzepelnienia(batch.Rysownik());
}

QString TekstPrzepelnieniaUcznia(const TUczen *uczen, const TPrzepelnienie &przepelnienie)
{
    QString kto;
    // Trimming drops the joining space when a name part is empty; if both are empty, the shorter
    // message without a name is used.
    if (uczen)
        kto = (FromWin1250(uczen->pd(PdNazwisko)) + QLatin1Char(' ') + FromWin1250(uczen->pd(PdImie))).trimmed();
    const QString pole = FromWin1250(przepelnienie.nazwa);
    // Pages are counted from 0 here, so page 0 is reported as "strona 1".
    const int strona = przepelnienie.strona + 1;
    if (kto.isEmpty())
        return QStringLiteral("Uwaga: tekst pola \"%1\" nie mieści się na świadectwie (strona %2).").arg(pole).arg(strona);
    return QStringLiteral("Uwaga: tekst pola \"%1\" nie mieści się na świadectwie (%2, strona %3).")
        .arg(pole, kto)
        .arg(strona);
}

} // namespace werdana

/*
 * Draws certificates for a list of students by pointing one page painter at each student in turn.
 * The constructor fixes the document, picture folder, positions, word list and value source, which
 * is the blank placeholders or the live values. UstawUcznia then replaces the student's formats,
 * value context and hatching flags before that student's pages are drawn. DoPdf and DoPng call
 * UstawUcznia and record overflowing fields for each student before drawing the pages, and clear
 * the record first, so Przepelnienia covers only the last run.
 */
#include "certificate/CertificateBatch.h"

#include "certificate/PageOutput.h"
#include "certificate/Positions.h"
#include "certificate/StudentFormats.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Win1250.h"
#include "group/Group.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

namespace werdana {

std::vector<TUczen *> StudentsInListOrder(const TWerdana &group)
{
    std::vector<TUczen *> students;
    for (const auto &student : group.students)
        students.push_back(student.get());
    // Keys are converted from Windows-1250 and compared in Polish collation; the stable sort keeps
    // group order for students whose surname and first name are equal.
    QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
    const auto key = [](const TUczen *u, PersonalField f) { return FromWin1250(u->pd(f)); };
    std::stable_sort(students.begin(), students.end(), [&](const TUczen *a, const TUczen *b) {
        const int bySurname = collator.compare(key(a, PdNazwisko), key(b, PdNazwisko));
        if (bySurname != 0)
            return bySurname < 0;
        return collator.compare(key(a, PdImie), key(b, PdImie)) < 0;
    });
    return students;
}

TCertificateBatch::TCertificateBatch(const TDokDokument &dokument, const QString &pictureFolder,
    TPozycjaPola &pozycje, bool blank, bool preprinted)
    : m_dokument(dokument), m_puste(blank), m_naDruku(preprinted)
{
    m_rysownik.UstawKatalogObrazow(pictureFolder);
    m_rysownik.UstawDokument(&dokument);
    m_rysownik.UstawPozycje(&pozycje);
    m_rysownik.UstawListeWyrazow(Cfg().listaWyrazow);
    // Chosen once here: whether the batch is blank cannot change for this object's life.
    m_rysownik.UstawWartosci(blank ? static_cast<TWartoscPola *>(&m_puste_pola) : &m_wartosci);
}

void TCertificateBatch::UstawUcznia(TUczen *uczen, TOcena *ocena)
{
    // Cleared first, so a blank batch, or a call with no student or no assessment, leaves no
    // formats of the previous student.
    m_formatyUcznia.clear();
    if (!m_puste && uczen && ocena)
        m_formatyUcznia = StudentFormats(*uczen, ocena->Numer);
    m_rysownik.FormatyGlowne().SetList(FormatPointers(m_formatyUcznia));
    m_wartosci.UstawKontekst(uczen, ocena);
    // Hatching is on only for a real student in a real assessment of a non-blank batch, and then
    // only as the settings allow.
    const bool context = !m_puste && uczen && ocena;
    m_rysownik.KreskujPola = context && Cfg().kreskowanie;
    m_rysownik.KreskujCzesciPol = context && Cfg().kreskowanieCzesciowe;
    m_rysownik.ZerujUklady();
}

void TCertificateBatch::ZapamietajPrzepelnienia(TUczen *uczen)
{
    // Each overflow is paired with its student, so the list keeps the order in which students are
    // drawn.
    for (TPrzepelnienie &pole : ZnajdzPrzepelnienia(m_rysownik))
        m_przepelnienia.push_back({uczen, std::move(pole)});
}

void TCertificateBatch::DoPdf(const QString &path, const std::vector<TUczen *> &uczniowie, TOcena *ocena, int dpi)
{
    m_przepelnienia.clear();
    TWydrukPdf pdf(path, m_dokument, dpi);
    for (TUczen *uczen : uczniowie) {
        UstawUcznia(uczen, ocena);
        ZapamietajPrzepelnienia(uczen);
        for (int strona = 0; strona < m_dokument.LiczbaStron(); ++strona)
            pdf.DodajStrone(m_rysownik, strona, !m_naDruku);
    }
    pdf.Zakoncz();
}

QStringList TCertificateBatch::DoPng(const QString &folder, int dpi, const std::vector<TUczen *> &uczniowie,
    TOcena *ocena)
{
    QStringList written;
    m_przepelnienia.clear();
    const QDir dir(folder);
    for (TUczen *uczen : uczniowie) {
        UstawUcznia(uczen, ocena);
        ZapamietajPrzepelnienia(uczen);
        for (int strona = 0; strona < m_dokument.LiczbaStron(); ++strona) {
            const QImage image = RysujStroneDoObrazu(m_rysownik, strona, !m_naDruku, dpi);
            // Student 7's second page becomes "7_2.png"; a null student is named 0.
            const QString file =
                dir.filePath(QStringLiteral("%1_%2.png").arg(uczen ? uczen->Numer : 0).arg(strona + 1));
            if (!image.save(file, "PNG"))
                throw StreamWriteError(file.toStdString());
            written << file;
        }
    }
    return written;
}

} // namespace werdana

#pragma once

// Where certificate fields are drawn. The painter never reads positions from
// the template directly: it asks a position provider. TPozycjaPola applies
// only the page-wide offsets; TZmiennePozycje also keeps per-field offsets
// and height changes (for pre-printed forms), moves fields with their
// groups, spreads vertical groups evenly and stores all of it per template
// in the user's settings under "Pozycje pól".
//
// All lengths are tenths of a millimetre; X grows to the right, Y downwards.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace werdana {

class TDokDokument;
class TDokStrona;
class TDokPole;

class TPozycjaPola
{
public:
    TPozycjaPola() = default;
    TPozycjaPola(const TPozycjaPola &) = delete;
    TPozycjaPola &operator=(const TPozycjaPola &) = delete;
    virtual ~TPozycjaPola() = default;

    // Stores the document, clears the current page and zeroes the page offsets.
    virtual void UstawDokument(const TDokDokument *dokument);
    virtual void UstawStrone(const TDokStrona *strona);

    // Page offsets by page number. Numbers outside 0 .. highest page number
    // of the document have none: reads give (0, 0), writes are ignored.
    virtual QPoint PrzesuniecieStrony(std::int32_t numer) const;
    virtual void UstawPrzesuniecieStrony(std::int32_t numer, QPoint offset);
    virtual QPoint PrzesuniecieBiezacejStrony() const;
    virtual void UstawPrzesuniecieBiezacejStrony(QPoint offset);

    // Per-field adjustments of the current page; none in this class.
    virtual QPoint PrzesunieciePola(int index) const;
    virtual void UstawPrzesunieciePola(int index, QPoint offset);
    virtual QPoint ZmianaRozmiaru(int index) const;
    virtual void UstawZmianeRozmiaru(int index, QPoint change);

    // The place (bottom-left corner) and size to draw a field of the current
    // page at. False, leaving the output untouched, for an index outside the
    // page or an empty slot.
    virtual bool Pozycja(int index, QPoint &position) const;
    virtual bool Rozmiar(int index, QPoint &size) const;

    // Whether adjustments can be stored.
    virtual bool ZapisDostepny() const;

    const TDokDokument *Dokument() const { return m_dokument; }
    const TDokStrona *Strona() const { return m_strona; }
    std::int32_t NumerStrony() const { return m_numerStrony; }

protected:
    // The field at a slot of the current page, or null.
    const TDokPole *Pole(int index) const;
    // Template position and size with negative values counted from the far page edges.
    QPoint PozycjaWzoru(const TDokPole &pole) const;
    QPoint RozmiarWzoru(const TDokPole &pole) const;
    void ZerujPrzesunieciaStron() { m_przesuniecia.clear(); }

private:
    const TDokDokument *m_dokument = nullptr;
    const TDokStrona *m_strona = nullptr;
    std::int32_t m_numerStrony = 0;
    // Highest page number of the document, -1 without one. The offsets are
    // kept sparsely: a crafted page number must not cost memory.
    std::int32_t m_najwyzszyNumer = -1;
    std::map<std::int32_t, QPoint> m_przesuniecia;
};

// The stored change of all fields sharing one name.
struct TZmienionaPozycjaOp
{
    // 0: the offset is in force; 1: dX/dY are absolute positions, not applied,
    // that become offsets at the next move; other: the offset is not applied
    // and the field is never moved.
    std::uint8_t Stan = 0;
    std::int32_t dX = 0, dY = 0;   // position offset
    std::int32_t dW = 0, dH = 0;   // size change, applied in every state

    bool operator==(const TZmienionaPozycjaOp &) const = default;
};

// Fields of one page that move together.
struct TGrupaPol
{
    const TDokStrona *Strona = nullptr;
    std::int32_t Klucz = 0;
    std::int32_t NajwyzszyNumer = 0;   // highest nrkol_y of the members
    std::vector<int> Czlonkowie;        // field indexes
};

// A field's change as it was before a spreading.
struct TZapamietanaZmPoz
{
    const TDokStrona *Strona = nullptr;
    int Indeks = 0;
    TZmienionaPozycjaOp Zmiana;
};

class TZmiennePozycje : public TPozycjaPola
{
public:
    TZmiennePozycje() = default;
    // Stores the adjustments of the current template.
    ~TZmiennePozycje() override;

    void UstawDokument(const TDokDokument *dokument) override;
    QPoint PrzesunieciePola(int index) const override;
    void UstawPrzesunieciePola(int index, QPoint offset) override;
    QPoint ZmianaRozmiaru(int index) const override;
    void UstawZmianeRozmiaru(int index, QPoint change) override;
    bool ZapisDostepny() const override;

    // Reads and writes the adjustments of the current template in the
    // user's settings; nothing happens for a template without a name.
    void Wczytaj();
    void Zapisz() const;
    // Zeroes every page offset and forgets every field change.
    void Wyzeruj();

    // Spreads the vertical group of a field of the current page evenly over
    // the span, keeping the field in its place. Returns the number of fields
    // set, -1 when the field cannot be spread; with span 0 only tells (0).
    int Rozmiesc(int index, std::int32_t span);
    void CofnijRozmieszczenie();
    bool MoznaCofnac() const { return m_cofnij.has_value(); }

    // When set, the adjustments are read but never written back (a
    // command-line run must leave the user's settings as they are).
    void UstawTylkoOdczyt(bool on) { m_tylkoOdczyt = on; }

    // When set, moving a field does not move its groups.
    void UstawTylkoToPole(bool on) { m_tylkoToPole = on; }
    bool TylkoToPole() const { return m_tylkoToPole; }

    // The stored change of a field name (letter case ignored), or null.
    const TZmienionaPozycjaOp *Zmiana(const std::string &nazwa) const;
    int LiczbaZmian() const { return int(m_zmiany.size()); }

    const std::vector<TGrupaPol> &GrupyX() const { return m_grupyX; }
    const std::vector<TGrupaPol> &GrupyY() const { return m_grupyY; }
    const std::vector<TGrupaPol> &GrupyLinii() const { return m_grupyLinii; }

private:
    struct Wpis
    {
        QString klucz;          // the name in lower case
        std::string nazwa;      // the name as first met (Windows-1250)
        TZmienionaPozycjaOp zmiana;
    };

    TZmienionaPozycjaOp *Znajdz(const std::string &nazwa);
    TZmienionaPozycjaOp &ZnajdzLubDodaj(const std::string &nazwa);
    // A change about to be moved: absolute positions become offsets first.
    // Null when the field must not move.
    TZmienionaPozycjaOp *DoPrzesuniecia(const TDokStrona &strona, int index);
    void ZbudujGrupy();
    const TGrupaPol *Grupa(const std::vector<TGrupaPol> &grupy, const TDokStrona *strona, std::int32_t klucz) const;
    QString KluczUstawien(const char *czesc) const;

    std::deque<Wpis> m_zmiany;  // a deque: references stay valid while entries are added
    std::vector<TGrupaPol> m_grupyX, m_grupyY, m_grupyLinii;
    bool m_tylkoToPole = false;
    bool m_tylkoOdczyt = false;
    std::optional<std::vector<TZapamietanaZmPoz>> m_cofnij;

    // Copies of what storing needs, so the adjustments of a template can be
    // written after its model is gone.
    std::string m_nazwaWzoru;
    std::vector<std::int32_t> m_numeryStron;
};

// Millimetre texts of the position tool window: one decimal, the locale's
// separator, "-" for negative values (-15 shows as "-1,5", 0 as "0,0").
QString MmText(std::int32_t tenths, QChar separator);
// The text back in tenths of a millimetre; text that does not read as
// numbers gives 0.
std::int32_t ReadMm(const QString &text, QChar separator);

// What a key pressed in one of the tool window's number edits does.
enum class MmKeyAction { Pass, Apply, Drop };
MmKeyAction FilterMmKey(int key, const QString &keyText, const QString &text, int caret, QChar separator);

} // namespace werdana

#pragma once

// The in-memory, read-only model of a certificate template: the page size,
// the named text formats and the pages with their fields. Lengths are kept
// exactly as the template gives them (tenths of a millimetre, points,
// counts); converting to pixels is the painter's business. Texts are
// Windows-1250 bytes, like every other model text.

#include <QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace werdana {

// Horizontal alignment codes of formats and one-line fields.
enum : std::uint8_t { JustLewo = 1, JustPrawo = 2, JustCentruj = 3 };

// "prawo" gives JustPrawo, "centruj" JustCentruj, any other text JustLewo.
// Keywords match exactly (letter case counts).
std::uint8_t AlignmentFromKeyword(const std::string &keyword);

// Where a format puts dotted leaders.
enum : std::uint8_t { KropkiBrak = 0, KropkiPod = 1, KropkiObok = 2 };

// Font style bits, as the group file stores them with a student's own formats.
enum : std::uint8_t { StylPogrub = 1, StylPochyl = 2, StylPodkresl = 4, StylPrzekresl = 8 };

// A named text format.
class TDokFormat
{
public:
    std::string nazwa;            // matched exactly (case-sensitive)
    std::string czcionka;         // font face name
    std::int32_t rozmiar = 10;    // font size, points
    std::uint8_t styl = 0;        // StylPogrub | StylPochyl | ...
    std::int32_t zestawZnakow = 238; // Central European, whatever the file says
    std::int32_t kolor = 0;       // black, whatever the file says
    std::int32_t odstep = 0;      // baseline lift, 0.1 mm
    std::uint8_t just = JustLewo;
    std::uint8_t kropki = KropkiBrak;
    std::int32_t odstepKropek = 12;  // gap before the first dot in KropkiObok, 0.1 mm
    std::int32_t gestoscKropek = 12; // kept with the format; nothing draws by it

    // The font at its size in points. The caller sets the device resolution
    // by drawing on a painter whose device has it.
    QFont Czcionka() const;
};

// An array of format references; an entry is empty where a format failed to
// load. An owning list frees its formats when cleared.
class TDokFormatList
{
public:
    TDokFormatList() = default;
    TDokFormatList(const TDokFormatList &) = delete;
    TDokFormatList &operator=(const TDokFormatList &) = delete;
    ~TDokFormatList() { Clear(); }

    // Takes over loaded formats (owning). Null entries stay as empty entries.
    void LoadOwned(std::vector<std::unique_ptr<TDokFormat>> formats);
    // Refers to formats owned elsewhere (not owning).
    void TakeOver(const std::vector<const TDokFormat *> &formats);
    void Clear();

    bool Loaded() const { return m_loaded; }
    bool Owning() const { return m_owning; }
    int Count() const { return int(m_items.size()); }
    const TDokFormat *At(int index) const { return m_items[std::size_t(index)]; }

    // The first entry with exactly that name, -1 when none.
    int IndexOf(const std::string &nazwa) const;
    const TDokFormat *Find(const std::string &nazwa) const;

private:
    std::vector<const TDokFormat *> m_items;
    bool m_owning = false;
    bool m_loaded = false;
};

// One of the two format override slots of the certificate view: either a plain
// list handed in by the owner, or a loader (a format collection of some XML
// document) run on the first lookup after the source was set.
class TFormatOverrideSlot
{
public:
    using Loader = std::function<std::vector<std::unique_ptr<TDokFormat>>()>;

    void SetList(const std::vector<const TDokFormat *> &formats);
    void SetLoader(Loader loader);
    void Clear();

    const TDokFormat *Find(const std::string &nazwa);

private:
    TDokFormatList m_list;
    Loader m_loader;
};

// Kinds of a field slot.
enum class TRodzajPola : std::uint8_t { Brak = 0, Obraz = 1, Tekst = 2, Blok = 3, Prostokat = 4, Elipsa = 5, Pasek = 6 };

// Optional group attributes a field carries.
enum : std::uint8_t { MaGrupaX = 1, MaGrupaY = 2, MaNrkolY = 4 };

// One field of a page. Only the members of its kind are meaningful.
class TDokPole
{
public:
    std::string nazwa;
    std::string zakres;           // data scope: "uczen", "klasa" or other
    std::int32_t x = 0, y = 0;    // bottom-left corner; negative counts from the right / bottom edge
    std::int32_t w = 0, h = 0;    // size; negative means page size plus the value
    std::uint8_t grupy = 0;       // MaGrupaX | MaGrupaY | MaNrkolY
    std::int32_t grupaX = 0, grupaY = 0, nrkolY = 0;
    bool nieDrukuj = false;       // screen only; for a picture: the background picture
    TRodzajPola rodzaj = TRodzajPola::Brak;

    // Obraz
    std::string obraz;            // picture file name, up to 255 characters
    // Tekst and Blok
    std::string tekst;            // the template's text, up to 255 characters
    std::string format;           // format name, up to 63 characters
    // Tekst
    std::string edycja;           // editing mode, up to 63 characters; "brak" = fixed text
    std::uint8_t just = 0;        // the field's own alignment code (0 when unreadable); drawing ignores it
    bool nieKreskuj = false;      // never struck through when empty
    // Blok
    std::int32_t linijek = 0;     // line slots
    std::int32_t wcieciePW = 0;   // first-line indent, 0.1 mm
    // Prostokat, Elipsa
    std::int32_t grubosc = 0;     // line width, 0.1 mm
    // Elipsa: > 0 draws that many dots instead of a line
    std::int32_t rozstaw = 0;
    // Pasek: width of the red left edge line, 0.1 mm
    std::int32_t brzeg = 0;

    bool MaGrupe(std::uint8_t which) const { return (grupy & which) != 0; }
};

// One page: its number (keys the page-wide offset) and one slot per field
// element in file order. A slot is null where the element made no field; the
// slot index is the field index used everywhere else.
class TDokStrona
{
public:
    std::int32_t numer = 0;
    std::vector<std::unique_ptr<TDokPole>> pola;

    int Count() const { return int(pola.size()); }
    // The field at a slot, null for an empty slot or an index outside the page.
    const TDokPole *Pole(int index) const
    {
        return index >= 0 && index < Count() ? pola[std::size_t(index)].get() : nullptr;
    }
};

// A whole template. A page slot is null where the page failed to load.
class TDokDokument
{
public:
    std::string nazwa;            // keys the stored field offsets; empty: none stored
    std::int32_t szerokosc = 0;   // page width, 0.1 mm
    std::int32_t wysokosc = 0;    // page height, 0.1 mm
    TDokFormatList formaty;       // owning
    std::vector<std::unique_ptr<TDokStrona>> strony;

    int LiczbaStron() const { return int(strony.size()); }
    // The page at a slot, null for an empty slot or an index outside the template.
    const TDokStrona *Strona(int index) const
    {
        return index >= 0 && index < LiczbaStron() ? strony[std::size_t(index)].get() : nullptr;
    }
};

} // namespace werdana

/*
 * Supplies each field's place and size in template units (0.1 mm) for the page currently set: the
 * template's value plus a per-page offset and, in TZmiennePozycje, a per-field move and size
 * change kept by field name. TZmiennePozycje groups the fields of each page by X group, by Y group
 * or, for fields in neither, by their y coordinate, so moving one field moves its group along;
 * Rozmiesc spreads a Y group over a span and keeps one undo record. Adjustments are read from the
 * user's settings under the template's name when a template is set and written back when another
 * is set or the object is destroyed. Millimetre text conversion and key filtering for entry boxes
 * complete it.
 */
#include "certificate/Positions.h"

#include "certificate/Template.h"
#include "core/Config.h"
#include "core/SettingsStore.h"
#include "core/TConfig.h"
#include "core/Win1250.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <set>

namespace werdana {

namespace {

// Sums are done in 64 bits and clamped here, so large offsets saturate at the int32 limits instead
// of wrapping.
std::int32_t Clamp32(std::int64_t v)
{
    return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

// Per-field adjustments are for pre-printed forms only; on blank paper the
// whole form is printed where the template puts it.
bool FieldAdjustmentsApply()
{
    // Only field moves and size changes consult this; page offsets apply either way.
    return !Cfg().drukNaGiloszu;
}

QString PageValueName(std::int32_t numer)
{
    // The settings value name of a page's offset: page 2 gives "Strona 2".
    return QStringLiteral("Strona ") + QString::number(numer);
}

void PutInt32(QByteArray &bytes, int offset, std::int32_t v)
{
    // Stored integers are little-endian whatever the host, so saved adjustments read back the same
    // on any machine.
    qToLittleEndian<std::int32_t>(v, bytes.data() + offset);
}

std::int32_t GetInt32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

} // namespace

// --- TPozycjaPola ------------------------------------------------------------

void TPozycjaPola::UstawDokument(const TDokDokument *dokument)
{
    // Setting a template drops the current page and every page offset, and records the highest
    // page number for range checks.
    m_dokument = dokument;
    m_strona = nullptr;
    m_numerStrony = 0;
    m_przesuniecia.clear();
    m_najwyzszyNumer = -1;
    if (dokument)
        for (const auto &strona : dokument->strony)
            if (strona)
                m_najwyzszyNumer = std::max(m_najwyzszyNumer, strona->numer);
}

void TPozycjaPola::UstawStrone(const TDokStrona *strona)
{
    m_strona = strona;
    m_numerStrony = strona ? strona->numer : 0;
}

QPoint TPozycjaPola::PrzesuniecieStrony(std::int32_t numer) const
{
    const auto it = m_przesuniecia.find(numer);
    return it == m_przesuniecia.end() ? QPoint() : it->second;
}

void TPozycjaPola::UstawPrzesuniecieStrony(std::int32_t numer, QPoint offset)
{
    // Only page numbers from 0 to the highest in the template are accepted; without a template the
    // highest is -1, so every offset is refused.
    if (numer < 0 || numer > m_najwyzszyNumer)
        return;
    // A zero offset is erased rather than stored, so the map holds only pages that are actually
    // moved.
    if (offset.isNull())
        m_przesuniecia.erase(numer);
    else
        m_przesuniecia[numer] = offset;
}

QPoint TPozycjaPola::PrzesuniecieBiezacejStrony() const
{
    return PrzesuniecieStrony(m_numerStrony);
}

void TPozycjaPola::UstawPrzesuniecieBiezacejStrony(QPoint offset)
{
    UstawPrzesuniecieStrony(m_numerStrony, offset);
}

// The base provider has no per-field moves or size changes: these read as zero and setting them
// does nothing.
QPoint TPozycjaPola::PrzesunieciePola(int) const
{
    return {};
}

void TPozycjaPola::UstawPrzesunieciePola(int, QPoint) {}

QPoint TPozycjaPola::ZmianaRozmiaru(int) const
{
    return {};
}

void TPozycjaPola::UstawZmianeRozmiaru(int, QPoint) {}

const TDokPole *TPozycjaPola::Pole(int index) const
{
    return m_strona ? m_strona->Pole(index) : nullptr;
}

QPoint TPozycjaPola::PozycjaWzoru(const TDokPole &pole) const
{
    // Negative coordinates count from the far page edge: x = -300 on a 2100-wide page gives 1800.
    // Without a template both sizes are 0 and negative values stay as they are.
    const std::int32_t w = m_dokument ? m_dokument->szerokosc : 0;
    const std::int32_t h = m_dokument ? m_dokument->wysokosc : 0;
    return QPoint(Clamp32(pole.x < 0 ? std::int64_t(w) + pole.x : pole.x),
        Clamp32(pole.y < 0 ? std::int64_t(h) + pole.y : pole.y));
}

QPoint TPozycjaPola::RozmiarWzoru(const TDokPole &pole) const
{
    const std::int32_t w = m_dokument ? m_dokument->szerokosc : 0;
    const std::int32_t h = m_dokument ? m_dokument->wysokosc : 0;
    return QPoint(Clamp32(pole.w < 0 ? std::int64_t(w) + pole.w : pole.w),
        Clamp32(pole.h < 0 ? std::int64_t(h) + pole.h : pole.h));
}

bool TPozycjaPola::Pozycja(int index, QPoint &position) const
{
    const TDokPole *pole = Pole(index);
    if (!pole)
        return false;
    const QPoint base = PozycjaWzoru(*pole);
    const QPoint field = PrzesunieciePola(index);
    const QPoint page = PrzesuniecieBiezacejStrony();
    // Place = template position + field move + page offset, each sum clamped to int32.
    position = QPoint(Clamp32(std::int64_t(base.x()) + field.x() + page.x()),
        Clamp32(std::int64_t(base.y()) + field.y() + page.y()));
    return true;
}

bool TPozycjaPola::Rozmiar(int index, QPoint &size) const
{
    const TDokPole *pole = Pole(index);
    if (!pole)
        return false;
    const QPoint base = RozmiarWzoru(*pole);
    const QPoint change = ZmianaRozmiaru(index);
    size = QPoint(Clamp32(std::int64_t(base.x()) + change.x()), Clamp32(std::int64_t(base.y()) + change.y()));
    return true;
}

bool TPozycjaPola::ZapisDostepny() const
{
    // The base provider has nothing to save.
    return false;
}

// --- TZmiennePozycje ---------------------------------------------------------

TZmiennePozycje::~TZmiennePozycje()
{
    // Adjustments are written out when the object goes away.
    Zapisz();
}

void TZmiennePozycje::UstawDokument(const TDokDokument *dokument)
{
    // The previous template's adjustments are saved before anything is cleared.
    if (!m_nazwaWzoru.empty())
        Zapisz();
    m_cofnij.reset();
    Wyzeruj();
    m_grupyX.clear();
    m_grupyY.clear();
    m_grupyLinii.clear();
    // This must precede Wczytaj below, because UstawPrzesuniecieStrony refuses page numbers above
    // the highest one recorded here.
    TPozycjaPola::UstawDokument(dokument);

    m_nazwaWzoru.clear();
    m_numeryStron.clear();
    if (dokument) {
        m_nazwaWzoru = dokument->nazwa;
        // A set gives the page numbers sorted and once each; negative numbers are left out.
        std::set<std::int32_t> numery;
        for (const auto &strona : dokument->strony)
            if (strona && strona->numer >= 0)
                numery.insert(strona->numer);
        m_numeryStron.assign(numery.begin(), numery.end());
    }
    ZbudujGrupy();
    Wczytaj();
}

void TZmiennePozycje::ZbudujGrupy()
{
    const TDokDokument *dokument = Dokument();
    if (!dokument)
        return;
    // Groups are found by page and key with a linear search; the returned pointer is used at once,
    // before the vector grows again.
    auto add = [](std::vector<TGrupaPol> &grupy, const TDokStrona *strona, std::int32_t klucz, int index) {
        auto it = std::find_if(grupy.begin(), grupy.end(),
            [&](const TGrupaPol &g) { return g.Strona == strona && g.Klucz == klucz; });
        if (it == grupy.end()) {
            grupy.push_back(TGrupaPol{strona, klucz, 0, {}});
            it = grupy.end() - 1;
        }
        it->Czlonkowie.push_back(index);
        return &*it;
    };
    for (const auto &strona : dokument->strony) {
        if (!strona)
            continue;
        for (int i = 0; i < strona->Count(); ++i) {
            const TDokPole *pole = strona->Pole(i);
            // Unnamed fields join no group, because changes are kept by name.
            if (!pole || pole->nazwa.empty())
                continue;
            if (pole->MaGrupe(MaGrupaX))
                add(m_grupyX, strona.get(), pole->grupaX, i);
            if (pole->MaGrupe(MaGrupaY)) {
                TGrupaPol *g = add(m_grupyY, strona.get(), pole->grupaY, i);
                // NajwyzszyNumer becomes the largest nrkolY in the Y group; Rozmiesc divides by
                // it.
                if (pole->MaGrupe(MaNrkolY))
                    g->NajwyzszyNumer = std::max(g->NajwyzszyNumer, pole->nrkolY);
            }
            // Fields in neither an X nor a Y group are grouped by their template y, so fields on
            // one line move vertically together.
            if (!pole->MaGrupe(MaGrupaX) && !pole->MaGrupe(MaGrupaY))
                add(m_grupyLinii, strona.get(), pole->y, i);
        }
    }
}

const TGrupaPol *TZmiennePozycje::Grupa(const std::vector<TGrupaPol> &grupy, const TDokStrona *strona,
    std::int32_t klucz) const
{
    for (const TGrupaPol &g : grupy)
        if (g.Strona == strona && g.Klucz == klucz)
            return &g;
    return nullptr;
}

const TZmienionaPozycjaOp *TZmiennePozycje::Zmiana(const std::string &nazwa) const
{
    // Names are compared case-insensitively, as the decoded name in lower case, by a linear scan.
    const QString klucz = FromWin1250(nazwa).toLower();
    for (const Wpis &w : m_zmiany)
        if (w.klucz == klucz)
            return &w.zmiana;
    return nullptr;
}

TZmienionaPozycjaOp *TZmiennePozycje::Znajdz(const std::string &nazwa)
{
    return const_cast<TZmienionaPozycjaOp *>(std::as_const(*this).Zmiana(nazwa));
}

TZmienionaPozycjaOp &TZmiennePozycje::ZnajdzLubDodaj(const std::string &nazwa)
{
    if (TZmienionaPozycjaOp *z = Znajdz(nazwa))
        return *z;
    // The lower-case key is kept for lookup and the original name for saving.
    m_zmiany.push_back(Wpis{FromWin1250(nazwa).toLower(), nazwa, {}});
    return m_zmiany.back().zmiana;
}

TZmienionaPozycjaOp *TZmiennePozycje::DoPrzesuniecia(const TDokStrona &strona, int index)
{
    const TDokPole *pole = strona.Pole(index);
    if (!pole)
        return nullptr;
    TZmienionaPozycjaOp &z = ZnajdzLubDodaj(pole->nazwa);
    // State 1 holds an absolute position; it is turned into an offset from the template: dX 1500
    // with template x 1200 becomes 300, state 0. Any other state refuses moves and gives null.
    if (z.Stan == 1) {
        const QPoint wzor = PozycjaWzoru(*pole);
        z.dX = Clamp32(std::int64_t(z.dX) - wzor.x());
        z.dY = Clamp32(std::int64_t(z.dY) - wzor.y());
        z.Stan = 0;
    }
    return z.Stan == 0 ? &z : nullptr;
}

QPoint TZmiennePozycje::PrzesunieciePola(int index) const
{
    if (!FieldAdjustmentsApply())
        return {};
    const TDokPole *pole = Pole(index);
    if (!pole)
        return {};
    const TZmienionaPozycjaOp *z = Zmiana(pole->nazwa);
    // Only state 0 yields a move; a size change applies whatever the state.
    if (!z || z->Stan != 0)
        return {};
    return QPoint(z->dX, z->dY);
}

QPoint TZmiennePozycje::ZmianaRozmiaru(int index) const
{
    if (!FieldAdjustmentsApply())
        return {};
    const TDokPole *pole = Pole(index);
    if (!pole)
        return {};
    const TZmienionaPozycjaOp *z = Zmiana(pole->nazwa);
    return z ? QPoint(z->dW, z->dH) : QPoint();
}

void TZmiennePozycje::UstawPrzesunieciePola(int index, QPoint offset)
{
    const TDokStrona *strona = Strona();
    const TDokPole *pole = Pole(index);
    if (!strona || !pole)
        return;
    TZmienionaPozycjaOp &own = ZnajdzLubDodaj(pole->nazwa);
    QPoint delta;
    // delta is how far this field moves now; for state 1 the stored absolute position is compared
    // with the new one, and other states stop here without moving anything.
    if (own.Stan == 0) {
        delta = offset - QPoint(own.dX, own.dY);
    } else if (own.Stan == 1) {
        delta = offset + PozycjaWzoru(*pole) - QPoint(own.dX, own.dY);
        own.Stan = 0;
    } else {
        return;
    }

    // With m_tylkoToPole set only this field moves; its groups stay.
    if (!m_tylkoToPole) {
        // Fields sharing a name share one change: each change moves once per axis.
        std::set<const TZmienionaPozycjaOp *> movedX, movedY;
        auto moveMembers = [&](const TGrupaPol *g, bool horizontal) {
            if (!g)
                return;
            for (int m : g->Czlonkowie) {
                TZmienionaPozycjaOp *z = DoPrzesuniecia(*strona, m);
                if (!z)
                    continue;
                // A change met again through another group or another field of its name is skipped
                // on that axis, so it never moves twice.
                if (horizontal ? !movedX.insert(z).second : !movedY.insert(z).second)
                    continue;
                if (horizontal)
                    z->dX = Clamp32(std::int64_t(z->dX) + delta.x());
                else
                    z->dY = Clamp32(std::int64_t(z->dY) + delta.y());
            }
        };
        if (pole->MaGrupe(MaGrupaX))
            moveMembers(Grupa(m_grupyX, strona, pole->grupaX), true);
        if (pole->MaGrupe(MaGrupaY))
            moveMembers(Grupa(m_grupyY, strona, pole->grupaY), false);
        // The line group is looked up by this field's template y and moved vertically only.
        moveMembers(Grupa(m_grupyLinii, strona, pole->y), false);
    }

    // The field's own change also got delta as a group member, but is overwritten here with the
    // exact requested offset.
    own.dX = offset.x();
    own.dY = offset.y();
}

void TZmiennePozycje::UstawZmianeRozmiaru(int index, QPoint change)
{
    const TDokPole *pole = Pole(index);
    if (!pole)
        return;
    TZmienionaPozycjaOp &z = ZnajdzLubDodaj(pole->nazwa);
    // Size changes are absolute per name, not added to the previous ones.
    z.dW = change.x();
    z.dH = change.y();
}

bool TZmiennePozycje::ZapisDostepny() const
{
    return !m_nazwaWzoru.empty();
}

void TZmiennePozycje::Wyzeruj()
{
    ZerujPrzesunieciaStron();
    m_zmiany.clear();
}

// Returns -1 when the field is not in a Y group with ordinals or the group's highest ordinal is
// not positive, 0 for a zero span, otherwise how many members moved.
int TZmiennePozycje::Rozmiesc(int index, std::int32_t span)
{
    const TDokStrona *strona = Strona();
    const TDokPole *pole = Pole(index);
    if (!strona || !pole || !pole->MaGrupe(MaGrupaY) || !pole->MaGrupe(MaNrkolY))
        return -1;
    const TGrupaPol *grupa = Grupa(m_grupyY, strona, pole->grupaY);
    if (!grupa || grupa->NajwyzszyNumer <= 0)
        return -1;
    if (span == 0)
        return 0;

    // Each call starts a fresh undo record, replacing the previous one.
    m_cofnij.emplace();
    const std::int64_t highest = grupa->NajwyzszyNumer;
    std::int64_t own = 0;
    if (const TZmienionaPozycjaOp *z = Zmiana(pole->nazwa)) {
        // The field's current offset is read in either stored form, so the anchor is its present
        // y.
        if (z->Stan == 0)
            own = z->dY;
        else if (z->Stan == 1)
            own = std::int64_t(z->dY) - PozycjaWzoru(*pole).y();
    }
    const std::int64_t anchor = PozycjaWzoru(*pole).y() + own;
    // base places ordinal 0 so that this field keeps its y: highest 4, this field's ordinal 2 at
    // 1000, span 400 gives base = 1000 - 800 / 4 = 800, and members 0, 2, 4 land at 800, 1000,
    // 1200.
    const std::int64_t base = anchor + (std::int64_t(pole->nrkolY) * -span) / highest;

    int count = 0;
    std::set<QString> seen;  // a change shared by several members is saved once, as it was before
    for (int m : grupa->Czlonkowie) {
        const TDokPole *member = strona->Pole(m);
        if (!member)
            continue;
        const std::int64_t ordinal = member->MaGrupe(MaNrkolY) ? member->nrkolY : 0;
        const std::int64_t target = std::int64_t(span) * ordinal / highest + base;
        if (seen.insert(FromWin1250(member->nazwa).toLower()).second)
            if (const TZmienionaPozycjaOp *before = Zmiana(member->nazwa))
                m_cofnij->push_back(TZapamietanaZmPoz{strona, m, *before});
        TZmienionaPozycjaOp *z = DoPrzesuniecia(*strona, m);
        if (!z)
            continue;  // a field whose moves are refused stays where it is
        // The stored offset is the target minus the template y, so it adds correctly in Pozycja.
        z->dY = Clamp32(target - PozycjaWzoru(*member).y());
        ++count;
    }
    return count;
}

void TZmiennePozycje::CofnijRozmieszczenie()
{
    if (!m_cofnij)
        return;
    // Only members that had a change before Rozmiesc are in the record; existing changes get back
    // just their dY, missing ones are recreated whole.
    for (const TZapamietanaZmPoz &zapis : *m_cofnij) {
        const TDokPole *pole = zapis.Strona ? zapis.Strona->Pole(zapis.Indeks) : nullptr;
        if (!pole)
            continue;
        if (TZmienionaPozycjaOp *z = Znajdz(pole->nazwa))
            z->dY = zapis.Zmiana.dY;
        else
            ZnajdzLubDodaj(pole->nazwa) = zapis.Zmiana;
    }
    // Undo is single-level: the record is used once and dropped.
    m_cofnij.reset();
}

// --- stored adjustments ------------------------------------------------------

QString TZmiennePozycje::KluczUstawien(const char *czesc) const
{
    // Adjustments are stored per template name, with "Strony" for page offsets and "Pola" for
    // field changes.
    return WerdanaProgramKey() + QStringLiteral("Pozycje pól\\") + FromWin1250(m_nazwaWzoru) + QLatin1Char('\\')
        + QLatin1String(czesc);
}

void TZmiennePozycje::Wczytaj()
{
    if (m_nazwaWzoru.empty())
        return;
    if (auto key = RegistryKey::open(SettingsRoot::User, KluczUstawien("Strony"), RegistryKey::Access::ReadOnly)) {
        for (std::int32_t numer : m_numeryStron) {
            const std::optional<QByteArray> bytes = key->readBinary(PageValueName(numer));
            QPoint offset;
            // A missing value or one not exactly 8 bytes long gives a zero offset, which clears
            // that page's offset.
            if (bytes && bytes->size() == 8)
                offset = QPoint(GetInt32(*bytes, 0), GetInt32(*bytes, 4));
            UstawPrzesuniecieStrony(numer, offset);
        }
    }
    if (auto key = RegistryKey::open(SettingsRoot::User, KluczUstawien("Pola"), RegistryKey::Access::ReadOnly)) {
        for (const QString &name : key->valueNames()) {
            const std::optional<QByteArray> stored = key->readBinary(name);
            // Field values of 1 to 20 bytes are accepted and shorter ones padded with zeros: byte
            // 0 is the state, then four little-endian int32 at 4, 8, 12 and 16; bytes 1 to 3 are
            // not read.
            if (!stored || stored->isEmpty() || stored->size() > 20)
                continue;
            QByteArray bytes = *stored;
            bytes.append(QByteArray(20 - bytes.size(), '\0'));
            TZmienionaPozycjaOp z;
            z.Stan = std::uint8_t(bytes[0]);
            z.dX = GetInt32(bytes, 4);
            z.dY = GetInt32(bytes, 8);
            z.dW = GetInt32(bytes, 12);
            z.dH = GetInt32(bytes, 16);
            // The settings name is converted back to the template's encoding, and the stored
            // change replaces any existing one of that name.
            ZnajdzLubDodaj(ToWin1250(name)) = z;
        }
    }
}

void TZmiennePozycje::Zapisz() const
{
    // Nothing is written without a template name or when the object is read-only.
    if (m_nazwaWzoru.empty() || m_tylkoOdczyt)
        return;
    if (auto key = RegistryKey::open(SettingsRoot::User, KluczUstawien("Strony"), RegistryKey::Access::ReadWrite)) {
        for (std::int32_t numer : m_numeryStron) {
            const QPoint offset = PrzesuniecieStrony(numer);
            QByteArray bytes(8, '\0');
            PutInt32(bytes, 0, offset.x());
            PutInt32(bytes, 4, offset.y());
            key->writeBinary(PageValueName(numer), bytes);
        }
    }
    if (auto key = RegistryKey::open(SettingsRoot::User, KluczUstawien("Pola"), RegistryKey::Access::ReadWrite)) {
        std::vector<NamedSettingsValue> values;
        values.reserve(m_zmiany.size());
        for (const Wpis &w : m_zmiany) {
            QByteArray bytes(20, '\0');
            bytes[0] = char(w.zmiana.Stan);
            PutInt32(bytes, 4, w.zmiana.dX);
            PutInt32(bytes, 8, w.zmiana.dY);
            PutInt32(bytes, 12, w.zmiana.dW);
            PutInt32(bytes, 16, w.zmiana.dH);
            values.push_back(NamedSettingsValue{FromWin1250(w.nazwa), SettingsValue::fromBytes(bytes)});
        }
        // All field values are written as one set through replaceAllValues, so the stored set
        // follows m_zmiany.
        key->replaceAllValues(values);
    }
}

// --- millimetre texts ------------------------------------------------------------

QString MmText(std::int32_t tenths, QChar separator)
{
    // Tenths become "whole,tenth": 123 gives "12,3" and -5 gives "-0,5"; the sign is taken off in
    // 64 bits so the int32 minimum negates without overflow.
    const std::int64_t magnitude = tenths < 0 ? -std::int64_t(tenths) : tenths;
    QString text = tenths < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 10);
    text += separator;
    text += QString::number(magnitude % 10);
    return text;
}

// Parses "12,3" as 123 and "7" as 70; only the first digit after the separator counts, so "1,25"
// gives 12. A leading minus also negates that digit: "-0,5" gives -5. Any malformed or
// out-of-range text gives 0.
std::int32_t ReadMm(const QString &text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    bool ok = false;
    std::int64_t value = 0;
    if (at >= 0) {
        const std::int64_t whole = text.left(at).toLongLong(&ok);
        if (!ok || at + 1 >= text.size() || text[at + 1] < QLatin1Char('0') || text[at + 1] > QLatin1Char('9'))
            return 0;
        const int digit = text[at + 1].unicode() - '0';
        value = whole * 10 + (text.startsWith(QLatin1Char('-')) ? -digit : digit);
    } else {
        value = text.toLongLong(&ok);
        if (!ok)
            return 0;
        value *= 10;
    }
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return std::int32_t(value);
}

// Backspace passes and Enter applies; a minus passes only at the start and once, the separator
// only once and not at the start, digits always, everything else is dropped.
MmKeyAction FilterMmKey(int key, const QString &keyText, const QString &text, int caret, QChar separator)
{
    if (key == Qt::Key_Backspace)
        return MmKeyAction::Pass;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return MmKeyAction::Apply;
    if (keyText.size() != 1)
        return MmKeyAction::Drop;
    const QChar c = keyText[0];
    if (c == QLatin1Char('-'))
        return !text.contains(c) && caret == 0 ? MmKeyAction::Pass : MmKeyAction::Drop;
    if (c == separator)
        return !text.contains(c) && caret != 0 ? MmKeyAction::Pass : MmKeyAction::Drop;
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return MmKeyAction::Pass;
    return MmKeyAction::Drop;
}

} // namespace werdana

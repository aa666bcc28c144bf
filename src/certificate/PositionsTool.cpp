/*
 * Turns the position tool window's edits into changes on a TZmiennePozycje and back. Pokaz picks a
 * field or the whole page, and Wypelnij refills the texts from the provider. Each apply method
 * first stores the typed text in m_stan, then writes the value to the provider and calls the
 * redraw callback. Krok and Przywroc go through the apply methods. The spread buttons' enabled
 * flags live only in m_stan and are switched by Rozmiesc and Cofnij.
 */
#include "certificate/PositionsTool.h"

#include "certificate/Template.h"

#include <algorithm>
#include <limits>

namespace werdana {

TUstalaniePrzesuniecia::TUstalaniePrzesuniecia(TZmiennePozycje &pozycje, QChar separator, std::function<void()> redraw)
    : m_pozycje(pozycje), m_separator(separator), m_redraw(std::move(redraw))
{
}

void TUstalaniePrzesuniecia::Pokaz(int index)
{
    // Resets every shown value, including both spread button flags, before the new selection is
    // filled.
    m_stan = Stan();
    m_stan.Indeks = index;
    Wypelnij();
}

void TUstalaniePrzesuniecia::Wypelnij()
{
    QPoint offset;
    std::int32_t heightChange = 0;
    bool spread = false;
    bool block = false;
    if (m_stan.Indeks < 0) {
        offset = m_pozycje.PrzesuniecieBiezacejStrony();
    } else {
        offset = m_pozycje.PrzesunieciePola(m_stan.Indeks);
        heightChange = m_pozycje.ZmianaRozmiaru(m_stan.Indeks).y();
        // A span of 0 spreads nothing and only reports whether spreading is possible: -1 hides the
        // group panel.
        spread = m_pozycje.Rozmiesc(m_stan.Indeks, 0) >= 0;
        const TDokPole *pole = m_pozycje.Strona() ? m_pozycje.Strona()->Pole(m_stan.Indeks) : nullptr;
        block = pole && pole->rodzaj == TRodzajPola::Blok;
    }
    m_stan.OffsetX = MmText(offset.x(), m_separator);
    // Y grows downwards in the model but the window shows up as positive, so an offset of -15
    // tenths shows as "1,5".
    m_stan.OffsetY = MmText(-offset.y(), m_separator);
    m_stan.ZmRozmY = MmText(heightChange, m_separator);
    m_stan.PanelGrupa = spread;
    m_stan.PanelRozmiarY = block;
}

void TUstalaniePrzesuniecia::ZastosujPrzesuniecie(const QString &offsetX, const QString &offsetY)
{
    m_stan.OffsetX = offsetX;
    m_stan.OffsetY = offsetY;
    // The vertical text is negated back, so "1,5" becomes a model offset of -15.
    const QPoint offset(ReadMm(offsetX, m_separator), -ReadMm(offsetY, m_separator));
    if (m_stan.Indeks < 0)
        m_pozycje.UstawPrzesuniecieBiezacejStrony(offset);
    else
        m_pozycje.UstawPrzesunieciePola(m_stan.Indeks, offset);
    if (m_redraw)
        m_redraw();
}

void TUstalaniePrzesuniecia::ZastosujWysokosc(const QString &zmRozmY)
{
    m_stan.ZmRozmY = zmRozmY;
    // A page has no height to change. The text is kept, but nothing is written and no redraw
    // happens.
    if (m_stan.Indeks < 0)
        return;
    m_pozycje.UstawZmianeRozmiaru(m_stan.Indeks, QPoint(0, ReadMm(zmRozmY, m_separator)));
    if (m_redraw)
        m_redraw();
}

void TUstalaniePrzesuniecia::Krok(Pole pole, bool up)
{
    // 10 tenths is one millimetre: "1,5" steps up to 25 tenths, shown as "2,5". The sum is clamped
    // in 64 bits so stepping past the int32 range cannot overflow.
    const int step = up ? 10 : -10;
    auto stepped = [&](const QString &text) {
        return MmText(std::int32_t(std::clamp<std::int64_t>(std::int64_t(ReadMm(text, m_separator)) + step,
                          std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())),
            m_separator);
    };
    switch (pole) {
    case Pole::OffsetX:
        ZastosujPrzesuniecie(stepped(m_stan.OffsetX), m_stan.OffsetY);
        break;
    case Pole::OffsetY:
        ZastosujPrzesuniecie(m_stan.OffsetX, stepped(m_stan.OffsetY));
        break;
    case Pole::ZmRozmY:
        ZastosujWysokosc(stepped(m_stan.ZmRozmY));
        break;
    }
}

void TUstalaniePrzesuniecia::Przywroc()
{
    // Only the offsets are zeroed, and the shown height text is left as it was.
    ZastosujPrzesuniecie(QStringLiteral("0"), QStringLiteral("0"));
}

int TUstalaniePrzesuniecia::Rozmiesc(const QString &span)
{
    // The page (-1) cannot be spread. Whole millimetres become tenths here, so "12" asks for a
    // span of 120.
    const int count = m_stan.Indeks < 0 ? -1 : m_pozycje.Rozmiesc(m_stan.Indeks, ReadMm(span, m_separator));
    // Spreading changes the offset of the shown field too, so its edits are refilled.
    Wypelnij();
    // Only a spreading that set fields allows undo; until the span text changes, the same
    // spreading cannot be repeated.
    if (count > 0) {
        if (m_redraw)
            m_redraw();
        m_stan.CofnijRozmEnabled = true;
        m_stan.RozmiescEnabled = false;
    }
    return count;
}

void TUstalaniePrzesuniecia::Cofnij()
{
    // After undo the restored offsets are shown and spreading is offered again.
    m_pozycje.CofnijRozmieszczenie();
    Wypelnij();
    if (m_redraw)
        m_redraw();
    m_stan.CofnijRozmEnabled = false;
    m_stan.RozmiescEnabled = true;
}

} // namespace werdana

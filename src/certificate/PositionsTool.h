#pragma once

// The logic of the position tool window ("Ustalanie przesunięcia"): what its
// edits show for a field or for the whole page, and what leaving an edit,
// the arrows and the buttons do to the position provider. The window itself
// only wires its controls to this class and redraws the view when asked.

#include "certificate/Positions.h"

#include <QString>

#include <functional>

namespace werdana {

class TUstalaniePrzesuniecia
{
public:
    // What the window shows.
    struct Stan
    {
        int Indeks = -1;                // the field, or -1 for the whole page
        QString OffsetX, OffsetY;       // millimetres; the vertical one with its sign reversed (up is positive)
        QString ZmRozmY;                // height change of a text block, millimetres
        bool PanelGrupa = false;        // the field's vertical group can be spread
        bool PanelRozmiarY = false;     // the field is a text block
        bool RozmiescEnabled = true;
        bool CofnijRozmEnabled = false;
    };

    // separator: the locale's decimal separator; redraw: asks the view to
    // repaint after a change.
    TUstalaniePrzesuniecia(TZmiennePozycje &pozycje, QChar separator, std::function<void()> redraw);

    // Shows the adjustments of a field of the current page, or of the page (-1).
    void Pokaz(int index);
    const Stan &Biezacy() const { return m_stan; }

    // Leaving an offset edit (or Enter in it).
    void ZastosujPrzesuniecie(const QString &offsetX, const QString &offsetY);
    // Leaving the height edit.
    void ZastosujWysokosc(const QString &zmRozmY);
    // An arrow of an edit: one millimetre up (true) or down, then applied.
    enum class Pole { OffsetX, OffsetY, ZmRozmY };
    void Krok(Pole pole, bool up);
    // Back to the template's place (the height change stays).
    void Przywroc();
    void UstawBezGrup(bool on) { m_pozycje.UstawTylkoToPole(on); }
    // Spreads the field's vertical group over the span (whole millimetres);
    // returns the number of fields set.
    int Rozmiesc(const QString &span);
    void Cofnij();
    // The span text changed.
    void ZmienionoRozmieszczenie() { m_stan.RozmiescEnabled = true; }

private:
    void Wypelnij();

    TZmiennePozycje &m_pozycje;
    QChar m_separator;
    std::function<void()> m_redraw;
    Stan m_stan;
};

} // namespace werdana

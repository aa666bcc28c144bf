#pragma once

// Where the certificate view puts the page: the scale of a zoom, the page's
// rectangle in the visible area, how far it can scroll, where a field lies
// on the screen and which field is under a point. No widgets: the view and
// the tests share it.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace werdana {

class TDokDokument;
class TPozycjaPola;
class TWartoscPola;

struct TGeometriaWidoku
{
    int DpiX = 96, DpiY = 96;
    int Zoom = 100;               // percent
    QSize Widok;                  // the visible area (without the rulers)
    QPoint Przesuniecie;          // scroll position in device pixels (>= 0)

    double SkalaX() const { return double(DpiX) * Zoom / 25400.0; }
    double SkalaY() const { return double(DpiY) * Zoom / 25400.0; }

    // The page size in pixels at this zoom.
    QSize RozmiarStrony(const TDokDokument &dokument) const;
    // The largest scroll position in each direction (0 when the page fits).
    QPoint MaksymalnePrzesuniecie(const TDokDokument &dokument) const;
    // The scroll position within its bounds.
    QPoint Ogranicz(QPoint przesuniecie, const TDokDokument &dokument) const;
    // The page's place in the visible area: centred where it fits, the whole
    // visible width or height where it does not (the page is then moved by
    // the scroll position).
    QRect ObszarStrony(const TDokDokument &dokument) const;

    // A field of the page the providers are set to, on the screen: with the
    // size change of the position provider (as drawn), or with the
    // template's size (as the mouse finds it). Empty for an empty slot.
    QRect ObszarPola(const TDokDokument &dokument, const TPozycjaPola &pozycje, int index, bool zeZmianaRozmiaru) const;

    // The first field (in slot order) under a point of the visible area that
    // is not screen-only and is editable, or any field with kontur; -1 for none.
    int PoleWPunkcie(const TDokDokument &dokument, const TPozycjaPola &pozycje, TWartoscPola &wartosci, QPoint punkt,
        bool kontur) const;

    // Ruler marks along one direction: every 5 mm a tick, every 1 cm the
    // centimetre number. start: the band's first pixel; scroll: pixels
    // scrolled; length: the band's length in pixels.
    struct Znacznik
    {
        int pozycja = 0;
        int centymetr = -1;       // -1: a tick without a number
    };
    static std::vector<Znacznik> Znaczniki(double skala, int scroll, int start, int length);
};

// The new scroll position after a wheel turn (one notch of 120 scrolls 12
// pixels): downwards for a negative delta, upwards not past the top.
int PrzewinKolkiem(int przesuniecieY, int delta);

} // namespace werdana

/*
 * Turns template measures into screen pixels at SkalaX/SkalaY, which is Dpi × Zoom / 25400 pixels
 * per unit. RozmiarStrony feeds the scroll limits and the page rectangle. ObszarPola places a
 * field in that rectangle, shifted by Przesuniecie, and PoleWPunkcie hit-tests with the result.
 * Znaczniki and PrzewinKolkiem serve the rulers and the wheel.
 */
#include "certificate/ui/ViewGeometry.h"

#include "certificate/Positions.h"
#include "certificate/Template.h"
#include "certificate/Values.h"

#include <algorithm>
#include <cmath>

namespace werdana {

namespace {

int Round(double value)
{
    return int(std::lround(value));
}

} // namespace

// At 96 DPI and Zoom 100 the scale is 0.378, so a width of 2100 gives 793.8, which rounds to 794
// pixels.
QSize TGeometriaWidoku::RozmiarStrony(const TDokDokument &dokument) const
{
    return {Round(dokument.szerokosc * SkalaX()), Round(dokument.wysokosc * SkalaY())};
}

QPoint TGeometriaWidoku::MaksymalnePrzesuniecie(const TDokDokument &dokument) const
{
    const QSize page = RozmiarStrony(dokument);
    return {std::max(0, page.width() - Widok.width()), std::max(0, page.height() - Widok.height())};
}

QPoint TGeometriaWidoku::Ogranicz(QPoint przesuniecie, const TDokDokument &dokument) const
{
    const QPoint max = MaksymalnePrzesuniecie(dokument);
    // std::clamp needs low ≤ high, and the floor at 0 in MaksymalnePrzesuniecie guarantees it.
    return {std::clamp(przesuniecie.x(), 0, max.x()), std::clamp(przesuniecie.y(), 0, max.y())};
}

QRect TGeometriaWidoku::ObszarStrony(const TDokDokument &dokument) const
{
    const QSize page = RozmiarStrony(dokument);
    int left = 0, right = Widok.width(), top = 0, bottom = Widok.height();
    // For example, a view width of 1000 and a page of 794 give left 103 and right 897.
    if (page.width() < Widok.width()) {
        left = (Widok.width() - page.width()) / 2;
        right = left + page.width();
    }
    if (page.height() < Widok.height()) {
        top = (Widok.height() - page.height()) / 2;
        bottom = top + page.height();
    }
    // QRect's two-point form is inclusive, hence the -1, so the width equals right - left.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect TGeometriaWidoku::ObszarPola(const TDokDokument &dokument, const TPozycjaPola &pozycje, int index,
    bool zeZmianaRozmiaru) const
{
    const TDokStrona *strona = pozycje.Strona();
    const TDokPole *pole = strona ? strona->Pole(index) : nullptr;
    QPoint p, s;
    if (!pole || !pozycje.Pozycja(index, p))
        return {};
    if (zeZmianaRozmiaru) {
        if (!pozycje.Rozmiar(index, s))
            return {};
    } else {
        s = QPoint(pole->w, pole->h);
    }
    // A negative size counts back from the document's size: -100 with szerokosc 2100 gives 2000.
    const int width = s.x() < 0 ? s.x() + dokument.szerokosc : s.x();
    const int height = s.y() < 0 ? s.y() + dokument.wysokosc : s.y();
    const QRect page = ObszarStrony(dokument);
    const int left = Round(p.x() * SkalaX()) + page.left() - Przesuniecie.x();
    // The position is the field's bottom edge, and top lies the scaled height above it.
    const int bottom = Round(p.y() * SkalaY()) + page.top() - Przesuniecie.y();
    const int right = left + Round(width * SkalaX());
    const int top = bottom - Round(height * SkalaY());
    // Edges belong to the field, as the painter draws them.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

int TGeometriaWidoku::PoleWPunkcie(const TDokDokument &dokument, const TPozycjaPola &pozycje, TWartoscPola &wartosci,
    QPoint punkt, bool kontur) const
{
    const TDokStrona *strona = pozycje.Strona();
    if (!strona)
        return -1;
    // The lowest slot wins where fields overlap. nieDrukuj fields are skipped even with kontur,
    // which lifts only the editability test.
    for (int index = 0; index < strona->Count(); ++index) {
        const TDokPole *pole = strona->Pole(index);
        if (!pole || pole->nieDrukuj)
            continue;
        if (!kontur && !wartosci.Edytowalne(index))
            continue;
        if (ObszarPola(dokument, pozycje, index, false).contains(punkt))
            return index;
    }
    return -1;
}

std::vector<TGeometriaWidoku::Znacznik> TGeometriaWidoku::Znaczniki(double skala, int scroll, int start, int length)
{
    std::vector<Znacznik> marks;
    // With a scale of 0 every position would stay at start and the loop would never end.
    if (skala <= 0)
        return marks;
    // c is the scroll in template units, and d starts at the first multiple of 50 not before it.
    // For example, skala 0.378 and scroll 100 give c 265 and d 6, a mark at start + 13 numbered 3.
    const int c = Round(scroll / skala);
    for (int d = (c + 49) / 50;; ++d) {
        const int position = Round(skala * (d * 50 - c) + start);
        if (position > start + length)
            break;
        marks.push_back({position, d % 2 == 0 ? d / 2 : -1});
    }
    return marks;
}

int PrzewinKolkiem(int przesuniecieY, int delta)
{
    // Steps round up to a tenth of delta: -120 adds 12 and -5 adds 1. Nothing here caps the result
    // at the bottom limit.
    if (delta <= 0)
        return przesuniecieY + (9 - delta) / 10;
    if (przesuniecieY > 0)
        return std::max(0, przesuniecieY - (delta + 9) / 10);
    return przesuniecieY;
}

} // namespace werdana

/*
 * Draws a template page field by field onto any QPainter, taking each field's text from the value
 * provider and its place and size from the position provider, and scaling template units (0.1 mm)
 * by the target's SkalaX and SkalaY. UstawDokument loads the pictures the template names and
 * builds one TMultilinia layout per text block name; new values or a new word list reset or retune
 * those layouts, which are re-broken when painted. RysujStrone points both providers at the
 * requested page only for the call, restoring their previous pages afterwards, and hands each
 * visible field to RysujPole by kind. Screen drawing also keeps stretched copies of pictures and
 * skips fields outside the clip box.
 */
#include "certificate/PagePainter.h"

#include "certificate/Positions.h"
#include "certificate/Values.h"
#include "core/PaperText.h"

#include "core/Win1250.h"

#include <QDir>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <set>

namespace werdana {

namespace {

int Round(double value)
{
    return int(std::lround(value));
}

// A field touches the target when one of its corners lies inside it or when
// it spans the target across.
bool Dotyka(const TProstokat &pole, const TProstokat &cel)
{
    // The comparisons are inclusive, so a field whose edge lies exactly on the target's edge still
    // counts as touching and is drawn.
    return pole.Left <= cel.Right && pole.Right >= cel.Left && pole.Top <= cel.Bottom && pole.Bottom >= cel.Top;
}

// Pictures of the form are drawn transparent the way bitmaps of the old
// program were: the colour of the bottom-left pixel is see-through.
QImage Przezroczysty(const QImage &image)
{
    // Pictures that already carry an alpha channel are returned unchanged; only opaque ones get
    // the colour key.
    if (image.isNull() || image.hasAlphaChannel())
        return image;
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // Every pixel of exactly the key colour, anywhere in the picture and not only around the
    // corner, becomes fully transparent.
    const QRgb key = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        // After the conversion to Format_ARGB32 each scan line is an array of QRgb, so pixels are
        // compared and rewritten in place.
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return result;
}

// Pictures larger than this are not a certificate's emblem or background.
constexpr int MaxPicturePixels = 40'000'000;

} // namespace

// Example: a 2100 x 2970 template on a 4961 x 7016 pixel page gives SkalaX = 4961 / 2100, about
// 2.36 pixels per 0.1 mm.
TCelRysowania TCelRysowania::NaPlotnie(const TDokDokument &dokument, int targetW, int targetH, int dzielnikPoziomy,
    int szerokoscDoSkali, int wysokoscDoSkali, int przesuniecieX, int przesuniecieY, int szerokoscDokumentu,
    int wysokoscDokumentu)
{
    TCelRysowania cel;
    cel.Obszar = {0, 0, targetW, targetH};
    if (szerokoscDokumentu >= 1 && wysokoscDokumentu >= 1) {
        cel.SkalaX = double(targetW) / szerokoscDokumentu;
        cel.SkalaY = double(targetH) / wysokoscDokumentu;
    } else {
        // A divisor of 0 or less is taken as 1, so it never divides by zero.
        cel.SkalaX = double(szerokoscDoSkali) / dokument.szerokosc / (dzielnikPoziomy > 0 ? dzielnikPoziomy : 1);
        cel.SkalaY = double(wysokoscDoSkali) / dokument.wysokosc;
    }
    cel.PrzesuniecieX = przesuniecieX;
    cel.PrzesuniecieY = przesuniecieY;
    // Canvas targets are never the screen view: screen-only fields and the overflow warning stay
    // off and no clip box is consulted.
    cel.Ekran = false;
    return cel;
}

TRysownikStrony::TRysownikStrony()
{
    // The dots of dotted ellipses use this font; its point size is converted per device in
    // CzcionkaDlaUrzadzenia when drawing.
    CzcionkaKropek = PaperTextFont(QFont(QStringLiteral("Times New Roman")));
    CzcionkaKropek.setPointSize(11);
}

TRysownikStrony::~TRysownikStrony() = default;

void TRysownikStrony::UstawDokument(const TDokDokument *dokument)
{
    m_dokument = dokument;
    // Pictures and text block layouts are both derived from the template, so both are redone for
    // the new one.
    WczytajObrazy();
    ZbudujUklady();
}

void TRysownikStrony::UstawKatalogObrazow(const QString &folder)
{
    m_katalogObrazow = folder;
    // The separator is added so that the picture path can be built by plain concatenation of
    // folder and file name in WczytajObrazy.
    if (!m_katalogObrazow.isEmpty() && !m_katalogObrazow.endsWith(QLatin1Char('/')))
        m_katalogObrazow += QLatin1Char('/');
    // Clearing the loaded pictures makes every one be read again from the new folder;
    // WczytajObrazy keeps pictures whose names are still used.
    m_obrazy.clear();
    m_przeskalowane.clear();
    WczytajObrazy();
}

void TRysownikStrony::UstawWartosci(TWartoscPola *wartosci)
{
    m_wartosci = wartosci;
    // New values invalidate every line break, but the layouts themselves stay, as their sizes,
    // indents and line counts come from the template.
    ZerujUklady();
}

void TRysownikStrony::UstawPozycje(TPozycjaPola *pozycje)
{
    m_pozycje = pozycje;
}

void TRysownikStrony::UstawListeWyrazow(const QStringList &wyrazy)
{
    m_listaWyrazow = wyrazy;
    // Existing layouts take the new list here; layouts built later take it in ZbudujUklady.
    for (auto &entry : m_uklady)
        entry.second->UstawWyrazy(m_listaWyrazow);
}

void TRysownikStrony::ZerujUklady()
{
    for (auto &entry : m_uklady)
        entry.second->Zeruj();
}

void TRysownikStrony::ZerujUklad(const std::string &nazwa)
{
    if (TMultilinia *uklad = Uklad(nazwa))
        uklad->Zeruj();
}

TMultilinia *TRysownikStrony::Uklad(const std::string &nazwa)
{
    const auto it = m_uklady.find(nazwa);
    return it == m_uklady.end() ? nullptr : it->second.get();
}

// Lookup order: the main override slot, then the additional one, then the template's formats; null
// when none has the name or no template is set.
const TDokFormat *TRysownikStrony::ZnajdzFormat(const std::string &nazwa)
{
    if (const TDokFormat *format = m_formatyGlowne.Find(nazwa))
        return format;
    if (const TDokFormat *format = m_formatyDodatkowe.Find(nazwa))
        return format;
    return m_dokument ? m_dokument->formaty.Find(nazwa) : nullptr;
}

void TRysownikStrony::WczytajObrazy()
{
    // Stretched screen copies are always dropped, since the pictures they came from may change
    // below.
    m_przeskalowane.clear();
    if (!m_dokument) {
        m_obrazy.clear();
        return;
    }
    // A background picture is drawn opaque, every other one transparent.
    std::map<std::string, bool> nazwy;
    for (const auto &strona : m_dokument->strony) {
        if (!strona)
            continue;
        for (const auto &pole : strona->pola) {
            if (pole && pole->rodzaj == TRodzajPola::Obraz && !nazwy.count(pole->obraz))
                nazwy[pole->obraz] = pole->nieDrukuj;
        }
    }
    // Pictures no longer named by the template are dropped; those still named stay loaded and are
    // not read again.
    for (auto it = m_obrazy.begin(); it != m_obrazy.end();) {
        if (nazwy.count(it->first))
            ++it;
        else
            it = m_obrazy.erase(it);
    }
    for (const auto &[nazwa, tlo] : nazwy) {
        if (m_obrazy.count(nazwa))
            continue;
        const QString name = FromWin1250(nazwa);
        // Picture names are plain file names beside the template.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")
            || m_katalogObrazow.isEmpty())
            continue;
        QImageReader reader(m_katalogObrazow + name);
        const QSize size = reader.size();
        // The size comes from the file header before decoding, so oversized pictures are skipped
        // without being loaded; the product is taken in 64 bits.
        if (!size.isValid() || qint64(size.width()) * size.height() > MaxPicturePixels)
            continue;
        QImage image = reader.read();
        if (image.isNull())
            continue;
        // Background pictures stay opaque; every other picture gets the bottom-left colour key.
        m_obrazy[nazwa] = tlo ? image : Przezroczysty(image);
    }
}

void TRysownikStrony::ZbudujUklady()
{
    // Without a template no layouts exist, and blocks are then not drawn.
    m_uklady.clear();
    if (!m_dokument)
        return;
    for (const auto &strona : m_dokument->strony) {
        if (!strona)
            continue;
        for (const auto &pole : strona->pola) {
            // One layout per block name: the first block field of a name, in page and field order,
            // fixes width, height, indent and line count for every field of that name.
            if (!pole || pole->rodzaj != TRodzajPola::Blok || m_uklady.count(pole->nazwa))
                continue;
            auto uklad = std::make_unique<TMultilinia>();
            uklad->UstawWyrazy(m_listaWyrazow);
            // Negative sizes count back from the page size: w = -100 on a 2100-wide page gives
            // 2000.
            uklad->UstawSzerokosc(pole->w < 0 ? pole->w + m_dokument->szerokosc : pole->w);
            uklad->UstawWysokosc(pole->h < 0 ? pole->h + m_dokument->wysokosc : pole->h);
            uklad->UstawWciecie(pole->wcieciePW);
            uklad->UstawLinijek(pole->linijek);
            m_uklady[pole->nazwa] = std::move(uklad);
        }
    }
}

// Scales the point size by ppi over the device's logical dpi: 12 pt for ppi 600 on a 96-dpi device
// becomes 12 * 600 / 96 = 75 pt. Without a device the dpi equals ppi and the size is kept; a font
// with no point size falls back to 10 points.
QFont TRysownikStrony::CzcionkaDlaUrzadzenia(const QFont &font, QPainter &painter, int ppi)
{
    QFont result = font;
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiY() : ppi;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    if (deviceDpi > 0 && ppi > 0)
        result.setPointSizeF(points * ppi / deviceDpi);
    return result;
}

bool TRysownikStrony::RysujStrone(QPainter &painter, int nrStrony, bool pelne, const TCelRysowania &cel, int aktywne,
    QRect *obszarAktywnego)
{
    // A page is drawn only with a template and both providers; otherwise nothing is drawn and
    // false is returned.
    if (!m_dokument || !m_wartosci || !m_pozycje)
        return false;
    const TDokStrona *strona = m_dokument->Strona(nrStrony);
    // The providers' current pages are remembered and put back at the end, so drawing leaves their
    // state as the caller had it.
    const TDokStrona *stronaWartosci = m_wartosci->Strona();
    const TDokStrona *stronaPozycji = m_pozycje->Strona();
    m_wartosci->UstawStrone(strona);
    m_pozycje->UstawStrone(strona);

    bool aktywneNarysowane = false;
    if (strona) {
        painter.save();
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Fonts in points are drawn at their true size on any device.
        const int ppi = Round(cel.SkalaY * 254);

        TOpcjeRysowania opcje;
        opcje.PelneRysowanie = pelne;
        opcje.KreskujPola = KreskujPola;
        opcje.KreskujCzesciPol = KreskujCzesciPol;
        // The strike pen width is scaled from 0.1 mm to pixels but is at least one pixel, so it
        // stays visible at small zooms.
        opcje.Kreski = QPen(KolorKresek, std::max(1, Round(SzerokoscKresek * cel.SkalaY)));
        opcje.Kreski.setCapStyle(Qt::FlatCap);
        opcje.CzcionkaKropek = CzcionkaDlaUrzadzenia(CzcionkaKropek, painter, ppi);

        TProstokat clipBox;
        // The clip box is used only on screen; printing draws every field that touches the target.
        if (cel.Ekran && painter.hasClipping())
            clipBox = TProstokat::FromQRect(painter.clipBoundingRect().toAlignedRect());

        TPlotno plotno(painter);
        for (int index = 0; index < strona->Count(); ++index) {
            const TDokPole *pole = strona->Pole(index);
            // Fields marked nieDrukuj appear only in the screen view.
            if (!pole || (!cel.Ekran && pole->nieDrukuj))
                continue;
            try {
                const bool editable = m_wartosci->Edytowalne(index);
                if (!pelne && !editable)
                    continue;
                QPoint p, s;
                if (!m_pozycje->Pozycja(index, p) || !m_pozycje->Rozmiar(index, s))
                    continue;
                // Negative sizes count back from the page size, as in ZbudujUklady.
                int width = s.x() < 0 ? s.x() + m_dokument->szerokosc : s.x();
                int height = s.y() < 0 ? s.y() + m_dokument->wysokosc : s.y();
                // The field before rounding: text block lines are placed from it.
                const QRectF exact(p.x() * cel.SkalaX + cel.Obszar.Left - cel.PrzesuniecieX,
                    (p.y() - height) * cel.SkalaY + cel.Obszar.Top - cel.PrzesuniecieY, width * cel.SkalaX,
                    height * cel.SkalaY);
                // The position gives the field's bottom-left corner: p.y is the bottom edge and
                // the top is found by subtracting the height. Each edge is rounded on its own, so
                // the rounded box may differ from exact by a pixel.
                TProstokat r;
                r.Left = Round(p.x() * cel.SkalaX) + cel.Obszar.Left - cel.PrzesuniecieX;
                r.Bottom = Round(p.y() * cel.SkalaY) + cel.Obszar.Top - cel.PrzesuniecieY;
                r.Right = r.Left + Round(width * cel.SkalaX);
                r.Top = r.Bottom - Round(height * cel.SkalaY);
                // Fields wholly outside the target are skipped before any drawing work.
                if (!Dotyka(r, cel.Obszar))
                    continue;
                if (cel.Ekran && !clipBox.IsEmpty() && !Dotyka(r, clipBox))
                    continue;
                RysujPole(painter, plotno, index, *pole, editable, r, exact, cel, opcje, ppi);
                // The active field is reported only if it got this far, that is, it was not
                // skipped as invisible, filtered out or outside the target.
                if (index == aktywne) {
                    aktywneNarysowane = true;
                    if (obszarAktywnego)
                        *obszarAktywnego = r.ToQRect();
                }
            } catch (const std::exception &) {
                // A field that cannot be drawn is left out; the rest of the page is still drawn.
            }
        }
        painter.restore();
    }
    m_wartosci->UstawStrone(stronaWartosci);
    m_pozycje->UstawStrone(stronaPozycji);
    return aktywneNarysowane;
}

void TRysownikStrony::RysujPole(QPainter &painter, TPlotno &plotno, int index, const TDokPole &pole, bool editable,
    const TProstokat &r, const QRectF &exact, const TCelRysowania &cel, const TOpcjeRysowania &opcje, int ppi)
{
    // In positioning mode editable fields show only a white box with an outline; the field being
    // moved is green with a doubled pen, and no contents are drawn.
    if (editable && Pozycjonowanie) {
        const bool moved = index == EdytowanePole;
        QPen pen = opcje.Kreski;
        pen.setColor(moved ? QColor(0, 128, 0) : QColor(Qt::black));
        if (moved)
            pen.setWidth(pen.width() * 2);
        painter.fillRect(r.ToQRect(), Qt::white);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.ToQRect());
        return;
    }

    switch (pole.rodzaj) {
    case TRodzajPola::Obraz:
        RysujObraz(painter, pole, r, cel);
        break;
    case TRodzajPola::Tekst: {
        // A text field whose format cannot be found is left blank.
        const TDokFormat *format = ZnajdzFormat(pole.format);
        if (!format)
            break;
        // The device-adjusted font makes the text the same physical size on screen, PDF and
        // picture.
        plotno.SetFont(CzcionkaDlaUrzadzenia(format->Czcionka(), painter, ppi));
        painter.setPen(Qt::black);
        RysujPoleTekstowe(plotno, r, cel.Obszar, pole, *format, FromWin1250(m_wartosci->TekstPola(index)), editable, cel.SkalaX,
            cel.SkalaY, opcje);
        break;
    }
    case TRodzajPola::Blok: {
        TMultilinia *uklad = Uklad(pole.nazwa);
        const TDokFormat *format = ZnajdzFormat(pole.format);
        if (!uklad || !format)
            break;
        const QString tekst = FromWin1250(m_wartosci->TekstPola(index));
        // Lines are broken in the format's own point size at the reference
        // resolution, whatever the device, so that every zoom and the paper
        // break at the same words.
        uklad->Linie(format->Czcionka(), tekst);
        plotno.SetFont(CzcionkaDlaUrzadzenia(format->Czcionka(), painter, ppi));
        painter.setPen(Qt::black);
        RysujBlok(plotno, *uklad, r, cel.Obszar, pole, *format, tekst, cel.SkalaX, cel.SkalaY, opcje, exact);
        // The overflow mark is drawn only on screen, over the block just drawn.
        if (cel.Ekran && uklad->Przepelnienie())
            OstrzezeniePrzepelnienia(plotno, r);
        break;
    }
    case TRodzajPola::Prostokat:
        // The outline width is the template's thickness scaled horizontally, at least one pixel,
        // with square corners.
        painter.setPen(QPen(Qt::black, std::max(1, Round(pole.grubosc * cel.SkalaX)), Qt::SolidLine, Qt::SquareCap,
            Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygon({QPoint(r.Left, r.Top), QPoint(r.Right, r.Top), QPoint(r.Right, r.Bottom),
            QPoint(r.Left, r.Bottom)}));
        break;
    case TRodzajPola::Elipsa:
        RysujElipse(painter, pole, r, cel, ppi);
        break;
    case TRodzajPola::Pasek:
        RysujPasek(painter, pole, r, cel);
        break;
    case TRodzajPola::Brak:
        break;
    }
}

void TRysownikStrony::RysujObraz(QPainter &painter, const TDokPole &pole, const TProstokat &r,
    const TCelRysowania &cel)
{
    // A picture that was not loaded (bad name, missing, too large or unreadable) is silently left
    // out.
    const auto it = m_obrazy.find(pole.obraz);
    if (it == m_obrazy.end())
        return;
    // With PokazTlo off the screen-only background is hidden; printing never reaches here for it,
    // as nieDrukuj fields are skipped there.
    if (pole.nieDrukuj && !PokazTlo)
        return;
    const QImage &image = it->second;
    const QRect rect = r.ToQRect();
    // Printing lets the painter stretch the picture straight into the field.
    if (!cel.Ekran) {
        painter.drawImage(rect, image);
        return;
    }
    // At exactly the field's size the picture is copied without any scaling.
    if (image.size() == rect.size()) {
        painter.drawImage(rect.topLeft(), image);
        return;
    }
    // The screen repaints often at one zoom: the stretched picture is kept
    // until the size changes, so a repaint only copies it.
    TPrzeskalowany &scaled = m_przeskalowane[pole.obraz];
    if (scaled.obraz.size() != rect.size())
        scaled.obraz = image.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(rect.topLeft(), scaled.obraz);
}

void TRysownikStrony::RysujElipse(QPainter &painter, const TDokPole &pole, const TProstokat &r,
    const TCelRysowania &cel, int ppi)
{
    // A positive rozstaw draws that many dots evenly spaced by angle, starting at the bottom: 4
    // dots land at bottom, right, top and left, since y grows downward.
    if (pole.rozstaw > 0) {
        const double cx = (r.Left + r.Right) / 2.0;
        const double cy = (r.Top + r.Bottom) / 2.0;
        const double rx = cx - r.Left;
        const double ry = cy - r.Top;
        painter.setFont(CzcionkaDlaUrzadzenia(CzcionkaKropek, painter, ppi));
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(painter.font(), painter.device());
        // Half a dot's advance is subtracted so each dot is centred horizontally on its point.
        const qreal half = metrics.horizontalAdvance(QLatin1Char('.')) / 2;
        for (int k = 0; k < pole.rozstaw; ++k) {
            const double a = k * 2 * M_PI / pole.rozstaw;
            const int x = Round(rx * std::sin(a) + cx);
            const int y = Round(ry * std::cos(a) + cy);
            // Each dot is centred on its point of the ellipse, on the baseline.
            painter.drawText(QPointF(x - half, y), QStringLiteral("."));
        }
        return;
    }
    // Otherwise a plain ellipse outline is drawn, its width scaled from the template's thickness,
    // at least one pixel.
    painter.setPen(QPen(Qt::black, std::max(1, Round(pole.grubosc * cel.SkalaX))));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(r.ToQRect());
}

void TRysownikStrony::RysujPasek(QPainter &painter, const TDokPole &pole, const TProstokat &r,
    const TCelRysowania &cel)
{
    // Draws a red line on the field's left edge, then a white left half and a red right half.
    const QColor red(255, 0, 0);
    const int middle = (r.Left + r.Right) / 2;
    const auto fill = [&](int left, int right, const QColor &colour) {
        const TProstokat part{left, r.Top, right, r.Bottom};
        if (part.IsEmpty())
            return;
        // On screen, halves outside the painter's clip box are skipped.
        if (cel.Ekran && painter.hasClipping()
            && !Dotyka(part, TProstokat::FromQRect(painter.clipBoundingRect().toAlignedRect())))
            return;
        painter.fillRect(part.ToQRect(), colour);
    };
    // The edge line is drawn only when the left edge lies within the target horizontally.
    if (r.Left >= cel.Obszar.Left && r.Left <= cel.Obszar.Right) {
        painter.setPen(QPen(red, std::max(1, Round(pole.brzeg * cel.SkalaX)), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPoint(r.Left, r.Top), QPoint(r.Left, r.Bottom));
    }
    // The white half starts one pixel right of the edge line so it does not paint over it.
    fill(r.Left + 1, middle, Qt::white);
    fill(middle, r.Right, red);
}

} // namespace werdana

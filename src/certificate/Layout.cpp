#include "certificate/Layout.h"

#include "certificate/Template.h"
#include "core/PaperText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

namespace werdana {

namespace {

// Nearest integer, halves to even (the default floating-point rounding mode).
int RoundEven(double value)
{
    // Clamped: crafted template sizes times a printer's scale can exceed int.
    return int(std::clamp(std::nearbyint(value), double(std::numeric_limits<int>::min()),
        double(std::numeric_limits<int>::max())));
}

// A tiny image that reports the reference resolution; wrapping measures on it
// so that line breaks never depend on the screen or the printer.
const QImage &ReferenceDevice()
{
    static const QImage image = [] {
        QImage im(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(ReferencePpi / 0.0254);
        im.setDotsPerMeterX(dotsPerMeter);
        im.setDotsPerMeterY(dotsPerMeter);
        return im;
    }();
    return image;
}

bool IsWordSeparator(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char(' ');
}

// Draws a horizontal strike-through line with the owner's pen, leaving the
// text pen as it was.
void StrikeThrough(TPlotno &canvas, const QPen &pen, int x1, int x2, int y)
{
    QPainter &p = canvas.Painter();
    const QPen old = p.pen();
    p.setPen(pen);
    p.drawLine(x1, y, x2, y);
    p.setPen(old);
}

} // namespace

std::int32_t ToReferencePixels(std::int32_t tenthsMm)
{
    return RoundEven(double(tenthsMm) / 254.0 * ReferencePpi);
}

TProstokat TProstokat::Intersected(const TProstokat &other) const
{
    TProstokat r{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
        std::min(Bottom, other.Bottom)};
    if (r.IsEmpty())
        return {};
    return r;
}

// --- TPlotno -------------------------------------------------------------

TPlotno::TPlotno(QPainter &painter) : m_painter(painter) {}

void TPlotno::SetFont(const QFont &font)
{
    m_painter.setFont(font);
    m_fontScale = 1;
    const QPaintDevice *device = m_painter.device();
    if (!device || device->logicalDpiY() < PrintResolutionDpi || font.pointSizeF() <= 0)
        return;
    // The engine rounds the pixel size (8 pt at 600 dpi is 66.7 pixels and
    // drawn at 67, 0.04 pt too large); the difference is made up by scaling.
    const qreal exact = font.pointSizeF() * device->logicalDpiY() / 72.0;
    const int drawn = QFontInfo(QFont(font, device)).pixelSize();
    if (drawn > 0)
        m_fontScale = exact / drawn;
}

QFont TPlotno::Font() const
{
    return m_painter.font();
}

void TPlotno::SetJustification(int extra, int breaks)
{
    if (breaks <= 0) {
        m_extra = 0;
        m_breaks = 0;
        return;
    }
    m_extra = extra;
    m_breaks = breaks;
}

namespace {

// Measured texts and drawn pictures. Repainting a laid-out page draws the
// same lines and dot runs again and again; shaping them once per font and
// resolution, and on raster targets keeping each drawn run as a picture,
// keeps a repaint cheap. One cache per thread: a table per font and
// resolution, then the texts. Pictures share a memory budget.
struct TextTables
{
    std::unordered_map<QString, std::unique_ptr<TPlotno::TextTable>> tables;
    int generation = 1;
    qint64 pictureBytes = 0;
};

constexpr qint64 PictureBudget = 64 * 1024 * 1024;
// Larger runs (high zoom) are drawn directly: a few of them would use up the
// budget and every paint would make them again.
constexpr qint64 LargestPicture = 512 * 1024;

TextTables &Tables()
{
    thread_local TextTables tables;
    return tables;
}

bool IsRaster(const QPainter &painter)
{
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
}

} // namespace

void TPlotno::ZapomnijTeksty()
{
    Tables().tables.clear();
    Tables().pictureBytes = 0;
    ++Tables().generation;
}

TPlotno::TextTable &TPlotno::Table() const
{
    const QFont font = m_painter.font();
    if (!m_table || m_tableGeneration != Tables().generation || font != m_tableFont) {
        const QPaintDevice *device = m_painter.device();
        const QString key = font.key() + QChar(0x1f) + QString::number(device ? device->logicalDpiX() : 0)
            + QChar(0x1f) + QString::number(device ? device->logicalDpiY() : 0);
        auto &slot = Tables().tables[key];
        if (!slot)
            slot = std::make_unique<TextTable>();
        m_table = slot.get();
        m_tableFont = font;
        m_tableGeneration = Tables().generation;
    }
    return *m_table;
}

TPlotno::CachedText &TPlotno::Cached(const QString &text) const
{
    QHash<QString, CachedText> &texts = Table().texts;
    auto it = texts.find(text);
    if (it == texts.end()) {
        if (texts.size() > 20000)
            texts.clear();
        const QFontMetricsF fm(m_painter.font(), m_painter.device());
        it = texts.insert(text, CachedText{fm.horizontalAdvance(text), fm.ascent(), std::nullopt});
    }
    return *it;
}

TProstokat TPlotno::Widoczne() const
{
    const QPaintDevice *device = m_painter.device();
    if (!device)
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            std::numeric_limits<int>::max()};
    bool invertible = false;
    const QTransform toLogical = m_painter.worldTransform().inverted(&invertible);
    const QRect deviceRect(0, 0, device->width(), device->height());
    return TProstokat::FromQRect(invertible ? toLogical.mapRect(deviceRect) : deviceRect);
}

bool TPlotno::UsePictures() const
{
    return IsRaster(m_painter) && m_painter.worldTransform().type() <= QTransform::TxTranslate;
}

void TPlotno::DrawText(qreal x, qreal y, const QString &text)
{
    if (m_fontScale != 1) {
        m_painter.save();
        m_painter.translate(x, y);
        m_painter.scale(m_fontScale, m_fontScale);
        m_painter.drawText(QPointF(0, 0), text);
        m_painter.restore();
        return;
    }
    if (!IsRaster(m_painter)) {
        // Printers and PDF keep plain text runs.
        m_painter.drawText(QPointF(x, y), text);
        return;
    }
    CachedText &c = Cached(text);
    if (!c.prepared) {
        c.prepared.emplace(text);
        c.prepared->setTextFormat(Qt::PlainText);
        c.prepared->setPerformanceHint(QStaticText::AggressiveCaching);
        c.prepared->prepare(QTransform(), m_painter.font());
    }
    m_painter.drawStaticText(QPointF(x, y - c.ascent), *c.prepared);
}

void TPlotno::DrawRun(qreal start, int y, const QString &text)
{
    if (m_breaks <= 0 || !text.contains(QLatin1Char(' '))) {
        DrawText(start, y, text);
        return;
    }
    // Word by word: each space gets its natural width plus an even share of
    // the extra room; the remainder goes to the first spaces.
    const qreal space = Advance(QStringLiteral(" "));
    const int share = m_extra / m_breaks;
    const int remainder = m_extra % m_breaks;
    qreal pos = start;
    int breakIndex = 0;
    const QStringList words = text.split(QLatin1Char(' '));
    for (int i = 0; i < words.size(); ++i) {
        if (!words[i].isEmpty()) {
            DrawText(pos, y, words[i]);
            pos += Advance(words[i]);
        }
        if (i + 1 < words.size()) {
            int extra = share;
            if (remainder > 0 && breakIndex < remainder)
                extra += 1;
            else if (remainder < 0 && breakIndex < -remainder)
                extra -= 1;
            pos += space + extra;
            ++breakIndex;
        }
    }
}

int TPlotno::TextWidth(const QString &text) const
{
    int width = RoundEven(Advance(text));
    if (m_breaks > 0 && text.contains(QLatin1Char(' ')))
        width += m_extra;
    return width;
}

void TPlotno::TextOut(int x, int y, const QString &text)
{
    if (m_align & TextAlign::UpdateCP) {
        x = m_current.x();
        y = m_current.y();
    }
    const int width = TextWidth(text);
    int start = x;
    if ((m_align & TextAlign::Center) == TextAlign::Center)
        start = x - width / 2;
    else if (m_align & TextAlign::Right)
        start = x - width;
    if (m_align & TextAlign::UpdateCP)
        m_current = QPoint(start + width, y);

    if (!UsePictures() || text.isEmpty()) {
        DrawRun(start, y, text);
        return;
    }
    const bool justified = m_breaks > 0 && text.contains(QLatin1Char(' '));
    const QString key = justified ? text + QChar(0x1e) + QString::number(m_extra) + QLatin1Char(',')
            + QString::number(m_breaks)
                                  : text;
    TextTable &table = Table();
    auto it = table.pictures.find(key);
    if (it == table.pictures.end() || it->pen != m_painter.pen()) {
        const QFontMetricsF fm(m_painter.font(), m_painter.device());
        // Room for glyphs that reach past the advance (italics, bearings) and for the underline.
        const int margin = int(std::ceil(fm.height() / 2)) + 2;
        const QPoint origin(margin, int(std::ceil(fm.ascent())) + 2);
        const QSize size(width + 2 * margin, origin.y() + int(std::ceil(fm.descent())) + margin);
        if (width < 0 || qint64(size.width()) * size.height() * 4 > LargestPicture) {
            DrawRun(start, y, text);
            return;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(qRound(m_painter.device()->logicalDpiX() / 0.0254));
        image.setDotsPerMeterY(qRound(m_painter.device()->logicalDpiY() / 0.0254));
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setPen(m_painter.pen());
            TPlotno inner(p);
            inner.SetFont(m_painter.font());
            inner.SetJustification(m_extra, m_breaks);
            inner.DrawRun(origin.x(), origin.y(), text);
        }
        TextTables &all = Tables();
        if (it != table.pictures.end())
            all.pictureBytes -= it->image.sizeInBytes();
        if (all.pictureBytes + image.sizeInBytes() > PictureBudget) {
            for (auto &entry : all.tables)
                entry.second->pictures.clear();
            all.pictureBytes = 0;
        }
        all.pictureBytes += image.sizeInBytes();
        it = table.pictures.insert(key, CachedPicture{std::move(image), m_painter.pen(), origin});
    }
    m_painter.drawImage(QPoint(start - it->origin.x(), y - it->origin.y()), it->image);
}

// --- TLinijka / TMultilinia ----------------------------------------------

QString TLinijka::Tekst() const
{
    QString s;
    for (std::size_t i = 0; i < Wyrazy.size(); ++i) {
        if (i > 0)
            s += QLatin1Char(' ');
        s += Wyrazy[i].TekstWyrazu;
    }
    return s;
}

void TMultilinia::UstawSzerokosc(std::int32_t tenthsMm)
{
    m_szerokosc = ToReferencePixels(tenthsMm);
    Zeruj();
}

void TMultilinia::UstawWysokosc(std::int32_t tenthsMm)
{
    m_wysokosc = ToReferencePixels(tenthsMm);
    Zeruj();
}

void TMultilinia::UstawWciecie(std::int32_t tenthsMm)
{
    m_wciecie = ToReferencePixels(tenthsMm);
    Zeruj();
}

void TMultilinia::UstawLinijek(std::int32_t count)
{
    if (count == m_linijek)
        return;
    m_linijek = count;
    Zeruj();
}

void TMultilinia::UstawWyrazy(const QStringList &noBreakWords)
{
    m_wyrazy.clear();
    for (const QString &word : noBreakWords)
        m_wyrazy.insert(word.toLower());
    Zeruj();
}

void TMultilinia::Zeruj()
{
    m_linie.clear();
    m_ulozone = false;
    m_przepelnienie = false;
}

std::vector<TLinijka> &TMultilinia::Linie(const QFont &font, const QString &text)
{
    if (!m_ulozone)
        Uloz(font, text);
    return m_linie;
}

void TMultilinia::Uloz(const QFont &font, const QString &text)
{
    m_linie.clear();
    const QFontMetricsF fm(font, &ReferenceDevice());
    auto widthOf = [&fm](const QString &s) { return RoundEven(fm.horizontalAdvance(s)); };
    const int gap = RoundEven(1.5 * widthOf(QStringLiteral(" ")));
    auto isListed = [this](const TWyraz &w) { return m_wyrazy.contains(w.TekstWyrazu.toLower()); };

    TLinijka line;
    std::int32_t room = m_szerokosc - m_wciecie;
    std::int32_t gaps = 0;
    const int n = int(text.size());
    int pos = 0;  // 0-based; a word's Koniec is 1-based, so it equals the index after the word

    auto closeParagraph = [&] {
        line.Naturalna = line.Suma + gaps;
        m_linie.push_back(std::move(line));
        line = TLinijka();
        gaps = 0;
    };

    for (;;) {
        while (pos < n && IsWordSeparator(text[pos])) {
            if (text[pos] == QLatin1Char('\n')) {
                closeParagraph();
                room = m_szerokosc;
            }
            ++pos;
        }
        int end = pos;
        while (end < n && !IsWordSeparator(text[end]))
            ++end;
        if (end == pos)
            break;

        QString word;
        word.reserve(end - pos);
        for (int i = pos; i < end; ++i)
            if (text[i].unicode() >= 32)
                word += text[i];
        const int w = widthOf(word);

        std::optional<TWyraz> moved;
        if (line.Suma + gaps + w >= room) {
            if (!m_wyrazy.isEmpty()) {
                // Listed words must not end a line: move them down together
                // with the word that did not fit, unless the whole line is
                // made of them.
                std::size_t first = line.Wyrazy.size();
                while (first > 0 && isListed(line.Wyrazy[first - 1]))
                    --first;
                if (first > 0 && first < line.Wyrazy.size()) {
                    moved = line.Wyrazy[first];
                    for (std::size_t i = first; i < line.Wyrazy.size(); ++i)
                        line.Suma -= line.Wyrazy[i].Szerokosc;
                    line.Wyrazy.resize(first);
                }
            }
            m_linie.push_back(std::move(line));
            line = TLinijka();
            room = m_szerokosc;
            gaps = 0;
        }

        const TWyraz added = moved ? *moved : TWyraz{word, end + 1, w};
        line.Suma += added.Szerokosc;
        gaps += gap;
        pos = added.Koniec - 1;
        line.Wyrazy.push_back(added);

        if (std::int64_t(m_linie.size()) > m_linijek)
            break;
    }
    if (!line.IsEmpty())
        closeParagraph();

    m_przepelnienie = std::int64_t(m_linie.size()) > m_linijek;
    m_ulozone = true;
}

// --- drawing -------------------------------------------------------------

int Wyrownaj(TPlotno &canvas, int just, int x, int flags, int width)
{
    switch (just) {
    case JustPrawo:
        canvas.SetTextAlign(flags | TextAlign::Right);
        return x + width;
    case JustCentruj:
        canvas.SetTextAlign(flags | TextAlign::Center);
        return x + width / 2;
    default:
        canvas.SetTextAlign(flags);
        return x;
    }
}

void RysujKropki(TPlotno &canvas, int x1, int x2, int y)
{
    if (x1 > x2)
        std::swap(x1, x2);
    canvas.SetTextAlign(TextAlign::Baseline);
    const int dot = canvas.TextWidth(QStringLiteral("."));
    if (dot <= 0)
        return;
    const std::int64_t span = std::int64_t(x2) - x1;
    const std::int64_t n = span / dot;
    if (n <= 0)
        return;
    constexpr std::int64_t longestRun = 4096;  // far wider than any real page
    if (n <= longestRun) {
        // Single-dot widths are rounded; measuring the whole run corrects
        // for it, so the dots end close to x2.
        const int runWidth = canvas.TextWidth(QString(int(n), QLatin1Char('.')));
        const std::int64_t m = runWidth > 0 ? span * n / runWidth : n;
        canvas.TextOut(x1, y, QString(int(m), QLatin1Char('.')));
        return;
    }
    // A run longer than any page (a crafted template): the same dots, but
    // only those the device can show are made.
    const double pitch = double(canvas.TextWidth(QString(int(longestRun), QLatin1Char('.')))) / double(longestRun);
    if (pitch <= 0)
        return;
    const std::int64_t m = std::int64_t(double(span) / pitch);
    const TProstokat visible = canvas.Widoczne();
    const std::int64_t first = std::clamp<std::int64_t>(std::int64_t((double(visible.Left) - x1) / pitch) - 1, 0, m);
    const std::int64_t last = std::clamp<std::int64_t>(std::int64_t((double(visible.Right) - x1) / pitch) + 1, 0, m);
    if (last > first)
        canvas.TextOut(RoundEven(x1 + first * pitch), y, QString(int(last - first), QLatin1Char('.')));
}

bool RysujLinie(TPlotno &canvas, const TProstokat &rect, const TProstokat &clip, const QFont *dotsFont, bool withDots,
    const QString &text, double scaleY, double scaleX, const TDokFormat &format, int width)
{
    const int lift = RoundEven(format.odstep * scaleY);
    TProstokat r = rect;
    switch (format.kropki) {
    case KropkiPod: {
        const int x = Wyrownaj(canvas, format.just, r.Left, TextAlign::Baseline, width);
        r = r.Intersected(clip);
        canvas.TextOut(x, rect.Bottom - lift, text);
        if (r.Bottom != rect.Bottom)
            return false;
        if (withDots && dotsFont) {
            canvas.SetFont(*dotsFont);
            RysujKropki(canvas, r.Left, r.Right, rect.Bottom);
        }
        return true;
    }
    case KropkiObok: {
        const int x = Wyrownaj(canvas, format.just, r.Left, TextAlign::Baseline | TextAlign::UpdateCP, width);
        const int base = rect.Bottom;
        r.Bottom = base + lift;
        canvas.MoveTo(x, base);
        r = r.Intersected(clip);
        canvas.TextOut(x, base, text);
        if (!(r.Top <= base && base <= r.Bottom))
            return false;
        if (withDots && dotsFont) {
            const int start = canvas.CurrentPosition().x() + RoundEven(format.odstepKropek * scaleX);
            canvas.SetFont(*dotsFont);
            // Text reaching the right edge leaves no room for dots after it.
            if (start < r.Right)
                RysujKropki(canvas, start, r.Right, base);
        }
        return true;
    }
    default: {
        const int x = Wyrownaj(canvas, format.just, r.Left, TextAlign::Baseline, width);
        canvas.TextOut(x, rect.Bottom, text);
        return false;
    }
    }
}

void RysujPoleTekstowe(TPlotno &canvas, const TProstokat &rect, const TProstokat &clip, const TDokPole &pole,
    const TDokFormat &format, const QString &text, bool editable, double scaleX, double scaleY,
    const TOpcjeRysowania &opcje)
{
    RysujLinie(canvas, rect, clip, &opcje.CzcionkaKropek, opcje.PelneRysowanie, text, scaleY, scaleX, format,
        rect.Right - rect.Left);
    if (opcje.KreskujPola && text.isEmpty() && editable && !pole.nieKreskuj) {
        const int y = rect.Bottom - (rect.Bottom - rect.Top) / 2;
        StrikeThrough(canvas, opcje.Kreski, rect.Left, rect.Right, y);
    }
}

void RysujBlok(TPlotno &canvas, TMultilinia &layout, const TProstokat &rect, const TProstokat &clip,
    const TDokPole &pole, const TDokFormat &format, const QString &text, double scaleX, double scaleY,
    const TOpcjeRysowania &opcje, const std::optional<QRectF> &exact)
{
    const int width = rect.Right - rect.Left;
    const int height = rect.Bottom - rect.Top;
    const int indent = RoundEven(pole.wcieciePW * scaleX);
    layout.UstawSzerokoscUrz(width);
    layout.UstawWysokoscUrz(height);
    layout.UstawWciecieUrz(indent);

    const QFont formatFont = canvas.Font();  // restored after the dots
    // Wrapped with the format's own font in points: the canvas font may be
    // scaled for a zoomed screen, and line breaks must not depend on it.
    std::vector<TLinijka> &lines = layout.Linie(format.Czcionka(), text);
    const int slotCount = layout.Linijek();
    if (slotCount <= 0)
        return;
    // Each slot's bottom is rounded on its own from the exact slot height:
    // a slot height rounded to whole pixels would put every line a little
    // further off its place than the one below it. What is rounded is the
    // baseline of the slot's text (lifted above the slot's bottom when dots
    // run under it), so the text lies within half a pixel of its place.
    const double bottom = exact ? exact->bottom() : double(rect.Bottom);
    const double slot = (exact ? exact->height() : double(height)) / slotCount;
    if (!(slot >= 1))
        return;  // more slots than pixels: nothing readable to draw
    const bool lifted = format.kropki == KropkiPod;
    const double liftExact = lifted ? format.odstep * scaleY : 0;
    const int lift = lifted ? RoundEven(liftExact) : 0;
    const auto slotBottom = [&](std::int64_t k) {
        return RoundEven(bottom - double(slotCount - 1 - k) * slot - liftExact) + lift;
    };

    // Slots below what the device shows are skipped at once; a crafted
    // template can have millions of them.
    const TProstokat visible = canvas.Widoczne();
    std::int64_t k = slotCount - 1;
    // One spare slot on either side: glyphs reach a little past their slot.
    const double hidden = (bottom - double(visible.Bottom)) / slot;
    if (hidden > 2)
        k -= std::min<std::int64_t>(k + 1, std::int64_t(hidden) - 2);
    for (; k >= 0; --k) {
        const int y = slotBottom(k);
        if (double(y) + slot < visible.Top)
            break;  // every slot above lies outside the device too
        const int top = slotBottom(k - 1);
        int x = rect.Left;
        int room = width;
        if (k == 0) {
            x += indent;
            room -= indent;
        }
        bool strike = true;
        bool dotted = false;
        int strikeStart = x;

        if (std::size_t(k) < lines.size() && !lines[std::size_t(k)].IsEmpty()) {
            TLinijka &line = lines[std::size_t(k)];
            const QString s = line.Tekst();
            const int cx = canvas.TextWidth(s);
            if (line.Naturalna != 0)
                line.Naturalna = cx;
            else
                canvas.SetJustification(room - cx, int(line.Wyrazy.size()) - 1);
            dotted = RysujLinie(canvas, {x, top, rect.Right, y}, clip, nullptr, false, s, scaleY, scaleX, format, room);
            canvas.SetJustification(0, 0);
            if (line.Naturalna > 0 && opcje.KreskujCzesciPol)
                strikeStart = x + line.Naturalna;
            else
                strike = false;
        }
        if (strike) {
            dotted = true;
            if (opcje.KreskujPola && rect.Right > strikeStart)
                StrikeThrough(canvas, opcje.Kreski, strikeStart, rect.Right, y - (y - top) / 2);
        }
        if (dotted && opcje.PelneRysowanie) {
            canvas.SetFont(opcje.CzcionkaKropek);
            RysujKropki(canvas, x, rect.Right, y);
            canvas.SetFont(formatFont);
        }
    }
}

QString TekstPrzepelnienia()
{
    return QStringLiteral("Treść nie mieści się w polu. Zmniejsz czcionkę lub skróć treść.");
}

void OstrzezeniePrzepelnienia(TPlotno &canvas, const TProstokat &fieldRect)
{
    QPainter &p = canvas.Painter();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 0));
    p.drawRect(fieldRect.Left, fieldRect.Top, fieldRect.Right - fieldRect.Left - 1,
        fieldRect.Bottom - fieldRect.Top - 1);

    QFont font = PaperTextFont(QFont(QStringLiteral("Arial")));
    font.setPointSize(10);
    font.setBold(true);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    // The text extent of one letter: the font's full cell height.
    const int bandHeight = RoundEven(fm.height());
    const QRect band(fieldRect.Left, fieldRect.Bottom, fieldRect.Right - fieldRect.Left, bandHeight);
    p.fillRect(band, Qt::red);
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, TekstPrzepelnienia());
    p.restore();
}

} // namespace werdana

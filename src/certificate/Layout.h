#pragma once

// Turning certificate field texts into ink: word-wrapping of text blocks into
// a fixed number of line slots, drawing one line inside a rectangle with its
// alignment and dotted leaders, justification of wrapped lines, striking
// through of empty places, and the overflow warning.
//
// Wrapping happens once per change at a fixed reference resolution, so the
// screen at any zoom and the printed page break lines at the same words;
// drawing only measures and justifies the already-broken lines.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QHash>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace werdana {

class TDokFormat;
class TDokPole;

// Pixels per inch at which text blocks are wrapped, whatever the screen.
inline constexpr int ReferencePpi = 96;

// From this resolution on a device prints: fonts are drawn at their exact
// size rather than at the whole pixel size font engines use.
inline constexpr int PrintResolutionDpi = 150;

// A length in 0.1 mm as reference pixels (nearest, halves to even).
std::int32_t ToReferencePixels(std::int32_t tenthsMm);

// A rectangle in device pixels with exclusive right and bottom edges, the
// way the layout rules speak of them (a line's bottom is its baseline).
struct TProstokat
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    // The common part; an empty result is all zeros.
    TProstokat Intersected(const TProstokat &other) const;
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TProstokat FromQRect(const QRect &r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    bool operator==(const TProstokat &) const = default;
};

// Text alignment flags of a canvas. Horizontal: left, right or centre of the
// text at the given x; vertical: always the baseline. With UpdateCP the text
// starts at the current position and moves it to the text's end.
namespace TextAlign {
enum : int { Left = 0, UpdateCP = 1, Right = 2, Center = 6, Baseline = 24 };
}

// A painter together with the text state the drawing rules rely on: the
// alignment flags, the current position and the spreading of extra room
// over the spaces of a justified line (drawn word by word).
class TPlotno
{
public:
    explicit TPlotno(QPainter &painter);

    QPainter &Painter() const { return m_painter; }

    // Sets the painter's font. Font engines size glyphs in whole device
    // pixels; on print resolutions the text is scaled back to the exact
    // size the font asks for (see FontScale).
    void SetFont(const QFont &font);
    QFont Font() const;
    // The factor between the font's exact size on this device and the whole
    // pixel size the font engine draws it at; 1 below print resolutions,
    // where text stays on the pixel grid.
    qreal FontScale() const { return m_fontScale; }

    void SetTextAlign(int flags) { m_align = flags; }
    int TextAlign() const { return m_align; }

    void MoveTo(int x, int y) { m_current = QPoint(x, y); }
    QPoint CurrentPosition() const { return m_current; }

    // Spreads extra pixels over the given number of spaces in the next texts;
    // (0, 0) switches it off.
    void SetJustification(int extra, int breaks);

    // Width of a text in device pixels in the current font, justification included.
    int TextWidth(const QString &text) const;
    // Draws a text with its baseline at y, placed by the alignment flags.
    void TextOut(int x, int y, const QString &text);

    // The part of the canvas the device shows, in the painter's coordinates.
    TProstokat Widoczne() const;

    // Texts are measured and shaped once per font and resolution and kept
    // for the next paint (per thread); this forgets them all.
    static void ZapomnijTeksty();

    struct CachedText
    {
        qreal advance = 0;
        qreal ascent = 0;
        std::optional<QStaticText> prepared;  // for raster targets, made on first drawing
    };
    // A drawn run (a line, justified or not, or a dot run) as a picture, for
    // raster targets; origin is its start on the baseline inside the image.
    struct CachedPicture
    {
        QImage image;
        QPen pen;
        QPoint origin;
    };
    struct TextTable
    {
        QHash<QString, CachedText> texts;
        QHash<QString, CachedPicture> pictures;
    };

private:
    CachedText &Cached(const QString &text) const;
    // The advance of a text at the font's exact size.
    qreal Advance(const QString &text) const { return Cached(text).advance * m_fontScale; }
    TextTable &Table() const;
    bool UsePictures() const;
    // Draws a run from start on the baseline, word by word when justified.
    void DrawRun(qreal start, int y, const QString &text);
    void DrawText(qreal x, qreal y, const QString &text);

    QPainter &m_painter;
    mutable TextTable *m_table = nullptr;
    mutable QFont m_tableFont;
    mutable int m_tableGeneration = 0;
    qreal m_fontScale = 1;
    int m_align = TextAlign::Left;
    QPoint m_current;
    int m_extra = 0;
    int m_breaks = 0;
};

// A word of a text block.
struct TWyraz
{
    QString TekstWyrazu;      // without control characters
    int Koniec = 0;           // 1-based position just after the word in the source text
    int Szerokosc = 0;        // width in reference pixels
};

// A wrapped line.
struct TLinijka
{
    std::vector<TWyraz> Wyrazy;
    std::int32_t Suma = 0;        // sum of the word widths, reference pixels
    // Non-zero for a line that ends a paragraph, 0 for a line broken because
    // the next word did not fit. Drawing replaces it with the measured width.
    std::int32_t Naturalna = 0;

    bool IsEmpty() const { return Wyrazy.empty(); }
    // The words joined by single spaces.
    QString Tekst() const;
};

// The layout of one text block field.
class TMultilinia
{
public:
    void UstawSzerokosc(std::int32_t tenthsMm);
    void UstawWysokosc(std::int32_t tenthsMm);
    void UstawWciecie(std::int32_t tenthsMm);
    void UstawLinijek(std::int32_t count);
    // The words that must not end a line (compared in lower case); an
    // empty list switches the rule off.
    void UstawWyrazy(const QStringList &noBreakWords);

    void UstawSzerokoscUrz(int pixels) { m_szerokoscUrz = pixels; }
    void UstawWysokoscUrz(int pixels) { m_wysokoscUrz = pixels; }
    void UstawWciecieUrz(int pixels) { m_wciecieUrz = pixels; }

    // Drops the layout.
    void Zeruj();
    // Lays the text out in the given font (its point size counts; the
    // resolution is always the reference one).
    void Uloz(const QFont &font, const QString &text);
    // The lines, laid out first when there is no layout yet. An existing
    // layout is returned whatever the text and font: whoever changes them
    // calls Zeruj.
    std::vector<TLinijka> &Linie(const QFont &font, const QString &text);

    bool MaUlozenie() const { return m_ulozone; }
    const std::vector<TLinijka> &Linie() const { return m_linie; }
    bool Przepelnienie() const { return m_przepelnienie; }

    std::int32_t Szerokosc() const { return m_szerokosc; }
    std::int32_t Wysokosc() const { return m_wysokosc; }
    std::int32_t Wciecie() const { return m_wciecie; }
    std::int32_t Linijek() const { return m_linijek; }
    int SzerokoscUrz() const { return m_szerokoscUrz; }
    int WysokoscUrz() const { return m_wysokoscUrz; }
    int WciecieUrz() const { return m_wciecieUrz; }

private:
    std::int32_t m_szerokosc = 0, m_wysokosc = 0, m_wciecie = 0;
    int m_szerokoscUrz = 0, m_wysokoscUrz = 0, m_wciecieUrz = 0;
    std::int32_t m_linijek = 0;
    QSet<QString> m_wyrazy;                 // lower case
    std::vector<TLinijka> m_linie;
    bool m_ulozone = false;
    bool m_przepelnienie = false;
};

// What the owner of the drawing decides for all fields of a page.
struct TOpcjeRysowania
{
    bool PelneRysowanie = true;     // dotted leaders and dotted empty slots (the whole form)
    bool KreskujPola = true;        // strike through empty places
    bool KreskujCzesciPol = false;  // also the unused rest of a paragraph's last line
    QPen Kreski;                    // pen of the strike-through lines
    QFont CzcionkaKropek;           // font of the dotted leaders
};

// Sets the canvas alignment for an alignment code (JustLewo/JustPrawo/
// JustCentruj) and returns the x to draw at.
int Wyrownaj(TPlotno &canvas, int just, int x, int flags, int width);

// A run of dots between two x positions on a baseline, in the current font.
void RysujKropki(TPlotno &canvas, int x1, int x2, int y);

// One line of text in a rectangle (its bottom is the field's bottom line),
// in the canvas's current font. Returns whether the line is a visible dotted
// line. scaleX/scaleY are device pixels per 0.1 mm.
bool RysujLinie(TPlotno &canvas, const TProstokat &rect, const TProstokat &clip, const QFont *dotsFont, bool withDots,
    const QString &text, double scaleY, double scaleX, const TDokFormat &format, int width);

// A one-line field with its display text. editable tells whether the value
// provider lets the field be edited (only those are struck through when empty).
void RysujPoleTekstowe(TPlotno &canvas, const TProstokat &rect, const TProstokat &clip, const TDokPole &pole,
    const TDokFormat &format, const QString &text, bool editable, double scaleX, double scaleY,
    const TOpcjeRysowania &opcje);

// A text block with its layout, drawn in the canvas font (the format's font
// at the drawing resolution); wrapping uses the format's font in points.
// exact is the field's rectangle before rounding to device pixels; the line
// slots are placed from it (without it, from rect).
void RysujBlok(TPlotno &canvas, TMultilinia &layout, const TProstokat &rect, const TProstokat &clip,
    const TDokPole &pole, const TDokFormat &format, const QString &text, double scaleX, double scaleY,
    const TOpcjeRysowania &opcje, const std::optional<QRectF> &exact = std::nullopt);

// The red frame and band with the overflow warning, drawn by the screen view.
void OstrzezeniePrzepelnienia(TPlotno &canvas, const TProstokat &fieldRect);

// The text of the overflow warning.
QString TekstPrzepelnienia();

} // namespace werdana

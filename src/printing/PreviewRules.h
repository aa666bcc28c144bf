#pragma once

// The rules of the print preview window, below the widgets: what its keys
// do, which characters its page and zoom fields take, when a typed page or
// zoom is applied, and the zoom that fits a page to the view.

#include <QChar>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace werdana {

enum class PreviewKey {
    None,        // left to the focused widget or the scrolling area
    Drop,        // a character the window swallows
    ToField,     // digits, '.', Enter, backspace: to the field with the focus
    Close,
    ZoomIn,
    ZoomOut,
    FirstPage,
    LastPage,
    NextPage,
    PreviousPage,
    FitPage,
    FitWidth,
    ScreenUp,
    ScreenDown,
    PageTop,
    PageBottom,
    LineUp,
    LineDown,
    StepLeft,
    StepRight,
    ScreenLeft,
    ScreenRight,
};

struct PreviewKeyPress
{
    int key = 0;          // Qt::Key
    QString text;         // the character typed, if any
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

// What the window does with a key it sees before its controls.
PreviewKey PreviewKeyAction(const PreviewKeyPress &press);

// Characters the page field takes: digits (and backspace, handled by the
// field itself); "." and everything else is refused.
bool PageFieldAccepts(QChar c);

// Characters the zoom field takes: digits and one ".", and no second
// decimal digit while a "." stands before the last character, unless text
// is selected (typing replaces it).
bool ZoomFieldAccepts(QChar c, const QString &text, bool hasSelection);

// The page a typed text asks for: a whole number of 0 or more that differs
// from the current page (it is then shown, limited to the pages there are).
std::optional<int> PageToShow(const QString &text, int currentPage);

// The zoom a typed text asks for: a number above 0 that differs from the
// current zoom.
std::optional<double> ZoomToSet(const QString &text, double currentZoom);

// "100.0": the zoom in percent with one decimal.
QString ZoomText(double zoom);

// The zoom (percent) at which a page of pageMm fits the view's width, or
// the whole page fits the view, with marginPercent of the view kept free
// around it; dpi is the screen's.
double FitWidthZoom(const QSizeF &pageMm, const QSizeF &viewPx, double dpi, double marginPercent);
double FitPageZoom(const QSizeF &pageMm, const QSizeF &viewPx, double dpi, double marginPercent);

// The format "Z&apisz jako..." writes a file name in: the one its typed
// extension names (compared without case: "ndr" is the page file, else the
// renderer with that extension), else the filter chosen. filter: 0 for the
// page file, n for renderer n - 1. The result: -1 for the page file, else
// the renderer's index.
int SaveFormatFor(const QString &fileName, int filter, const QStringList &rendererExtensions);

// Zoom limits of the preview, percent.
inline constexpr double MinPreviewZoom = 10;
inline constexpr double MaxPreviewZoom = 800;

} // namespace werdana

/*
 * Holds the print preview's rules as stateless functions. One maps a key press with its modifiers
 * to a PreviewKey action. Others filter characters for the page and zoom fields, and turn typed
 * page and zoom texts into changes only when they differ from the current values. The rest compute
 * fit-to-width and fit-to-page zoom percentages from page millimetres, view pixels and screen dpi,
 * and pick the save format from a file name's extension or the chosen filter. None keeps state, so
 * a widget may call them in any order.
 */
#include "printing/PreviewRules.h"

#include <QFileInfo>

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace werdana {

PreviewKey PreviewKeyAction(const PreviewKeyPress &press)
{
    // Navigation keys act with no modifier or with Ctrl only; Alt or Shift hands them back as
    // None.
    const bool plainOrCtrl = !press.alt && !press.shift;
    switch (press.key) {
    case Qt::Key_Escape:
        return PreviewKey::Close;
    case Qt::Key_PageUp:
        return plainOrCtrl ? PreviewKey::ScreenUp : PreviewKey::None;
    case Qt::Key_PageDown:
        return plainOrCtrl ? PreviewKey::ScreenDown : PreviewKey::None;
    case Qt::Key_Home:
        return plainOrCtrl ? PreviewKey::PageTop : PreviewKey::None;
    case Qt::Key_End:
        return plainOrCtrl ? PreviewKey::PageBottom : PreviewKey::None;
    case Qt::Key_Up:
        return plainOrCtrl ? PreviewKey::LineUp : PreviewKey::None;
    case Qt::Key_Down:
        return plainOrCtrl ? PreviewKey::LineDown : PreviewKey::None;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // Left and Right act only with Ctrl and without Alt: Ctrl steps, and Ctrl+Shift moves a
        // screen. Plain arrows stay with the focused widget.
        if (!press.ctrl || press.alt)
            return PreviewKey::None;
        const bool left = press.key == Qt::Key_Left;
        if (press.shift)
            return left ? PreviewKey::ScreenLeft : PreviewKey::ScreenRight;
        return left ? PreviewKey::StepLeft : PreviewKey::StepRight;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
        return PreviewKey::ToField;
    default:
        break;
    }
    // Character shortcuts are checked only after the named keys, and only for a single typed
    // character without Ctrl or Alt.
    if (press.text.size() != 1 || press.ctrl || press.alt)
        return PreviewKey::None;
    const QChar c = press.text.at(0);
    // Digits and '.' are routed to the focused field rather than acting as shortcuts.
    if (c.isDigit() || c == QLatin1Char('.'))
        return PreviewKey::ToField;
    switch (c.unicode()) {
    // Only a lower-case 'x' closes; an upper-case 'X' reaches the default branch and is dropped as
    // printable.
    case 'x':
        return PreviewKey::Close;
    case '+':
        return PreviewKey::ZoomIn;
    case '-':
        return PreviewKey::ZoomOut;
    case 'B':
    case 'b':
        return PreviewKey::FirstPage;
    case 'E':
    case 'e':
        return PreviewKey::LastPage;
    case 'F':
    case 'f':
        return PreviewKey::FitPage;
    case 'N':
    case 'n':
        return PreviewKey::NextPage;
    case 'P':
    case 'p':
        return PreviewKey::PreviousPage;
    case 'W':
    case 'w':
        return PreviewKey::FitWidth;
    default:
        // Other printable characters are swallowed, while non-printable ones are passed on.
        return c.isPrint() ? PreviewKey::Drop : PreviewKey::None;
    }
}

bool PageFieldAccepts(QChar c)
{
    // The check below 128 refuses digits of other scripts, which isDigit accepts.
    return c.isDigit() && c.unicode() < 128;
}

bool ZoomFieldAccepts(QChar c, const QString &text, bool hasSelection)
{
    // With a selection, the typed character replaces the selected text, so the dot already in the
    // text is not considered.
    if (hasSelection)
        return (c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.');
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (c == QLatin1Char('.'))
        return dot < 0;
    if (!c.isDigit() || c.unicode() >= 128)
        return false;
    // This allows at most one decimal wherever the cursor is. With "12." a digit is taken; with
    // "12.5" every digit is refused, because the dot is no longer last.
    return dot < 0 || dot == text.size() - 1;
}

std::optional<int> PageToShow(const QString &text, int currentPage)
{
    bool ok = false;
    const int page = text.trimmed().toInt(&ok);
    // Non-numeric, negative or unchanged pages give nullopt. No upper bound is applied here.
    if (!ok || page < 0 || page == currentPage)
        return std::nullopt;
    return page;
}

std::optional<double> ZoomToSet(const QString &text, double currentZoom)
{
    bool ok = false;
    const double zoom = text.trimmed().toDouble(&ok);
    // A typed 0, a negative number, "inf" or a value fuzzily equal to the current zoom gives
    // nullopt.
    if (!ok || !std::isfinite(zoom) || zoom <= 0 || qFuzzyCompare(zoom, currentZoom))
        return std::nullopt;
    return zoom;
}

QString ZoomText(double zoom)
{
    return QString::number(zoom, 'f', 1);
}

namespace {

double PixelsPerMmAt100(double dpi)
{
    // At 100% one millimetre spans dpi / 25.4 pixels; 96 dpi gives about 3.78 px/mm.
    return dpi / 25.4;
}

} // namespace

double FitWidthZoom(const QSizeF &pageMm, const QSizeF &viewPx, double dpi, double marginPercent)
{
    if (pageMm.width() <= 0 || dpi <= 0)
        return 100;
    // marginPercent is taken off both sides. Example: an 800 px view with a 5% margin leaves 720
    // px. An A4 width of 210 mm at 96 dpi is about 794 px, giving about 90.7%.
    const double room = viewPx.width() * (1 - 2 * marginPercent / 100);
    return std::clamp(room / (pageMm.width() * PixelsPerMmAt100(dpi)) * 100, MinPreviewZoom, MaxPreviewZoom);
}

double FitPageZoom(const QSizeF &pageMm, const QSizeF &viewPx, double dpi, double marginPercent)
{
    // An empty page size or a dpi of zero falls back to 100% rather than dividing by zero.
    if (pageMm.isEmpty() || dpi <= 0)
        return 100;
    const double width = viewPx.width() * (1 - 2 * marginPercent / 100);
    const double height = viewPx.height() * (1 - 2 * marginPercent / 100);
    // The smaller of the width and height ratios is used, so the whole page fits. The result is
    // then clamped to 10–800%.
    const double zoom = std::min(width / pageMm.width(), height / pageMm.height()) / PixelsPerMmAt100(dpi) * 100;
    return std::clamp(zoom, MinPreviewZoom, MaxPreviewZoom);
}

int SaveFormatFor(const QString &fileName, int filter, const QStringList &rendererExtensions)
{
    const QString extension = QFileInfo(fileName).suffix();
    // The page-file extension is checked first, so it wins over any renderer with the same
    // extension.
    if (extension.compare(QLatin1String("ndr"), Qt::CaseInsensitive) == 0)
        return -1;
    for (qsizetype i = 0; i < rendererExtensions.size(); ++i)
        if (extension.compare(rendererExtensions[i], Qt::CaseInsensitive) == 0)
            return int(i);
    // Without a known extension the filter decides. Filter 0 and out-of-range values give -1;
    // filter 2 gives renderer 1.
    return filter >= 1 && filter <= rendererExtensions.size() ? filter - 1 : -1;
}

} // namespace werdana

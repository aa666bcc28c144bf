/*
 * Fits the tallest page-shaped rectangle into the container. For example, 400×300 gives a width of
 * qRound(212.1) = 212, so the rectangle is (94, 0, 212, 300).
 */
#include "mainwindow/summary/models/PagePanelGeometry.h"

#include <QtMath>

namespace werdana {

QRect PagePanelGeometry(QSize container)
{
    const int width = qRound(container.height() * PageAspect);
    if (container.width() < width) {
        const int height = qRound(container.width() / PageAspect);
        return QRect(0, (container.height() - height) / 2, container.width(), height);
    }
    return QRect((container.width() - width) / 2, 0, width, container.height());
}

} // namespace werdana

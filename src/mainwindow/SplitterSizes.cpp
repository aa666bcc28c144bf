/*
 * Keeps pane sizes for a splitter whose filling pane takes the rest. setSize records a size in
 * m_wanted and applies it. The event filter applies once, at the first show or visible resize, and
 * then sets m_laidOut. size reports m_wanted until that point and the splitter's own sizes after
 * it.
 */
#include "mainwindow/SplitterSizes.h"

#include <QEvent>
#include <QSplitter>

#include <algorithm>

namespace werdana {

SplitterSizes::SplitterSizes(QSplitter *splitter, int filling)
    : QObject(splitter), m_splitter(splitter), m_filling(filling), m_wanted(splitter->count(), -1)
{
    splitter->installEventFilter(this);
}

void SplitterSizes::setSize(int pane, int pixels)
{
    // m_wanted has one slot per pane present at construction; any pane outside that range, and the
    // filling pane, is ignored.
    if (pane < 0 || pane >= m_wanted.size() || pane == m_filling)
        return;
    m_wanted[pane] = std::max(0, pixels);
    apply();
}

int SplitterSizes::size(int pane) const
{
    // Before layout the splitter's sizes are squeezed, so the wanted size is reported instead.
    if (!m_laidOut && pane >= 0 && pane < m_wanted.size() && m_wanted[pane] >= 0)
        return m_wanted[pane];
    return m_splitter->sizes().value(pane);
}

bool SplitterSizes::eventFilter(QObject *watched, QEvent *event)
{
    const bool shown = event->type() == QEvent::Show
        || (event->type() == QEvent::Resize && m_splitter->isVisible());
    // Applies only the first time; after that the stretch factors keep the other panes' sizes.
    if (watched == m_splitter && shown && !m_laidOut) {
        apply();
        m_laidOut = true;
    }
    return QObject::eventFilter(watched, event);
}

void SplitterSizes::apply()
{
    // Only the filling pane grows and shrinks with the splitter (a pane
    // replaced since comes without its stretch).
    for (int i = 0; i < m_splitter->count(); ++i)
        m_splitter->setStretchFactor(i, i == m_filling ? 1 : 0);
    const QList<int> current = m_splitter->sizes();
    const bool vertical = m_splitter->orientation() == Qt::Vertical;
    const int extent = vertical ? m_splitter->contentsRect().height() : m_splitter->contentsRect().width();
    // n panes have n-1 handles between them.
    const int handles = m_splitter->handleWidth() * std::max(0, int(current.size()) - 1);
    QList<int> sizes;
    int given = 0;
    for (int i = 0; i < current.size(); ++i) {
        const int wanted = i < m_wanted.size() && m_wanted[i] >= 0 ? m_wanted[i] : current[i];
        sizes.append(wanted);
        if (i != m_filling)
            given += wanted;
    }
    // Example: a vertical splitter 600 high with three panes and a 6-pixel handle has handles 12;
    // if panes 0 and 2 want 100 and 150, filling pane 1 gets 600-12-250=338, and never less than
    // 1.
    if (m_filling >= 0 && m_filling < sizes.size())
        sizes[m_filling] = std::max(1, extent - handles - given);
    m_splitter->setSizes(sizes);
}

} // namespace werdana

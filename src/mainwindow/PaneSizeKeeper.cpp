/*
 * Holds one pane of a two-pane splitter at a kept size. The constructor watches the splitter's
 * resize and show events and its handle drags. apply hands the splitter the kept size and gives
 * the other pane the rest, and m_applying marks apply's own setSizes so the move handler does not
 * take it for a drag.
 */
#include "mainwindow/PaneSizeKeeper.h"

#include <QEvent>
#include <QSplitter>

namespace werdana {

PaneSizeKeeper::PaneSizeKeeper(QSplitter *splitter, int pane) : QObject(splitter), m_splitter(splitter), m_pane(pane)
{
    splitter->installEventFilter(this);
    // A drag makes the dragged size the kept one; value(m_pane, m_size) keeps the old size when
    // the pane is missing.
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        if (!m_applying)
            m_size = m_splitter->sizes().value(m_pane, m_size);
    });
}

void PaneSizeKeeper::setSize(int size)
{
    m_size = qMax(0, size);
    apply();
}

int PaneSizeKeeper::length() const
{
    return m_splitter->orientation() == Qt::Horizontal ? m_splitter->width() : m_splitter->height();
}

void PaneSizeKeeper::apply()
{
    // -1 means no size was given yet.
    if (m_size < 0 || m_splitter->count() != 2)
        return;
    const int total = length() - m_splitter->handleWidth();
    // Not laid out yet: the first resize brings the real size.
    if (!m_splitter->isVisible() || total <= 0)
        return;
    // Example: a 500-wide splitter with a 5-pixel handle has total 495; a kept 600 is clipped to
    // 495 and the other pane gets 0, while m_size stays 600 so a wider window brings it back.
    const int kept = qMin(m_size, total);
    const QList<int> wanted = m_pane == 0 ? QList<int>{kept, total - kept} : QList<int>{total - kept, kept};
    if (m_splitter->sizes() == wanted)
        return;
    m_applying = true;
    m_splitter->setSizes(wanted);
    m_applying = false;
}

bool PaneSizeKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_splitter && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace werdana

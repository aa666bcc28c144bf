/*
 * A read-only table for the statistics model that keeps the first column's width across model
 * resets, can fit that column to its texts or spread the other columns over the rest, and shows a
 * hint for the cell or header section under the mouse. m_resetting marks widths the view sets
 * itself, so the sectionResized handler takes only the user's drags. Mouse moves over the viewport
 * and, through an event filter, over the header feed one HintTracker, which decides whether the
 * hint is kept, hidden or shown.
 */
#include "mainwindow/statistics/StatisticsGridView.h"

#include "mainwindow/statistics/StatisticsDelegate.h"
#include "mainwindow/statistics/StatisticsHint.h"
#include "mainwindow/statistics/models/StatisticsModel.h"
#include "printing/statistics/BranchStatistics.h"
#include "mainwindow/models/PaneSizing.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>

namespace werdana {

StatisticsGridView::StatisticsGridView(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("StatGrid"));
    setAccessibleName(QStringLiteral("Statystyka"));
    setItemDelegate(new StatisticsDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setMouseTracking(true);
    horizontalHeader()->setDefaultSectionSize(128);
    horizontalHeader()->setMinimumSectionSize(24);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setMouseTracking(true);
    horizontalHeader()->installEventFilter(this);
    // Only a drag of column 0 outside a reset is the user's choice: it is stored and ends fitting
    // to content.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0 && size > 0 && !m_resetting) {
            m_firstColumnWidth = size;
            m_fitFirstColumn = false;
        }
    });
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
}

void StatisticsGridView::setStatisticsModel(StatisticsModel *model)
{
    m_model = model;
    setModel(model);
    // The header makes its sections anew on a reset: the students' column
    // keeps its width through it.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_resetting = true; });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        // The cells may have changed, so the tracker forgets the hinted cell.
        m_tracker.reset();
        applyFirstColumnWidth();
    });
    applyFirstColumnWidth();
}

void StatisticsGridView::setFirstColumnWidth(int width)
{
    // Zero or less switches back to fitting the content; a set width is raised to at least 24.
    m_fitFirstColumn = width <= 0;
    if (!m_fitFirstColumn)
        m_firstColumnWidth = qMax(24, width);
    applyFirstColumnWidth();
}

void StatisticsGridView::applyFirstColumnWidth()
{
    if (!model())
        return;
    if (m_fitFirstColumn) {
        // The header text counts too, so the column is never narrower than its title.
        QStringList texts{model()->headerData(0, Qt::Horizontal).toString()};
        for (int row = 0; row < model()->rowCount(); ++row)
            texts.append(model()->index(row, 0).data().toString());
        // Students' names have their picture before them; the grid line
        // takes the column's last pixel from the cell.
        const bool pictures = model()->columnCount() > 1;
        const int padding = StatisticsDelegate::cellWidthFor(0, pictures) + (showGrid() ? 1 : 0);
        // The fitted width is capped at a third of the viewport, but the cap never drops below
        // 150.
        const int limit = std::max(150, viewport()->width() / 3);
        m_firstColumnWidth = std::max(24, PaneSizing::ColumnWidth(texts, fontMetrics(), padding, limit));
    }
    // Guarded so that the sectionResized handler ignores this width.
    m_resetting = true;
    setColumnWidth(0, m_firstColumnWidth);
    m_resetting = false;
}

void StatisticsGridView::spreadColumns()
{
    if (!m_model)
        return;
    const int columns = m_model->columnCount();
    if (columns <= 1)
        return;
    // Every column after the first gets one width from StatisticsColumnWidth, given the room the
    // first column leaves.
    const int width = StatisticsColumnWidth(viewport()->width(), columnWidth(0), columns, showGrid() ? 1 : 0);
    for (int c = 1; c < columns; ++c)
        setColumnWidth(c, width);
}

GridCell StatisticsGridView::cellAt(const QPoint &pos, bool header) const
{
    if (header) {
        const int column = horizontalHeader()->logicalIndexAt(pos);
        // A header point is grid row 0; outside every section gives a default GridCell.
        return column < 0 ? GridCell{} : GridCell{column, 0};
    }
    const QModelIndex index = indexAt(pos);
    // Model row r is reported as grid row r + 1, the same numbering the delegate's chequer uses.
    return index.isValid() ? GridCell{index.column(), index.row() + 1} : GridCell{};
}

void StatisticsGridView::mouseMovedTo(const QPoint &pos, bool header)
{
    if (!m_model)
        return;
    const HintTracker::Action action = m_tracker.move(cellAt(pos, header),
        [this](const GridCell &cell) { return m_model->hintText(cell.row, cell.column); });
    if (!m_hint || action == HintTracker::Action::Keep)
        return;
    if (action == HintTracker::Action::Hide) {
        m_hint->hide();
        return;
    }
    // The position is relative to the widget that got the move, header or viewport, so it is
    // mapped from that one.
    const QWidget *area = header ? static_cast<QWidget *>(horizontalHeader()) : viewport();
    m_hint->showAt(area->mapToGlobal(pos), m_tracker.text(), width());
}

void StatisticsGridView::hideHint()
{
    m_tracker.reset();
    if (m_hint)
        m_hint->hide();
}

void StatisticsGridView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    mouseMovedTo(event->position().toPoint(), false);
}

bool StatisticsGridView::viewportEvent(QEvent *event)
{
    // Leaving the viewport hides the hint and resets the tracker.
    if (event->type() == QEvent::Leave)
        hideHint();
    return QTableView::viewportEvent(event);
}

void StatisticsGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The longest name's width may be limited by the grid's.
    if (m_fitFirstColumn)
        applyFirstColumnWidth();
}

bool StatisticsGridView::eventFilter(QObject *watched, QEvent *event)
{
    // The header is a widget of its own, so its moves arrive only through this filter.
    if (watched == horizontalHeader() && event->type() == QEvent::MouseMove)
        mouseMovedTo(static_cast<QMouseEvent *>(event)->position().toPoint(), true);
    return QTableView::eventFilter(watched, event);
}

void StatisticsGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit cellSelected(current);
}

} // namespace werdana

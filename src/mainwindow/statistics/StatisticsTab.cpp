/*
 * Builds the statistics tab: a horizontal splitter with the read-only scheme tree on the left and,
 * on the right, a vertical splitter with the grid above the information memo. Choosing a tree node
 * sets the model's element and runs computed(), which clears the memo, refits the panes, spreads
 * the columns and makes the group row current; the grid's cellSelected fills the memo. Document
 * edits mark the figures stale and, while the tab is visible, queue one refresh for the next pass
 * of the event loop; a tab shown while stale refreshes at once. Tree width and memo height follow
 * their content until a splitter is dragged.
 */
#include "mainwindow/statistics/StatisticsTab.h"

#include "group/GroupDocument.h"
#include "mainwindow/grading/models/SchemeTreeModel.h"
#include "mainwindow/statistics/StatisticsGridView.h"
#include "mainwindow/statistics/StatisticsHint.h"
#include "mainwindow/statistics/models/ReadOnlyTreeModel.h"
#include "mainwindow/statistics/models/StatisticsModel.h"
#include "mainwindow/SplitterSizes.h"
#include "mainwindow/grading/SchemeNameDelegate.h"
#include "mainwindow/models/MainWindowLayout.h"
#include "mainwindow/models/PaneSizing.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace werdana {

StatisticsTab::StatisticsTab(GroupDocument &document, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_schemeModel(new SchemeTreeModel(document, this))
    , m_treeModel(new ReadOnlyTreeModel(this))
    , m_model(new StatisticsModel(document, this))
{
    setObjectName(QStringLiteral("Statystyka"));
    // The view sees the scheme model only through this proxy, so its indexes are mapped back with
    // mapToSource before the scheme model is asked for an element.
    m_treeModel->setSourceModel(m_schemeModel);

    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("PodzialStat"));
    m_split->setChildrenCollapsible(false);

    m_tree = new QTreeView(m_split);
    m_tree->setObjectName(QStringLiteral("DrzewoSchStat"));
    m_tree->setAccessibleName(QStringLiteral("Schemat oceniania"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setModel(m_treeModel);
    // Names break only between words, as on the grading tab.
    m_names = new SchemeNameDelegate(m_tree);

    m_rightSplit = new QSplitter(Qt::Vertical, m_split);
    m_rightSplit->setObjectName(QStringLiteral("PodzialStatInfo"));
    m_rightSplit->setChildrenCollapsible(false);
    m_grid = new StatisticsGridView(m_rightSplit);
    m_grid->setStatisticsModel(m_model);
    m_info = new QPlainTextEdit(m_rightSplit);
    m_info->setObjectName(QStringLiteral("StatInfo"));
    m_info->setAccessibleName(QStringLiteral("Informacja o zaznaczonej komórce"));
    m_info->setReadOnly(true);
    m_info->setTabChangesFocus(true);
    m_rightSplit->addWidget(m_grid);
    m_rightSplit->addWidget(m_info);
    // The grid takes any extra height while the memo keeps its own.
    m_rightSplit->setStretchFactor(0, 1);
    m_rightSplit->setStretchFactor(1, 0);
    m_infoSize = new SplitterSizes(m_rightSplit, 0);

    m_split->addWidget(m_tree);
    m_split->addWidget(m_rightSplit);
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    m_treeSize = new SplitterSizes(m_split, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_split);
    // These calls run fitPanesToContent, which reads m_names, m_model and m_info, so all three
    // must already exist here.
    setTreeWidth(MainWindowLayout::FromContent);
    setInfoHeight(MainWindowLayout::FromContent);
    // A pane the teacher has sized keeps her size.
    connect(m_split, &QSplitter::splitterMoved, this, [this] { m_treeFollowsContent = false; });
    connect(m_rightSplit, &QSplitter::splitterMoved, this, [this] { m_infoFollowsContent = false; });

    // Parented to the tab but hidden until the grid asks for it.
    m_hint = new StatisticsHint(this);
    m_hint->hide();
    m_grid->setHint(m_hint);

    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) { nodeSelected(current); });
    connect(m_grid, &StatisticsGridView::cellSelected, this, &StatisticsTab::showCell);
    // The scheme tree's model rebuilds itself for another assessment.
    connect(m_schemeModel, &QAbstractItemModel::modelReset, this, &StatisticsTab::rebuildTree);
    // New rows in the scheme are expanded too, so the copy keeps showing every node.
    connect(m_schemeModel, &QAbstractItemModel::rowsInserted, this, [this] { m_tree->expandAll(); });

    // A new group or another assessment empties the grid and forgets the chosen branch instead of
    // recomputing it.
    connect(&document, &GroupDocument::groupReset, this, &StatisticsTab::clearStatistics);
    connect(&document, &GroupDocument::currentAssessmentChanged, this, &StatisticsTab::clearStatistics);
    // Every other edit only marks the figures stale and queues a refresh through groupChanged.
    for (auto signal : {&GroupDocument::studentRemoved, &GroupDocument::studentsReset, &GroupDocument::assessmentRemoved})
        connect(&document, signal, this, &StatisticsTab::groupChanged);
    connect(&document, &GroupDocument::studentAdded, this, &StatisticsTab::groupChanged);
    connect(&document, &GroupDocument::studentChanged, this, &StatisticsTab::groupChanged);
    connect(&document, &GroupDocument::assessmentChanged, this, &StatisticsTab::groupChanged);
    connect(&document, &GroupDocument::elementsReset, this, &StatisticsTab::groupChanged);
    connect(&document, &GroupDocument::elementChanged, this, &StatisticsTab::groupChanged);
    connect(&document, &GroupDocument::expressionsChanged, this, &StatisticsTab::groupChanged);
    connect(&document, &GroupDocument::ticksChanged, this, &StatisticsTab::groupChanged);
    // Starts empty and not stale, so the first showEvent only rebuilds the tree.
    clearStatistics();
}

StatisticsTab::~StatisticsTab() = default;

int StatisticsTab::treeWidth() const
{
    return m_treeFollowsContent ? MainWindowLayout::FromContent : m_treeSize->size(0);
}

void StatisticsTab::setTreeWidth(int width)
{
    // Zero or less means follow the content: setTreeWidth(0) fits the tree to its names, while
    // setTreeWidth(220) fixes it at 220.
    m_treeFollowsContent = width <= 0;
    if (m_treeFollowsContent)
        fitPanesToContent();
    else
        m_treeSize->setSize(0, width);
}

int StatisticsTab::infoHeight() const
{
    return m_infoFollowsContent ? MainWindowLayout::FromContent : m_infoSize->size(1);
}

void StatisticsTab::setInfoHeight(int height)
{
    m_infoFollowsContent = height <= 0;
    if (m_infoFollowsContent)
        fitPanesToContent();
    else
        m_infoSize->setSize(1, height);
}

void StatisticsTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The fitting sizes depend on the splitters' own sizes, so they are worked out again on each
    // resize.
    fitPanesToContent();
}

void StatisticsTab::fitPanesToContent()
{
    if (m_treeFollowsContent)
        m_treeSize->setSize(0, m_names->fittingWidth(m_split->width()));
    if (m_infoFollowsContent) {
        // As many lines as the longest information of a cell of the grid.
        int lines = 0;
        // Each cell's line count is its newlines plus one: a memo text with two newlines counts 3
        // lines, and a non-data cell's empty text counts 1; with no rows lines stays 0.
        for (int row = 0; row < m_model->rowCount(); ++row)
            for (int column = 0; column < m_model->columnCount(); ++column)
                lines = std::max(lines, int(m_model->cellInformation(m_model->index(row, column)).count(QLatin1Char('\n'))) + 1);
        // Its frame and margins, and the pixel under the last line without
        // which the memo scrolls.
        const int chrome = m_info->frameWidth() * 2 + 2 * int(m_info->document()->documentMargin()) + 1;
        // Never lower than the memo always was.
        const int least = 72;
        m_infoSize->setSize(1, PaneSizing::MemoHeight(lines, m_info->fontMetrics(), chrome, least, m_rightSplit->height()));
    }
}

int StatisticsTab::studentColumnWidth() const
{
    return m_grid->firstColumnWidth();
}

void StatisticsTab::setStudentColumnWidth(int width)
{
    m_grid->setFirstColumnWidth(width);
}

void StatisticsTab::applySettings()
{
    // Only the viewport is repainted; the statistics are not recomputed.
    m_grid->viewport()->update();
}

void StatisticsTab::rebuildTree()
{
    // The copy of the tree shows everything and keeps the chosen branch
    // chosen when it still exists.
    m_rebuilding = true;
    m_tree->expandAll();
    fitPanesToContent();
    // element() walks the stored path again, so a branch removed meanwhile gives null and the
    // selection is cleared.
    const TOcenaElementSch *chosen = m_model->element();
    const QModelIndex node = chosen ? m_treeModel->mapFromSource(m_schemeModel->indexOf(chosen)) : QModelIndex();
    if (node.isValid())
        m_tree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
    else
        m_tree->selectionModel()->clearSelection();
    m_rebuilding = false;
}

void StatisticsTab::selectElement(const TOcenaElementSch *element)
{
    const QModelIndex node = element ? m_treeModel->mapFromSource(m_schemeModel->indexOf(element))
                                     : m_treeModel->mapFromSource(m_schemeModel->rootIndex());
    // An invalid node, or the node already current (for which setCurrentIndex would signal
    // nothing), goes straight to nodeSelected so the branch is still computed.
    if (node.isValid() && node != m_tree->currentIndex())
        m_tree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
    else
        nodeSelected(node);
}

void StatisticsTab::nodeSelected(const QModelIndex &index)
{
    if (m_rebuilding)
        return;
    m_grid->hideHint();
    // setElement recomputes the model; computed() then updates the memo, panes and columns.
    m_model->setElement(m_schemeModel->elementAt(m_treeModel->mapToSource(index)));
    computed();
}

void StatisticsTab::computed()
{
    m_stale = false;
    // The previous cell's text is dropped before a new cell is made current.
    m_info->clear();
    fitPanesToContent();
    m_grid->spreadColumns();
    const QModelIndex group = m_model->groupRowFirstCell();
    // The group row's first scale cell becomes current and is scrolled into view; without data the
    // index is invalid and nothing is selected.
    if (group.isValid()) {
        m_grid->setCurrentIndex(group);
        m_grid->scrollTo(group);
    }
}

void StatisticsTab::showCell(const QModelIndex &index)
{
    m_info->setPlainText(m_model->cellInformation(index));
}

void StatisticsTab::clearStatistics()
{
    m_grid->hideHint();
    m_model->clear();
    m_info->clear();
    m_stale = false;
}

void StatisticsTab::groupChanged()
{
    // Set even while hidden, so the next showEvent refreshes.
    m_stale = true;
    if (!isVisible() || m_refreshQueued)
        return;
    // Several notices of one edit are counted once.
    m_refreshQueued = true;
    // A zero delay runs after the current event is handled, so several signals from one edit lead
    // to one refresh; visibility is checked again since the tab may have been hidden meanwhile.
    QTimer::singleShot(0, this, [this] {
        m_refreshQueued = false;
        if (isVisible() && m_stale)
            refreshNow();
    });
}

void StatisticsTab::refreshNow()
{
    m_grid->hideHint();
    // The model is recomputed first because rebuildTree reselects the node from the model's
    // element.
    m_model->refresh();
    rebuildTree();
    computed();
}

void StatisticsTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refreshNow();
    else
        rebuildTree();
}

void StatisticsTab::hideEvent(QHideEvent *event)
{
    // The hint is hidden along with the tab.
    m_grid->hideHint();
    QWidget::hideEvent(event);
}

} // namespace werdana

#pragma once

#include <QWidget>

class QModelIndex;
class QPlainTextEdit;
class QSplitter;
class QTreeView;

namespace werdana {

class GroupDocument;
class ReadOnlyTreeModel;
class SchemeNameDelegate;
class SchemeTreeModel;
class SplitterSizes;
class StatisticsGridView;
class StatisticsHint;
class StatisticsModel;
class TOcenaElementSch;

// The "&Statystyka" tab: a read-only copy of the current assessment's
// scheme tree ("DrzewoSchStat"), the grid of the chosen branch ("StatGrid":
// one row per student and "Cała grupa", one column per grading scale, a
// stacked bar of the levels in each cell), the information memo
// ("StatInfo") and the grid's hint. The figures follow the group: any
// change of ticks, students, elements or expressions is counted again while
// the tab shows, or when it is shown next.
class StatisticsTab : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsTab(GroupDocument &document, QWidget *parent = nullptr);
    ~StatisticsTab() override;

    // "Podział stat": width of the tree; "Podział stat info": height of the
    // memo; "Kolumna uczniów": width of the grid's first column. Each
    // given 0 follows what it shows until the teacher sizes it, and reads 0
    // until then.
    int treeWidth() const;
    void setTreeWidth(int width);
    int infoHeight() const;
    void setInfoHeight(int height);
    int studentColumnWidth() const;
    void setStudentColumnWidth(int width);

    // Draws the bars again in the level colours of the settings.
    void applySettings();

    // Chooses a branch as selecting its node does (null: the root).
    void selectElement(const TOcenaElementSch *element);

    QTreeView *tree() const { return m_tree; }
    StatisticsGridView *grid() const { return m_grid; }
    QPlainTextEdit *info() const { return m_info; }
    StatisticsModel *model() const { return m_model; }
    StatisticsHint *hint() const { return m_hint; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuildTree();
    void nodeSelected(const QModelIndex &index);
    void computed();
    void showCell(const QModelIndex &index);
    void clearStatistics();
    void groupChanged();
    void refreshNow();
    // Sizes the tree and the memo that follow what they show.
    void fitPanesToContent();

    GroupDocument &m_document;
    SchemeTreeModel *m_schemeModel;
    ReadOnlyTreeModel *m_treeModel;
    StatisticsModel *m_model;
    QSplitter *m_split;
    QSplitter *m_rightSplit;
    // Handed to the splitters once they show at their real size: a tab not
    // yet shown has none, and sizes read from it then would be squeezed.
    SplitterSizes *m_treeSize;
    SplitterSizes *m_infoSize;
    QTreeView *m_tree;
    SchemeNameDelegate *m_names;
    StatisticsGridView *m_grid;
    QPlainTextEdit *m_info;
    StatisticsHint *m_hint;
    bool m_stale = false;
    bool m_refreshQueued = false;
    bool m_rebuilding = false;
    bool m_treeFollowsContent = true;
    bool m_infoFollowsContent = true;
};

} // namespace werdana

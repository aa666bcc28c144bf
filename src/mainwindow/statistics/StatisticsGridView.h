#pragma once

#include "mainwindow/statistics/models/HintTracker.h"

#include <QTableView>

namespace werdana {

class StatisticsHint;
class StatisticsModel;

// "StatGrid": the statistics table with its header row ("Uczniowie" and the
// scale names). As the mouse moves over the cells (the header included) the
// hint shows the cell's counts or text, and is not shown again while the
// mouse stays in one cell. After each computation the data columns share
// the width that the students' column leaves.
class StatisticsGridView : public QTableView
{
    Q_OBJECT

public:
    explicit StatisticsGridView(QWidget *parent = nullptr);

    void setStatisticsModel(StatisticsModel *model);
    void setHint(StatisticsHint *hint) { m_hint = hint; }

    // Gives the data columns their shared width (at least 24 pixels).
    void spreadColumns();
    // The hint as the mouse at that point of the viewport (or of the header,
    // with header true) asks for it.
    void mouseMovedTo(const QPoint &pos, bool header);
    void hideHint();

    // Column 0 ("Kolumna uczniów"): kept through every computation and
    // taken from the user's resizing. Given 0 it is as wide as its longest
    // text ("Imię Nazwisko" of the group) until the teacher resizes it, and
    // reads 0 until then.
    int firstColumnWidth() const { return m_fitFirstColumn ? 0 : m_firstColumnWidth; }
    void setFirstColumnWidth(int width);

signals:
    // The selected cell changed (invalid when none).
    void cellSelected(const QModelIndex &index);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void applyFirstColumnWidth();
    GridCell cellAt(const QPoint &pos, bool header) const;

    StatisticsModel *m_model = nullptr;
    StatisticsHint *m_hint = nullptr;
    HintTracker m_tracker;
    int m_firstColumnWidth = 150;
    bool m_resetting = false;
    bool m_fitFirstColumn = true;
};

} // namespace werdana

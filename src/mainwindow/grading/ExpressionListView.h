#pragma once

#include <QListView>

namespace werdana {

class ExpressionItemDelegate;
class ExpressionListModel;

// "WyrOc": the expression check list. Space or a click on the check box
// ticks the selected sentence; a right-button press focuses the list and
// selects the sentence under the mouse before the pop-up menu; a double
// click asks for the window's edit command. The hint shows the sentence
// under the mouse whole. While the student is not subject to assessment in
// the element the sentences stay readable (and the list scrolls) but cannot
// be ticked or selected.
class ExpressionListView : public QListView
{
    Q_OBJECT

public:
    explicit ExpressionListView(QWidget *parent = nullptr);

    void setExpressionModel(ExpressionListModel *model);
    ExpressionListModel *expressionModel() const { return m_model; }
    ExpressionItemDelegate *expressionDelegate() const { return m_delegate; }

    // The selected row, or -1.
    int selectedRow() const;

signals:
    void editRequested();
    void contextMenuWanted(const QPoint &globalPos);
    // The user clicked or moved the selection.
    void selectionTouched();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    ExpressionListModel *m_model = nullptr;
    ExpressionItemDelegate *m_delegate;
};

} // namespace werdana

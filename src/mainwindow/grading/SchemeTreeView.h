#pragma once

#include <QTreeView>

namespace werdana {

class SchemeNameDelegate;
class SchemeTreeModel;

// "DrzewoSch": the scheme tree of the grading tab. Drags move elements
// inside this tree only; F2 renames the selected element (never the root);
// a right-button press selects the node under the mouse before the pop-up
// menu opens; a double click asks for the window's edit command.
class SchemeTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit SchemeTreeView(QWidget *parent = nullptr);

    void setSchemeModel(SchemeTreeModel *model);
    SchemeTreeModel *schemeModel() const { return m_model; }
    SchemeNameDelegate *nameDelegate() const { return m_names; }

    // Starts renaming the selected element in place; false on the root.
    bool renameCurrent();
    // Stores the text of an open in-place editor, as leaving it would.
    void commitOpenEditor();
    bool isRenaming() const { return state() == QAbstractItemView::EditingState; }

signals:
    void editRequested();
    void contextMenuWanted(const QPoint &globalPos);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

private:
    SchemeTreeModel *m_model = nullptr;
    SchemeNameDelegate *m_names;
};

} // namespace werdana

#pragma once

#include <QWidget>

class QAction;
class QListView;
class QPushButton;

namespace werdana {

class AssessmentCommands;
class AssessmentListModel;
class EditDispatch;
class GroupDocument;

// The lower part of the window's left panel: the button "&Dodaj ocenę" and
// the group's assessments ("Ocena"). Selecting an assessment makes it the
// document's current one; the list fills the assessment table of the
// window's add/edit/delete dispatch.
class AssessmentPanel : public QWidget
{
    Q_OBJECT

public:
    AssessmentPanel(GroupDocument &document, EditDispatch &dispatch, QWidget *parent = nullptr);

    // The window's "Dodaj", "Edytuj" and "Usuń" for the pop-up menu
    // ("MenuEdycji"); until they are given the panel uses its own, run
    // through the same dispatch.
    void setEditActions(QAction *add, QAction *edit, QAction *remove);

    QListView *list() const { return m_list; }
    QPushButton *addButton() const { return m_add; }
    AssessmentListModel *model() const { return m_model; }
    AssessmentCommands *commands() const { return m_commands; }

private:
    void selectionChanged();
    void selectCurrentAssessment();
    void updateTable();
    void showMenu(const QPoint &globalPos);
    bool eventFilter(QObject *watched, QEvent *event) override;

    GroupDocument &m_document;
    EditDispatch &m_dispatch;
    AssessmentListModel *m_model;
    AssessmentCommands *m_commands;
    QListView *m_list = nullptr;
    QPushButton *m_add = nullptr;
    QAction *m_editActions[3] = {};
    bool m_syncing = false;
};

} // namespace werdana

/*
 * Builds the assessment panel: an add button wired to AssessmentCommands::addAssessment and a
 * single-selection list over AssessmentListModel, kept in step with the document's current
 * assessment in both directions. selectCurrentAssessment copies the document's choice into the
 * list, and selectionChanged copies the list's choice into the document. The m_syncing flag stops
 * each direction from feeding back into the other. After each sync, updateTable gives the dispatch
 * a fresh add/edit/remove table for EditControl::AssessmentList, with edit and remove present only
 * while there is a current assessment. A filter on the list's viewport turns a right-button press
 * into focus, selection and the pop-up menu of m_editActions.
 */
#include "mainwindow/grading/AssessmentPanel.h"

#include "mainwindow/grading/AssessmentCommands.h"
#include "mainwindow/DispatchFocusTracker.h"
#include "group/GroupDocument.h"
#include "mainwindow/grading/models/AssessmentListModel.h"
#include "mainwindow/models/EditDispatch.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace werdana {

// The model and the commands are created in the initialiser list. They therefore exist before the
// list view receives the model and before the add button is connected to addAssessment.
AssessmentPanel::AssessmentPanel(GroupDocument &document, EditDispatch &dispatch, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_dispatch(dispatch)
    , m_model(new AssessmentListModel(document, this))
    , m_commands(new AssessmentCommands(document, this))
{
    setObjectName(QStringLiteral("PanelOcen"));
    m_add = new QPushButton(QStringLiteral("&Dodaj ocenę"), this);
    m_add->setObjectName(QStringLiteral("BtnDodajOcene"));
    m_add->setAccessibleName(QStringLiteral("Dodaj ocenę"));
    m_add->setAutoDefault(false);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("Ocena"));
    m_list->setAccessibleName(QStringLiteral("Oceny"));
    m_list->setModel(m_model);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setContextMenuPolicy(Qt::NoContextMenu);
    m_list->setTextElideMode(Qt::ElideMiddle);
    // The filter goes on the viewport because QListView delivers mouse presses over its items to
    // the viewport, not to the list itself; eventFilter compares against the same object.
    m_list->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(m_add);
    layout->addWidget(m_list, 1);

    const char *names[3] = {"Dodaj", "Edytuj", "Usun"};
    const QString captions[3] = {QStringLiteral("&Dodaj"), QStringLiteral("&Edytuj"), QStringLiteral("&Usuń")};
    for (int i = 0; i < 3; ++i) {
        m_editActions[i] = new QAction(captions[i], this);
        m_editActions[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    // The panel binds only add, edit and remove, passing nullptr for the two move slots.
    // setEditActions can later replace what showMenu lists, but it does not re-bind the dispatch.
    m_dispatch.bindActions(m_editActions[0], m_editActions[1], m_editActions[2], nullptr, nullptr);

    connect(m_add, &QPushButton::clicked, m_commands, &AssessmentCommands::addAssessment);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &AssessmentPanel::selectionChanged);
    connect(m_list, &QAbstractItemView::doubleClicked, &m_dispatch, &EditDispatch::edit);
    connect(&m_document, &GroupDocument::currentAssessmentChanged, this, &AssessmentPanel::selectCurrentAssessment);
    connect(m_model, &QAbstractItemModel::modelReset, this, &AssessmentPanel::selectCurrentAssessment);
    // Re-selecting on rowsInserted and modelReset means that an assessment which became current
    // before its row existed is still selected once the row appears.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &AssessmentPanel::selectCurrentAssessment);
    // The panel is enabled only while a group is open, checked again on every group reset.
    connect(&m_document, &GroupDocument::groupReset, this, [this] { setEnabled(m_document.isOpen()); });
    DispatchFocusTracker::For(m_dispatch).watch(m_list, EditControl::AssessmentList);
    setEnabled(m_document.isOpen());
    // Initial sync, so that a group which is already open shows its current assessment and the
    // dispatch gets a table straight away.
    selectCurrentAssessment();
}

// A null argument keeps the action already held in that slot, so a caller can replace just one or
// two of the three.
void AssessmentPanel::setEditActions(QAction *add, QAction *edit, QAction *remove)
{
    QAction *given[3] = {add, edit, remove};
    for (int i = 0; i < 3; ++i)
        if (given[i])
            m_editActions[i] = given[i];
}

void AssessmentPanel::selectCurrentAssessment()
{
    // setCurrentIndex and clearSelection below emit selectionChanged. Without this guard, that
    // signal would write the selection straight back into the document.
    if (m_syncing)
        return;
    m_syncing = true;
    // With no open group, the lookup is made for nullptr. A negative row, whether for no
    // assessment or one missing from the model, clears the selection instead of selecting
    // something.
    const int row = m_model->rowOf(m_document.isOpen() ? m_document.currentAssessment() : nullptr);
    if (row >= 0)
        m_list->setCurrentIndex(m_model->index(row));
    else
        m_list->selectionModel()->clearSelection();
    m_syncing = false;
    updateTable();
}

void AssessmentPanel::selectionChanged()
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    // A click on the empty space below the items (or a Ctrl+click on the
    // selected one) would leave the group without a current assessment
    // while it has one: the selection stays where it was.
    if (!m_syncing && rows.isEmpty() && m_document.isOpen()
        && m_model->rowOf(m_document.currentAssessment()) >= 0) {
        selectCurrentAssessment();
        return;
    }
    if (!m_syncing) {
        m_syncing = true;
        // The first selected row becomes current. An empty selection clears the current assessment
        // only when the group is closed or its current assessment has no row. Otherwise the branch
        // above restores the old selection.
        m_document.setCurrentAssessment(rows.isEmpty() ? nullptr : m_model->assessmentAt(rows.front().row()));
        m_syncing = false;
    }
    updateTable();
}

// The table is rebuilt on every sync. The edit and remove lambdas read the current assessment
// again when they run, so they act on whatever is current then, not on the one seen here.
void AssessmentPanel::updateTable()
{
    EditTable table;
    table.add = [this] { m_commands->addAssessment(); };
    if (TOcena *assessment = m_document.isOpen() ? m_document.currentAssessment() : nullptr) {
        table.edit = [this] { m_commands->editAssessment(m_document.currentAssessment()); };
        table.remove = [this] { m_commands->removeAssessment(m_document.currentAssessment()); };
    }
    m_dispatch.setTable(EditControl::AssessmentList, std::move(table));
}

bool AssessmentPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A right-button press focuses the list, selects the item under the
    // mouse and opens the pop-up menu.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            m_list->setFocus(Qt::MouseFocusReason);
            // indexAt takes viewport coordinates, which the event already has. A press below the
            // last item gives an invalid index and leaves the selection unchanged.
            const QModelIndex under = m_list->indexAt(mouse->position().toPoint());
            if (under.isValid())
                m_list->setCurrentIndex(under);
            showMenu(mouse->globalPosition().toPoint());
            // Returning true consumes the press, so the view does not also treat it as an ordinary
            // click that would start a selection drag.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AssessmentPanel::showMenu(const QPoint &globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuEdycji"));
    for (QAction *action : m_editActions)
        menu.addAction(action);
    // exec blocks until an action is chosen or the menu closes. The menu is then destroyed on
    // return, while its actions, owned elsewhere, stay.
    menu.exec(globalPos);
}

} // namespace werdana

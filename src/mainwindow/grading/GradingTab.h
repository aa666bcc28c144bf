#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeView;

namespace werdana {

class EditDispatch;
class ExpressionCommands;
class ExpressionListModel;
class ExpressionListView;
class GroupDocument;
class RecommendationsModel;
class SchemeTreeModel;
class SchemeTreeView;
class SplitterSizes;
class TOcenaElementSch;

// The "&Oceny" tab: the current assessment's scheme tree ("DrzewoSch"), the
// selected element's requirements ("WymOcz" with "WymOczOK"), its
// expressions as a check list for the selected student ("WyrOc") and the
// recommendations that follow from the ticks ("Zalecenia"). It fills the
// scheme-tree and expression-list tables of the window's add/edit/delete
// dispatch and owns the commands of its pop-up menus.
class GradingTab : public QWidget
{
    Q_OBJECT

public:
    GradingTab(GroupDocument &document, EditDispatch &dispatch, QWidget *parent = nullptr);
    ~GradingTab() override;

    // The window's "Dodaj", "Edytuj", "Usuń", "Przesuń w górę" and "Przesuń
    // w dół", shown in the pop-up menus; until they are given the tab uses
    // its own, run through the same dispatch.
    void setEditActions(QAction *add, QAction *edit, QAction *remove, QAction *moveUp, QAction *moveDown);

    // "Podlega ocenianiu" / "Nie podlega ocenianiu" for the current student
    // and for every student, and "&Zaznacz / odznacz".
    QAction *podlegaOcenianiu() const { return m_assessed; }
    QAction *niePodlegaOcenianiu() const { return m_notAssessed; }
    QAction *podlegaOcenianiuWszyscy() const { return m_allAssessed; }
    QAction *niePodlegaOcenianiuWszyscy() const { return m_allNotAssessed; }
    QAction *zaznaczOdznacz() const { return m_toggle; }

    // Before the group is saved or closed: unconfirmed requirements are
    // offered for keeping (Tak / Nie / Anuluj). False on Anuluj.
    bool confirmPendingRequirements();
    // Stores what is still being typed into an element's name.
    void commitOpenEditor();
    // Formats the sentences again (after "Odmieniaj imię" changed).
    void refreshExpressions();

    // Splitter positions ("Podział oceny", "Podział wymagań", "Podział
    // zaleceń"). The scheme tree and the requirements that were given no
    // size (0) follow what they show until the teacher moves their
    // splitter, and report 0 until then.
    int schemeTreeWidth() const;
    void setSchemeTreeWidth(int width);
    int requirementsHeight() const;
    void setRequirementsHeight(int height);
    int recommendationsHeight() const;
    void setRecommendationsHeight(int height);

    // The dispatch entries and commands, also reached from the menus.
    void addElement();
    void renameElement();
    void removeElement();
    void moveElement(int delta);
    void setAssessed(bool assessed, bool everyStudent);
    void toggleSelectedExpression();
    void confirmRequirements();

    SchemeTreeView *schemeTree() const { return m_tree; }
    SchemeTreeModel *schemeModel() const { return m_schemeModel; }
    ExpressionListView *expressionList() const { return m_list; }
    ExpressionListModel *expressionModel() const { return m_expressionModel; }
    QPlainTextEdit *requirementsEdit() const { return m_requirements; }
    QPushButton *requirementsOkButton() const { return m_requirementsOk; }
    QPushButton *addExpressionButton() const { return m_addExpression; }
    QTreeView *recommendationsView() const { return m_recommendations; }
    QLabel *levelLegend() const { return m_levelLegend; }
    RecommendationsModel *recommendationsModel() const { return m_recommendationsModel; }
    ExpressionCommands *expressionCommands() const { return m_expressionCommands; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildLayout();
    // Sizes the panes that follow what they show.
    void fitPanesToContent();
    int requirementsLines() const;
    void buildActions();
    void connectDocument();
    void schemeReset();
    void currentNodeChanged(const QModelIndex &current);
    void currentElementChanged(TOcenaElementSch *element);
    bool keepRequirementsOf(TOcenaElementSch *element, bool withCancel);
    void fillRequirements();
    void updateSchemeTable();
    void updateExpressionTable();
    void updateCommands();
    void updateLevelLegend();
    void showTreeMenu(const QPoint &globalPos);
    void showListMenu(const QPoint &globalPos);

    GroupDocument &m_document;
    EditDispatch &m_dispatch;
    SchemeTreeModel *m_schemeModel;
    ExpressionListModel *m_expressionModel;
    RecommendationsModel *m_recommendationsModel;
    ExpressionCommands *m_expressionCommands;

    QSplitter *m_split = nullptr;
    QSplitter *m_rightSplit = nullptr;
    SplitterSizes *m_splitSizes = nullptr;
    SplitterSizes *m_rightSizes = nullptr;
    SchemeTreeView *m_tree = nullptr;
    QPlainTextEdit *m_requirements = nullptr;
    QPushButton *m_requirementsOk = nullptr;
    ExpressionListView *m_list = nullptr;
    QPushButton *m_addExpression = nullptr;
    QTreeView *m_recommendations = nullptr;
    QLabel *m_listHint = nullptr;
    QLabel *m_levelLegend = nullptr;

    QAction *m_editActions[5] = {};
    QAction *m_assessed = nullptr;
    QAction *m_notAssessed = nullptr;
    QAction *m_allAssessed = nullptr;
    QAction *m_allNotAssessed = nullptr;
    QAction *m_toggle = nullptr;

    // The element whose requirements the memo shows.
    TOcenaElementSch *m_memoElement = nullptr;
    // The memo holds typed text not yet confirmed.
    bool m_requirementsDirty = false;
    bool m_filling = false;
    bool m_syncing = false;
    bool m_treeFollowsContent = true;
    bool m_requirementsFollowContent = true;
};

} // namespace werdana

#pragma once

#include "SchemeTree.h"
#include "rubrika/EditorSettings.h"
#include "core/RecentFiles.h"
#include "rubrika/SchemeDocument.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QComboBox;
class QSplitter;

namespace werdana {

class THelpWindow;

// The scheme editor's main window: the scheme tree on the left ("DrzewoSch"),
// the shown element with its requirements and expressions on the right
// ("ElementSch"), the file commands and the commands that act on the tree
// holding the focus.
class TEdytorSchematowForm : public QMainWindow
{
    Q_OBJECT

public:
    // Asked for a file to open or to save to; an empty answer cancels.
    using FileChooser = std::function<QString(const QString &startFolder)>;
    // Edits an expression of an element with the given scale; true on OK.
    using ExpressionEditor =
        std::function<bool(TWyrazenieOcen &expression, const TList<TEtapKsztal> &stages, const TSkalaOcen *scale)>;

    explicit TEdytorSchematowForm(QWidget *parent = nullptr);
    ~TEdytorSchematowForm() override;

    static QString AppTitle(); // "Edytor schematów oceniania"
    static QRect DesignedPlacement();
    static int DesignedSplit();

    // Placement, splitter, last folder and recent files from the settings;
    // the caller shows the window maximized when the settings say so.
    void applySettings(const TEditorSettings &settings);
    TEditorSettings currentSettings() const;
    // Called on closing, before the open scheme is closed.
    std::function<void(const TEditorSettings &)> onSaveSettings;

    FileChooser chooseOpenFile;
    FileChooser chooseSaveFile;
    ExpressionEditor editExpression;

    // File commands. Each answers whether it went through.
    bool newScheme();
    bool openScheme();
    bool openFile(const QString &path);
    bool openRecentFile(int index);
    bool save();
    bool saveAs();
    bool closeScheme();

    // Commands on the selected node of the active tree.
    void addNode();
    void editNode();
    void deleteNode();
    void moveNodeUp();
    void moveNodeDown();
    // Applies a drop of `moved` on `target` within one tree; false when the
    // drop is not allowed or changes nothing.
    bool dropNode(TSchemeTree *tree, QTreeWidgetItem *moved, QTreeWidgetItem *target);
    bool canDropNode(TSchemeTree *tree, QTreeWidgetItem *moved, QTreeWidgetItem *target) const;

    void showHelp();
    void showAbout();

    // The tree the commands act on: the one that last had the focus.
    TSchemeTree *activeTree() const { return m_activeTree; }
    void setActiveTree(TSchemeTree *tree);

    TSchemeDocument &document() { return m_doc; }
    const TRecentFiles &recentFiles() const { return m_recent; }
    QString lastFolder() const { return m_lastFolder; }
    TElementSch *shownElement() const { return m_shown; }
    TSchemeTree *drzewoSch() const { return m_drzewoSch; }
    TSchemeTree *elementSch() const { return m_elementSch; }
    QComboBox *stageChoice() const { return m_stageChoice; }
    QComboBox *scaleChoice() const { return m_scaleChoice; }
    QWidget *rightPanel() const { return m_rightPanel; }
    QAction *command(const char *objectName) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createMenusAndToolBar();
    void createCentralWidget();

    void commitOpenEditors();
    bool askToSaveChanges();
    void discardScheme();
    void showOpenedScheme();
    void updateTitle();
    void updateCommands();
    void updateRecentMenu();
    void markModified();
    void rememberFolderOf(const QString &path);

    void rebuildLeftTree(NodeKind selectKind, const void *selectRecord);
    void rebuildRightTree(NodeKind selectKind = NodeKind::None, const void *selectRecord = nullptr);
    void fillStageChoice();
    void fillScaleChoice();
    void syncScaleChoice();
    void leftSelectionChanged();
    void stageChosen();
    void scaleChosen(int index);
    void itemEdited(QTreeWidgetItem *item);
    void startInPlaceEdit(TSchemeTree *tree, QTreeWidgetItem *item);
    void showContextMenu(TSchemeTree *tree, const QPoint &pos);
    void moveNode(int delta);
    void addExpression();
    void editExpressionNode(TWyrazenieOcen *expression);
    const TSkalaOcen *shownScale() const;
    int chosenStageIndex() const;

    TSchemeDocument m_doc;
    TRecentFiles m_recent;
    QString m_lastFolder;
    TElementSch *m_shown = nullptr;
    bool m_building = false;

    TSchemeTree *m_drzewoSch = nullptr;
    TSchemeTree *m_elementSch = nullptr;
    TSchemeTree *m_activeTree = nullptr;
    QComboBox *m_stageChoice = nullptr;
    QComboBox *m_scaleChoice = nullptr;
    QWidget *m_rightPanel = nullptr;
    QSplitter *m_splitter = nullptr;
    QPointer<THelpWindow> m_help;

    QAction *m_new = nullptr;
    QAction *m_open = nullptr;
    QAction *m_save = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_close = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_add = nullptr;
    QAction *m_edit = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_moveUp = nullptr;
    QAction *m_moveDown = nullptr;
    QAction *m_helpAction = nullptr;
    QAction *m_about = nullptr;
    QAction *m_recentSeparator = nullptr;
    QList<QAction *> m_recentActions;
};

} // namespace werdana

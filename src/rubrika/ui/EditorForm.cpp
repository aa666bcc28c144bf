/*
 * Main window of the scheme editor. The left tree shows the whole scheme, and the right panel
 * shows the element chosen on the left, with the stage and scale choices above its requirements
 * and expressions. Every command changes records in m_doc's scheme, calls markModified, and then
 * rebuilds the affected tree from the scheme, finding the node to select again by its kind and
 * record pointer. m_building silences the item-changed and selection handlers while a tree is
 * being filled. Commands act on m_activeTree, the tree that last took focus, and each command
 * first commits any open in-place editor. File choice and expression editing go through the
 * replaceable function members chooseOpenFile, chooseSaveFile and editExpression.
 */
#include "EditorForm.h"

#include "widgets/ToolIcons.h"
#include "SchemeTextDelegate.h"
#include "TreeFill.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "rubrika/SchemeEdits.h"
#include "rubrika/StageFilter.h"
#include "schemes/ElementDepth.h"
#include "widgets/AboutForm.h"
#include "widgets/ExpressionDialog.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace werdana {

namespace {

const QString Informacja = QStringLiteral("Informacja");
// Shown when a requirement would be added or edited while nothing is chosen in the stage list.
const QString ChooseStageText = QStringLiteral("Należy wybrać etap kształcenia.");
const QString ChooseScaleFirstText = QStringLiteral("Najpierw należy wybrać skalę ocen.");

// Only reached after CommandsFor has allowed removal of the kind; any other kind gets an empty
// question.
QString deleteQuestion(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Stage: return QStringLiteral("Czy na pewno usunąć zaznaczony etap kształcenia?");
    case NodeKind::Scale: return QStringLiteral("Czy na pewno usunąć zaznaczoną skalę ocen?");
    case NodeKind::Grade: return QStringLiteral("Czy na pewno usunąć zaznaczony stopień skali ocen?");
    case NodeKind::Element:
        return QStringLiteral("Czy na pewno usunąć zaznaczony element schematu\r\n(wraz z ewentualnymi podelementami) ?");
    case NodeKind::Requirement: return QStringLiteral("Czy na pewno usunąć zaznaczone wymaganie-oczekiwanie?");
    case NodeKind::Expression: return QStringLiteral("Czy na pewno usunąć zaznaczone wyrażenie oceniające?");
    default: return {};
    }
}

// The node to select after a node is deleted: its next sibling, else its
// previous one, else its parent.
QTreeWidgetItem *neighbourOf(QTreeWidgetItem *item)
{
    QTreeWidgetItem *parent = item->parent();
    // A top-level node has no neighbour, so the caller gets nullptr and the rebuild then selects
    // the tree's root.
    if (!parent)
        return nullptr;
    const int i = parent->indexOfChild(item);
    if (i + 1 < parent->childCount())
        return parent->child(i + 1);
    if (i > 0)
        return parent->child(i - 1);
    return parent;
}

// neighbour is the record of the adjacent node in the same list, so it has the same type T. A
// negative delta puts the item before it and a positive delta puts it after. For example, moving
// the record at index 2 up places it before the record at index 1.
template <class T>
bool moveBeside(TList<T> &list, const T *item, const void *neighbour, int delta)
{
    const T *other = static_cast<const T *>(neighbour);
    return delta < 0 ? MoveBefore(list, item, other) : MoveAfter(list, item, other);
}

} // namespace

TEdytorSchematowForm::TEdytorSchematowForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TEdytorSchematowForm"));
    // Actions must exist before the menus and toolbar, which add them, and the central widget must
    // exist before the splitter sizes are set below.
    createActions();
    createMenusAndToolBar();
    createCentralWidget();

    // An empty string means the dialog was cancelled, and openScheme then opens nothing.
    chooseOpenFile = [this](const QString &startFolder) {
        QFileDialog dialog(this, QStringLiteral("Wybierz schemat oceniania"), startFolder);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({QStringLiteral("Schematy oceniania (*.smt)"),
            QStringLiteral("Schematy oceniania i ich kopie zapasowe (*.smt *.smt~)"),
            QStringLiteral("Wszystkie pliki (*)")});
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                        : QString();
    };
    chooseSaveFile = [this](const QString &startFolder) {
        QFileDialog dialog(this, QStringLiteral("Zapisz schemat oceniania jako"), startFolder);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("smt"));
        dialog.setNameFilters({QStringLiteral("Schematy oceniania (*.smt)"), QStringLiteral("Wszystkie pliki (*)")});
        // A scheme that was never saved proposes its own name, with '/' replaced by '-' so the
        // name is not read as a folder. "Klasa 1/2" becomes "Klasa 1-2.smt". A saved scheme
        // proposes its current file name.
        if (m_doc.path().isEmpty())
            dialog.selectFile(FromWin1250(m_doc.scheme()->name).replace(QLatin1Char('/'), QLatin1Char('-'))
                + QStringLiteral(".smt"));
        else
            dialog.selectFile(QFileInfo(m_doc.path()).fileName());
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                        : QString();
    };
    // Returns whether the dialog was accepted. The callers store the expression only then.
    editExpression = [this](TWyrazenieOcen &expression, const TList<TEtapKsztal> &stages, const TSkalaOcen *scale) {
        return TWyrazenieOceniajace::Edit(expression, &stages, QString(), scale, this);
    };

    setGeometry(DesignedPlacement());
    // The splitter sizes are 380 for the left tree and 1000 - 380 = 620 for the right panel.
    m_splitter->setSizes({DesignedSplit(), DesignedPlacement().width() - DesignedSplit()});
    // The window starts with no scheme: both trees are empty and disabled.
    discardScheme();
}

TEdytorSchematowForm::~TEdytorSchematowForm() = default;

QString TEdytorSchematowForm::AppTitle()
{
    return QStringLiteral("Edytor schematów oceniania");
}

QRect TEdytorSchematowForm::DesignedPlacement()
{
    return QRect(80, 60, 1000, 680);
}

int TEdytorSchematowForm::DesignedSplit()
{
    return 380;
}

void TEdytorSchematowForm::createActions()
{
    // A slot of nullptr leaves the action unconnected here. The file commands return bool, which
    // does not fit this slot type, so they are connected through lambdas further down.
    auto make = [this](const char *name, const QString &text, const QIcon &icon, const QList<QKeySequence> &keys,
                    const QString &tip, void (TEdytorSchematowForm::*slot)()) {
        auto *action = new QAction(icon, text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setStatusTip(tip);
        action->setToolTip(tip);
        if (slot)
            connect(action, &QAction::triggered, this, slot);
        return action;
    };

    m_new = make("PlikNowy", QStringLiteral("&Nowy"), ToolIcon(IconKind::New), {QKeySequence(Qt::CTRL | Qt::Key_N)},
        QStringLiteral("Tworzy nowy schemat oceniania"), nullptr);
    m_open = make("PlikOtworz", QStringLiteral("&Otwórz"), ToolIcon(IconKind::Open),
        {QKeySequence(Qt::CTRL | Qt::Key_O)}, QStringLiteral("Otwiera schemat oceniania z pliku"), nullptr);
    m_save = make("PlikZapisz", QStringLiteral("&Zapisz"), ToolIcon(IconKind::Save),
        {QKeySequence(Qt::CTRL | Qt::Key_S)}, QStringLiteral("Zapisuje schemat oceniania"), nullptr);
    m_saveAs = make("PlikZapiszJako", QStringLiteral("Z&apisz jako..."), QIcon(), {},
        QStringLiteral("Zapisuje schemat oceniania w innym pliku"), nullptr);
    m_close = make("PlikZamknij", QStringLiteral("Za&mknij"), QIcon(), {},
        QStringLiteral("Zamyka schemat oceniania"), nullptr);
    m_exit = make("PlikZakoncz", QStringLiteral("Za&kończ"), QIcon(), {QKeySequence(Qt::ALT | Qt::Key_F4)},
        QStringLiteral("Kończy pracę programu"), nullptr);
    m_add = make("Dodaj", QStringLiteral("Dod&aj"), ToolIcon(IconKind::Add),
        {QKeySequence(Qt::CTRL | Qt::Key_Insert)}, QStringLiteral("Dodaje nową pozycję pod zaznaczoną"),
        &TEdytorSchematowForm::addNode);
    m_edit = make("Edytuj", QStringLiteral("&Edytuj"), ToolIcon(IconKind::Edit),
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
        QStringLiteral("Zmienia zaznaczoną pozycję"), &TEdytorSchematowForm::editNode);
    m_delete = make("Usun", QStringLiteral("&Usuń"), ToolIcon(IconKind::Delete),
        {QKeySequence(Qt::CTRL | Qt::Key_Delete)}, QStringLiteral("Usuwa zaznaczoną pozycję"),
        &TEdytorSchematowForm::deleteNode);
    m_moveUp = make("PrzesunWGore", QStringLiteral("Przesuń w &górę"), ToolIcon(IconKind::Up), {},
        QStringLiteral("Przesuwa zaznaczoną pozycję o jedno miejsce w górę"), &TEdytorSchematowForm::moveNodeUp);
    m_moveDown = make("PrzesunWDol", QStringLiteral("Przesuń w &dół"), ToolIcon(IconKind::Down), {},
        QStringLiteral("Przesuwa zaznaczoną pozycję o jedno miejsce w dół"), &TEdytorSchematowForm::moveNodeDown);
    m_helpAction = make("Pomoc", QStringLiteral("&Pomoc"), ToolIcon(IconKind::Help), {QKeySequence(Qt::Key_F1)},
        QStringLiteral("Otwiera pomoc programu"), &TEdytorSchematowForm::showHelp);
    m_about = make("OProgramie", QStringLiteral("O programie..."), QIcon(), {},
        QStringLiteral("Informacje o programie"), &TEdytorSchematowForm::showAbout);

    connect(m_new, &QAction::triggered, this, [this] { newScheme(); });
    connect(m_open, &QAction::triggered, this, [this] { openScheme(); });
    connect(m_save, &QAction::triggered, this, [this] { save(); });
    connect(m_saveAs, &QAction::triggered, this, [this] { saveAs(); });
    connect(m_close, &QAction::triggered, this, [this] { closeScheme(); });
    connect(m_exit, &QAction::triggered, this, &QWidget::close);

    // Capacity hidden actions are made once. Each one captures only its index, so openRecentFile
    // reads the path from the list at the moment it is triggered.
    for (int i = 0; i < TRecentFiles::Capacity; ++i) {
        auto *action = new QAction(this);
        action->setObjectName(QStringLiteral("OstatniPlik%1").arg(i + 1));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, i] { openRecentFile(i); });
        m_recentActions.append(action);
    }
}

void TEdytorSchematowForm::createMenusAndToolBar()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&Plik"));
    file->addActions({m_new, m_open, m_save, m_saveAs, m_close});
    file->addSeparator();
    file->addAction(m_exit);
    // The separator is kept so updateRecentMenu can hide it while the recent list is empty.
    m_recentSeparator = file->addSeparator();
    file->addActions(m_recentActions);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edycja"));
    edit->addActions({m_add, m_edit, m_delete});
    edit->addSeparator();
    edit->addActions({m_moveUp, m_moveDown});

    QMenu *help = menuBar()->addMenu(QStringLiteral("Pomo&c"));
    help->addActions({m_helpAction, m_about});

    QToolBar *bar = addToolBar(QStringLiteral("Narzędzia"));
    bar->setObjectName(QStringLiteral("PasekNarzedzi"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addActions({m_new, m_open, m_save});
    bar->addSeparator();
    bar->addActions({m_add, m_edit, m_delete});
    bar->addSeparator();
    bar->addActions({m_moveUp, m_moveDown});
    bar->addSeparator();
    bar->addAction(m_helpAction);

    // statusBar() creates the status bar, which gives the actions' status tips a place to appear.
    statusBar();
}

void TEdytorSchematowForm::createCentralWidget()
{
    m_drzewoSch = new TSchemeTree(this);
    m_drzewoSch->setObjectName(QStringLiteral("DrzewoSch"));
    m_elementSch = new TSchemeTree(this);
    m_elementSch->setObjectName(QStringLiteral("ElementSch"));
    // Requirements and sentences are shown whole, in as many lines as needed.
    new SchemeTextDelegate(m_elementSch);
    m_elementSch->setPlaceholderText(
        QStringLiteral("Zaznacz element schematu po lewej stronie, aby zobaczyć jego wymagania i wyrażenia oceniające."));
    m_drzewoSch->setPlaceholderText(QStringLiteral("Utwórz nowy schemat (Ctrl+N) albo otwórz istniejący (Ctrl+O)."));
    // Commands act on the left tree until a tree takes focus.
    m_activeTree = m_drzewoSch;

    m_stageChoice = new QComboBox(this);
    m_stageChoice->setObjectName(QStringLiteral("EtapKsztalcenia"));
    m_stageChoice->setPlaceholderText(QStringLiteral("wybierz etap"));
    m_stageChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_stageChoice->setMinimumContentsLength(24);
    m_scaleChoice = new QComboBox(this);
    m_scaleChoice->setObjectName(QStringLiteral("SkalaOcen"));
    m_scaleChoice->setPlaceholderText(QStringLiteral("wybierz skalę"));
    m_scaleChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_scaleChoice->setMinimumContentsLength(24);

    auto *stageLabel = new QLabel(QStringLiteral("E&tap kształcenia"), this);
    stageLabel->setBuddy(m_stageChoice);
    auto *scaleLabel = new QLabel(QStringLiteral("S&kala ocen"), this);
    scaleLabel->setBuddy(m_scaleChoice);

    m_rightPanel = new QWidget(this);
    auto *choices = new QGridLayout;
    choices->addWidget(stageLabel, 0, 0);
    choices->addWidget(m_stageChoice, 0, 1);
    choices->addWidget(scaleLabel, 1, 0);
    choices->addWidget(m_scaleChoice, 1, 1);
    choices->setColumnStretch(2, 1);
    auto *right = new QVBoxLayout(m_rightPanel);
    right->setContentsMargins(0, 0, 0, 0);
    right->addLayout(choices);
    right->addWidget(m_elementSch, 1);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("Podzial"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_drzewoSch);
    m_splitter->addWidget(m_rightPanel);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);
    m_splitter->setContentsMargins(4, 4, 4, 4);

    setTabOrder(m_drzewoSch, m_stageChoice);
    setTabOrder(m_stageChoice, m_scaleChoice);
    setTabOrder(m_scaleChoice, m_elementSch);

    // Both trees share these handlers. The captured tree tells each handler which tree raised the
    // signal.
    for (TSchemeTree *tree : {m_drzewoSch, m_elementSch}) {
        connect(tree, &TSchemeTree::focusEntered, this, [this, tree] { setActiveTree(tree); });
        connect(tree, &TSchemeTree::editRequested, this, [this, tree] { startInPlaceEdit(tree, tree->currentItem()); });
        connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) { itemEdited(item); });
        connect(tree, &QWidget::customContextMenuRequested, this,
            [this, tree](const QPoint &pos) { showContextMenu(tree, pos); });
        // The drop signal arrives while the drag is still running.
        connect(tree, &TSchemeTree::dropped, this, [this, tree](QTreeWidgetItem *moved, QTreeWidgetItem *target) {
            // The drag is still running: change the scheme once it is over.
            const NodeKind movedKind = TSchemeTree::kindOf(moved);
            // Kind and record are saved instead of item pointers, because the items may be gone by
            // the time the deferred call runs. A zero-delay single shot runs after control returns
            // to the event loop, and the nodes are then looked up again; if either is missing, the
            // drop is dropped.
            const NodeKind targetKind = TSchemeTree::kindOf(target);
            const void *movedRecord = TSchemeTree::rawRecordOf(moved);
            const void *targetRecord = TSchemeTree::rawRecordOf(target);
            QTimer::singleShot(0, this, [=, this] {
                QTreeWidgetItem *m = tree->findNode(movedKind, movedRecord);
                QTreeWidgetItem *t = tree->findNode(targetKind, targetRecord);
                if (m && t)
                    dropNode(tree, m, t);
            });
        });
        // The tree asks this while dragging, to decide whether a drop on the target is allowed.
        tree->canDrop = [this, tree](QTreeWidgetItem *moved, QTreeWidgetItem *target) {
            return canDropNode(tree, moved, target);
        };
    }
    // A new selection on the left can change which element the right panel shows. A new selection
    // on the right only changes which commands are enabled.
    connect(m_drzewoSch, &QTreeWidget::currentItemChanged, this, [this] { leftSelectionChanged(); });
    connect(m_elementSch, &QTreeWidget::currentItemChanged, this, [this] { updateCommands(); });
    connect(m_elementSch, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (TSchemeTree::kindOf(item) == NodeKind::Expression)
            editExpressionNode(TSchemeTree::recordOf<TWyrazenieOcen>(item));
    });
    // activated fires only on a user choice, not on setCurrentIndex. Refilling the lists therefore
    // never triggers stageChosen or scaleChosen.
    connect(m_stageChoice, &QComboBox::activated, this, [this] { stageChosen(); });
    connect(m_scaleChoice, &QComboBox::activated, this, [this](int index) { scaleChosen(index); });
}

QAction *TEdytorSchematowForm::command(const char *objectName) const
{
    // Finds an action by its object name, for example "Dodaj" gives m_add. Returns nullptr when no
    // action has that name.
    return findChild<QAction *>(QString::fromLatin1(objectName));
}

void TEdytorSchematowForm::setActiveTree(TSchemeTree *tree)
{
    // Focus from any other widget leaves the active tree unchanged.
    if (tree != m_drzewoSch && tree != m_elementSch)
        return;
    m_activeTree = tree;
    updateCommands();
}

// ---- settings ----

void TEdytorSchematowForm::applySettings(const TEditorSettings &settings)
{
    m_lastFolder = settings.lastFolder;
    m_recent = settings.recentFiles;
    updateRecentMenu();
    // A placement left from a screen that is no longer there is not used.
    if (settings.placement.isValid() && QGuiApplication::screenAt(settings.placement.center())) {
        move(settings.placement.topLeft());
        resize(settings.placement.size());
    }
    // A valid saved width is used for the split even when the placement itself was skipped. The
    // split is clamped, and the right side is kept at least 50 wide. For example, a width of 1000
    // and a split of 380 give sizes 380 and 620.
    const int width = settings.placement.isValid() ? settings.placement.width() : this->width();
    const int split = ClampSplit(settings.split, width);
    m_splitter->setSizes({split, std::max(50, width - split)});
}

TEditorSettings TEdytorSchematowForm::currentSettings() const
{
    TEditorSettings s;
    s.lastFolder = m_lastFolder;
    s.recentFiles = m_recent;
    if (isMaximized())
        s.windowState = TEditorSettings::WindowState::Maximized;
    else if (isMinimized())
        s.windowState = TEditorSettings::WindowState::Minimized;
    else
        s.windowState = TEditorSettings::WindowState::Normal;
    // The placement is taken from pos() and size() whatever the window state is.
    s.placement = QRect(pos(), size());
    // Falls back to 380 when the splitter reports no sizes.
    s.split = m_splitter->sizes().value(0, DesignedSplit());
    return s;
}

void TEdytorSchematowForm::closeEvent(QCloseEvent *event)
{
    // Settings are handed over before the save question, so they are stored even when the user
    // cancels the close.
    if (onSaveSettings)
        onSaveSettings(currentSettings());
    if (!askToSaveChanges()) {
        event->ignore();
        return;
    }
    discardScheme();
    if (m_help)
        m_help->close();
    event->accept();
}

// ---- file commands ----

void TEdytorSchematowForm::commitOpenEditors()
{
    m_drzewoSch->commitOpenEditor();
    m_elementSch->commitOpenEditor();
}

bool TEdytorSchematowForm::askToSaveChanges()
{
    commitOpenEditors();
    // Returns true when the caller may go on. Nothing open and nothing changed both count as yes.
    if (!m_doc.isOpen() || !m_doc.modified())
        return true;
    const QString caption = m_doc.path().isEmpty() ? AppTitle() : m_doc.fileName();
    switch (ShowMessage(QStringLiteral("Plik został zmieniony. Czy chcesz zapisać zmiany?"), caption,
        MessageKind::Question, MessageButtons::YesNoCancel, MessageResult::Yes)) {
    case MessageResult::Yes:
        save();
        // Yes counts as success only if the save really cleared the modified flag. A cancelled
        // Save As dialog therefore stops the caller.
        return !m_doc.modified();
    case MessageResult::No:
        return true;
    default:
        return false;
    }
}

void TEdytorSchematowForm::discardScheme()
{
    // m_building keeps the clears from reaching itemEdited and leftSelectionChanged. m_shown is
    // reset before the right tree is cleared.
    m_building = true;
    m_shown = nullptr;
    m_elementSch->clear();
    m_drzewoSch->clear();
    m_stageChoice->clear();
    m_scaleChoice->clear();
    m_doc.close();
    m_building = false;
    // Both trees and the right panel stay disabled until showOpenedScheme enables the left tree.
    m_rightPanel->setEnabled(false);
    m_drzewoSch->setEnabled(false);
    m_activeTree = m_drzewoSch;
    updateTitle();
    updateCommands();
}

bool TEdytorSchematowForm::newScheme()
{
    if (!askToSaveChanges())
        return false;
    discardScheme();
    m_doc.create();
    showOpenedScheme();
    m_drzewoSch->setFocus();
    // Opens an in-place editor on the first top-level node, if that node's kind allows in-place
    // editing.
    startInPlaceEdit(m_drzewoSch, m_drzewoSch->topLevelItem(0));
    return true;
}

bool TEdytorSchematowForm::openScheme()
{
    if (!askToSaveChanges())
        return false;
    discardScheme();
    const QString path = chooseOpenFile ? chooseOpenFile(m_lastFolder) : QString();
    if (path.isEmpty())
        return false;
    return openFile(path);
}

bool TEdytorSchematowForm::openFile(const QString &path)
{
    // The old scheme is dropped first, so after a failed open nothing is shown and the title
    // returns to the bare program title.
    discardScheme();
    if (!m_doc.open(path)) {
        updateTitle();
        return false;
    }
    rememberFolderOf(path);
    showOpenedScheme();
    // add returns true only when the recent list changed, and only then is the menu relabelled.
    if (m_recent.add(path))
        updateRecentMenu();
    return true;
}

bool TEdytorSchematowForm::openRecentFile(int index)
{
    // index comes from a menu action and can exceed the current number of entries.
    if (index < 0 || index >= m_recent.entries().size())
        return false;
    const QString path = m_recent.entries()[index];
    if (!askToSaveChanges())
        return false;
    return openFile(path);
}

bool TEdytorSchematowForm::save()
{
    commitOpenEditors();
    if (!m_doc.isOpen())
        return false;
    // A scheme without a path goes through Save As, which asks for a file.
    if (m_doc.path().isEmpty())
        return saveAs();
    const bool saved = m_doc.saveAs(m_doc.path());
    updateTitle();
    return saved;
}

bool TEdytorSchematowForm::saveAs()
{
    commitOpenEditors();
    if (!m_doc.isOpen())
        return false;
    const QString path = chooseSaveFile ? chooseSaveFile(m_lastFolder) : QString();
    if (path.isEmpty())
        return false;
    const bool saved = m_doc.saveAs(path);
    // The folder is remembered only after a successful save.
    if (saved)
        rememberFolderOf(path);
    updateTitle();
    return saved;
}

bool TEdytorSchematowForm::closeScheme()
{
    if (!askToSaveChanges())
        return false;
    discardScheme();
    return true;
}

void TEdytorSchematowForm::rememberFolderOf(const QString &path)
{
    // For "C:/Szkola/plan.smt" the stored folder is "C:/Szkola/". A trailing '/' is added only
    // when one is missing.
    const QString folder = QFileInfo(path).absolutePath();
    if (!folder.isEmpty())
        m_lastFolder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void TEdytorSchematowForm::showOpenedScheme()
{
    m_drzewoSch->setEnabled(true);
    fillStageChoice();
    // A freshly shown scheme starts with "<wszystkie>" chosen in the stage list.
    m_stageChoice->setCurrentIndex(0);
    // m_shown is null at this point, so the scale choice stays empty and disabled until an element
    // is selected.
    fillScaleChoice();
    rebuildLeftTree(NodeKind::SchemeRoot, m_doc.scheme());
    m_drzewoSch->expandAll();
    updateTitle();
    updateCommands();
}

void TEdytorSchematowForm::updateTitle()
{
    if (!m_doc.isOpen()) {
        setWindowTitle(AppTitle());
        setWindowModified(false);
        return;
    }
    const QString name = m_doc.path().isEmpty() ? QStringLiteral("nowy schemat") : m_doc.fileName();
    // "[*]" is the placeholder that Qt replaces with '*' while the window is marked modified.
    setWindowTitle(AppTitle() + QStringLiteral(" - ") + name + QStringLiteral("[*]"));
    setWindowModified(m_doc.modified());
}

void TEdytorSchematowForm::markModified()
{
    m_doc.setModified();
    updateTitle();
}

void TEdytorSchematowForm::updateRecentMenu()
{
    const QStringList &entries = m_recent.entries();
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction *action = m_recentActions[i];
        if (i < entries.size()) {
            // Entries beyond Capacity have no action. Actions beyond the entries are hidden.
            action->setText(m_recent.caption(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    m_recentSeparator->setVisible(!entries.isEmpty());
}

void TEdytorSchematowForm::updateCommands()
{
    const bool open = m_doc.isOpen();
    m_save->setEnabled(open);
    m_saveAs->setEnabled(open);
    m_close->setEnabled(open);

    QTreeWidgetItem *item = m_activeTree ? m_activeTree->currentItem() : nullptr;
    NodeCommands c;
    // Without an open document, a current node or an enabled active tree, c keeps its default
    // value.
    if (open && item && m_activeTree->isEnabled())
        c = CommandsFor(TSchemeTree::kindOf(item));
    m_add->setEnabled(c.add);
    m_edit->setEnabled(c.edit);
    m_delete->setEnabled(c.remove);
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    const int index = parent ? parent->indexOfChild(item) : -1;
    // Move up needs a previous sibling and move down needs a next one. For the first of three
    // children, up is off and down is on.
    m_moveUp->setEnabled(c.move && parent && index > 0);
    m_moveDown->setEnabled(c.move && parent && index + 1 < parent->childCount());
}

// ---- the trees ----

void TEdytorSchematowForm::fillStageChoice()
{
    // The choice follows the stage, not its place in the list; a stage that
    // is gone leaves nothing chosen.
    const int chosenIndex = m_stageChoice->currentIndex();
    // The item data is AllStages or a stage's Numer. It is invalid when nothing is chosen.
    const std::int32_t chosen = m_stageChoice->currentData().isValid() ? m_stageChoice->currentData().toInt()
                                                                       : NoStageChosen;
    m_stageChoice->clear();
    if (!m_doc.isOpen())
        return;
    m_stageChoice->addItem(AllStagesCaption(), AllStages);
    for (const auto &stage : m_doc.scheme()->stages)
        m_stageChoice->addItem(FromWin1250(stage->name), stage->Numer);
    // If nothing was chosen, nothing stays chosen. Otherwise the stage is found again by Numer.
    // Stage 7 at index 3 is found at index 2 once an earlier stage is deleted, and findData gives
    // -1 if stage 7 itself is gone.
    m_stageChoice->setCurrentIndex(chosenIndex < 0 ? -1 : m_stageChoice->findData(chosen));
}

void TEdytorSchematowForm::fillScaleChoice()
{
    m_scaleChoice->clear();
    if (!m_doc.isOpen())
        return;
    // The items follow the scheme's order, so a combo index equals an index into scales.
    // scaleChosen relies on this.
    for (const auto &scale : m_doc.scheme()->scales)
        m_scaleChoice->addItem(FromWin1250(scale->name));
    syncScaleChoice();
}

void TEdytorSchematowForm::syncScaleChoice()
{
    if (!m_shown || !m_doc.isOpen()) {
        m_scaleChoice->setCurrentIndex(-1);
        m_scaleChoice->setEnabled(false);
        return;
    }
    // Selects the scale whose Numer the shown element stores.
    m_scaleChoice->setCurrentIndex(IndexOfNumer(m_doc.scheme()->scales, m_shown->scale));
    // An element's scale cannot change under its expressions.
    const bool free = m_shown->expressions.empty();
    m_scaleChoice->setEnabled(free);
    m_scaleChoice->setToolTip(free ? QString()
                                   : QStringLiteral("Skalę można zmienić tylko wtedy, gdy element nie ma "
                                                    "wyrażeń oceniających."));
}

int TEdytorSchematowForm::chosenStageIndex() const
{
    // -1 means nothing is chosen, 0 means "<wszystkie>", and i means the scheme's i-th stage. This
    // is the index StageFilter expects.
    return m_stageChoice->currentIndex();
}

const TSkalaOcen *TEdytorSchematowForm::shownScale() const
{
    // Null when no element is shown or when the element's scale number matches no scale in the
    // scheme.
    return m_shown && m_doc.isOpen() ? m_doc.scheme()->findScale(m_shown->scale) : nullptr;
}

void TEdytorSchematowForm::rebuildLeftTree(NodeKind selectKind, const void *selectRecord)
{
    // Nodes the user folded stay folded.
    QSet<QPair<int, const void *>> folded;
    // Items are recreated on every rebuild, but records outlive them. Fold state is therefore
    // keyed by kind and record pointer.
    for (QTreeWidgetItemIterator it(m_drzewoSch); *it; ++it)
        if ((*it)->childCount() > 0 && !(*it)->isExpanded())
            folded.insert({int(TSchemeTree::kindOf(*it)), TSchemeTree::rawRecordOf(*it)});

    m_building = true;
    m_drzewoSch->clear();
    TSchematOceniania *scheme = m_doc.scheme();
    if (scheme) {
        QTreeWidgetItem *root = FillSchemeTree(*m_drzewoSch, *scheme);
        for (QTreeWidgetItemIterator it(m_drzewoSch); *it; ++it)
            if (folded.contains({int(TSchemeTree::kindOf(*it)), TSchemeTree::rawRecordOf(*it)}))
                (*it)->setExpanded(false);

        QTreeWidgetItem *selected = m_drzewoSch->findNode(selectKind, selectRecord);
        // Falls back to the root when the record is no longer in the scheme.
        if (!selected)
            selected = root;
        // The ancestors are expanded even if the user had folded them, so the selection stays
        // visible.
        for (QTreeWidgetItem *p = selected->parent(); p; p = p->parent())
            p->setExpanded(true);
        m_drzewoSch->setCurrentItem(selected);
        m_drzewoSch->scrollToItem(selected);
    }
    m_building = false;
    // Selection signals were ignored during the rebuild, so the right panel is brought up to date
    // here.
    leftSelectionChanged();
}

void TEdytorSchematowForm::leftSelectionChanged()
{
    if (m_building)
        return;
    QTreeWidgetItem *item = m_drzewoSch->currentItem();
    // Selecting anything other than an element leaves the right panel without an element.
    TElementSch *element =
        TSchemeTree::kindOf(item) == NodeKind::Element ? TSchemeTree::recordOf<TElementSch>(item) : nullptr;
    // When the same element is still selected, the right tree and its selection are left alone.
    if (element != m_shown) {
        m_shown = element;
        syncScaleChoice();
        rebuildRightTree();
    }
    m_rightPanel->setEnabled(m_shown != nullptr);
    updateCommands();
}

void TEdytorSchematowForm::rebuildRightTree(NodeKind selectKind, const void *selectRecord)
{
    m_building = true;
    m_elementSch->clear();
    if (m_shown && m_doc.isOpen()) {
        const StageFilter filter(*m_doc.scheme(), chosenStageIndex());
        const TSkalaOcen *scale = shownScale();

        // The filter is rebuilt from the current stage choice on every fill. When selectRecord is
        // not found, the root is selected and nothing is scrolled.
        QTreeWidgetItem *root = FillElementTree(*m_elementSch, *m_shown, filter, scale);
        QTreeWidgetItem *selected = m_elementSch->findNode(selectKind, selectRecord);
        for (QTreeWidgetItem *p = selected ? selected->parent() : nullptr; p; p = p->parent())
            p->setExpanded(true);
        m_elementSch->setCurrentItem(selected ? selected : root);
        if (selected)
            m_elementSch->scrollToItem(selected);
    }
    m_building = false;
    updateCommands();
}

void TEdytorSchematowForm::stageChosen()
{
    QTreeWidgetItem *current = m_elementSch->currentItem();
    // The current right node stays selected across a change of stage, provided the new filter
    // still lists it.
    rebuildRightTree(TSchemeTree::kindOf(current), TSchemeTree::rawRecordOf(current));
}

void TEdytorSchematowForm::scaleChosen(int index)
{
    if (!m_shown || !m_doc.isOpen())
        return;
    const auto &scales = m_doc.scheme()->scales;
    // An index outside the list, such as -1, sets NoScale.
    const std::int32_t numer = index >= 0 && std::size_t(index) < scales.size() ? scales[std::size_t(index)]->Numer
                                                                                 : NoScale;
    // Choosing the same scale again changes nothing and does not mark the scheme modified.
    if (numer == m_shown->scale)
        return;
    m_shown->scale = numer;
    markModified();
    rebuildRightTree();
}

void TEdytorSchematowForm::startInPlaceEdit(TSchemeTree *tree, QTreeWidgetItem *item)
{
    if (!item || !m_doc.isOpen() || !CommandsFor(TSchemeTree::kindOf(item)).editInPlace)
        return;
    // Requirements are shown per stage, so they cannot be edited while nothing is chosen in the
    // stage list.
    if (TSchemeTree::kindOf(item) == NodeKind::Requirement && chosenStageIndex() < 0) {
        ShowMessage(ChooseStageText, Informacja, MessageKind::Information);
        return;
    }
    setActiveTree(tree);
    tree->setFocus();
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
    tree->editItem(item, 0);
}

void TEdytorSchematowForm::itemEdited(QTreeWidgetItem *item)
{
    if (m_building || !m_doc.isOpen())
        return;
    // The tree text is stored in Windows-1250. store writes the field and marks the scheme
    // modified only when the text differs, so setting the same text again changes nothing.
    const std::string text = ToWin1250(item->text(0));
    auto store = [this, &text](std::string &field) {
        if (field == text)
            return false;
        field = text;
        markModified();
        return true;
    };
    switch (TSchemeTree::kindOf(item)) {
    case NodeKind::SchemeRoot:
        store(m_doc.scheme()->name);
        break;
    case NodeKind::Stage: {
        auto *stage = TSchemeTree::recordOf<TEtapKsztal>(item);
        if (store(stage->name))
            m_stageChoice->setItemText(IndexOf(m_doc.scheme()->stages, stage) + 1, item->text(0));
        break;
    }
    case NodeKind::Scale: {
        auto *scale = TSchemeTree::recordOf<TSkalaOcen>(item);
        if (store(scale->name))
            m_scaleChoice->setItemText(IndexOf(m_doc.scheme()->scales, scale), item->text(0));
        break;
    }
    case NodeKind::Grade: {
        auto *scale = TSchemeTree::recordOf<TSkalaOcen>(item->parent());
        // The rebuild happens only when the grade belongs to the scale shown on the right. It is
        // deferred so the tree is not cleared from inside its own itemChanged signal.
        if (store(TSchemeTree::recordOf<TSerialString>(item)->Tekst) && scale == shownScale())
            QTimer::singleShot(0, this, [this] { rebuildRightTree(); });
        break;
    }
    case NodeKind::Element: {
        auto *element = TSchemeTree::recordOf<TElementSch>(item);
        // The right tree's root shows the element's name. m_building stops this setText from
        // coming back into itemEdited.
        if (store(element->name) && element == m_shown && m_elementSch->topLevelItem(0)) {
            m_building = true;
            m_elementSch->topLevelItem(0)->setText(0, item->text(0));
            m_building = false;
        }
        break;
    }
    case NodeKind::Requirement:
        store(TSchemeTree::recordOf<TWymaganieOczek>(item)->text);
        break;
    case NodeKind::ParentsAdvice:
    case NodeKind::StudentAdvice: {
        auto *expression = TSchemeTree::recordOf<TWyrazenieOcen>(item);
        const NodeKind kind = TSchemeTree::kindOf(item);
        std::string &advice =
            kind == NodeKind::ParentsAdvice ? expression->parentsAdvice : expression->studentAdvice;
        if (store(advice) && advice.empty()) {
            // The node goes; not from inside the editor's own signal.
            QTimer::singleShot(0, this, [this, expression] { rebuildRightTree(NodeKind::Expression, expression); });
        }
        break;
    }
    default:
        break;
    }
}

void TEdytorSchematowForm::showContextMenu(TSchemeTree *tree, const QPoint &pos)
{
    // A disabled tree gets no menu.
    if (!tree->isEnabled())
        return;
    // Right-clicking a node selects it. setActiveTree then refreshes the actions, so the menu's
    // enabled states match that node.
    if (QTreeWidgetItem *item = tree->itemAt(pos))
        tree->setCurrentItem(item);
    tree->setFocus();
    setActiveTree(tree);
    QMenu menu(this);
    menu.addActions({m_add, m_edit, m_delete});
    menu.addSeparator();
    menu.addActions({m_moveUp, m_moveDown});
    menu.exec(tree->viewport()->mapToGlobal(pos));
}

// ---- add, edit, delete ----

void TEdytorSchematowForm::addNode()
{
    commitOpenEditors();
    if (!m_doc.isOpen() || !m_activeTree)
        return;
    TSchemeTree *tree = m_activeTree;
    QTreeWidgetItem *item = tree->currentItem();
    if (!CommandsFor(TSchemeTree::kindOf(item)).add)
        return;
    TSchematOceniania &scheme = *m_doc.scheme();
    // The Add functions return a reference to the new record. Its pointer finds the new node after
    // the rebuild, and the node is then opened for editing.
    NodeKind newKind = KindAddedUnder(TSchemeTree::kindOf(item));
    const void *record = nullptr;

    switch (TSchemeTree::kindOf(item)) {
    case NodeKind::StagesHeading:
        record = &AddStage(scheme);
        // The stage list is refilled so the new stage can be chosen at once. fillStageChoice keeps
        // the current choice by Numer.
        fillStageChoice();
        break;
    case NodeKind::ScalesHeading:
        record = &AddScale(scheme);
        fillScaleChoice();
        break;
    case NodeKind::Scale:
        record = &AddGrade(*TSchemeTree::recordOf<TSkalaOcen>(item));
        break;
    case NodeKind::ElementsHeading:
        record = &AddElement(scheme.elements);
        break;
    case NodeKind::Element: {
        TElementSch *parent = TSchemeTree::recordOf<TElementSch>(item);
        // ChildElementAllowed limits how deep elements may nest, and a refused add leaves the
        // scheme untouched.
        if (!ChildElementAllowed(scheme, parent)) {
            ShowMessage(ElementDepthLimitText(), Informacja, MessageKind::Information);
            return;
        }
        record = &AddElement(parent->children);
        break;
    }
    case NodeKind::RequirementsHeading: {
        if (!m_shown)
            return;
        const StageFilter filter(scheme, chosenStageIndex());
        if (filter.nothingChosen()) {
            ShowMessage(ChooseStageText, Informacja, MessageKind::Information);
            return;
        }
        // The new requirement gets the stage value of the current choice.
        record = &AddRequirement(*m_shown, filter.value());
        break;
    }
    case NodeKind::ExpressionsHeading:
        // Expressions are made through a dialog rather than edited in place, so addExpression does
        // the whole job.
        addExpression();
        return;
    default:
        return;
    }
    markModified();
    if (tree == m_drzewoSch)
        rebuildLeftTree(newKind, record);
    else
        rebuildRightTree(newKind, record);
    startInPlaceEdit(tree, tree->findNode(newKind, record));
}

void TEdytorSchematowForm::addExpression()
{
    if (!m_shown)
        return;
    const TSkalaOcen *scale = shownScale();
    if (!scale) {
        ShowMessage(ChooseScaleFirstText, Informacja, MessageKind::Information);
        return;
    }
    const StageFilter filter(*m_doc.scheme(), chosenStageIndex());
    // The new expression gets the chosen stage, or none when nothing is chosen. If the dialog is
    // cancelled, the unique_ptr frees it and the element is never touched.
    std::unique_ptr<TWyrazenieOcen> expression = NewExpression(*m_shown, filter.newExpressionStage());
    if (!editExpression || !editExpression(*expression, m_doc.scheme()->stages, scale))
        return;
    const TWyrazenieOcen *added = expression.get();
    m_shown->expressions.push_back(std::move(expression));
    markModified();
    // The element now has an expression, which locks its scale choice.
    syncScaleChoice();
    rebuildRightTree(NodeKind::Expression, added);
}

void TEdytorSchematowForm::editExpressionNode(TWyrazenieOcen *expression)
{
    if (!expression || !m_shown)
        return;
    const TSkalaOcen *scale = shownScale();
    if (!scale) {
        ShowMessage(ChooseScaleFirstText, Informacja, MessageKind::Information);
        return;
    }
    // The dialog works on a copy, so cancelling leaves the stored expression untouched.
    TWyrazenieOcen edited = *expression;
    if (!editExpression || !editExpression(edited, m_doc.scheme()->stages, scale))
        return;
    // The scheme is marked modified only if one of these five fields changed. The copy is written
    // back and the tree rebuilt in either case.
    const bool changed = edited.stage != expression->stage || edited.grade != expression->grade
        || edited.text != expression->text || edited.parentsAdvice != expression->parentsAdvice
        || edited.studentAdvice != expression->studentAdvice;
    *expression = edited;
    if (changed)
        markModified();
    rebuildRightTree(NodeKind::Expression, expression);
}

void TEdytorSchematowForm::editNode()
{
    commitOpenEditors();
    if (!m_doc.isOpen() || !m_activeTree)
        return;
    QTreeWidgetItem *item = m_activeTree->currentItem();
    // Expressions open their dialog. Every other kind goes to in-place editing, which refuses
    // kinds that do not allow it.
    if (TSchemeTree::kindOf(item) == NodeKind::Expression)
        editExpressionNode(TSchemeTree::recordOf<TWyrazenieOcen>(item));
    else
        startInPlaceEdit(m_activeTree, item);
}

void TEdytorSchematowForm::deleteNode()
{
    commitOpenEditors();
    if (!m_doc.isOpen() || !m_activeTree)
        return;
    TSchemeTree *tree = m_activeTree;
    QTreeWidgetItem *item = tree->currentItem();
    const NodeKind kind = TSchemeTree::kindOf(item);
    if (!CommandsFor(kind).remove)
        return;
    if (ShowMessage(deleteQuestion(kind), QStringLiteral("Usuwanie"), MessageKind::Warning, MessageButtons::YesNo,
            MessageResult::No)
        != MessageResult::Yes)
        return;

    // The node to select next is taken before removal, as its kind and record. The rebuild
    // destroys the current items.
    QTreeWidgetItem *next = neighbourOf(item);
    const NodeKind nextKind = TSchemeTree::kindOf(next);
    const void *nextRecord = TSchemeTree::rawRecordOf(next);
    TSchematOceniania &scheme = *m_doc.scheme();
    bool removed = false;
    switch (kind) {
    case NodeKind::Stage:
        removed = RemoveFromList(scheme.stages, TSchemeTree::recordOf<TEtapKsztal>(item));
        fillStageChoice();
        break;
    case NodeKind::Scale:
        removed = RemoveFromList(scheme.scales, TSchemeTree::recordOf<TSkalaOcen>(item));
        fillScaleChoice();
        break;
    case NodeKind::Grade:
        removed = RemoveFromList(
            TSchemeTree::recordOf<TSkalaOcen>(item->parent())->grades, TSchemeTree::recordOf<TSerialString>(item));
        break;
    case NodeKind::Element: {
        auto *element = TSchemeTree::recordOf<TElementSch>(item);
        // If the deleted element is the one shown, or one of its ancestors, the right tree is
        // cleared first so it keeps no pointers into freed records.
        if (m_shown && IsSelfOrDescendant(*element, m_shown)) {
            m_shown = nullptr;
            m_building = true;
            m_elementSch->clear();
            m_building = false;
        }
        // FindElementPlace gives the list that holds the element, either the top-level elements or
        // a parent's children.
        if (ElementPlace place = FindElementPlace(scheme, element))
            removed = RemoveFromList(*place.siblings, element);
        break;
    }
    case NodeKind::Requirement:
        removed = m_shown && RemoveFromList(m_shown->requirements, TSchemeTree::recordOf<TWymaganieOczek>(item));
        break;
    case NodeKind::Expression:
        removed = m_shown && RemoveFromList(m_shown->expressions, TSchemeTree::recordOf<TWyrazenieOcen>(item));
        // Removing the last expression unlocks the element's scale choice.
        syncScaleChoice();
        break;
    default:
        break;
    }
    if (!removed)
        return;
    markModified();
    if (tree == m_drzewoSch) {
        rebuildLeftTree(nextKind, nextRecord);
        // A deletion on the left can remove what the right tree shows, such as a grade of the
        // shown scale, so the right tree is rebuilt too.
        rebuildRightTree();
    } else {
        rebuildRightTree(nextKind, nextRecord);
    }
}

// ---- moving ----

void TEdytorSchematowForm::moveNodeUp()
{
    moveNode(-1);
}

void TEdytorSchematowForm::moveNodeDown()
{
    moveNode(+1);
}

void TEdytorSchematowForm::moveNode(int delta)
{
    commitOpenEditors();
    if (!m_doc.isOpen() || !m_activeTree)
        return;
    TSchemeTree *tree = m_activeTree;
    QTreeWidgetItem *item = tree->currentItem();
    const NodeKind kind = TSchemeTree::kindOf(item);
    if (!CommandsFor(kind).move || !item->parent())
        return;
    QTreeWidgetItem *parent = item->parent();
    // child returns nullptr when the index is out of range, so the first node moving up or the
    // last moving down does nothing.
    QTreeWidgetItem *neighbour = parent->child(parent->indexOfChild(item) + delta);
    if (!neighbour)
        return;
    // The two records are sibling nodes, so they belong to the same list and moveBeside can cast
    // other to the item's type.
    const void *other = TSchemeTree::rawRecordOf(neighbour);
    const void *record = TSchemeTree::rawRecordOf(item);
    bool moved = false;
    switch (kind) {
    case NodeKind::Grade:
        moved = moveBeside(TSchemeTree::recordOf<TSkalaOcen>(parent)->grades,
            static_cast<const TSerialString *>(record), other, delta);
        break;
    case NodeKind::Element:
        if (ElementPlace place = FindElementPlace(*m_doc.scheme(), static_cast<const TElementSch *>(record)))
            moved = moveBeside(*place.siblings, static_cast<const TElementSch *>(record), other, delta);
        break;
    case NodeKind::Requirement:
        moved = m_shown
            && moveBeside(m_shown->requirements, static_cast<const TWymaganieOczek *>(record), other, delta);
        break;
    case NodeKind::Expression:
        moved = m_shown
            && moveBeside(m_shown->expressions, static_cast<const TWyrazenieOcen *>(record), other, delta);
        break;
    default:
        break;
    }
    if (!moved)
        return;
    markModified();
    if (tree == m_drzewoSch) {
        rebuildLeftTree(kind, record);
        // Grades of the shown scale also appear on the right, so their new order must be shown
        // there.
        if (kind == NodeKind::Grade)
            rebuildRightTree();
    } else {
        rebuildRightTree(kind, record);
    }
    // Focus goes back to the tree, so repeated moves keep acting on it.
    tree->setFocus();
}

bool TEdytorSchematowForm::canDropNode(TSchemeTree *tree, QTreeWidgetItem *moved, QTreeWidgetItem *target) const
{
    // A node cannot be dropped on itself. DropKindsMatch decides which target kinds accept the
    // moved kind.
    if (!m_doc.isOpen() || !moved || !target || moved == target)
        return false;
    const NodeKind movedKind = TSchemeTree::kindOf(moved);
    const NodeKind targetKind = TSchemeTree::kindOf(target);
    if (!DropKindsMatch(movedKind, targetKind))
        return false;
    // Grades and elements may be dropped only in the left tree. Requirements and expressions may
    // be dropped only in the right tree.
    if ((tree == m_drzewoSch) != (movedKind == NodeKind::Grade || movedKind == NodeKind::Element))
        return false;
    if (movedKind == NodeKind::Element)
        return CanDropElement(*TSchemeTree::recordOf<TElementSch>(moved),
            targetKind == NodeKind::Element ? TSchemeTree::recordOf<TElementSch>(target) : nullptr);
    return true;
}

bool TEdytorSchematowForm::dropNode(TSchemeTree *tree, QTreeWidgetItem *moved, QTreeWidgetItem *target)
{
    commitOpenEditors();
    // The check is repeated because the scheme may have changed between the drag and this deferred
    // call.
    if (!canDropNode(tree, moved, target))
        return false;
    const NodeKind kind = TSchemeTree::kindOf(moved);
    const void *record = TSchemeTree::rawRecordOf(moved);
    bool changed = false;
    switch (kind) {
    case NodeKind::Grade:
        // DropGrade moves the grade from the scale it is in to the scale of the target node.
        changed = DropGrade(*TSchemeTree::recordOf<TSkalaOcen>(moved->parent()),
            TSchemeTree::recordOf<TSerialString>(moved), *TSchemeTree::recordOf<TSkalaOcen>(target));
        break;
    case NodeKind::Element: {
        auto *element = TSchemeTree::recordOf<TElementSch>(moved);
        auto *into = TSchemeTree::kindOf(target) == NodeKind::Element ? TSchemeTree::recordOf<TElementSch>(target)
                                                                        : nullptr;
        // The nesting limit is checked here rather than during the drag, so the user is told why
        // the drop was refused.
        if (!DropElementDepthAllowed(*m_doc.scheme(), *element, into)) {
            ShowMessage(ElementDepthLimitText(), Informacja, MessageKind::Information);
            return false;
        }
        changed = DropElement(*m_doc.scheme(), element, into);
        break;
    }
    case NodeKind::Requirement:
        // The dropped requirement is placed just before the target. Expressions below are placed
        // the same way.
        changed = m_shown
            && MoveBefore(m_shown->requirements, TSchemeTree::recordOf<TWymaganieOczek>(moved),
                TSchemeTree::recordOf<TWymaganieOczek>(target));
        break;
    case NodeKind::Expression:
        changed = m_shown
            && MoveBefore(m_shown->expressions, TSchemeTree::recordOf<TWyrazenieOcen>(moved),
                TSchemeTree::recordOf<TWyrazenieOcen>(target));
        break;
    default:
        break;
    }
    if (!changed)
        return false;
    markModified();
    if (tree == m_drzewoSch) {
        rebuildLeftTree(kind, record);
        if (kind == NodeKind::Grade)
            rebuildRightTree();
    } else {
        rebuildRightTree(kind, record);
    }
    return true;
}

// ---- help ----

void TEdytorSchematowForm::showHelp()
{
    // One help window is kept and reused. WA_DeleteOnClose deletes it when it is closed, so the
    // next call builds a new one.
    if (!m_help) {
        m_help = new THelpWindow(QStringLiteral("Pomoc - ") + AppTitle(), this);
        m_help->setAttribute(Qt::WA_DeleteOnClose);
        // The help page is read from rubrika.html in the program data folder.
        const QString path = ProgramDataFolder() + QStringLiteral("rubrika.html");
        if (!m_help->showFile(path)) {
            delete m_help;
            ShowMessage(QStringLiteral("Nie można otworzyć pliku pomocy:\r\n") + path, Informacja,
                MessageKind::Information);
            return;
        }
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void TEdytorSchematowForm::showAbout()
{
    TAboutForm about(AboutTexts::schemeEditor(), this);
    // The about form runs modally and is destroyed when this method returns.
    about.exec();
}

} // namespace werdana

/*
 * Builds and runs the grading tab. A scheme tree sits on the left; on the right, a vertical
 * splitter holds the requirements memo, the expression check list and the recommendations tree.
 * The tree's current node and the document's current element follow each other, guarded by
 * m_syncing. Each node change asks about unconfirmed memo text, refills the memo and rebuilds the
 * add/edit/delete tables the dispatch offers for the tree and the list. Element edits go to
 * SchemeTreeModel and expression edits to ExpressionCommands. Each splitter pane either follows
 * its content through fitPanesToContent or keeps a size the teacher set.
 */
#include "mainwindow/grading/GradingTab.h"

#include "mainwindow/grading/ExpressionCommands.h"
#include "mainwindow/grading/ExpressionListView.h"
#include "mainwindow/grading/SchemeNameDelegate.h"
#include "mainwindow/grading/SchemeTreeView.h"
#include "mainwindow/DispatchFocusTracker.h"
#include "mainwindow/SplitterSizes.h"
#include "mainwindow/models/MainWindowLayout.h"
#include "mainwindow/models/PaneSizing.h"
#include "core/Messages.h"
#include "core/Win1250.h"
#include "group/GroupDocument.h"
#include "group/GroupOperations.h"
#include "mainwindow/models/EditDispatch.h"
#include "mainwindow/grading/models/ExpressionListModel.h"
#include "mainwindow/grading/models/RecommendationsModel.h"
#include "mainwindow/grading/models/SchemeTreeModel.h"
#include "widgets/WrappingItemDelegate.h"

#include "widgets/SpellCheckedEdit.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>

namespace werdana {

namespace {

const QString Pytanie = QStringLiteral("Pytanie");
const QString KeepRequirementsQuestion = QStringLiteral("Czy zachować zmiany w wymaganiach-oczekiwaniach?");

// A bold caption whose buddy receives focus when the caption's & mnemonic is pressed.
QLabel *captionFor(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Stacks a header row (the top widgets, then a stretch that packs them left), the body with
// stretch 1 so it takes all spare height, and any bottom widgets at their natural height.
QWidget *panel(QWidget *parent, const std::initializer_list<QWidget *> &top, QWidget *body,
    const std::initializer_list<QWidget *> &bottom = {})
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto *head = new QHBoxLayout;
    for (QWidget *w : top)
        head->addWidget(w);
    head->addStretch();
    layout->addLayout(head);
    layout->addWidget(body, 1);
    for (QWidget *w : bottom)
        layout->addWidget(w);
    return box;
}

} // namespace

GradingTab::GradingTab(GroupDocument &document, EditDispatch &dispatch, QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_dispatch(dispatch)
    , m_schemeModel(new SchemeTreeModel(document, this))
    , m_expressionModel(new ExpressionListModel(document, this))
    , m_recommendationsModel(new RecommendationsModel(document, this))
    , m_expressionCommands(new ExpressionCommands(document, this))
{
    // Order matters. buildLayout creates the views that buildActions and connectDocument connect
    // to, including the tree's selection model. schemeReset runs last, so the first selection,
    // memo fill and command tables find every connection in place.
    setObjectName(QStringLiteral("Oceny"));
    buildLayout();
    buildActions();
    connectDocument();
    schemeReset();
}

GradingTab::~GradingTab() = default;

void GradingTab::buildLayout()
{
    m_tree = new SchemeTreeView(this);
    m_tree->setSchemeModel(m_schemeModel);

    m_requirements = new QPlainTextEdit(this);
    m_requirements->setObjectName(QStringLiteral("WymOcz"));
    m_requirements->setAccessibleName(QStringLiteral("Wymagania - oczekiwania"));
    m_requirements->setTabChangesFocus(true);
    EnableSpellChecking(m_requirements);
    m_requirementsOk = new QPushButton(QStringLiteral("Za&twierdź"), this);
    m_requirementsOk->setObjectName(QStringLiteral("WymOczOK"));
    m_requirementsOk->setToolTip(QStringLiteral("Zatwierdza zmiany w treści wymagań-oczekiwań"));
    m_requirementsOk->setAccessibleName(QStringLiteral("Zatwierdź wymagania-oczekiwania"));
    m_requirementsOk->setAutoDefault(false);

    m_list = new ExpressionListView(this);
    m_list->setExpressionModel(m_expressionModel);
    // updateLevelLegend derives its swatch colours from this same Base colour, so the legend and
    // the model are given one base.
    m_expressionModel->setWindowColor(m_list->palette().color(QPalette::Base));
    m_addExpression = new QPushButton(QStringLiteral("Dodaj w&yrażenie..."), this);
    m_addExpression->setObjectName(QStringLiteral("BtnDodajWyrOc"));
    m_addExpression->setToolTip(QStringLiteral("Dodaje nowe wyrażenie oceniające do zaznaczonego elementu schematu"));
    m_addExpression->setAccessibleName(QStringLiteral("Dodaj wyrażenie oceniające"));
    m_addExpression->setAutoDefault(false);
    m_listHint = new QLabel(this);
    m_listHint->setObjectName(QStringLiteral("WyrOcPodpowiedz"));
    m_listHint->setWordWrap(true);
    QPalette hintPalette = m_listHint->palette();
    hintPalette.setColor(QPalette::WindowText, hintPalette.color(QPalette::Disabled, QPalette::WindowText).darker(140));
    m_listHint->setPalette(hintPalette);
    // Which colour stands for which level of the element's scale.
    m_levelLegend = new QLabel(this);
    m_levelLegend->setObjectName(QStringLiteral("LegendaStopni"));
    m_levelLegend->setWordWrap(true);
    m_levelLegend->setTextFormat(Qt::RichText);

    m_recommendations = new QTreeView(this);
    m_recommendations->setObjectName(QStringLiteral("Zalecenia"));
    m_recommendations->setAccessibleName(QStringLiteral("Zalecenia"));
    m_recommendations->setHeaderHidden(true);
    m_recommendations->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_recommendations->setSelectionMode(QAbstractItemView::SingleSelection);
    m_recommendations->setModel(m_recommendationsModel);
    m_recommendations->setItemsExpandable(false);
    new WrappingItemDelegate(m_recommendations);

    auto *requirementsPanel = panel(this, {captionFor(QStringLiteral("&Wymagania - oczekiwania"), m_requirements, this),
                                              m_requirementsOk},
        m_requirements);
    auto *expressionsPanel =
        panel(this, {captionFor(QStringLiteral("Wy&rażenia oceniające"), m_list, this), m_addExpression}, m_list,
            {m_levelLegend, m_listHint});
    auto *recommendationsPanel =
        panel(this, {captionFor(QStringLiteral("Za&lecenia"), m_recommendations, this)}, m_recommendations);

    // The requirements and recommendations may be made as low as one line
    // (their stored heights start small), not as low as a scroll area likes.
    const int oneLine = fontMetrics().height() + 8;
    // A caption row must still fit above this height. fitPanesToContent may raise the memo pane
    // again while its height follows content.
    m_requirements->setMinimumHeight(oneLine);
    m_recommendations->setMinimumHeight(oneLine);

    m_rightSplit = new QSplitter(Qt::Vertical, this);
    m_rightSplit->setObjectName(QStringLiteral("PodzialPrawy"));
    m_rightSplit->addWidget(requirementsPanel);
    m_rightSplit->addWidget(expressionsPanel);
    m_rightSplit->addWidget(recommendationsPanel);
    m_rightSplit->setChildrenCollapsible(false);
    m_rightSizes = new SplitterSizes(m_rightSplit, 1);

    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("PodzialOceny"));
    m_split->addWidget(m_tree);
    m_split->addWidget(m_rightSplit);
    m_split->setChildrenCollapsible(false);
    m_splitSizes = new SplitterSizes(m_split, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_split);

    // The expressions take whatever room the other panes leave.
    const MainWindowLayout defaults;
    setSchemeTreeWidth(defaults.podzialOceny);
    setRequirementsHeight(defaults.podzialWymagan);
    setRecommendationsHeight(defaults.podzialZalecen);
    // A pane the teacher has sized keeps her size.
    connect(m_split, &QSplitter::splitterMoved, this, [this] { m_treeFollowsContent = false; });
    // On the right splitter, only handle 1, between the memo and the expressions, stops the memo
    // from following its content. Dragging the lower handle leaves the memo auto-sized.
    connect(m_rightSplit, &QSplitter::splitterMoved, this, [this](int, int handle) {
        if (handle == 1)
            m_requirementsFollowContent = false;
    });

    // Tab runs tree, memo, confirm button, list, add-expression button, recommendations, matching
    // the on-screen order.
    setTabOrder(m_tree, m_requirements);
    setTabOrder(m_requirements, m_requirementsOk);
    setTabOrder(m_requirementsOk, m_list);
    setTabOrder(m_list, m_addExpression);
    setTabOrder(m_addExpression, m_recommendations);
}

void GradingTab::buildActions()
{
    auto makeAction = [this](const QString &text, const char *name, auto slot) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // The four assessed commands differ only in the two arguments passed to setAssessed: assessed
    // or not, and the current student or every student.
    m_assessed = makeAction(QStringLiteral("&Podlega ocenianiu"), "PodlegaOcenianiu", [this] { setAssessed(true, false); });
    m_notAssessed = makeAction(
        QStringLiteral("&Nie podlega ocenianiu"), "NiePodlegaOcenianiu", [this] { setAssessed(false, false); });
    m_allAssessed = makeAction(QStringLiteral("Podlega ocenianiu - &wszyscy uczniowie"), "PodlegaOcenianiuWszyscy",
        [this] { setAssessed(true, true); });
    m_allNotAssessed = makeAction(QStringLiteral("Nie podlega ocenianiu - wszys&cy uczniowie"),
        "NiePodlegaOcenianiuWszyscy", [this] { setAssessed(false, true); });
    m_toggle = makeAction(QStringLiteral("&Zaznacz / odznacz"), "ZaznaczOdznacz", [this] { toggleSelectedExpression(); });
    m_assessed->setStatusTip(QStringLiteral("Wybrany uczeń podlega ocenianiu w zaznaczonym elemencie schematu"));
    m_notAssessed->setStatusTip(QStringLiteral("Wybrany uczeń nie podlega ocenianiu w zaznaczonym elemencie schematu"));
    m_allAssessed->setStatusTip(QStringLiteral("Wszyscy uczniowie podlegają ocenianiu w zaznaczonym elemencie schematu"));
    m_allNotAssessed->setStatusTip(
        QStringLiteral("Żaden uczeń nie podlega ocenianiu w zaznaczonym elemencie schematu"));

    // Until the window gives its own, the pop-up menus use these.
    const char *names[5] = {"Dodaj", "Edytuj", "Usun", "PrzesunWGore", "PrzesunWDol"};
    const QString captions[5] = {QStringLiteral("&Dodaj"), QStringLiteral("&Edytuj"), QStringLiteral("&Usuń"),
        QStringLiteral("Przesuń w &górę"), QStringLiteral("&Przesuń w dół")};
    for (int i = 0; i < 5; ++i) {
        m_editActions[i] = new QAction(captions[i], this);
        m_editActions[i]->setObjectName(QString::fromLatin1(names[i]));
    }
    // The dispatch gets all five actions, including the moves, which reach moveElement through
    // setMove below.
    m_dispatch.bindActions(m_editActions[0], m_editActions[1], m_editActions[2], m_editActions[3], m_editActions[4]);

    connect(m_requirementsOk, &QPushButton::clicked, this, &GradingTab::confirmRequirements);
    connect(m_addExpression, &QPushButton::clicked, this, [this] { m_expressionCommands->add(); });
    connect(m_tree, &SchemeTreeView::editRequested, &m_dispatch, &EditDispatch::edit);
    connect(m_list, &ExpressionListView::editRequested, &m_dispatch, &EditDispatch::edit);
    connect(m_tree, &SchemeTreeView::contextMenuWanted, this, &GradingTab::showTreeMenu);
    connect(m_list, &ExpressionListView::contextMenuWanted, this, &GradingTab::showListMenu);
    connect(m_list, &ExpressionListView::selectionTouched, this, &GradingTab::updateExpressionTable);

    DispatchFocusTracker &focus = DispatchFocusTracker::For(m_dispatch);
    focus.watch(m_tree, EditControl::SchemeTree);
    focus.watch(m_list, EditControl::ExpressionList);
    m_dispatch.setMove([this](int delta) { moveElement(delta); });
    // Any change of focused control or tables re-enables the assessed and toggle commands, which
    // depend on whether the tree has focus.
    connect(&m_dispatch, &EditDispatch::stateChanged, this, &GradingTab::updateCommands);
}

// A null argument keeps the tab's own action in that slot. Only the pop-up menus read
// m_editActions.
void GradingTab::setEditActions(QAction *add, QAction *edit, QAction *remove, QAction *moveUp, QAction *moveDown)
{
    QAction *given[5] = {add, edit, remove, moveUp, moveDown};
    for (int i = 0; i < 5; ++i)
        if (given[i])
            m_editActions[i] = given[i];
}

void GradingTab::connectDocument()
{
    connect(m_schemeModel, &QAbstractItemModel::modelReset, this, &GradingTab::schemeReset);
    connect(m_schemeModel, &SchemeTreeModel::dropRefused, this,
        [](const QString &message) { ShowMessage(message, QStringLiteral("Informacja"), MessageKind::Information); });
    // This needs the selection model that setSchemeModel created in buildLayout, so
    // connectDocument must run after buildLayout.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) { currentNodeChanged(current); });
    connect(&m_document, &GroupDocument::currentElementChanged, this, &GradingTab::currentElementChanged);
    connect(&m_document, &GroupDocument::currentStudentChanged, this, [this] {
        updateExpressionTable();
        updateCommands();
    });
    connect(m_expressionModel, &QAbstractItemModel::modelReset, this, &GradingTab::updateExpressionTable);
    connect(m_expressionModel, &ExpressionListModel::tickableChanged, this, [this](bool tickable) {
        // Not assessed: the list takes no focus and no command reaches its
        // expressions (a list losing the focus to nowhere keeps the commands).
        m_list->setEnabled(tickable);
        if (!tickable && m_dispatch.focusedControl() == EditControl::ExpressionList)
            m_dispatch.setFocusedControl(EditControl::None);
        updateCommands();
    });
    // The recommendations tree disallows expanding by the user, so every rebuild expands it fully.
    connect(m_recommendationsModel, &RecommendationsModel::rebuilt, m_recommendations, &QTreeView::expandAll);
    connect(m_requirements, &QPlainTextEdit::textChanged, this, [this] {
        // m_filling hides programmatic text changes made by fillRequirements. Without an element
        // the memo is read-only, and typing does not mark it dirty.
        if (m_filling || !m_memoElement)
            return;
        m_requirementsDirty = true;
        m_requirementsOk->setEnabled(true);
    });
    connect(&m_document, &GroupDocument::elementChanged, this, [this](TOcenaElementSch *element) {
        // Requirements changed elsewhere (not while being typed here).
        if (element == m_memoElement && !m_requirementsDirty)
            fillRequirements();
    });
}

// --- The scheme tree -------------------------------------------------------------

void GradingTab::schemeReset()
{
    // A new assessment (or none): the memo starts empty, the root is selected.
    m_memoElement = nullptr;
    // Expanding first lets the tree show the whole new scheme before the root is selected.
    m_tree->expandAll();
    const bool withAssessment = m_schemeModel->assessment() != nullptr;
    m_requirements->setEnabled(withAssessment);
    m_recommendations->setEnabled(withAssessment);
    // m_memoElement was cleared above, so selecting the root does not ask about text typed for the
    // previous assessment's element.
    m_syncing = true;
    m_tree->setCurrentIndex(m_schemeModel->rootIndex());
    m_syncing = false;
    // Called by hand because, when the root was already current, setCurrentIndex emits no
    // currentChanged. This call, with m_syncing off, always updates the document and every
    // dependent part.
    currentNodeChanged(m_tree->currentIndex());
    fitPanesToContent();
}

void GradingTab::currentNodeChanged(const QModelIndex &current)
{
    TOcenaElementSch *element = m_schemeModel->elementAt(current);
    // The tree has already moved, so the question offers only Yes or No, and Yes saves to the
    // element being left.
    if (m_memoElement && m_memoElement != element && m_requirementsDirty)
        keepRequirementsOf(m_memoElement, false);
    // While syncing from the document, the element is written back only if it differs from the
    // document's. Otherwise the document receives the tree's element.
    if (!m_syncing || element != m_document.currentElement()) {
        m_syncing = true;
        m_document.setCurrentElement(element);
        m_syncing = false;
    }
    // m_memoElement must change before fillRequirements, which reads it.
    m_memoElement = element;
    fillRequirements();
    updateSchemeTable();
    updateExpressionTable();
    updateCommands();
}

void GradingTab::currentElementChanged(TOcenaElementSch *element)
{
    if (m_syncing)
        return;
    // A null element selects the root node.
    const QModelIndex wanted = element ? m_schemeModel->indexOf(element) : m_schemeModel->rootIndex();
    // The index is set only when it differs, so no needless currentChanged runs the node-change
    // path again.
    if (wanted != m_tree->currentIndex()) {
        m_syncing = true;
        m_tree->setCurrentIndex(wanted);
        m_syncing = false;
    }
}

void GradingTab::updateSchemeTable()
{
    const QModelIndex current = m_tree->currentIndex();
    const bool node = current.isValid() && m_schemeModel->assessment();
    const bool element = m_schemeModel->elementAt(current) != nullptr;
    EditTable table;
    table.add = [this] { addElement(); };
    // Add is offered on any node, the root included, while edit and remove are offered only on a
    // real element. The add-expression button follows the same element test.
    if (element) {
        table.edit = [this] { renameElement(); };
        table.remove = [this] { removeElement(); };
    }
    Q_UNUSED(node);
    m_dispatch.setTable(EditControl::SchemeTree, std::move(table));
    m_addExpression->setEnabled(element);
}

void GradingTab::addElement()
{
    const QModelIndex parent = m_tree->currentIndex();
    if (!parent.isValid() || !m_schemeModel->assessment())
        return;
    const QModelIndex added = m_schemeModel->addElement(parent);
    // An invalid index from addElement is reported as the element depth limit.
    if (!added.isValid()) {
        ShowMessage(ElementDepthLimitText(), QStringLiteral("Informacja"), MessageKind::Information);
        return;
    }
    // Selection comes before renameCurrent, which edits the current node. Expanding keeps the new
    // child visible under its parent.
    m_tree->expand(parent);
    m_tree->setCurrentIndex(added);
    m_tree->setFocus();
    m_tree->renameCurrent();
}

void GradingTab::renameElement()
{
    m_tree->setFocus();
    m_tree->renameCurrent();
}

void GradingTab::removeElement()
{
    const QModelIndex current = m_tree->currentIndex();
    TOcenaElementSch *element = m_schemeModel->elementAt(current);
    if (!element)
        return;
    const QString question = QStringLiteral("Czy na pewno usunąć element schematu \"") + FromWin1250(element->name)
        + QStringLiteral("\" wraz ze wszystkimi elementami podrzędnymi?");
    if (ShowMessage(question, QStringLiteral("Ostrzeżenie"), MessageKind::Warning, MessageButtons::YesNo,
            MessageResult::No)
        != MessageResult::Yes)
        return;
    // Whatever was typed for the element goes with it.
    m_requirementsDirty = false;
    m_schemeModel->removeElement(current);
}

void GradingTab::moveElement(int delta)
{
    const QModelIndex current = m_tree->currentIndex();
    if (!m_schemeModel->elementAt(current))
        return;
    // moveElementBy returns the node's index after the move, and making it current keeps the
    // selection on the moved element.
    m_tree->setCurrentIndex(m_schemeModel->moveElementBy(current, delta));
}

void GradingTab::setAssessed(bool assessed, bool everyStudent)
{
    TOcenaElementSch *element = m_schemeModel->elementAt(m_tree->currentIndex());
    if (!element)
        return;
    // Every student changes at once. Otherwise a current student is needed, and without one
    // nothing changes.
    if (everyStudent)
        m_document.setStateForAll(element, assessed);
    else if (TUczen *student = m_document.currentStudent())
        m_document.setState(element, student, assessed);
}

// --- Requirements ------------------------------------------------------------------

void GradingTab::fillRequirements()
{
    // Each requirement becomes one memo line; for example, requirements "a" and "b" give the text
    // "a\nb". m_filling keeps the textChanged handler from marking this as typing.
    m_filling = true;
    QStringList lines;
    if (m_memoElement)
        for (const auto &requirement : m_memoElement->requirements)
            lines.append(FromWin1250(requirement->text));
    m_requirements->setPlainText(lines.join(QLatin1Char('\n')));
    m_requirements->setReadOnly(!m_memoElement);
    m_requirementsDirty = false;
    m_requirementsOk->setEnabled(false);
    m_filling = false;
}

void GradingTab::confirmRequirements()
{
    if (!m_memoElement || !m_schemeModel->assessment())
        return;
    std::vector<std::string> lines;
    // Each memo line becomes one requirement in Windows-1250. An empty memo splits into one empty
    // string and so stores one empty requirement, and a trailing newline adds an empty last one.
    const QStringList typed = m_requirements->toPlainText().split(QLatin1Char('\n'));
    lines.reserve(std::size_t(typed.size()));
    for (const QString &line : typed)
        lines.push_back(ToWin1250(line));
    m_document.setRequirements(m_schemeModel->assessment(), m_memoElement, lines);
    m_requirementsDirty = false;
    m_requirementsOk->setEnabled(false);
}

bool GradingTab::keepRequirementsOf(TOcenaElementSch *element, bool withCancel)
{
    // Yes is the default. Cancel is offered only when withCancel is true, and it returns false
    // with nothing changed.
    const MessageResult answer = ShowMessage(KeepRequirementsQuestion, Pytanie, MessageKind::Question,
        withCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo, MessageResult::Yes);
    if (answer == MessageResult::Cancel)
        return false;
    if (answer == MessageResult::No) {
        // No only drops the dirty flag. The caller's next fillRequirements replaces the typed
        // text.
        m_requirementsDirty = false;
        return true;
    }
    // confirmRequirements writes to m_memoElement. The target is therefore swapped in for the call
    // and the shown element restored afterwards.
    TOcenaElementSch *shown = m_memoElement;
    m_memoElement = element;
    confirmRequirements();
    m_memoElement = shown;
    return true;
}

bool GradingTab::confirmPendingRequirements()
{
    if (!m_memoElement || !m_requirementsDirty)
        return true;
    // Returns false only on Cancel. After Yes or No, the memo is refilled from the element,
    // showing the stored text.
    if (!keepRequirementsOf(m_memoElement, true))
        return false;
    fillRequirements();
    return true;
}

void GradingTab::commitOpenEditor()
{
    m_tree->commitOpenEditor();
}

// --- Expressions ------------------------------------------------------------------------

void GradingTab::updateExpressionTable()
{
    EditTable table;
    table.add = [this] { m_expressionCommands->add(); };
    const int row = m_list->selectedRow();
    // Edit and remove need a student, an element and a selected row. Their lambdas read the
    // selected row again when they run.
    if (m_document.currentStudent() && m_document.currentElement() && row >= 0) {
        table.edit = [this] { m_expressionCommands->edit(m_list->selectedRow()); };
        table.remove = [this] { m_expressionCommands->remove(m_list->selectedRow()); };
    }
    m_dispatch.setTable(EditControl::ExpressionList, std::move(table));

    QString hint;
    // The first matching case sets the hint. With an element and a student, for example, but a
    // list that cannot be ticked, the third text is shown. When no case matches, the hint is
    // hidden.
    if (!m_document.currentElement())
        hint = QStringLiteral("Zaznacz element schematu, aby zobaczyć jego wyrażenia oceniające.");
    else if (!m_document.currentStudent())
        hint = QStringLiteral("Wybierz ucznia, aby zaznaczać opisujące go wyrażenia.");
    else if (!m_expressionModel->isTickable())
        hint = QStringLiteral("Uczeń nie podlega ocenianiu w tym elemencie schematu.");
    else if (m_expressionModel->rowCount() == 0)
        hint = QStringLiteral("Ten element nie ma wyrażeń oceniających.");
    m_listHint->setText(hint);
    m_listHint->setVisible(!hint.isEmpty());
    updateLevelLegend();
    updateCommands();
}

void GradingTab::updateLevelLegend()
{
    const TOcena *assessment = m_schemeModel->assessment();
    const TOcenaElementSch *element = m_document.currentElement();
    const TSkalaOcen *scale = assessment && element ? ElementScale(*assessment, *element) : nullptr;
    // Without a scale or with no expressions, the legend is cleared and hidden.
    if (!scale || m_expressionModel->rowCount() == 0) {
        m_levelLegend->clear();
        m_levelLegend->hide();
        return;
    }
    const QColor window = m_list->palette().color(QPalette::Base);
    const QColor frame = m_list->palette().color(QPalette::Mid);
    QString html;
    // Grade i (counted from 0) is shown with level i + 1, so the first grade uses
    // ExpressionLevelBackground(1, window). The same colour serves as both background and text
    // colour, so the non-breaking spaces appear as a solid swatch. Grade names are HTML-escaped.
    for (std::size_t i = 0; i < scale->grades.size(); ++i) {
        const QColor colour = ExpressionLevelBackground(int(i) + 1, window);
        html += QStringLiteral("<span style=\"background-color:%1; color:%1; border:1px solid %2\">"
                               "&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%3&nbsp;&nbsp; ")
                    .arg(colour.name(), frame.name(), FromWin1250(scale->grades[i]->Tekst).toHtmlEscaped());
    }
    m_levelLegend->setText(html);
    m_levelLegend->setAccessibleName(QStringLiteral("Stopnie skali ") + FromWin1250(scale->name));
    m_levelLegend->show();
}

void GradingTab::toggleSelectedExpression()
{
    const int row = m_list->selectedRow();
    // Ticking is ignored while the student is not assessed in the element.
    if (row >= 0 && m_expressionModel->isTickable())
        m_expressionModel->toggle(row);
}

void GradingTab::refreshExpressions()
{
    // The recommendations are rebuilt with the expressions because they are computed from the
    // ticked sentences.
    m_expressionModel->refresh();
    m_recommendationsModel->rebuild();
}

// --- Commands and menus ---------------------------------------------------------------------

void GradingTab::updateCommands()
{
    const bool treeFocused = m_dispatch.focusedControl() == EditControl::SchemeTree;
    const bool element = m_document.isOpen() && m_schemeModel->elementAt(m_tree->currentIndex()) != nullptr;
    const bool student = m_document.currentStudent() != nullptr;
    // The per-student pair needs the tree focused, a real element in an open group, and a current
    // student. The every-student pair needs no student.
    m_assessed->setEnabled(treeFocused && element && student);
    m_notAssessed->setEnabled(treeFocused && element && student);
    m_allAssessed->setEnabled(treeFocused && element);
    m_allNotAssessed->setEnabled(treeFocused && element);
    m_toggle->setEnabled(m_expressionModel->isTickable() && m_list->selectedRow() >= 0);
}

void GradingTab::showTreeMenu(const QPoint &globalPos)
{
    // Enabled states are refreshed first, since the right press may have just moved focus to the
    // tree.
    updateCommands();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuEdycjiDrzewoSch"));
    menu.addAction(m_editActions[0]);
    menu.addAction(m_editActions[1]);
    menu.addAction(m_editActions[2]);
    menu.addSeparator();
    menu.addAction(m_editActions[3]);
    menu.addAction(m_editActions[4]);
    menu.addSeparator();
    menu.addAction(m_assessed);
    menu.addAction(m_notAssessed);
    menu.addAction(m_allAssessed);
    menu.addAction(m_allNotAssessed);
    menu.exec(globalPos);
}

void GradingTab::showListMenu(const QPoint &globalPos)
{
    // Rebuilds the list's table, hint and command states for the row just selected by the right
    // press.
    updateExpressionTable();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MenuWyrOc"));
    menu.addAction(m_toggle);
    menu.addSeparator();
    menu.addAction(m_editActions[0]);
    menu.addAction(m_editActions[1]);
    menu.addAction(m_editActions[2]);
    menu.exec(globalPos);
}

// --- Splitters ---------------------------------------------------------------------------------

int GradingTab::schemeTreeWidth() const
{
    // 0 means the width follows the content. setSchemeTreeWidth reads any width of 0 or less the
    // same way, so the value round-trips.
    return m_treeFollowsContent ? 0 : m_splitSizes->size(0);
}

void GradingTab::setSchemeTreeWidth(int width)
{
    m_treeFollowsContent = width <= 0;
    if (m_treeFollowsContent)
        fitPanesToContent();
    else
        m_splitSizes->setSize(0, width);
}

int GradingTab::requirementsHeight() const
{
    // Same convention as schemeTreeWidth: 0 stands for a memo height that follows the
    // requirements.
    return m_requirementsFollowContent ? 0 : m_rightSizes->size(0);
}

void GradingTab::setRequirementsHeight(int height)
{
    m_requirementsFollowContent = height <= 0;
    if (m_requirementsFollowContent)
        fitPanesToContent();
    else
        m_rightSizes->setSize(0, height);
}

int GradingTab::recommendationsHeight() const
{
    // The recommendations pane has no follow-content mode, so its stored size is reported as is.
    return m_rightSizes->size(2);
}

void GradingTab::setRecommendationsHeight(int height)
{
    m_rightSizes->setSize(2, height);
}

void GradingTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Following panes depend on the splitters' sizes, so they are refitted after every resize.
    fitPanesToContent();
}

void GradingTab::fitPanesToContent()
{
    // The tree width comes from the name delegate, which is given the whole splitter width.
    if (m_treeFollowsContent)
        m_splitSizes->setSize(0, m_tree->nameDelegate()->fittingWidth(m_split->width()));
    if (m_requirementsFollowContent) {
        QWidget *pane = m_rightSplit->widget(0);
        // The caption row above the memo, the memo's frame and margins, and
        // the pixel under the last line without which the memo scrolls.
        const int chrome = pane->height() - m_requirements->viewport()->height()
            + 2 * int(m_requirements->document()->documentMargin()) + 1;
        // Never lower than the panel always was.
        const int least = 65;
        // PaneSizing::MemoHeight gets the widest element's line count, the memo font, the chrome,
        // the 65 px minimum and the splitter's current height.
        m_rightSizes->setSize(0,
            PaneSizing::MemoHeight(requirementsLines(), m_requirements->fontMetrics(), chrome, least,
                m_rightSplit->height()));
    }
}

int GradingTab::requirementsLines() const
{
    // The most lines any element's requirements take at the memo's width.
    const QFontMetrics metrics = m_requirements->fontMetrics();
    // Wrapping uses the viewport width less the document margins on both sides, floored to 1 px
    // before the call.
    const int width = m_requirements->viewport()->width() - 2 * int(m_requirements->document()->documentMargin());
    int most = 0;
    // std::function lets the lambda call itself to walk the children depth first. Each element's
    // lines are summed over its requirements; for example, requirements wrapping to 2 and 3 lines
    // count as 5. The maximum is taken over all elements.
    const std::function<void(const TList<TOcenaElementSch> &)> walk = [&](const TList<TOcenaElementSch> &elements) {
        for (const auto &element : elements) {
            int lines = 0;
            for (const auto &requirement : element->requirements)
                lines += int(WrapAtWords(FromWin1250(requirement->text), metrics, std::max(1, width)).lines.size());
            most = std::max(most, lines);
            walk(element->children);
        }
    };
    // With no assessment the count stays 0.
    if (const TOcena *assessment = m_schemeModel->assessment())
        walk(assessment->elements);
    return most;
}

} // namespace werdana

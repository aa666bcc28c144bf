/*
 * Builds and runs the main window: a horizontal splitter holding the left panel and five tabs, a
 * menu bar and tool bar made from MainActions, and recent-file slots. The grading tab is made at
 * once. The certificate, grade-sheet, summary and statistics tabs start as blank pages, and
 * setTabPage swaps each one in on first use. finishStart runs the slower loading once, after the
 * first paint or when a view needs the certificate template. The document's groupReset and
 * pathChanged signals drive the enabling, the title and the focus. Closing saves the layout and
 * recent files and can be refused by the file commands.
 */
#include "mainwindow/MainWindow.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/TConfig.h"
#include "group/GroupDocument.h"
#include "auxiliary/ConfigChanges.h"
#include "auxiliary/KonfiguracjaForm.h"
#include "auxiliary/TipOfTheDay.h"
#include "auxiliary/UpdateModule.h"
#include "certificate/ui/CertificateView.h"
#include "interchange/ui/InterchangeCommands.h"
#include "mainwindow/grading/AssessmentPanel.h"
#include "mainwindow/certificate/CertificateFillCommands.h"
#include "mainwindow/certificate/CertificateTab.h"
#include "mainwindow/certificate/DescriptiveTextCommands.h"
#include "mainwindow/SpellingDocumentWords.h"
#include "widgets/NonBlockingWarning.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"
#include "mainwindow/DispatchFocusTracker.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/gradesheet/GradeSheetTab.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/GroupPrintCommands.h"
#include "mainwindow/statistics/StatisticsTab.h"
#include "mainwindow/LeftPanel.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/students/PersonalDataReport.h"
#include "mainwindow/SplitterSizes.h"
#include "mainwindow/students/StudentCommands.h"
#include "mainwindow/students/StudentTree.h"
#include "mainwindow/summary/SummaryTab.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/models/EditDispatch.h"
#include "mainwindow/models/GroupFileRules.h"
#include "mainwindow/models/PaneSizing.h"
#include "printing/ui/ReportSystem.h"
#include "widgets/AboutForm.h"
#include "widgets/StudentChooserDialog.h"
#include "widgets/ToolIcons.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace werdana {

namespace {

// Indexed by the Tab values both in the constructor's loop and in setTabPage, so each caption must
// sit at its tab's index. The strings are UTF-8 and are read with fromUtf8.
const char *const TabCaptions[MainWindow::TabCount] = {"&Oceny", "&Świadectwo", "&Arkusz ocen", "&Zestawienie",
    "&Statystyka"};

// A blank page that paints its background. It holds a tab's index until setTabPage puts the real
// view in its place.
QWidget *emptyPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setAutoFillBackground(true);
    return page;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), m_document(new GroupDocument(this)), m_actions(new MainActions(this))
{
    setObjectName(QStringLiteral("TMainForm"));
    setMinimumSize(600, 444);
    // Made early because buildViews, connectViews and buildRecentFiles all hand these file
    // commands callbacks.
    m_fileCommands = new FileCommands(*m_document, this);
    m_toolCommands = new ToolCommands(this);
    // Before the editors, which find the checker when they are made. The
    // dictionary is read once the window has painted; the editors mark their
    // words when it arrives.
    m_spelling = StartSpellCheckingInBackground(this, [this](const QString &problem) {
        // Problems with the dictionary are reported in the status bar rather than in a dialog.
        statusBar()->showMessage(problem);
    });

    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("Podzial"));
    // With collapsing off, dragging the handle cannot shrink the left panel or the tabs to
    // nothing.
    m_split->setChildrenCollapsible(false);
    m_leftPanel = new LeftPanel(*m_document, m_split);
    m_tabs = new QTabWidget(m_split);
    m_tabs->setObjectName(QStringLiteral("Zakladki"));
    m_tabs->setAccessibleName(QStringLiteral("Zakładki"));
    // Every tab gets a placeholder first, so each index exists before buildViews swaps in the
    // grading tab.
    for (int i = 0; i < TabCount; ++i) {
        m_tabs->addTab(emptyPage(m_tabs), QString::fromUtf8(TabCaptions[i]));
    }
    buildViews();
    // This is set before connectViews hooks currentChanged, so choosing the grading tab here
    // builds no other tab.
    m_tabs->setCurrentIndex(TabOceny);
    // The order of addWidget fixes the left panel at index 0. That is the pane
    // SplitterSizes::setSize(0, …) and size(0) read and write for the layout's podzial value.
    m_split->addWidget(m_leftPanel);
    m_split->addWidget(m_tabs);
    // The tabs take what the left panel leaves.
    m_splitSizes = new SplitterSizes(m_split, 1);
    setCentralWidget(m_split);
    statusBar()->setSizeGripEnabled(true);

    // Order matters here. buildMenus uses the interchange, text, print and report commands that
    // buildViews made. buildRecentFiles appends to the file menu after Koniec. connectCommands
    // comes after both, because it hides unwired commands and then the menus left empty.
    buildMenus();
    buildToolBar();
    buildRecentFiles();
    connectCommands();
    connectViews();

    m_reports->warnAboutPaper();
    if (Cfg().instalujDomyslnySchemat)
        InstallDefaultSchemes(ProgramDataFolder(), DocumentsFolder());

    // The layout is applied only now, because applyLayout sizes the left panel and the grading
    // tab, which buildViews made.
    applyLayout(LoadMainWindowLayout(MainConfig(), designedPlacement()));

    // Words that must not end a printed line.
    LoadDefaultWordsWhenEmpty();

    // Sets the enabling and the title once for the starting state. From here on the document's
    // signals keep them current.
    setGroupState();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildViews()
{
    // Made first: the focus tracker, the assessment panel and the grading tab all take the
    // dispatch.
    m_dispatch = new EditDispatch(m_document, this);

    m_studentTree = new StudentTree(*m_document);
    m_leftPanel->setStudentTree(m_studentTree);
    m_studentCommands = new StudentCommands(*m_document, this, this);
    m_studentCommands->attach(m_studentTree);
    // The tracker tells the dispatch when the tree holds focus. The shared Dodaj, Edytuj and Usuń
    // actions then run the student table built in updateStudentTable.
    DispatchFocusTracker::For(*m_dispatch).watch(m_studentTree, EditControl::StudentTree);

    m_assessmentPanel = new AssessmentPanel(*m_document, *m_dispatch);
    m_leftPanel->setAssessmentPanel(m_assessmentPanel);
    m_gradingTab = new GradingTab(*m_document, *m_dispatch, m_tabs);
    setTabPage(TabOceny, m_gradingTab);

    m_fillCommands = new CertificateFillCommands(*m_document, this);
    // Made only for its effect, with the window as its parent, and no pointer is kept.
    new SpellingDocumentWords(*m_document, this);
    m_textCommands = new DescriptiveTextCommands(*m_document, this);
    // The action is added to the window as well as to the tree's context menu. Any shortcut it has
    // then works while the window is active, not only inside that menu.
    addAction(m_textCommands->copyAction());
    m_studentTree->menu()->addSeparator();
    m_studentTree->menu()->addAction(m_textCommands->copyAction());
    connect(m_textCommands, &DescriptiveTextCommands::status, this,
        [this](const QString &text) { statusBar()->showMessage(text, 8000); });
    connect(m_textCommands, &DescriptiveTextCommands::identicalTextsFound, this, [this](const QString &warning) {
        ShowNonBlockingWarning(this, warning);
    });

    m_interchange = new InterchangeCommands(*m_document, this,
        [](QWidget *parent) -> std::unique_ptr<StudentChooser> { return std::make_unique<TWybierzUczniow>(parent); });
    // Asking for the template first runs finishStart, which builds the certificate tab and loads
    // its template. An import made before that tab was ever shown still gets a document.
    m_interchange->setTemplateSource([this] {
        finishStart();
        return certificateTab().view()->Dokument();
    });
    // Viewing a UCZ record also goes through finishStart. The certificate tab is then made current
    // and takes the record by move.
    m_interchange->setUczViewHandler([this](std::unique_ptr<TUczUczen> record) {
        finishStart();
        m_tabs->setCurrentIndex(TabSwiadectwo);
        certificateTab().enterUczView(std::move(record));
    });

    // The group print and personal-data commands take the report system or its engine, so it is
    // made before them.
    m_reports = new ReportSystem(this);
    m_groupPrint = new GroupPrintCommands(*m_document, m_reports->engine(), this);

    m_personalData = new PersonalDataReport(*m_document, *m_reports, this);
}

// Made on first use, from a tab change, from finishStart, or from the file commands' commit step
// once it exists. Its serial print entry goes just before m_serialPrintPlace. Any certificate
// entries inserted earlier therefore stay above it. With no file menu yet, the entry is not
// placed. The chooser is kept in m_sheetChooser and the tab gets a plain pointer to it.
GradeSheetTab &MainWindow::gradeSheetTab()
{
    if (!m_gradeSheetTab) {
        m_gradeSheetTab = new GradeSheetTab(*m_document, *m_reports, m_tabs);
        m_sheetChooser = std::make_unique<TWybierzUczniow>(this);
        m_gradeSheetTab->setStudentChooser(m_sheetChooser.get());
        if (m_fileMenu)
            m_fileMenu->insertAction(m_serialPrintPlace, m_gradeSheetTab->serialPrintAction());
        setTabPage(TabArkusz, m_gradeSheetTab);
    }
    return *m_gradeSheetTab;
}

StatisticsTab &MainWindow::statisticsTab()
{
    if (!m_statisticsTab) {
        m_statisticsTab = new StatisticsTab(*m_document, m_tabs);
        placeStatisticsTab();
        setTabPage(TabStatystyka, m_statisticsTab);
    }
    return *m_statisticsTab;
}

// Copies the three statistics sizes from m_layout. It runs when the tab is made and again from
// applyLayout once the tab exists, so sizes loaded before the tab was opened still reach it.
void MainWindow::placeStatisticsTab()
{
    m_statisticsTab->setTreeWidth(m_layout.podzialStat);
    m_statisticsTab->setInfoHeight(m_layout.podzialStatInfo);
    m_statisticsTab->setStudentColumnWidth(m_layout.kolumnaUczniow);
}

SummaryTab &MainWindow::summaryTab()
{
    if (!m_summaryTab) {
        m_summaryTab = new SummaryTab(*m_document, m_reports->summaryProject(), m_tabs);
        // The frame setting comes from the configuration here, and closeEvent writes the tab's
        // value back.
        m_summaryTab->setFrame(Cfg().drukujRaportZRamka);
        m_summaryTab->setReportArea(m_layout.raport);
        setTabPage(TabZestawienie, m_summaryTab);
    }
    return *m_summaryTab;
}

void MainWindow::connectViews()
{
    MainActions &a = *m_actions;
    // The dispatch enables and runs the shared edit and history actions for whichever control has
    // focus. The assessment panel and grading tab are given the same actions as well.
    m_dispatch->bindActions(a.Dodaj, a.Edytuj, a.Usun, a.PrzesunWGore, a.PrzesunWDol);
    m_dispatch->bindHistoryActions(a.Cofnij, a.Ponow);
    m_assessmentPanel->setEditActions(a.Dodaj, a.Edytuj, a.Usun);
    m_gradingTab->setEditActions(a.Dodaj, a.Edytuj, a.Usun, a.PrzesunWGore, a.PrzesunWDol);
    connect(m_studentTree, &StudentTree::tableChanged, this, &MainWindow::updateStudentTable);
    // Called once now, so the student tree's table is in the dispatch before the first
    // tableChanged arrives.
    updateStudentTable();
    // Tabs the teacher has not opened yet are made when she does.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The certificate tab is reached through finishStart, so its template and the report
        // projects load with it. The other tabs only need their getter.
        if (index == TabSwiadectwo)
            finishStart();
        else if (index == TabArkusz)
            gradeSheetTab();
        else if (index == TabZestawienie)
            summaryTab();
        else if (index == TabStatystyka)
            statisticsTab();
    });

    // The file commands call this to push unfinished edits into the document. Only tabs already
    // made are asked. The value returned is the grading tab's confirmation of pending
    // requirements, after all editors were committed.
    m_fileCommands->commitPendingEdits = [this] {
        if (m_gradeSheetTab)
            m_gradeSheetTab->commitEdits();
        if (m_summaryTab)
            m_summaryTab->commitReportText();
        if (m_certificateTab)
            m_certificateTab->view()->ZakonczEdycje();
        m_gradingTab->commitOpenEditor();
        return m_gradingTab->confirmPendingRequirements();
    };
    m_fileCommands->editGroupData = [this] { return m_studentCommands->editGroupData(); };
    m_fileCommands->openUczFile = [this](const QString &path) { m_interchange->openUczForView(path); };
    m_fileCommands->openSouFile = [this](const QString &path) {
        m_interchange->openSouAsNewGroup(path);
        // The new group's certificates, unless the teacher works on grade
        // sheets; then the group's name and assessor.
        if (m_tabs->currentIndex() != TabArkusz)
            m_tabs->setCurrentIndex(TabSwiadectwo);
        m_studentCommands->editGroupData();
    };
    m_fileCommands->importUczOfOldGroup = [this](const QString &) { m_interchange->importUczAfterOpen(); };
}

// Rebuilt on every tableChanged. Add, edit and remove are each filled only while the tree allows
// them, so an operation it does not allow has no handler in the table.
void MainWindow::updateStudentTable()
{
    EditTable table;
    if (m_studentTree->canAdd())
        table.add = [this] { m_studentCommands->addStudent(); };
    if (m_studentTree->canEdit())
        table.edit = [this] { m_studentCommands->editCurrent(); };
    if (m_studentTree->canDelete())
        table.remove = [this] { m_studentCommands->deleteStudent(); };
    m_dispatch->setTable(EditControl::StudentTree, std::move(table));
}

// m_started is set before any work, so a call that reaches here again while loading, or later,
// returns at once.
void MainWindow::finishStart()
{
    if (m_started)
        return;
    m_started = true;
    // On the second core while the rest is made here.
    m_spelling->startLoading();
    // certificateTab and gradeSheetTab build their tabs when needed. After finishStart both tabs
    // therefore exist, while the summary tab is updated only if it was already made.
    certificateTab().loadTemplate();
    m_reports->openStartupProjects();
    gradeSheetTab().projectsOpened();
    if (m_summaryTab)
        m_summaryTab->updateEnabling();
}

CertificateTab &MainWindow::certificateTab()
{
    if (!m_certificateTab)
        buildCertificateTab();
    return *m_certificateTab;
}

void MainWindow::buildCertificateTab()
{
    m_certificateTab = new CertificateTab(*m_document, m_tabs);
    m_certificateTab->setFillActions(m_fillCommands->wypelnijPola(), m_fillCommands->powiazPolaZEle());
    // Student-data fields of the certificate open the student's dialog.
    m_certificateTab->setStudentDialogOpener([this](TUczen *student) {
        // A null student keeps the current one and still opens the dialog for it.
        if (student)
            m_document->setCurrentStudent(student);
        m_studentCommands->editCurrent();
    });
    // The chooser is held in m_printChooser, and the tab gets a plain pointer to it.
    m_printChooser = std::make_unique<TWybierzUczniow>(this);
    m_certificateTab->setStudentChooser(m_printChooser.get());
    // Serial printing of certificates belongs to the certificate tab; "&Plik"
    // shows the duplex command as it is, and the first-pages command under a
    // caption of its own (its letter R is free there).
    QAction *serialPlace = m_gradeSheetTab ? m_gradeSheetTab->serialPrintAction() : m_serialPrintPlace;
    if (QAction *duplex = m_certificateTab->action(QStringLiteral("DrukujSeryjnieDuplex")))
        m_fileMenu->insertAction(serialPlace, duplex);
    if (QAction *firstPages = m_certificateTab->action(QStringLiteral("DrukujSeryjniePierwszeStrony"))) {
        // A separate menu entry with its own caption. It copies the tab action's name, tips and
        // enabling, follows its enabledChanged and triggers it. The tab's own action keeps its
        // caption inside the tab.
        auto *entry = new QAction(QStringLiteral("D&rukuj seryjnie pierwsze strony świadectw..."), this);
        entry->setObjectName(firstPages->objectName());
        entry->setStatusTip(firstPages->statusTip());
        entry->setToolTip(firstPages->toolTip());
        entry->setEnabled(firstPages->isEnabled());
        connect(firstPages, &QAction::enabledChanged, entry, &QAction::setEnabled);
        connect(entry, &QAction::triggered, firstPages, &QAction::trigger);
        m_fileMenu->insertAction(serialPlace, entry);
    }
    // Copying the texts for the e-register sits with the filling commands.
    for (QMenu *menu : m_certificateTab->menuBar()->findChildren<QMenu *>())
        if (menu->title() == QStringLiteral("W&ypełnianie")) {
            menu->addSeparator();
            menu->addAction(m_textCommands->copyAction());
        }
    m_certificateTab->toolBar()->addAction(m_textCommands->copyAction());
    setTabPage(TabSwiadectwo, m_certificateTab);
}

bool MainWindow::event(QEvent *event)
{
    // What the first paint does not need comes after it, so that the teacher
    // sees the window sooner: the certificate tab with its template, the
    // report projects, the grade-sheet tab and the dictionary, then the
    // first-start questions and the update check.
    if (event->type() == QEvent::Paint && !m_firstPainted) {
        // The flag limits this to the first paint event.
        m_firstPainted = true;
        // A zero-delay timer runs once control returns to the event loop, after this paint has
        // been handled. onFirstShown runs, if it is set, after finishStart.
        QTimer::singleShot(0, this, [this] {
            finishStart();
            if (onFirstShown)
                onFirstShown();
        });
    }
    return QMainWindow::event(event);
}

void MainWindow::showConfiguration()
{
    ConfigChanges changes;
    // ConfigChanges collects what the dialog changed, so only the affected views are updated
    // afterwards.
    TKonfiguracjaForm::Run(this, m_document, &changes);
    applyConfigChanges(changes);
}

void MainWindow::applyConfigChanges(const ConfigChanges &changes)
{
    // Applied before the early return, so the spell checker follows the setting even when no
    // change is flagged.
    if (SpellChecker *checker = SpellChecker::instance())
        checker->setEnabled(Cfg().sprawdzajPisownie);
    if (!changes.any())
        return;
    if (changes.odmieniajImie)
        m_gradingTab->refreshExpressions();
    if (changes.wordList)
        LoadDefaultWordsWhenEmpty();
    if (changes.statisticsColours && m_statisticsTab)
        m_statisticsTab->applySettings();
    // A certificate tab not made yet reads the settings when it is.
    if (!m_certificateTab)
        return;
    // A changed template is reloaded first. applySettings runs whenever the tab exists.
    if (changes.certificateTemplate)
        m_certificateTab->reloadTemplate();
    m_certificateTab->applySettings();
}

void MainWindow::showTipOfTheDay()
{
    TPoradaDnia::showFor(this);
}

QRect MainWindow::designedPlacement()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen can return null when no screen is present, and then a 1024×768 area at the
    // origin is used.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return PaneSizing::FirstPlacement(available);
}

void MainWindow::buildMenus()
{
    MainActions &a = *m_actions;
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&Plik"));
    m_fileMenu->setObjectName(QStringLiteral("MenuPlik"));
    m_fileMenu->addActions({a.PlikNowy, a.PlikOtworz, a.OtworzZDyskietki, a.PlikZapisz, a.PlikZapiszJako,
        a.ZapiszNaDyskietke, a.WyslijMailem, a.PlikZamknij});
    m_fileMenu->addSeparator();
    // The serial printing of the certificate tab and then of the grade-sheet
    // tab goes here, when each tab is made.
    m_serialPrintPlace = m_fileMenu->addSeparator();
    // The import and export entries belong to the interchange and text commands, which buildViews
    // must already have made.
    QMenu *import = m_fileMenu->addMenu(QStringLiteral("&Import"));
    import->setObjectName(QStringLiteral("MenuImport"));
    import->addActions({m_interchange->importSouAction(), m_interchange->takeStudentsAction(),
        m_interchange->importUczAction()});
    QMenu *eksport = m_fileMenu->addMenu(QStringLiteral("&Eksport"));
    eksport->setObjectName(QStringLiteral("MenuEksport"));
    eksport->addActions({m_interchange->exportSouAction(), m_interchange->exportSchemeAction()});
    eksport->addAction(m_textCommands->exportAction());
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(a.Koniec);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edycja"));
    edit->setObjectName(QStringLiteral("MenuEdycja"));
    edit->addActions({a.Cofnij, a.Ponow});
    edit->addSeparator();
    edit->addActions({a.Dodaj, a.Edytuj, a.Usun});
    edit->addSeparator();
    edit->addActions({a.PrzesunWGore, a.PrzesunWDol});

    QMenu *group = menuBar()->addMenu(QStringLiteral("&Grupa"));
    group->setObjectName(QStringLiteral("MenuGrupa"));
    group->addAction(a.actEdytujDaneGrupy);
    group->addActions({m_groupPrint->drukujStatystyki(), m_groupPrint->drukujDaneUczniow()});
    group->addAction(m_personalData->action());

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Narzędzia"));
    tools->setObjectName(QStringLiteral("MenuNarzedzia"));
    tools->addActions({a.OknoKonfiguracji, m_reports->previewWindowAction(), a.EdytorSchematow});

    QMenu *help = menuBar()->addMenu(QStringLiteral("Po&moc"));
    help->setObjectName(QStringLiteral("MenuPomoc"));
    help->addActions({a.Pomoc, a.actPoradaDnia, a.PobierzAktualizacje});
    help->addSeparator();
    help->addActions({a.StronaWWW, a.NapiszDoNas, a.ShowLog});
    help->addSeparator();
    help->addAction(a.O_Programie);
}

void MainWindow::buildToolBar()
{
    MainActions &a = *m_actions;
    // Icons are set on the shared actions, so the menus show them beside the captions as well as
    // on the tool bar.
    a.PlikNowy->setIcon(ToolIcon(IconKind::New));
    a.PlikOtworz->setIcon(ToolIcon(IconKind::Open));
    a.PlikZapisz->setIcon(ToolIcon(IconKind::Save));
    a.actEdytujDaneGrupy->setIcon(ToolIcon(IconKind::Group));
    a.Dodaj->setIcon(ToolIcon(IconKind::Add));
    a.Edytuj->setIcon(ToolIcon(IconKind::Edit));
    a.Usun->setIcon(ToolIcon(IconKind::Delete));
    a.OknoKonfiguracji->setIcon(ToolIcon(IconKind::Settings));
    a.PrzesunWGore->setIcon(ToolIcon(IconKind::Up));
    a.PrzesunWDol->setIcon(ToolIcon(IconKind::Down));
    a.Pomoc->setIcon(ToolIcon(IconKind::Help));
    a.Cofnij->setIcon(ToolIcon(IconKind::Undo));
    a.Ponow->setIcon(ToolIcon(IconKind::Redo));

    m_toolBar = addToolBar(QStringLiteral("Pasek narzędzi"));
    m_toolBar->setObjectName(QStringLiteral("PasekNarzedzi"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(32, 32));
    // Under text-under-icon, each button shows the action's iconText. This is why MainActions
    // gives Cofnij and Ponów short icon texts.
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolBar->addActions({a.PlikNowy, a.PlikOtworz, a.PlikZapisz});
    m_toolBar->addSeparator();
    m_toolBar->addAction(a.actEdytujDaneGrupy);
    m_toolBar->addSeparator();
    m_toolBar->addActions({a.Cofnij, a.Ponow});
    m_toolBar->addSeparator();
    m_toolBar->addActions({a.Dodaj, a.Edytuj, a.Usun});
    m_toolBar->addSeparator();
    m_toolBar->addAction(a.OknoKonfiguracji);
}

void MainWindow::connectCommands()
{
    MainActions &a = *m_actions;
    FileCommands *files = m_fileCommands;
    wire(a.PlikNowy, &QAction::triggered, files, &FileCommands::newGroup);
    wire(a.PlikOtworz, &QAction::triggered, files, &FileCommands::open);
    wire(a.OtworzZDyskietki, &QAction::triggered, files, &FileCommands::copyFromFloppy);
    wire(a.PlikZapisz, &QAction::triggered, files, &FileCommands::save);
    wire(a.PlikZapiszJako, &QAction::triggered, files, &FileCommands::saveAsCommand);
    wire(a.ZapiszNaDyskietke, &QAction::triggered, files, &FileCommands::saveToFloppy);
    wire(a.WyslijMailem, &QAction::triggered, files, &FileCommands::sendByMail);
    wire(a.PlikZamknij, &QAction::triggered, files, &FileCommands::closeGroup);
    // Koniec closes the window, so it goes through closeEvent and can be refused there like any
    // other close.
    wire(a.Koniec, &QAction::triggered, this, &QWidget::close);

    wire(a.Pomoc, &QAction::triggered, m_toolCommands, &ToolCommands::showHelp);
    wire(a.ShowLog, &QAction::triggered, m_toolCommands, &ToolCommands::showLog);
    wire(a.StronaWWW, &QAction::triggered, m_toolCommands, &ToolCommands::openWebPage);
    wire(a.NapiszDoNas, &QAction::triggered, m_toolCommands, &ToolCommands::writeToUs);
    wire(a.EdytorSchematow, &QAction::triggered, m_toolCommands, &ToolCommands::startSchemeEditor);
    wire(a.actEdytujDaneGrupy, &QAction::triggered, m_studentCommands, &StudentCommands::editGroupData);
    wire(a.OknoKonfiguracji, &QAction::triggered, this, &MainWindow::showConfiguration);
    wire(a.actPoradaDnia, &QAction::triggered, this, &MainWindow::showTipOfTheDay);
    wire(a.PobierzAktualizacje, &QAction::triggered, this, &MainWindow::downloadUpdate);
    // The edit actions are driven by the dispatch rather than by a connection here. They are put
    // into m_wired by hand only so the hiding loop below keeps them visible.
    for (QAction *edit : {a.Cofnij, a.Ponow, a.Dodaj, a.Edytuj, a.Usun, a.PrzesunWGore, a.PrzesunWDol})
        m_wired.insert(edit);
    wire(a.O_Programie, &QAction::triggered, this, [this] {
        TAboutForm about(AboutTexts::mainProgram(), this);
        about.exec();
    });

    // Commands whose windows are not part of the program yet are not shown.
    for (QAction *action : m_actions->findChildren<QAction *>())
        if (!m_wired.contains(action))
            action->setVisible(false);
    // Runs after the hiding, so a submenu left with only hidden items or separators disappears,
    // and so may the menu above it.
    hideEmptyMenus(menuBar()->actions());

    // Slots run in connection order, so on a reset the left panel is enabled before
    // focusOpenedGroup gives the tree focus. A disabled widget cannot take focus.
    connect(m_document, &GroupDocument::groupReset, this, &MainWindow::setGroupState);
    connect(m_document, &GroupDocument::groupReset, this, &MainWindow::focusOpenedGroup);
    connect(m_document, &GroupDocument::pathChanged, this, &MainWindow::setGroupState);
}

// Depth first: each submenu is settled before its parent's check, so a menu holding only hidden
// submenus is hidden too. Separators never count as content.
void MainWindow::hideEmptyMenus(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        QMenu *menu = action->menu();
        if (!menu)
            continue;
        hideEmptyMenus(menu->actions());
        const QList<QAction *> items = menu->actions();
        const bool empty = std::none_of(items.begin(), items.end(),
            [](const QAction *item) { return item->isVisible() && !item->isSeparator(); });
        action->setVisible(!empty);
    }
}

void MainWindow::buildRecentFiles()
{
    m_fileMenu->addSeparator();
    // TRecentFiles::Capacity hidden slots are made once, and showRecentFiles fills and shows as
    // many as there are entries. Each slot's path lives in its status tip, which the trigger reads
    // back, so the slot needs no index of its own.
    for (int slot = 0; slot < TRecentFiles::Capacity; ++slot) {
        auto *action = new QAction(this);
        action->setObjectName(QStringLiteral("RecentFile%1").arg(slot + 1));
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, action] { m_fileCommands->openRecent(action->statusTip()); });
        m_fileMenu->addAction(action);
        m_recentActions.append(action);
    }
    LoadRecentFiles(MainConfig(), m_recent, &RecentFileExists);
    showRecentFiles();
    m_fileCommands->rememberRecentFile = [this](const QString &path) { rememberRecentFile(path); };
}

void MainWindow::rememberRecentFile(const QString &path)
{
    // The slots are redrawn only when add reports that the list changed.
    if (m_recent.add(path))
        showRecentFiles();
}

void MainWindow::showRecentFiles()
{
    for (int slot = 0; slot < m_recentActions.size(); ++slot) {
        QAction *action = m_recentActions[slot];
        // With three entries, slots 0 to 2 show their caption and path. Every later slot is
        // hidden, with its text and tip emptied, so a stale path cannot be opened.
        const bool used = slot < m_recent.count();
        action->setVisible(used);
        action->setText(used ? m_recent.caption(slot) : QString());
        action->setStatusTip(used ? m_recent.entries()[slot] : QString());
    }
}

void MainWindow::setGroupState()
{
    const bool open = m_document->isOpen();
    for (QAction *action : m_actions->groupCommands())
        action->setEnabled(open);
    m_leftPanel->setEnabled(open);
    m_dispatch->setGroupOpen(open);
    // The caption is recomputed from the document, which is why pathChanged is connected here too.
    setWindowTitle(MainWindowCaption(*m_document));
}

void MainWindow::focusOpenedGroup()
{
    // A group just opened starts in the student tree, so that "Dodaj" and
    // "Edytuj" work on its highlighted group node at once; a focus already
    // inside the left panel or the grading tab stays there.
    if (!m_document->isOpen())
        return;
    QWidget *focused = focusWidget();
    if (focused && (m_leftPanel->isAncestorOf(focused) || m_gradingTab->isAncestorOf(focused)))
        return;
    m_studentTree->setFocus(Qt::OtherFocusReason);
    // Until the window is active no focus change is announced.
    if (m_studentTree->hasFocus() || !isActiveWindow())
        m_dispatch->setFocusedControl(EditControl::StudentTree);
}

void MainWindow::setTabPage(Tab tab, QWidget *page)
{
    const int current = m_tabs->currentIndex();
    // The old page is deleted only after the new one is in place. QTabWidget::removeTab does not
    // delete the page itself.
    QWidget *old = m_tabs->widget(tab);
    {
        // While the page is out, the tabs after it sit one place lower and
        // the current index moves with them; reacting to that would make the
        // page of the index it passes through and swap it into the place of
        // the page now there.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->removeTab(tab);
        m_tabs->insertTab(tab, page, QString::fromUtf8(TabCaptions[tab]));
    }
    delete old;
    // This restores the index taken before the swap. It runs outside the blocker, so if the swap
    // left a different index, currentChanged fires for the tab that was showing.
    m_tabs->setCurrentIndex(current);
}

bool MainWindow::openFile(const QString &path)
{
    return m_fileCommands->openFile(path);
}

void MainWindow::applyLayout(const MainWindowLayout &layout)
{
    m_layout = layout;
    // An invalid placement leaves the window's geometry as it is.
    if (layout.placement.isValid())
        setGeometry(layout.placement);
    m_splitSizes->setSize(0, layout.podzial);
    // The grading tab is always set from the layout. The statistics and summary tabs are set only
    // if made, and otherwise read m_layout when built.
    m_leftPanel->setAssessmentPanelHeight(layout.podzialPanelu);
    // Tabs not made yet take theirs from m_layout when they are.
    if (m_statisticsTab)
        placeStatisticsTab();
    m_gradingTab->setSchemeTreeWidth(layout.podzialOceny);
    m_gradingTab->setRequirementsHeight(layout.podzialWymagan);
    m_gradingTab->setRecommendationsHeight(layout.podzialZalecen);
    if (m_summaryTab)
        m_summaryTab->setReportArea(layout.raport);
}

MainWindowLayout MainWindow::currentLayout() const
{
    // The copy of m_layout keeps the loaded values for tabs never made, so saving writes them back
    // unchanged.
    MainWindowLayout layout = m_layout;
    // The placement is taken only in the normal state. A minimized or maximized window keeps the
    // normal geometry it had in m_layout.
    if (isMinimized())
        layout.state = MainWindowLayout::WindowState::Minimized;
    else if (isMaximized())
        layout.state = MainWindowLayout::WindowState::Maximized;
    else {
        layout.state = MainWindowLayout::WindowState::Normal;
        layout.placement = geometry();
    }
    layout.podzial = m_splitSizes->size(0);
    layout.podzialPanelu = m_leftPanel->assessmentPanelHeight();
    if (m_statisticsTab) {
        layout.podzialStat = m_statisticsTab->treeWidth();
        layout.podzialStatInfo = m_statisticsTab->infoHeight();
        layout.kolumnaUczniow = m_statisticsTab->studentColumnWidth();
    }
    layout.podzialOceny = m_gradingTab->schemeTreeWidth();
    layout.podzialWymagan = m_gradingTab->requirementsHeight();
    layout.podzialZalecen = m_gradingTab->recommendationsHeight();
    if (m_summaryTab)
        layout.raport = m_summaryTab->reportArea();
    return layout;
}

void MainWindow::downloadUpdate()
{
    const UpdateModuleApi *module = LoadUpdateModule();
    if (!module) {
        ShowMessage(UpdateModuleMissingText(), QStringLiteral("Błąd"), MessageKind::Warning);
        return;
    }
    // When the dialog returns 1 the window is closed through close(). closeEvent still runs, so
    // the group can be saved or the close refused.
    if (module->runDialog(ProgramUpdateSettings(), this) == 1)
        close();
}

void MainWindow::startUpdateCheck()
{
    StartQuietUpdateCheck(*this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The layout, the recent files and the frame setting are stored before the group is closed, so
    // they are kept even when the close is then refused.
    SaveMainWindowLayout(MainConfig(), currentLayout());
    SaveRecentFiles(MainConfig(), m_recent);
    if (m_summaryTab)
        Cfg().drukujRaportZRamka = m_summaryTab->frame();
    // If closeGroup returns false, ignoring the event keeps the window and the group open.
    if (!m_fileCommands->closeGroup()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace werdana

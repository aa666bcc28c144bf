#pragma once

// The main window of werdana: the menu bar, the tool bar, the left panel
// with the students and assessments, the five tabs and the status bar. It
// owns the open group (through the GroupDocument) and hangs the views of
// the other parts of the program onto the document's signals.

#include "core/RecentFiles.h"
#include "mainwindow/models/MainWindowLayout.h"

#include <QAction>
#include <QMainWindow>
#include <QSet>

#include <functional>
#include <memory>

class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;

namespace werdana {

class AssessmentPanel;
class CertificateFillCommands;
class CertificateTab;
class DescriptiveTextCommands;
class EditDispatch;
class FileCommands;
class GradeSheetTab;
class GradingTab;
class GroupDocument;
class InterchangeCommands;
class LeftPanel;
class MainActions;
class PersonalDataReport;
class SplitterSizes;
class ReportSystem;
class StatisticsTab;
class GroupPrintCommands;
class StudentChooser;
class StudentCommands;
class StudentTree;
class SpellChecker;
class SummaryTab;
class ToolCommands;
struct ConfigChanges;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum Tab { TabOceny = 0, TabSwiadectwo, TabArkusz, TabZestawienie, TabStatystyka, TabCount };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    GroupDocument &document() const { return *m_document; }
    MainActions &actions() const { return *m_actions; }
    FileCommands &fileCommands() const { return *m_fileCommands; }
    LeftPanel &leftPanel() const { return *m_leftPanel; }
    QTabWidget *tabs() const { return m_tabs; }
    // Made when first needed: on its tab, for the template, or right after
    // the window's first paint (see finishStart).
    CertificateTab &certificateTab();
    GradingTab &gradingTab() const { return *m_gradingTab; }
    // Made after the first paint, or when first asked for.
    GradeSheetTab &gradeSheetTab();
    PersonalDataReport &personalDataReport() const { return *m_personalData; }
    // Made when first opened (or asked for here).
    StatisticsTab &statisticsTab();
    GroupPrintCommands &groupPrintCommands() const { return *m_groupPrint; }
    SummaryTab &summaryTab();
    StudentTree &studentTree() const { return *m_studentTree; }
    StudentCommands &studentCommands() const { return *m_studentCommands; }
    AssessmentPanel &assessmentPanel() const { return *m_assessmentPanel; }
    EditDispatch &editDispatch() const { return *m_dispatch; }
    InterchangeCommands &interchange() const { return *m_interchange; }
    ReportSystem &reports() const { return *m_reports; }
    QMenu *fileMenu() const { return m_fileMenu; }
    // The four recent-file commands of "&Plik", slot 1 first.
    QList<QAction *> recentFileActions() const { return m_recentActions; }

    // Puts a view into one of the five tabs (replacing the empty page).
    void setTabPage(Tab tab, QWidget *page);

    // Opens a file given on the command line (already a full path).
    bool openFile(const QString &path);

    // The designed placement of a window whose settings hold none.
    static QRect designedPlacement();
    // Applies the stored layout (placement, maximised, splitters).
    void applyLayout(const MainWindowLayout &layout);
    // The layout as it should be stored now.
    MainWindowLayout currentLayout() const;
    // Whether the layout restored asks for a maximised window (the window
    // itself is not maximised before it is shown).
    bool opensMaximized() const { return m_layout.state == MainWindowLayout::WindowState::Maximized; }

    // Called once after the window's first paint (tests call it directly):
    // first-start configuration, splash, tip of the day, update check.
    std::function<void()> onFirstShown;

    // Makes what the window needs only after its first paint: the
    // certificate tab with its template, the report projects, the grade-sheet
    // tab and the dictionary (once; the first paint calls it, so does
    // whatever needs the template before).
    void finishStart();

    // "&Konfiguracja": the dialog, then what its changes need.
    void showConfiguration();
    // Brings the views in line with changed settings.
    void applyConfigChanges(const ConfigChanges &changes);
    // "Porada &dnia".
    void showTipOfTheDay();
    // "Pobierz &aktualizację": the update dialog; the window closes once it
    // has handed a new version to the installer.
    void downloadUpdate();
    // The quiet check for a newer version at start; tells in the status bar
    // and a box when there is one.
    void startUpdateCheck();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildViews();
    void buildCertificateTab();
    // The statistics tab's splitters and column as the layout holds them.
    void placeStatisticsTab();
    void connectViews();
    void updateStudentTable();
    void buildMenus();
    void buildToolBar();
    void connectCommands();
    // Connects a command and marks it as working; commands never wired are
    // hidden.
    template<typename Receiver, typename Slot>
    void wire(QAction *action, void (QAction::*signal)(bool), Receiver *receiver, Slot slot)
    {
        connect(action, signal, receiver, slot);
        m_wired.insert(action);
    }
    void setGroupState();
    void focusOpenedGroup();
    void buildRecentFiles();
    static void hideEmptyMenus(const QList<QAction *> &actions);
    void rememberRecentFile(const QString &path);
    void showRecentFiles();

    GroupDocument *m_document;
    MainActions *m_actions;
    FileCommands *m_fileCommands;
    ToolCommands *m_toolCommands;
    LeftPanel *m_leftPanel;
    QSplitter *m_split;
    SplitterSizes *m_splitSizes = nullptr;
    QTabWidget *m_tabs;
    CertificateTab *m_certificateTab = nullptr;
    EditDispatch *m_dispatch;
    StudentTree *m_studentTree = nullptr;
    StudentCommands *m_studentCommands = nullptr;
    AssessmentPanel *m_assessmentPanel = nullptr;
    GradingTab *m_gradingTab = nullptr;
    StatisticsTab *m_statisticsTab = nullptr;
    GroupPrintCommands *m_groupPrint = nullptr;
    SummaryTab *m_summaryTab = nullptr;
    CertificateFillCommands *m_fillCommands = nullptr;
    DescriptiveTextCommands *m_textCommands = nullptr;
    InterchangeCommands *m_interchange = nullptr;
    ReportSystem *m_reports = nullptr;
    GradeSheetTab *m_gradeSheetTab = nullptr;
    PersonalDataReport *m_personalData = nullptr;
    std::unique_ptr<StudentChooser> m_printChooser;
    std::unique_ptr<StudentChooser> m_sheetChooser;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_serialPrintPlace = nullptr;
    TRecentFiles m_recent{TRecentFiles::CaptionPath::Shortened};
    QList<QAction *> m_recentActions;
    MainWindowLayout m_layout;
    bool m_firstPainted = false;
    bool m_started = false;
    SpellChecker *m_spelling = nullptr;
    QSet<QAction *> m_wired;
};

} // namespace werdana

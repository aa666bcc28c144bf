/*
 * Tests the shown main window: the commands in its menus, which view owns the edit commands,
 * Ctrl+P printing, opening an SOU file, the menu paths and tabs named by tips of the day,
 * accessible names of controls and keeping text still being typed when saving or closing.
 * MainWindowViewsTest shows a 1100 by 760 window before each test, and openExampleClassOnTab
 * copies the example class so a test can save over its copy. The helpers read menus by object
 * name, close the next modal dialog from a zero-time timer and compare captions after Plain has
 * removed mnemonics, trailing dots and case. Several tabs are built only on first request, so
 * tests call their accessors before reading their pages.
 */
#include "MainWindowTestSupport.h"
#include "WidgetTestApp.h"

#include "core/Win1250.h"
#include "auxiliary/KonfiguracjaForm.h"
#include "auxiliary/TipsOfTheDay.h"
#include "group/CertificateValues.h"
#include "certificate/ui/CertificateView.h"
#include "group/GroupDocument.h"
#include "interchange/SouExport.h"
#include "mainwindow/certificate/CertificatePrintCommands.h"
#include "mainwindow/certificate/CertificateTab.h"
#include "mainwindow/grading/AssessmentPanel.h"
#include "mainwindow/grading/GradingTab.h"
#include "mainwindow/LeftPanel.h"
#include "mainwindow/MainActions.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/gradesheet/GradeSheetTab.h"
#include "mainwindow/students/StudentTree.h"
#include "mainwindow/students/models/StudentTreeModel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// The visible commands of a menu of the menu bar, by object name.
QStringList menuCommands(const MainWindow &window, const QString &menuName)
{
    QStringList names;
    // The menu is looked up anywhere under the menu bar; a missing menu gives an empty list. A
    // submenu is listed by its menu's object name, so "MenuImport" shows up among the commands of
    // "MenuPlik".
    if (auto *menu = window.menuBar()->findChild<QMenu *>(menuName))
        for (QAction *action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

// Closes the next modal dialog with Cancel and tells its class.
void CancelNextDialog(QString &shown)
{
    // Queued before the command that opens the dialog, the timer runs inside the dialog's modal
    // loop; if the active modal widget is no QDialog, shown is left as it was.
    QTimer::singleShot(0, [&shown] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
}

// A caption as a tip writes it: no mnemonic, no trailing "...", any case.
QString Plain(QString caption)
{
    // For example "&Otwórz..." loses the ampersand, then the three dots, and is lowered to
    // "otwórz".
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QStringLiteral("...")))
        caption.chop(3);
    return caption.trimmed().toLower();
}

// The visible command or submenu of a menu with that caption, or null.
QAction *VisibleItem(const QList<QAction *> &items, const QString &caption)
{
    // The first visible, non-separator item whose Plain caption matches is returned.
    for (QAction *item : items)
        if (item->isVisible() && !item->isSeparator() && Plain(item->text()) == Plain(caption))
            return item;
    return nullptr;
}

// The tab captions of a tab widget, as a tip writes them; with
// withPageOnly, only tabs whose page holds something.
QStringList TabNames(const QTabWidget &tabs, bool withPageOnly)
{
    QStringList names;
    // With withPageOnly a tab whose page has no child widgets yet is left out, since its page has
    // not been built.
    for (int i = 0; i < tabs.count(); ++i)
        if (!withPageOnly || !tabs.widget(i)->findChildren<QWidget *>().isEmpty())
            names << Plain(tabs.tabText(i));
    return names;
}

class MainWindowViewsTest : public ::testing::Test
{
protected:
    MainWindowViewsTest()
    {
        window.resize(1100, 760);
        ShowActive(window);
    }

    // A copy of the example class open at path, its first student chosen
    // and the tab shown; the current assessment, or null.
    TOcena *openExampleClassOnTab(const QString &path, MainWindow::Tab tab)
    {
        // QFile::copy does not overwrite, so a path that already exists gives null here, as does a
        // failed open.
        if (!QFile::copy(ExampleClassPath(), path) || !window.openFile(path))
            return nullptr;
        // A student is chosen before the tab is switched, so the tab opens on that student's
        // assessment.
        window.document().setCurrentStudent(window.document().group()->students.front().get());
        window.tabs()->setCurrentIndex(tab);
        return window.document().currentAssessment();
    }

    MainWindowEnv e;
    MessageRecorder messages;
    MainWindow window;
};

} // namespace

TEST_F(MainWindowViewsTest, EveryCommandOfTheMenusIsInPlace)
{
    // The grading tab sits at TabOceny, and the student tree and assessment panel live in the left
    // panel.
    EXPECT_EQ(window.tabs()->widget(MainWindow::TabOceny), &window.gradingTab());
    EXPECT_TRUE(window.leftPanel().isAncestorOf(&window.studentTree()));
    EXPECT_TRUE(window.leftPanel().isAncestorOf(&window.assessmentPanel()));

    EXPECT_EQ(menuCommands(window, QStringLiteral("MenuImport")),
        (QStringList{"ImportujSOU", "DolaczZInnejGrupy", "ImportUCZ"}));
    EXPECT_EQ(menuCommands(window, QStringLiteral("MenuEksport")),
        (QStringList{"EksportujSOU", "EksportujSMT", "EksportujOcenyOpisowe"}));
    EXPECT_TRUE(window.studentTree().menu()->actions().contains(
        window.findChild<QAction *>(QStringLiteral("KopiujTekstyUcznia"))));
    EXPECT_EQ(menuCommands(window, QStringLiteral("MenuEdycja")),
        (QStringList{"Cofnij", "Ponow", "Dodaj", "Edytuj", "Usun", "PrzesunWGore", "PrzesunWDol"}));
    EXPECT_EQ(menuCommands(window, QStringLiteral("MenuGrupa")),
        (QStringList{"actEdytujDaneGrupy", "DrukujStatystyki", "DrukujDaneUczniow", "actDrukujRaportDanychOsobowych"}));
    // Made when asked for (before the comparison reads the tab's page).
    GradeSheetTab &sheet = window.gradeSheetTab();
    EXPECT_EQ(window.tabs()->widget(MainWindow::TabArkusz), &sheet);
    EXPECT_EQ(menuCommands(window, QStringLiteral("MenuNarzedzia")),
        (QStringList{"OknoKonfiguracji", "PodgladWydruku", "EdytorSchematow"}));
    const QStringList help = menuCommands(window, QStringLiteral("MenuPomoc"));
    EXPECT_TRUE(help.contains(QStringLiteral("actPoradaDnia")));
    // The update command must come right after the tip-of-the-day command in the help menu.
    EXPECT_EQ(help.indexOf(QStringLiteral("PobierzAktualizacje")), help.indexOf(QStringLiteral("actPoradaDnia")) + 1);

    // The certificate tab is made once the window has painted; its serial
    // printing then stands in "&Plik" before the grade sheets' and the import.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            // Up to 5000 ms are allowed for the tab's page to become the widget named
            // "CertificateTab".
            return window.tabs()->widget(MainWindow::TabSwiadectwo)->objectName() == QLatin1String("CertificateTab");
        },
        5000));
    const QStringList file = menuCommands(window, QStringLiteral("MenuPlik"));
    const qsizetype serial = file.indexOf(QStringLiteral("DrukujSeryjnieDuplex"));
    // On failure the whole file menu is printed, space-separated.
    ASSERT_GE(serial, 0) << file.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(file.value(serial + 1), QStringLiteral("DrukujSeryjniePierwszeStrony"));
    EXPECT_EQ(file.value(serial + 2), QStringLiteral("DrukujArkuszeSeryjnie"));
    EXPECT_EQ(file.value(serial + 3), QStringLiteral("MenuImport"));
    // "&Plik" has its own caption for the first pages, whose letter does not
    // clash with the menu's other commands; it runs the tab's command.
    auto *fileMenu = window.menuBar()->findChild<QMenu *>(QStringLiteral("MenuPlik"));
    // The menu's item for the first pages is the action right after the tab's duplex action in the
    // menu, a separate action from the tab's own command.
    QAction *firstPages = fileMenu->actions().at(fileMenu->actions().indexOf(
        window.certificateTab().action(QStringLiteral("DrukujSeryjnieDuplex"))) + 1);
    EXPECT_EQ(firstPages->text(), QStringLiteral("D&rukuj seryjnie pierwsze strony świadectw..."));
    QAction *tabCommand = window.certificateTab().action(QStringLiteral("DrukujSeryjniePierwszeStrony"));
    // The menu item follows the tab command's enabled state, and triggering it fires the tab
    // command's triggered signal.
    EXPECT_EQ(firstPages->isEnabled(), tabCommand->isEnabled());
    tabCommand->setEnabled(true);
    EXPECT_TRUE(firstPages->isEnabled());
    bool ran = false;
    QObject::connect(tabCommand, &QAction::triggered, [&ran] { ran = true; });
    firstPages->trigger();
    EXPECT_TRUE(ran);
    // Copying the texts for the e-register is on the certificate tab's tool bar.
    EXPECT_TRUE(window.certificateTab().toolBar()->actions().contains(
        window.findChild<QAction *>(QStringLiteral("KopiujTekstyUcznia"))));

    // Without a group nothing can be added, edited or imported.
    for (QAction *action : {window.actions().Dodaj, window.actions().Edytuj, window.actions().Usun,
             window.actions().actEdytujDaneGrupy})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
}

TEST_F(MainWindowViewsTest, TheFocusedViewOwnsTheEditCommands)
{
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    StudentTree &tree = window.studentTree();
    // The first student is the first child of row 0, the group node at the top of the tree.
    const QModelIndex first = tree.studentModel()->index(0, 0, tree.studentModel()->index(0, 0));
    ASSERT_TRUE(first.isValid());
    tree.setFocus();
    tree.setCurrentIndex(first);
    QApplication::processEvents();
    const TUczen *student = window.document().currentStudent();
    ASSERT_NE(student, nullptr);
    const QString surname = FromWin1250(student->pd(PdNazwisko));
    EXPECT_TRUE(window.actions().Dodaj->isEnabled());
    EXPECT_TRUE(window.actions().Usun->isEnabled());
    // The first student cannot move up, so that command stays disabled.
    EXPECT_FALSE(window.actions().PrzesunWGore->isEnabled());

    // "Usuń" on the student tree asks about that student and removes it.
    const std::size_t before = window.document().group()->students.size();
    // Answers Yes to the deletion question, whose text must name the student's surname.
    messages.answers.push_back(MessageResult::Yes);
    window.actions().Usun->trigger();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(surname));
    EXPECT_EQ(window.document().group()->students.size(), before - 1);
    EXPECT_TRUE(window.document().modified());

    // "Edytuj" on the assessment list opens the assessment's dialog.
    window.assessmentPanel().list()->setFocus();
    QApplication::processEvents();
    ASSERT_NE(window.document().currentAssessment(), nullptr);
    EXPECT_TRUE(window.actions().Edytuj->isEnabled());
    QString dialog;
    CancelNextDialog(dialog);
    window.actions().Edytuj->trigger();
    EXPECT_EQ(dialog, QStringLiteral("werdana::TOcenaForm"));

    // "&Dane grupy..." opens the group's data.
    CancelNextDialog(dialog);
    window.actions().actEdytujDaneGrupy->trigger();
    EXPECT_EQ(dialog, QStringLiteral("werdana::TDaneGrupy"));
}

TEST_F(MainWindowViewsTest, CtrlPPrintsTheCertificateShownWhereverTheFocusIsInTheWindow)
{
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    StudentTree &tree = window.studentTree();
    tree.setCurrentIndex(tree.studentModel()->index(0, 0, tree.studentModel()->index(0, 0)));
    ASSERT_NE(window.document().currentStudent(), nullptr);
    CertificatePrintCommands &print = *window.certificateTab().printCommands();
    int printed = 0;
    // The printer check always passes and the print dialog only counts its calls and returns
    // false, so nothing is sent to a printer.
    print.setPrinterCheck([] { return true; });
    print.setPrintDialog([&printed](QPrinter &) {
        ++printed;
        return false;
    });

    // printed is a running total: the three focus places on the certificate tab each add one,
    // while Ctrl+P on the grading tab leaves it at 3.
    struct Row
    {
        int tab;
        QWidget *focus;
        int printed;
    } rows[] = {
        {MainWindow::TabSwiadectwo, &tree, 1},
        {MainWindow::TabSwiadectwo, window.assessmentPanel().list(), 2},
        {MainWindow::TabSwiadectwo, window.certificateTab().view(), 3},
        {MainWindow::TabOceny, &tree, 3},
    };
    for (const Row &row : rows) {
        window.tabs()->setCurrentIndex(row.tab);
        row.focus->setFocus();
        QApplication::processEvents();
        QTest::keyClick(row.focus, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(printed, row.printed) << "tab " << row.tab << ", focus in " << row.focus->metaObject()->className();
    }
}

TEST_F(MainWindowViewsTest, AnSouFileOpensOnTheCertificatesWithTheGroupData)
{
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Klasa 1a.sou"));
    // Writes the open group to an SOU file in a temporary folder, so the example class is left
    // untouched.
    ASSERT_FALSE(EksportujSou(path, *window.document().group()).failed);

    // Opening from the grading tab is expected to switch to the certificates; from the grade sheet
    // the tab stays.
    struct Row
    {
        int showing;
        int shown;
    } rows[] = {
        {MainWindow::TabOceny, MainWindow::TabSwiadectwo},
        {MainWindow::TabArkusz, MainWindow::TabArkusz},
    };
    for (const Row &row : rows) {
        window.document().close();
        window.tabs()->setCurrentIndex(row.showing);
        QString dialog;
        CancelNextDialog(dialog);
        // The group-data dialog is cancelled, so openFile returns false, yet the test expects the
        // group from the SOU file open, named "Klasa 1a".
        EXPECT_FALSE(window.openFile(path));
        EXPECT_EQ(dialog, QStringLiteral("werdana::TDaneGrupy"));
        EXPECT_EQ(window.tabs()->currentIndex(), row.shown);
        ASSERT_TRUE(window.document().isOpen());
        EXPECT_EQ(FromWin1250(window.document().group()->name), QStringLiteral("Klasa 1a"));
    }
}

// Every menu path ("Plik | Import | XML SOU") and every tab a tip of the
// day names is there: tabs of the configuration dialog where the sentence
// speaks of it, the window's own tabs, with a page, otherwise.
TEST_F(MainWindowViewsTest, TipsOfTheDayNameOnlyWhatTheProgramHas)
{
    // The tabs made when first opened.
    window.certificateTab();
    // Calling these accessors builds the tabs, so their pages have children when TabNames counts
    // them.
    window.gradeSheetTab();
    window.summaryTab();
    window.statisticsTab();
    // The configuration dialog is only constructed, never shown, to read the captions of its tabs.
    TKonfiguracjaForm configuration(&window.document(), &window);
    const QStringList windowTabs = TabNames(*window.tabs(), true);
    const QStringList configurationTabs = TabNames(*configuration.findChild<QTabWidget *>(), false);
    // A letter-only first step followed by one or more " | step" parts, ending at a period before
    // a space or the end, at " oraz " or at the end; "Plik | Import | XML SOU" gives "Plik" and "
    // | Import | XML SOU".
    const QRegularExpression menuPath(QStringLiteral("(\\p{L}+)((?: \\| [^|.]+?)+)(?=\\.(?:\\s|$)|\\s+oraz\\s|$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A word starting with "zakład" followed by capitalised words, several names joined by "oraz"
    // or "i".
    const QRegularExpression tabNames(
        QStringLiteral("zakład\\p{L}*\\s+((?:\\p{Lu}+\\s?)+(?:(?:oraz|i)\\s+(?:\\p{Lu}+\\s?)+)*)"),
        QRegularExpression::UseUnicodePropertiesOption);

    const TipsOfTheDay tips = TipsOfTheDay::shipped();
    ASSERT_GT(tips.count(), 8);
    // Tips are numbered from 1 to count().
    for (int number = 1; number <= tips.count(); ++number) {
        const QString tip = tips.tip(number);
        for (auto match = menuPath.globalMatch(tip); match.hasNext();) {
            const QRegularExpressionMatch path = match.next();
            QStringList steps = path.captured(2).split(QStringLiteral(" | "), Qt::SkipEmptyParts);
            steps.prepend(path.captured(1));
            QList<QAction *> items = window.menuBar()->actions();
            QAction *item = nullptr;
            // Each step is looked up among the items of the previous step's menu; a step reached
            // through a plain command gets an empty list, so any further step finds nothing and
            // item ends null.
            for (const QString &step : steps) {
                item = VisibleItem(items, step);
                if (!item)
                    break;
                items = item->menu() ? item->menu()->actions() : QList<QAction *>();
            }
            EXPECT_NE(item, nullptr) << "tip " << number << ": " << path.captured(0).toStdString();
        }
        // Sentences are split at ". "; one that mentions "konfiguracji" is checked against the
        // configuration dialog's tabs, the others against the window's tabs.
        for (const QString &sentence : tip.split(QStringLiteral(". "))) {
            const bool inConfiguration = sentence.contains(QStringLiteral("konfiguracji"));
            for (auto match = tabNames.globalMatch(sentence); match.hasNext();)
                for (const QString &name : match.next().captured(1).split(
                         QRegularExpression(QStringLiteral("\\s+(?:oraz|i)\\s+")), Qt::SkipEmptyParts))
                    EXPECT_TRUE((inConfiguration ? configurationTabs : windowTabs).contains(Plain(name)))
                        << "tip " << number << ": the tab " << name.toStdString();
        }
    }
}

TEST_F(MainWindowViewsTest, ConfigurationAndTipOfTheDayOpenFromTheirCommands)
{
    QString dialog;
    CancelNextDialog(dialog);
    window.actions().OknoKonfiguracji->trigger();
    EXPECT_EQ(dialog, QStringLiteral("werdana::TKonfiguracjaForm"));

    window.actions().actPoradaDnia->trigger();
    QApplication::processEvents();
    QWidget *tip = nullptr;
    // The tip window is found by its title among top-level widgets; with several matches the last
    // one wins.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Porada dnia"))
            tip = w;
    ASSERT_NE(tip, nullptr);
    tip->close();
}

TEST(MainWindowStart, WarnsOnceAboutPaperSetByHand)
{
    MainWindowEnv e;
    MessageRecorder messages;
    // The flag is set before the window is built, and the constructor is expected to warn exactly
    // once.
    Cfg().nieUstawiajPapieru = true;
    MainWindow window;
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(
        QStringLiteral("Program pracuje w trybie ręcznego ustawiania papieru w drukarce.\r\n")));
    EXPECT_EQ(messages.shown[0].caption, QStringLiteral("Ostrzeżenie"));
}

// A screen reader can name every control a teacher reaches in the window.
TEST_F(MainWindowViewsTest, EveryControlHasAName)
{
    ASSERT_TRUE(window.openFile(ExampleClassPath()));
    for (int tab = 0; tab < window.tabs()->count(); ++tab) {
        window.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        for (QWidget *control : window.findChildren<QWidget *>()) {
            // Hidden controls and ones that never take focus are skipped.
            if (!control->isVisibleTo(&window) || control->focusPolicy() == Qt::NoFocus)
                continue;
            // Only buttons, item views, line edits, text edits, combo boxes and spin boxes are
            // checked.
            if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QAbstractItemView *>(control)
                && !qobject_cast<QLineEdit *>(control) && !qobject_cast<QPlainTextEdit *>(control)
                && !qobject_cast<QComboBox *>(control) && !qobject_cast<QAbstractSpinBox *>(control))
                continue;
            // A control passes with its accessible name, or, for a button without one, its text.
            const QString name = control->accessibleName().isEmpty()
                ? (qobject_cast<QAbstractButton *>(control) ? qobject_cast<QAbstractButton *>(control)->text()
                                                            : QString())
                : control->accessibleName();
            EXPECT_FALSE(name.trimmed().isEmpty())
                << "tab " << tab << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
        }
    }
}

TEST_F(MainWindowViewsTest, GradeSheetTypingIsStoredBySavingAndBeforeTheGroupCloses)
{
    const QString path = e.env.file(QStringLiteral("klasa.wdn"));
    TOcena *assessment = openExampleClassOnTab(path, MainWindow::TabArkusz);
    ASSERT_NE(assessment, nullptr);
    auto *klasa = window.gradeSheetTab().findChild<QLineEdit *>(QStringLiteral("klasa"));
    ASSERT_NE(klasa, nullptr);
    ASSERT_TRUE(klasa->isEnabled());
    // The assessment's number finds the same assessment in the file reloaded from disk.
    const std::int32_t numer = assessment->Numer;
    const auto savedClass = [&] {
        // Each call reloads the file, so it shows what was saved last.
        const std::unique_ptr<TWerdana> saved = LoadGroupFile(path);
        return FromWin1250(GetValue(saved->findAssessment(numer)->values, "arkusz_klasa"));
    };

    // "Zapisz" while the teacher is still in the field saves what she typed.
    klasa->selectAll();
    QTest::keyClicks(klasa, QStringLiteral("2a"));
    // Saving while the field still holds focus must take in what was typed.
    window.fileCommands().save();
    EXPECT_EQ(savedClass(), QStringLiteral("2a"));
    EXPECT_FALSE(window.document().modified());

    // Still on the tab: closing asks to save what was typed, and saves it.
    klasa->selectAll();
    QTest::keyClicks(klasa, QStringLiteral("2b"));
    // Yes to the closing question saves, and exactly one question is expected.
    messages.answers.push_back(MessageResult::Yes);
    ASSERT_TRUE(window.fileCommands().closeGroup());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(savedClass(), QStringLiteral("2b"));
}

// A certificate field still open in its editor belongs to the file "Zapisz"
// writes, as the teacher typed it.
TEST_F(MainWindowViewsTest, CertificateTypingIsStoredBySaving)
{
    const QString path = e.env.file(QStringLiteral("klasa.wdn"));
    TOcena *assessment = openExampleClassOnTab(path, MainWindow::TabSwiadectwo);
    ASSERT_NE(assessment, nullptr);
    TOMDokument *view = window.certificateTab().view();
    int slot = -1;
    // Searches the page for the field named "im_2"; the last match wins, and slot stays -1 if
    // there is no page.
    for (int i = 0; view->Strona() && i < view->Strona()->Count(); ++i)
        if (view->Strona()->Pole(i) && view->Strona()->Pole(i)->nazwa == "im_2")
            slot = i;
    ASSERT_GE(slot, 0);
    // Opens the editor on that field and types into its combo box without confirming.
    view->EdytujOd(slot, 0);
    ASSERT_TRUE(view->Edycja());
    view->Lista()->setEditText(QStringLiteral("Zespół Szkół w Łęcznej"));

    window.fileCommands().save();
    // Saving ends the editing, and the text typed must be in the saved file.
    EXPECT_FALSE(view->Edycja());
    const std::int32_t numer = assessment->Numer;
    const std::unique_ptr<TWerdana> saved = LoadGroupFile(path);
    EXPECT_EQ(FromWin1250(GetValue(saved->findAssessment(numer)->values, "im_2")), QStringLiteral("Zespół Szkół w Łęcznej"));
    EXPECT_FALSE(window.document().modified());
}

TEST(MainWindowStartTest, TheEditCommandsWorkOnTheGroupNodeFromTheStart)
{
    MainWindowEnv e;
    MessageRecorder messages;
    // Started with a file, as from the command line, and opened from the
    // menu in a window already shown.
    for (const bool openFirst : {true, false}) {
        MainWindow window;
        window.resize(1100, 760);
        if (openFirst) {
            ASSERT_TRUE(window.openFile(ExampleClassPath()));
        }
        ASSERT_TRUE(ShowActive(window));
        if (!openFirst) {
            ASSERT_TRUE(window.openFile(ExampleClassPath()));
        }
        QApplication::processEvents();
        // In both orders the student tree must hold focus on the group node, where adding and
        // editing work but deleting does not.
        EXPECT_TRUE(window.studentTree().hasFocus()) << openFirst;
        EXPECT_TRUE(window.actions().Dodaj->isEnabled()) << openFirst;
        EXPECT_TRUE(window.actions().Edytuj->isEnabled()) << openFirst;
        EXPECT_FALSE(window.actions().Usun->isEnabled()) << "the group node cannot be deleted";
    }
}

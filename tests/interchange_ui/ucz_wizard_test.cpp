/*
 * Exercises the TImportujUCZ import wizard with real widgets. SetUp writes a folder of sample .ucz
 * files, builds a sample group and keeps its saved bytes, and a ScriptedPicker answers the file
 * and folder dialogs from lists each test fills first. Tests find controls by accessible name or
 * by the Next button's current caption, click them and pump events so page-show work runs. They
 * then check pages, the import log, recorded messages and student values. Comparing saved bytes
 * with the kept copy shows that cancelled or failed paths leave the group as it was.
 */
#include "InterchangeUiTestSupport.h"

#include "interchange/ui/TImportujUCZ.h"
#include "interchange/ui/UczFolderPage.h"
#include "interchange/ui/UczImportDialogs.h"
#include "interchange/ui/UczImportLogPage.h"
#include "interchange/ui/UczSingleFilePage.h"

#include "core/FileIO.h"
#include "core/Win1250.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace werdana;

namespace {

// Runs pending events a few times so work queued while a page is shown, such as opening the file
// dialog, is done before the checks.
void pump()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

template<typename T>
T *byName(QWidget *parent, const QString &accessibleName)
{
    for (T *w : parent->findChildren<T *>())
        if (w->accessibleName() == accessibleName)
            return w;
    return nullptr;
}

// Texts in the order selectedItems returns them; the tests expect at most one selected item.
QStringList selectedTexts(QListWidget *list)
{
    QStringList texts;
    for (const QListWidgetItem *item : list->selectedItems())
        texts.append(item->text());
    return texts;
}

class UczWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitSupport();
        m_folder = WriteUczFolder(m_env.file("UCZ"));
        m_group = SampleGroup();
        // Kept before any wizard exists, so later byte comparisons catch any change to the group.
        m_before = SaveGroupToBytes(*m_group);
        m_picker = std::make_unique<ScriptedPicker>();
    }

    // Makes the wizard with the picker's answers queued so far.
    std::unique_ptr<TImportujUCZ> wizard(bool attended = true)
    {
        // The picker is passed by reference, so its answers must be queued before this call and it
        // must outlive the wizard.
        auto w = std::make_unique<TImportujUCZ>(*m_group, nullptr, *m_picker, attended);
        // Showing the wizard is what lets page-show handlers, and through them the picker, run.
        w->show();
        return w;
    }

    // The Next button is found by the flow's caption because its text changes from page to page;
    // nullptr if no button carries that caption.
    QPushButton *nextButton(TImportujUCZ &w) const
    {
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == w.flow().nextCaption())
                return b;
        return nullptr;
    }

    AppGuard m_app;
    TempEnv m_env;
    MessageRecorder m_messages;
    QString m_folder;
    std::unique_ptr<TWerdana> m_group;
    std::string m_before;
    std::unique_ptr<ScriptedPicker> m_picker;
};

} // namespace

TEST_F(UczWizardTest, FolderImportLogsMissingStudentsAndDamagedFiles)
{
    // The default folder (program folder + group name) does not exist, so
    // the folder browser opens by itself; the teacher picks the UCZ folder.
    m_picker->folders = {m_folder};
    auto w = wizard();
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Import plików UCZ"));
    byName<QRadioButton>(w.get(), QString::fromUtf8("Wszystkie pliki .UCZ utworzone dla bieżącej grupy"))->click();
    // One click both leaves Start and, since the default folder is missing, opens the folder
    // browser that the picker answers.
    QTest::mouseClick(nextButton(*w), Qt::LeftButton);
    pump();
    EXPECT_EQ(w->flow().page(), UczWizardPage::WieleUCZ);
    // Exactly one folder prompt, so the browser opened once by itself.
    EXPECT_EQ(m_picker->log->asked, QStringList{QString::fromUtf8("folder: Katalog z plikami .UCZ do importu")});
    EXPECT_EQ(w->folderPage()->folder(), m_folder);

    auto *tree = w->folderPage()->findChild<QTreeWidget *>();
    // One top-level item per assessment folder; the first holds its three files, whether they
    // import or not.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "Roczna (Klasa 2)");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QString::fromUtf8("Śródroczna (Klasa 2)"));
    EXPECT_TRUE(nextButton(*w)->isEnabled());
    EXPECT_EQ(nextButton(*w)->text(), "&Importuj");

    // The spy is made before Import is clicked so the finished signal cannot be missed; the import
    // finishes through the event loop, hence the wait.
    QSignalSpy finished(w->logPage(), &UczImportLogPage::finished);
    QTest::mouseClick(nextButton(*w), Qt::LeftButton);
    EXPECT_EQ(w->flow().page(), UczWizardPage::WieleUCZImport);
    EXPECT_FALSE(nextButton(*w)->isEnabled()); // "&Zakończ" waits for the end
    ASSERT_TRUE(finished.wait(10000));

    // Each file's name is followed by its own messages and a dashed line, and each assessment ends
    // with an equals line. The unknown student and the damaged file are reported in the log, and
    // the other files still import.
    EXPECT_EQ(w->logPage()->logLines(),
        QStringList({"Roczna", "", "a_nowak.ucz", "----------", "b_obcy.ucz",
            QString::fromUtf8("Piotr Zieliński: nie znaleziono ucznia w grupie!"), "----------", "c_zepsuty.ucz",
            QString::fromUtf8("Błąd"), "----------", "==========", QString::fromUtf8("Śródroczna"), "",
            "kowalska.ucz", "----------", "=========="}));
    // The log file is read as Windows-1250 to find the error record; no message box is expected
    // for these failures.
    const QString log = FromWin1250(ReadWholeFile(LogFileName()));
    EXPECT_TRUE(log.contains(QString::fromUtf8("Błąd: Import UCZ: "))) << log.toStdString();
    EXPECT_TRUE(m_messages.shown.isEmpty());

    EXPECT_EQ(StudentValue(*m_group->students[0], 1, "zachowanie"), "Grzeczny.");
    EXPECT_EQ(StudentValue(*m_group->students[1], 2, "zachowanie"), "Pilna.");
    // Student 2 has no value in assessment 1 after the folder import.
    EXPECT_EQ(StudentValue(*m_group->students[2], 1, "zachowanie"), "<none>");
    EXPECT_TRUE(w->imported());

    QPushButton *finish = nextButton(*w);
    EXPECT_EQ(finish->text(), QString::fromUtf8("&Zakończ"));
    ASSERT_TRUE(finish->isEnabled());
    QTest::mouseClick(finish, Qt::LeftButton);
    // On the log page the Finish click accepts the dialog.
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(UczWizardTest, SingleFilePreselectsStudentAndAssessmentAndImports)
{
    m_picker->files = {m_folder + "/Roczna/a_nowak.ucz"};
    auto w = wizard();
    byName<QRadioButton>(w.get(), QString::fromUtf8("Pojedynczy, wskazany plik .UCZ"))->click();
    // next() is called directly instead of clicking, which still goes through the same flow.
    w->next();
    pump(); // the file dialog opens once the page shows
    // The file dialog is asked for exactly once, when the page is shown.
    ASSERT_EQ(m_picker->log->requests.size(), 1);
    EXPECT_EQ(m_picker->log->requests[0].title, "Wybierz plik UCZ");

    UczSingleFilePage *page = w->singleFilePage();
    EXPECT_EQ(byName<QLineEdit>(page, QString::fromUtf8("Imię"))->text(), "Jan");
    EXPECT_EQ(byName<QLineEdit>(page, "Nazwisko")->text(), "Nowak");
    // Students sorted by surname, the file's student and folder preselected.
    auto *students = byName<QListWidget>(page, QString::fromUtf8("Uczeń"));
    EXPECT_EQ(students->item(0)->text(), "Kowalska Ewa");
    EXPECT_EQ(students->item(2)->text(), QString::fromUtf8("Żak Zofia"));
    EXPECT_EQ(selectedTexts(students), QStringList{"Nowak Jan"});
    EXPECT_EQ(selectedTexts(byName<QListWidget>(page, "Ocena")), QStringList{"Roczna (Klasa 2)"});

    ASSERT_TRUE(nextButton(*w)->isEnabled());
    // On the single-file way Import accepts the wizard at once; there is no log page.
    QTest::mouseClick(nextButton(*w), Qt::LeftButton);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(w->imported());
    EXPECT_EQ(StudentValue(*m_group->students[0], 1, "zachowanie"), "Grzeczny.");
}

TEST_F(UczWizardTest, SingleFileWithoutMatchWaitsForTheTeachersChoice)
{
    m_picker->files = {m_folder + "/Roczna/b_obcy.ucz"};
    auto w = wizard();
    byName<QRadioButton>(w.get(), QString::fromUtf8("Pojedynczy, wskazany plik .UCZ"))->click();
    w->next();
    pump();
    UczSingleFilePage *page = w->singleFilePage();
    auto *students = byName<QListWidget>(page, QString::fromUtf8("Uczeń"));
    EXPECT_TRUE(students->selectedItems().isEmpty());
    EXPECT_FALSE(nextButton(*w)->isEnabled());
    // Selecting a list item by hand is enough to turn Next on; this item's student is students[2]
    // in the group.
    students->item(2)->setSelected(true);
    EXPECT_TRUE(nextButton(*w)->isEnabled());
    w->next();
    EXPECT_EQ(StudentValue(*m_group->students[2], 1, "zachowanie"), "Nie z tej klasy.");
}

TEST_F(UczWizardTest, DamagedSingleFileIsReportedAndImportsNothing)
{
    // Two answers are queued: the first for the dialog shown with the page, the second for the
    // later chooseFile call.
    m_picker->files = {m_folder + "/Roczna/a_nowak.ucz", m_folder + "/Roczna/c_zepsuty.ucz"};
    auto w = wizard();
    byName<QRadioButton>(w.get(), QString::fromUtf8("Pojedynczy, wskazany plik .UCZ"))->click();
    w->next();
    pump();
    ASSERT_TRUE(nextButton(*w)->isEnabled());

    w->singleFilePage()->chooseFile();
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text, QString::fromUtf8("Plik jest uszkodzony lub ma nieprawidłowy format."));
    EXPECT_EQ(m_messages.shown[0].caption, QString::fromUtf8("Błąd otwarcia pliku"));
    EXPECT_EQ(m_messages.shown[0].kind, MessageKind::Warning);
    // The names of the earlier file stay, but nothing is loaded to import.
    EXPECT_EQ(byName<QLineEdit>(w->singleFilePage(), "Nazwisko")->text(), "Nowak");
    // The damaged file clears what was loaded, so Next goes off even though the earlier names
    // stay.
    EXPECT_FALSE(nextButton(*w)->isEnabled());
    // next() while Next is disabled must not import anything.
    w->next();
    EXPECT_FALSE(w->imported());
    EXPECT_EQ(SaveGroupToBytes(*m_group), m_before);
}

TEST_F(UczWizardTest, CancellingChangesNothing)
{
    // Cancel in the file dialog, then in the wizard.
    auto w = wizard();
    // With no file queued the picker answers the file dialog as a cancel, so Next stays off.
    byName<QRadioButton>(w.get(), QString::fromUtf8("Pojedynczy, wskazany plik .UCZ"))->click();
    w->next();
    pump();
    EXPECT_FALSE(nextButton(*w)->isEnabled());
    QTest::mouseClick(byName<QPushButton>(w.get(), "Anuluj"), Qt::LeftButton);
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_FALSE(w->imported());

    // Cancel in the folder browser, then Back and Cancel.
    auto f = wizard();
    byName<QRadioButton>(f.get(), QString::fromUtf8("Wszystkie pliki .UCZ utworzone dla bieżącej grupy"))->click();
    f->next();
    pump();
    // The folder browser was also cancelled, so no files are counted.
    EXPECT_EQ(f->folderPage()->result().liczbaPlikow, 0);
    EXPECT_FALSE(nextButton(*f)->isEnabled());
    f->back();
    EXPECT_EQ(f->flow().page(), UczWizardPage::Start);
    f->reject();
    EXPECT_FALSE(f->imported());

    EXPECT_EQ(SaveGroupToBytes(*m_group), m_before);
    EXPECT_TRUE(m_messages.shown.isEmpty());
}

TEST_F(UczWizardTest, CancelDuringTheImportStopsBetweenFiles)
{
    m_picker->folders = {m_folder};
    auto w = wizard();
    byName<QRadioButton>(w.get(), QString::fromUtf8("Wszystkie pliki .UCZ utworzone dla bieżącej grupy"))->click();
    w->next();
    pump();
    QSignalSpy finished(w->logPage(), &UczImportLogPage::finished);
    // This second next() starts the import, which is still running when the call returns.
    w->next();
    ASSERT_TRUE(w->logPage()->running());
    // Rejecting while running stops the import at once: finished has fired once and running is
    // false before reject returns.
    w->reject();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(w->logPage()->running());
    EXPECT_EQ(w->result(), QDialog::Rejected);
    // Events are pumped after the cancel to show that no queued file import runs afterwards.
    pump();
    // Nothing ran after the cancel: the first file was never reached.
    EXPECT_EQ(StudentValue(*m_group->students[0], 1, "zachowanie"), "<none>");
}

TEST_F(UczWizardTest, OldGroupImportsItsFolderUnattended)
{
    // A group file of version 6 named like a folder beside the program.
    const QString programFolder = m_env.file("program");
    WriteUczFolder(programFolder + "/Klasa 2b");
    m_group->versionRead = 6;
    // Version 6 and a folder named after the group beside the program: the import runs without
    // showing the wizard and without messages.
    EXPECT_TRUE(ImportujUczAutomatycznie(nullptr, nullptr, *m_group, programFolder));
    EXPECT_EQ(StudentValue(*m_group->students[0], 1, "zachowanie"), "Grzeczny.");
    EXPECT_EQ(StudentValue(*m_group->students[1], 2, "zachowanie"), "Pilna.");
    EXPECT_TRUE(m_messages.shown.isEmpty());
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                  [](QWidget *w) { return qobject_cast<TImportujUCZ *>(w) != nullptr; }),
        0);

    // A current file, or no such folder: nothing runs.
    auto current = SampleGroup();
    current->versionRead = 8;
    // Version 8 with the same folder, or version 6 with no such folder, both return false.
    EXPECT_FALSE(ImportujUczAutomatycznie(nullptr, nullptr, *current, programFolder));
    auto elsewhere = SampleGroup();
    elsewhere->versionRead = 6;
    EXPECT_FALSE(ImportujUczAutomatycznie(nullptr, nullptr, *elsewhere, m_env.file("nic")));
    // current is a fresh sample group, so equal bytes show the refused call left it as SampleGroup
    // builds it.
    EXPECT_EQ(SaveGroupToBytes(*current), m_before);
}

TEST_F(UczWizardTest, EveryControlOnEveryPageHasItsOwnAccessibleName)
{
    // A screen reader tells the controls apart only by their names: the
    // file browser button must not read as the path box beside it.
    auto w = wizard(false);
    QStringList names;
    for (QWidget *control : w->findChildren<QWidget *>()) {
        // Controls that take no focus are skipped; only focusable ones are checked.
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        const QString name = control->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
        // A name used twice fails the test, naming the duplicate.
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.append(name);
    }
    // The browse button beside the path box must carry this name of its own.
    EXPECT_TRUE(names.contains(QString::fromUtf8("Wybierz plik UCZ")));
}

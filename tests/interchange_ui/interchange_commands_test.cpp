/*
 * Tests the interchange commands of the main window against a real GroupDocument, with file
 * dialogs and the student chooser answered by code. The fixture hands InterchangeCommands a
 * chooser factory that counts each chooser it makes and shares one script, and it swaps in a
 * picker that pops answers from queues and logs every request. openSample adopts the sample group
 * and keeps its saved bytes, and expectUntouched later compares against them. The tests cover when
 * the actions are enabled, the SOU export and import, damaged files, every cancel path, taking
 * students from another group, the scheme export, opening SOU and UCZ files directly, and the UCZ
 * wizard driven through timers.
 */
#include "InterchangeUiTestSupport.h"

#include "interchange/ui/InterchangeCommands.h"
#include "interchange/ui/TImportujUCZ.h"
#include "interchange/ui/UczImportLogPage.h"

#include "core/FileIO.h"
#include "group/GroupDocument.h"
#include "interchange/SouExport.h"
#include "schemes/Scheme.h"

#include <QAction>
#include <QRadioButton>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

class InterchangeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitSupport();
        m_script = std::make_shared<ScriptedChooser::Script>();
        // Every chooser the commands make raises "made" and shares one script, so a test can set
        // the answers beforehand and read afterwards what was listed.
        m_commands = std::make_unique<InterchangeCommands>(m_document, &m_window, [this](QWidget *) {
            ++m_script->made;
            return std::make_unique<ScriptedChooser>(m_script);
        });
        auto picker = std::make_unique<ScriptedPicker>(m_pickerLog);
        // The raw pointer stays valid for as long as m_commands owns the picker.
        m_picker = picker.get();
        m_commands->setFilePicker(std::move(picker));
    }

    void openSample()
    {
        m_document.adopt(SampleGroup(), m_env.file("klasa.wdn"));
        // A snapshot of the saved group, so that expectUntouched can spot any change at all, not
        // only the ones a test thinks to check.
        m_before = SaveGroupToBytes(*m_document.group());
    }

    std::vector<std::string> surnames() const
    {
        std::vector<std::string> names;
        for (const auto &s : m_document.group()->students)
            names.push_back(FromWin1250(s->pd(PdNazwisko)).toStdString());
        return names;
    }

    // Nothing changed in the open group, nothing was said.
    void expectUntouched()
    {
        EXPECT_EQ(SaveGroupToBytes(*m_document.group()), m_before);
        EXPECT_FALSE(m_document.modified());
        EXPECT_TRUE(m_messages.shown.isEmpty());
    }

    // Declared first so that the QApplication exists before m_window is built; members are
    // destroyed in reverse order, so the commands go before the document and the window.
    AppGuard m_app;
    TempEnv m_env;
    MessageRecorder m_messages;
    QWidget m_window;
    GroupDocument m_document;
    std::shared_ptr<ScriptedChooser::Script> m_script;
    std::shared_ptr<ScriptedPicker::Log> m_pickerLog = std::make_shared<ScriptedPicker::Log>();
    ScriptedPicker *m_picker = nullptr;
    std::unique_ptr<InterchangeCommands> m_commands;
    std::string m_before;
};

} // namespace

TEST_F(InterchangeCommandsTest, ActionsNeedAGroupAndTheSchemeExportScales)
{
    // Each caption keeps its "&" mnemonic, and each action must also carry a status tip.
    const std::vector<std::pair<QAction *, const char *>> actions = {
        {m_commands->importSouAction(), "XML &SOU"},
        {m_commands->takeStudentsAction(), "uczniów z innej &grupy"},
        {m_commands->importUczAction(), "pliku/plików &UCZ"},
        {m_commands->exportSouAction(), "&XML SOU"},
        {m_commands->exportSchemeAction(), "&schematu oceniania bieżącej oceny"},
    };
    for (const auto &[action, caption] : actions) {
        EXPECT_EQ(action->text(), QString::fromUtf8(caption));
        EXPECT_FALSE(action->isEnabled()) << caption;
        EXPECT_FALSE(action->statusTip().isEmpty()) << caption;
    }
    openSample();
    for (const auto &[action, caption] : actions)
        EXPECT_TRUE(action->isEnabled()) << caption;

    // An assessment of an old file still without its scales has no scheme.
    m_document.group()->assessments[1]->scales.reset();
    m_document.setCurrentAssessment(m_document.group()->assessments[1].get());
    EXPECT_FALSE(m_commands->exportSchemeAction()->isEnabled());
    m_document.setCurrentAssessment(m_document.group()->assessments[0].get());
    EXPECT_TRUE(m_commands->exportSchemeAction()->isEnabled());
    // Closing the document disables the actions again.
    m_document.close();
    EXPECT_FALSE(m_commands->importSouAction()->isEnabled());
}

TEST_F(InterchangeCommandsTest, SouExportThenImportRoundTrip)
{
    openSample();
    // A place name with non-ASCII letters is set on the third student to check that it survives
    // the round trip.
    m_document.group()->students[2]->pd(PdMiejscowosc) = ucz_writer::w("Łódź");
    const QString path = m_env.file("wymiana.sou");

    // The chooser lists the group, the teacher ticks Nowak and Żak.
    m_script->ticked = {0, 2};
    m_picker->files = {path};
    m_commands->exportSouAction()->trigger();
    // The chooser lists the whole group, and only then is the save file asked for.
    ASSERT_EQ(m_script->shown.size(), 3u);
    EXPECT_EQ(m_script->shown[1].text, "Kowalska Ewa");
    ASSERT_EQ(m_pickerLog->requests.size(), 1);
    EXPECT_EQ(m_pickerLog->asked.back(), QString::fromUtf8("save: Eksportuj dane uczniów z grupy do pliku SOU"));
    EXPECT_EQ(m_pickerLog->requests[0].defaultSuffix, "sou");
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].text, QString::fromUtf8("Wyeksportowano dane 2 uczniów."));
    EXPECT_EQ(m_messages.shown[0].caption, "Informacja");
    EXPECT_FALSE(m_document.modified()); // exporting changes nothing

    // Into another group, choosing both students of the file.
    m_document.adopt(SampleGroup(), m_env.file("inna.wdn"));
    QSignalSpy studentsReset(&m_document, &GroupDocument::studentsReset);
    m_script->ticked.clear();
    m_script->all = true;
    m_picker->files = {path};
    m_commands->importSouAction()->trigger();
    EXPECT_EQ(m_pickerLog->asked.back(), "open: Wybierz plik SOU do zaimportowania");
    ASSERT_EQ(m_script->shown.size(), 2u);
    EXPECT_EQ(FromWin1250(m_script->shown[1].text), QString::fromUtf8("Żak Zofia"));
    EXPECT_EQ(surnames(), (std::vector<std::string>{"Nowak", "Kowalska", "Żak", "Nowak", "Żak"}));
    EXPECT_EQ(m_document.group()->students[4]->pd(PdMiejscowosc), ucz_writer::w("Łódź"));
    EXPECT_EQ(m_document.group()->students[4]->Numer, 5);
    EXPECT_TRUE(m_document.modified());
    // The import resets the student list once, whatever the number of students added.
    EXPECT_EQ(studentsReset.count(), 1);
    EXPECT_EQ(m_messages.shown.last().text, QString::fromUtf8("Zaimportowano dane 2 uczniów."));
}

TEST_F(InterchangeCommandsTest, SouImportWithAClassAnnouncesTheNewAssessment)
{
    openSample();
    const QString path = m_env.file("szkola.sou");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A minimal file with one student whose class sheet names class 2, which makes the import add
    // a new assessment.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DANE><ZRODLO_DANYCH ktg=\"Sekretariat\"/>"
               "<UCZEN nazwisko=\"Lis\" imie=\"Ala\"><SZKOLA skrot=\"SP\" numer=\"5\">"
               "<ARKUSZ_OCEN klasa=\"2\" rok_szk=\"2009\"/></SZKOLA></UCZEN></DANE>\n");
    file.close();
    QSignalSpy added(&m_document, &GroupDocument::assessmentAdded);
    m_script->all = true;
    m_picker->files = {path};
    m_commands->importSou();
    ASSERT_EQ(m_document.group()->assessments.size(), 3u);
    ASSERT_EQ(added.count(), 1);
    // The signal carries the added assessment itself, the third one in the group.
    EXPECT_EQ(added[0][0].value<TOcena *>(), m_document.group()->assessments[2].get());
    EXPECT_EQ(m_messages.shown.last().text, QString::fromUtf8("Zaimportowano dane jednego ucznia."));
}

TEST_F(InterchangeCommandsTest, DamagedSouFileIsReportedAndTheGroupStaysAsItWas)
{
    openSample();
    // An unclosed element, an unknown element and plain binary bytes must all give the same
    // warning before any chooser appears.
    for (const QByteArray &content : {QByteArray("<DANE><UCZEN nazwisko=\"A\"></DANE>"),
             QByteArray("<DANE><UCZEN nazwisko=\"A\"><ZWIERZE/></UCZEN></DANE>"), QByteArray("\x00\x01zzz", 5)}) {
        SCOPED_TRACE(content.toStdString());
        const QString path = m_env.file("zly.sou");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        m_messages.shown.clear();
        m_script->made = 0;
        m_picker->files = {path};
        m_commands->importSou();
        ASSERT_EQ(m_messages.shown.size(), 1);
        EXPECT_EQ(m_messages.shown[0].text,
            QString::fromUtf8("Plik nie jest zgodny z formatem SOU lub jest uszkodzony."));
        EXPECT_EQ(m_messages.shown[0].caption, QString::fromUtf8("Błąd otwarcia pliku"));
        EXPECT_EQ(m_messages.shown[0].kind, MessageKind::Warning);
        EXPECT_TRUE(m_script->shown.empty());
        // The messages are cleared because expectUntouched also requires that nothing was shown.
        m_messages.shown.clear();
        expectUntouched();
    }
}

TEST_F(InterchangeCommandsTest, CancelPathsChangeNothing)
{
    openSample();
    const QString sou = m_env.file("c.sou");
    {
        // A second group is written both as an SOU file and as a group file, so the cancel cases
        // reach the chooser with a readable file.
        auto other = SampleGroup();
        ASSERT_FALSE(EksportujSou(sou, *other).failed);
        SaveGroupFile(*other, m_env.file("inna.wdn"));
    }

    struct Case
    {
        const char *what;
        QAction *action;
        std::deque<QString> files;
        bool confirm;
    };
    // An empty file queue cancels the dialog, and a false confirm cancels the chooser.
    const Case cases[] = {
        {"SOU import: no file", m_commands->importSouAction(), {}, true},
        {"SOU import: chooser cancelled", m_commands->importSouAction(), {sou}, false},
        {"transfer: no file", m_commands->takeStudentsAction(), {}, true},
        {"transfer: chooser cancelled", m_commands->takeStudentsAction(), {m_env.file("inna.wdn")}, false},
        {"SOU export: chooser cancelled", m_commands->exportSouAction(), {m_env.file("nie.sou")}, false},
        {"SOU export: no file", m_commands->exportSouAction(), {}, true},
        {"scheme export: no file", m_commands->exportSchemeAction(), {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_picker->files = c.files;
        m_script->confirm = c.confirm;
        m_script->all = true;
        c.action->trigger();
        expectUntouched();
    }
    // The export whose chooser was cancelled wrote no file.
    EXPECT_FALSE(QFile::exists(m_env.file("nie.sou")));
    // Cancelling the export's chooser never asked for a file.
    EXPECT_EQ(m_pickerLog->asked.count(QString::fromUtf8("save: Eksportuj dane uczniów z grupy do pliku SOU")), 1);
}

TEST_F(InterchangeCommandsTest, StudentsFromAnotherGroup)
{
    openSample();
    auto other = NewGroup();
    other->students.push_back(MakeStudent(1, "Adam", "Adamski"));
    other->students.push_back(MakeStudent(2, "Bogna", "Bąk"));
    SaveGroupFile(*other, m_env.file("inna.wdn"));
    const std::string otherBytes = ReadWholeFile(m_env.file("inna.wdn"));

    // Index 1 picks only the second student of the other group, who is appended after the three
    // present.
    m_script->ticked = {1};
    m_picker->files = {m_env.file("inna.wdn")};
    m_commands->takeStudents();
    EXPECT_EQ(m_pickerLog->asked.back(), "open: Wybierz plik grupy lub plik UCZ");
    EXPECT_EQ(surnames(), (std::vector<std::string>{"Nowak", "Kowalska", "Żak", "Bąk"}));
    EXPECT_TRUE(m_document.modified());
    EXPECT_EQ(m_messages.shown.last().text, "Zaimportowano dane jednego ucznia.");
    // The source group file is left byte for byte as it was.
    EXPECT_EQ(ReadWholeFile(m_env.file("inna.wdn")), otherBytes);

    // A damaged file: the warning, and nothing more.
    WriteWholeFile(m_env.file("zla.wdn"), otherBytes.substr(0, 40));
    m_picker->files = {m_env.file("zla.wdn")};
    m_script->made = 0;
    m_commands->takeStudents();
    EXPECT_EQ(m_messages.shown.last().text, QString::fromUtf8("Plik jest uszkodzony lub ma nieprawidłowy format."));
    EXPECT_EQ(m_messages.shown.last().kind, MessageKind::Warning);
    EXPECT_EQ(surnames().size(), 4u);
}

TEST_F(InterchangeCommandsTest, SchemeExportWritesTheCurrentAssessment)
{
    openSample();
    // The scheme takes its name from the file's base name, "Mój schemat", and a successful save
    // shows no message.
    const QString path = m_env.file("Mój schemat.smt");
    m_picker->files = {path};
    m_commands->exportScheme();
    EXPECT_EQ(m_pickerLog->requests.last().title, QString::fromUtf8("Eksportuj schemat oceniania bieżącej oceny do pliku SMT"));
    EXPECT_EQ(m_pickerLog->requests.last().defaultSuffix, "smt");
    EXPECT_EQ(FromWin1250(LoadSchemeFromBytes(ReadWholeFile(path))->name), QString::fromUtf8("Mój schemat"));
    EXPECT_TRUE(m_messages.shown.isEmpty());

    // Saving into a folder that does not exist fails with a save error and still leaves the group
    // unmodified.
    m_picker->files = {m_env.file("brak/x.smt")};
    m_commands->exportScheme();
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_EQ(m_messages.shown[0].caption, QString::fromUtf8("Błąd zapisu pliku"));
    EXPECT_FALSE(m_document.modified());
}

TEST_F(InterchangeCommandsTest, OpeningAnSouFileMakesANewGroupOfAllItsStudents)
{
    const QString path = m_env.file("Klasa 3a.sou");
    ASSERT_FALSE(EksportujSou(path, *SampleGroup()).failed);
    // Opening an SOU file takes every student without a chooser, names the group after the file
    // and leaves it without a path, so it counts as modified and unsaved.
    const InterchangeResult result = m_commands->openSouAsNewGroup(path);
    EXPECT_EQ(result.count, 3);
    EXPECT_EQ(m_script->made, 0); // no chooser
    ASSERT_TRUE(m_document.isOpen());
    EXPECT_EQ(m_document.group()->name, "Klasa 3a");
    EXPECT_TRUE(m_document.path().isEmpty());
    EXPECT_TRUE(m_document.modified());
    EXPECT_EQ(m_messages.shown.last().text, QString::fromUtf8("Zaimportowano dane 3 uczniów."));

    // A file without students leaves an empty new group, not modified.
    const QString empty = m_env.file("pusta.sou");
    auto none = NewGroup();
    ASSERT_FALSE(EksportujSou(empty, *none).failed);
    m_commands->openSouAsNewGroup(empty);
    EXPECT_EQ(m_document.group()->name, "pusta");
    EXPECT_TRUE(m_document.group()->students.empty());
    EXPECT_FALSE(m_document.modified());
    EXPECT_EQ(m_messages.shown.last().text, QString::fromUtf8("Plik nie zawiera danych uczniów."));
}

TEST_F(InterchangeCommandsTest, OpeningAUczFileHandsItToTheViewWithTheNotice)
{
    const QString folder = WriteUczFolder(m_env.file("UCZ"));
    std::unique_ptr<TUczUczen> shown;
    // The handler takes ownership of the record; the check inside it shows that the notice comes
    // only after the view has the record.
    m_commands->setUczViewHandler([&](std::unique_ptr<TUczUczen> record) {
        shown = std::move(record);
        EXPECT_TRUE(m_messages.shown.isEmpty()); // the view first, then the notice
    });
    EXPECT_TRUE(m_commands->openUczForView(folder + "/Roczna/a_nowak.ucz"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->imie, "Jan");
    ASSERT_EQ(m_messages.shown.size(), 1);
    EXPECT_TRUE(m_messages.shown[0].text.startsWith(
        QString::fromUtf8("Plik .UCZ pochodzi ze starszej wersji programu i służy tylko do wydruku świadectwa.\r\n")));
    EXPECT_EQ(m_messages.shown[0].caption, "Informacja");
    EXPECT_EQ(m_messages.shown[0].kind, MessageKind::Warning);
    // Viewing a UCZ file opens no group document.
    EXPECT_FALSE(m_document.isOpen());

    shown.reset();
    // The truncated file fails before the handler is called, and the open error is shown instead.
    EXPECT_FALSE(m_commands->openUczForView(folder + "/Roczna/c_zepsuty.ucz"));
    EXPECT_FALSE(shown);
    EXPECT_EQ(m_messages.shown.last().text, QString::fromUtf8("Plik jest uszkodzony lub ma nieprawidłowy format."));
    EXPECT_EQ(m_messages.shown.last().caption, QString::fromUtf8("Błąd otwarcia pliku"));
}

TEST_F(InterchangeCommandsTest, UczCommandRunsTheWizardAndMarksTheGroup)
{
    openSample();
    const QString folder = WriteUczFolder(m_env.file("UCZ"));
    m_picker->files = {folder + "/Roczna/a_nowak.ucz"};
    QSignalSpy valuesChanged(&m_document, &GroupDocument::certificateValuesChanged);
    // The teacher picks the single file and presses Import.
    QTimer::singleShot(0, [] {
        auto *wizard = qobject_cast<TImportujUCZ *>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizard->findChildren<QRadioButton *>().at(1)->click();
        wizard->next();
        QTimer::singleShot(0, wizard, [wizard] { wizard->next(); });
    });
    m_commands->importUczAction()->trigger();
    // The file lies in the "Roczna" folder, which is assessment 1 in this group, and its list 0
    // text becomes "zachowanie".
    EXPECT_EQ(StudentValue(*m_document.group()->students[0], 1, "zachowanie"), "Grzeczny.");
    EXPECT_TRUE(m_document.modified());
    // A finished import marks the document modified and signals the certificate values once.
    EXPECT_EQ(valuesChanged.count(), 1);

    // Closed without importing: nothing to mark.
    m_document.setModified(false);
    // Closing the wizard at once imports nothing, so the document stays unmodified.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    m_commands->importUcz();
    EXPECT_FALSE(m_document.modified());
}

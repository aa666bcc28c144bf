// The "&Arkusz ocen" tab on a small class: the sheet preselected for the
// assessment's class or as the teacher chose it, the descriptive tabs follow
// the chosen report, the class typed stays with its group, the teacher's
// typing is stored at the moments it must be, one sheet prints what the
// fields show, and a series of three sheets goes through a real CUPS queue
// (cups-pdf) as one job read back page by page. Also the personal-data
// sheet's messages.

#include "ClassFixture.h"
#include "CupsPdfQueue.h"
#include "MainWindowTestSupport.h"
#include "PdfWords.h"

#include "core/FileIO.h"
#include "core/Support.h"
#include "group/CertificateValues.h"
#include "group/StudentChooser.h"
#include "mainwindow/gradesheet/GradeSheetTab.h"
#include "mainwindow/students/PersonalDataReport.h"
#include "printing/ReportDocument.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"
#include "printing/ui/ReportSystem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace werdana;
using class_fixture::w;

namespace {

// Reads a value by its name with GetValue and converts it from Windows-1250, so the checks can
// compare it with ordinary QStrings.
QString Value(const TList<TOcenaWypPola> &values, const char *name)
{
    return FromWin1250(GetValue(values, name));
}

// Each test starts from the small class, adopted with no file path, whose first assessment is
// current. The report system's start-up projects are open and the engine writes every job to a PDF
// in a temporary folder. The host is shown, because hiding it is one of the moments at which the
// tab stores the typing.
class GradeSheetTabTest : public ::testing::Test
{
protected:
    GradeSheetTabTest()
    {
        auto group = class_fixture::SmallClass();
        TOcena *a = group->assessments[0].get();
        // These values feed the read-only fields: the two years give "2025/2026", and the council
        // date, year and promotion class make up the "Uchwałą Rady Pedagogicznej z dnia 19 czerwca
        // 2026 roku…" sentence.
        SetValue(a->values, "rokuszkolnym", "2025");
        SetValue(a->values, "rokuszkolnym2", "2026");
        SetValue(a->values, "do_klasy", "drugiej");
        SetValue(a->values, "promocja_do_klasy", w("trzeciej"));
        SetValue(a->values, "uchwala_rady_dnia", w("19 czerwca"));
        SetValue(a->values, "uchwala_rady_rok", "2026");
        doc.adopt(std::move(group), QString());
        doc.setCurrentAssessment(assessment());
        reports.openStartupProjects();
        // The tab is told about the projects only after the report system has opened them.
        tab.projectsOpened();
        // Jobs go straight to a PDF file, without the setup and status windows.
        reports.engine().allowed.setupWindow = false;
        reports.engine().showStatus = false;
        reports.engine().destination = ReportDestination::File;
        reports.engine().outputFormat = OutputFormat::Renderer;
        reports.engine().rendererIndex = 0;
        // The tests that print single sheets check that this file exists.
        reports.engine().outputFileName = dir.filePath("arkusz.pdf");
        host.resize(1000, 700);
        host.show();
        // Processing the events lets the tab react to being shown before the first test step runs.
        QApplication::processEvents();
    }

    // Both accessors read through doc.group() on every call, because several tests adopt a new
    // group and earlier pointers would then refer to the old one.
    TOcena *assessment() const { return doc.group()->assessments[0].get(); }
    TUczen *student(int i) const { return doc.group()->students[std::size_t(i)].get(); }
    template<typename T = QLineEdit>
    T *control(const char *name) const
    {
        // Finds a child of the tab by its object name; a name that does not match gives a null
        // pointer.
        return tab.findChild<T *>(QString::fromLatin1(name));
    }
    void type(const char *name, const QString &text)
    {
        // Selecting everything first makes the keystrokes replace the field's text rather than add
        // to it. Real key events let the tab see the field as edited.
        QLineEdit *edit = control(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QStringList printedTexts()
    {
        // Collects the text operations from every page of the engine's last document; if nothing
        // has been printed, the list is empty.
        QStringList texts;
        if (const auto document = reports.engine().lastDocument())
            for (const RecordedPage &page : document->pages)
                for (const PageOp &op : page.ops)
                    if (op.kind == PageOp::Kind::Text)
                        texts.append(op.text);
        return texts;
    }

    // Members are built in this order and destroyed in the reverse order. The host exists before
    // the report system and the tab that take it as parent. The tab, declared last, goes first,
    // while the document and reports it refers to still exist.
    MainWindowEnv e;
    MessageRecorder messages;
    QTemporaryDir dir;
    QWidget host;
    GroupDocument doc;
    ReportSystem reports{&host};
    GradeSheetTab tab{doc, reports, &host};
};

} // namespace

TEST_F(GradeSheetTabTest, DescriptiveTabsAreThoseTheChosenReportPrints)
{
    auto *choice = control<QComboBox>("NazwaArkusza");
    ASSERT_GE(choice->count(), 4);
    // The descriptive memos sit on the pages of this tab widget, one memo per page.
    auto *tabs = control<QTabWidget>("OpisoweZakladki");
    // Lists the object names of the memos on the visible pages, in page order.
    const auto shown = [&] {
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                names << tabs->widget(i)->findChild<QPlainTextEdit *>()->objectName();
        return names;
    };
    const std::pair<QString, QStringList> cases[] = {
        {"Arkusz ocen – klasa I", {"zachowanie", "edukacja_wczesnoszkolna", "dod_edukacyjne", "szczeg_osiag"}},
        {"Arkusz ocen – kształcenie zintegrowane (klasy I–III)", {"zachowanie", "ksztalc_zintegr"}},
    };
    for (const auto &[report, memos] : cases) {
        // Page 3 is the one the second report does not print, so the last check of that case shows
        // that the current page moves to a visible one when its own page is hidden.
        tabs->setCurrentIndex(3); // "Szczegó&lne osiągnięcia"
        tab.chooseReport(report);
        EXPECT_EQ(reports.gradeSheetProject().reportFullName(), report);
        EXPECT_EQ(shown(), memos) << report.toStdString();
        EXPECT_TRUE(tabs->isTabVisible(tabs->currentIndex()));
    }
    EXPECT_FALSE(choice->toolTip().isEmpty());
}

TEST_F(GradeSheetTabTest, SheetMadeForTheClassIsPreselectedUnlessTheTeacherChoseHerOwn)
{
    const QString secondClass = "Arkusz ocen – klasa II";
    const QString thirdClass = "Arkusz ocen – klasa III";
    // The fixture's assessment is of the second class.
    EXPECT_EQ(tab.chosenReport(), secondClass);
    EXPECT_EQ(reports.gradeSheetProject().reportFullName(), secondClass);

    // Another group, of the third class by its stage's name; then the
    // teacher picks her own sheet (by keyboard, as she would).
    const QString path = dir.filePath("klasa3.wdn");
    auto third = class_fixture::SmallClass();
    third->assessments[0]->stageName = w("klasa III");
    doc.adopt(std::move(third), path);
    EXPECT_EQ(tab.chosenReport(), thirdClass);
    auto *choice = control<QComboBox>("NazwaArkusza");
    choice->setFocus();
    // Key_Up moves the combo box to the entry above, so the choice differs from the preselected
    // third-class sheet.
    QTest::keyClick(choice, Qt::Key_Up);
    const QString own = tab.chosenReport();
    ASSERT_NE(own, thirdClass);

    // After a restart her choice comes back for that group only.
    QWidget host2;
    // A second host, report system, document and tab stand for the program after a restart. The
    // same file path brings back the teacher's sheet. A different path gets the preselected
    // third-class sheet again.
    ReportSystem reports2{&host2};
    GroupDocument doc2;
    GradeSheetTab tab2{doc2, reports2, &host2};
    reports2.openStartupProjects();
    tab2.projectsOpened();
    auto reopened = class_fixture::SmallClass();
    reopened->assessments[0]->stageName = w("klasa III");
    doc2.adopt(std::move(reopened), path);
    EXPECT_EQ(tab2.chosenReport(), own);
    doc2.close();
    auto other = class_fixture::SmallClass();
    other->assessments[0]->stageName = w("klasa III");
    doc2.adopt(std::move(other), dir.filePath("inna.wdn"));
    EXPECT_EQ(tab2.chosenReport(), thirdClass);
}

TEST_F(GradeSheetTabTest, ClassTypedForOneGroupIsNotStoredIntoTheNext)
{
    doc.setCurrentStudent(student(0));
    type("klasa", "2b");
    // The class is stored explicitly before the group closes; after closing, the field must be
    // empty.
    tab.commitEdits();
    doc.close();
    EXPECT_EQ(control("klasa")->text(), "");

    // A group whose assessment says nothing of its class.
    doc.adopt(class_fixture::SmallClass(), QString());
    doc.setCurrentAssessment(assessment());
    doc.setCurrentStudent(student(1));
    // Printing stores the sheet's fields into the assessment, so an empty arkusz_klasa shows that
    // "2b" did not carry over from the previous group.
    control<QPushButton>("Drukuj")->click();
    EXPECT_EQ(Value(assessment()->values, "arkusz_klasa"), "");
    EXPECT_EQ(control("klasa")->text(), "");
}

TEST_F(GradeSheetTabTest, TypingForTheStudentOnViewIsOneStepToUndo)
{
    doc.setCurrentStudent(student(0));
    type("nieusprawiedliwionych", "4");
    tab.hide(); // leaving the tab stores the typing
    // Certificate data 1 of the first student now holds the value that was typed.
    ASSERT_EQ(Value(StudentCertificateData(*student(0), 1)->values, "nieusprawiedliwionych"), "4");
    ASSERT_TRUE(doc.history()->canUndo());
    // A single undo removes the value and clears the modified flag, so typing and storing it form
    // one step.
    doc.history()->undo();
    // The data may no longer exist after undo, so a null pointer counts as an empty value.
    const TUczenWypDok *data = StudentCertificateData(*student(0), 1);
    EXPECT_EQ(data ? Value(data->values, "nieusprawiedliwionych") : QString(), "");
    EXPECT_FALSE(doc.modified());
}

TEST_F(GradeSheetTabTest, SheetShowsTheStudentsValuesAndKeepsTypingForTheRightStudent)
{
    doc.setCurrentStudent(student(0));
    EXPECT_EQ(control("rok_szkolny")->text(), "2025/2026");
    EXPECT_EQ(control("klasa")->text(), "druga");
    EXPECT_EQ(control("nr_dziennika")->text(), "12");
    // The word changes with the student: "promowana" here, "promowany" for the second student
    // below.
    EXPECT_EQ(control("uchwala_rady")->text(),
        "Uchwałą Rady Pedagogicznej z dnia 19 czerwca 2026 roku promowana do klasy trzeciej");
    EXPECT_TRUE(control("klasa")->isEnabled());
    EXPECT_TRUE(control("rok_szkolny")->isReadOnly());
    EXPECT_FALSE(doc.modified());

    type("klasa", "2b");
    type("nieusprawiedliwionych", "4");
    EXPECT_TRUE(tab.isEdited());
    // The selection moves on: the typing belongs to the student shown before.
    doc.setCurrentStudent(student(1));
    EXPECT_TRUE(doc.modified());
    EXPECT_EQ(Value(assessment()->values, "arkusz_klasa"), "2b");
    EXPECT_EQ(Value(StudentCertificateData(*student(0), 1)->values, "nieusprawiedliwionych"), "4");
    EXPECT_EQ(control("klasa")->text(), "2b");
    EXPECT_EQ(control("nieusprawiedliwionych")->text(), "");
    EXPECT_EQ(control("uchwala_rady")->text(),
        "Uchwałą Rady Pedagogicznej z dnia 19 czerwca 2026 roku promowany do klasy trzeciej");

    // Leaving the tab stores the typing too.
    type("data_i_podpis", "20.06.2026 A. Kowal");
    // Hiding the host, not only the tab itself, stores the typing and ends the edited state.
    host.hide();
    EXPECT_FALSE(tab.isEdited());
    EXPECT_EQ(Value(StudentCertificateData(*student(1), 1)->values, "data_i_podpis"), "20.06.2026 A. Kowal");

    // Without a student nothing can be typed.
    host.show();
    doc.setCurrentStudent(nullptr);
    EXPECT_FALSE(control("klasa")->isEnabled());
    EXPECT_EQ(control("nr_dziennika")->text(), "");
}

TEST_F(GradeSheetTabTest, CheckBoxStoresTheTypingAndFillsTheSheetAgain)
{
    doc.setCurrentStudent(student(0));
    // Both texts go into the first student's certificate data before the check box is clicked.
    SetValue(StudentCertificateData(*student(0), 1, true)->values, "obow_edukacyjne", w("Czyta płynnie."));
    SetValue(StudentCertificateData(*student(0), 1, true)->values, "ind_tok_nauki", w("Program rozszerzony."));
    type("opuszczone_ogolem", "12");
    // The click must store the typed "12" first and then refill the sheet. The memo joins
    // obow_edukacyjne with ind_tok_nauki, which is put after "Indywidualny tok lub program nauki:
    // ". The field keeps "12" because it was stored before the refill.
    control<QCheckBox>("IndTokNaukiDoEdukacjiWcz")->click();
    EXPECT_EQ(Value(StudentCertificateData(*student(0), 1)->values, "opuszczone_ogolem"), "12");
    EXPECT_EQ(control<QPlainTextEdit>("edukacja_wczesnoszkolna")->toPlainText(),
        "Czyta płynnie.\nIndywidualny tok lub program nauki: Program rozszerzony.");
    EXPECT_EQ(control("opuszczone_ogolem")->text(), "12");
}

TEST_F(GradeSheetTabTest, PrintingStoresTheSheetAndPrintsWhatTheFieldsShow)
{
    doc.setCurrentStudent(student(2));
    auto *print = control<QPushButton>("Drukuj");
    ASSERT_TRUE(print->isEnabled());
    // Nothing typed, still stored: the group keeps what was printed.
    print->click();
    EXPECT_TRUE(doc.modified());
    EXPECT_TRUE(QFile::exists(dir.filePath("arkusz.pdf")));
    // "druga" is the class taken from the assessment, shown because nothing was typed into the
    // class field.
    EXPECT_TRUE(printedTexts().contains("druga"));

    type("klasa", "2c");
    print->click();
    // The typed class is stored before printing and then appears in the printed text.
    EXPECT_EQ(Value(assessment()->values, "arkusz_klasa"), "2c");
    EXPECT_TRUE(printedTexts().contains("2c"));
    // A single sheet names no student.
    EXPECT_TRUE(printedTexts().filter("Adamska").isEmpty());
}

TEST_F(GradeSheetTabTest, SeriesOfThreeSheetsIsOneJobThroughCups)
{
    CupsPdfQueue queue(QStringLiteral("WerdanaGradeSheetTests"));
    // Without a working cups-pdf queue the test is skipped rather than failed.
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    Cfg().idUczniowNaSeriachArkuszy = true;
    ChooseAll everyone;
    tab.setStudentChooser(&everyone);
    // One sheet's page count from the report: with 2 pages per sheet, three students must give 6
    // pages.
    const int pagesPerSheet = int(reports.gradeSheetProject().currentReport()->pages.size());
    // A unique job title lets waitForPdf pick out this job's file among others in the output
    // folder.
    const QString title = CupsPdfQueue::uniqueTitle(QStringLiteral("arkusze"));
    reports.engine().jobTitle = title;
    reports.engine().destination = ReportDestination::Printer;
    reports.engine().printer.printerName = queue.name();
    ASSERT_TRUE(tab.serialPrintAction()->isEnabled());
    tab.serialPrintAction()->trigger();

    const QString pdf = queue.waitForPdf(title);
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from cups-pdf in " << queue.outputFolder().toStdString();
    // The destructor deletes the PDF when the scope ends, also after a failed ASSERT. Setting
    // WERDANA_KEEP_PRINTS keeps it for inspection.
    struct Remove
    {
        QString path;
        ~Remove()
        {
            if (qEnvironmentVariableIsEmpty("WERDANA_KEEP_PRINTS"))
                QFile::remove(path);
        }
    } remove{pdf};
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    // Word page numbers start at 0, so the highest one plus one gives the page count.
    int pages = 0;
    for (const PdfWord &word : words)
        pages = qMax(pages, word.page + 1);
    ASSERT_EQ(pages, 3 * pagesPerSheet);
    // The driver's text is not readable back from its PDF, so each sheet's
    // data is checked in the pages the job sent: in the chooser's order
    // (Adamska, Kowalski, Nowak), each name on its own sheet only, with one
    // blank before the surname.
    const auto document = reports.engine().lastDocument();
    ASSERT_TRUE(document);
    ASSERT_EQ(document->pageCount(), pages);
    const QString names[] = {"Ewa Adamska", "Jan Kowalski", "Zofia Nowak"};
    for (int s = 0; s < 3; ++s) {
        for (int p = 0; p < pages; ++p) {
            QStringList texts;
            for (const PageOp &op : document->pages[std::size_t(p)].ops)
                if (op.kind == PageOp::Kind::Text)
                    texts.append(op.text);
            // Student s is named only on the first page of sheet s: with 2 pages per sheet,
            // Adamska on page 0, Kowalski on page 2 and Nowak on page 4.
            if (p == s * pagesPerSheet)
                EXPECT_TRUE(texts.contains(names[s])) << p;
            else
                EXPECT_FALSE(texts.contains(names[s])) << p;
        }
    }
}

TEST_F(GradeSheetTabTest, PrintCommandsTellWhyNothingPrinted)
{
    // A laptop with no printer installed.
    reports.engine().destination = ReportDestination::Printer;
    // With no printer set and the destination on Printer, every print command has to fail with an
    // explanation.
    reports.engine().setPrinter(nullptr);
    ChooseAll everyone;
    tab.setStudentChooser(&everyone);
    PersonalDataReport report(doc, reports);
    doc.setCurrentStudent(student(0));
    // The single sheet, the series and the personal-data sheet must each show exactly one message
    // and log the cause.
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"sheet", [&] { control<QPushButton>("Drukuj")->click(); }},
        {"series", [&] { tab.serialPrintAction()->trigger(); }},
        {"personal data", [&] { report.print(); }},
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        // Messages and the log are cleared before each command, so the count and the log text
        // belong to that command alone.
        messages.shown.clear();
        QFile::remove(LogFileName());
        command();
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].text, "Nie można wydrukować raportu.\nBrak zainstalowanych drukarek.");
        EXPECT_TRUE(QString::fromStdString(ReadWholeFile(LogFileName())).contains("no printer installed"));
    }
}

TEST_F(GradeSheetTabTest, PersonalDataSheetNeedsAStudentAndItsProject)
{
    PersonalDataReport report(doc, reports);
    EXPECT_TRUE(report.action()->isEnabled());
    // With no student selected, print returns false even though the action is enabled.
    EXPECT_FALSE(report.print());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "Należy zaznaczyć ucznia.");
    EXPECT_EQ(messages.shown[0].caption, "Nie można drukować");

    // A project that cannot be opened is told about at every use.
    doc.setCurrentStudent(student(0));
    // A folder that does not exist makes the project impossible to open. The two prints add the
    // second and third messages, so the failure is reported each time and not only once.
    report.setProjectFolder(dir.path() + "/brak/");
    EXPECT_FALSE(report.print());
    EXPECT_FALSE(report.print());
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_EQ(messages.shown[2].text, "Nie można otworzyć wzoru szablonów druków. Zainstaluj program ponownie.");

    // An empty folder makes printing work again, and the sheet carries the current student's
    // surname.
    report.setProjectFolder(QString());
    EXPECT_TRUE(report.print());
    EXPECT_TRUE(printedTexts().contains("Nowak"));
    doc.close();
    // Once the group is closed, the action is disabled.
    EXPECT_FALSE(report.action()->isEnabled());
}

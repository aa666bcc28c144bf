// The two printing windows of the "&Grupa" menu on the example class: the
// statistics printout and a class list go through a real CUPS queue
// (cups-pdf) and are read back; the windows' choices follow their rules, and
// the class list's title follows its document until the teacher types one.

#include "CupsPdfQueue.h"
#include "PrintingTestApp.h"
#include "TempEnv.h"
#include "TestSpellChecker.h"
#include "../certificate_tab/PdfWords.h"

#include "core/Support.h"
#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/PdfRenderer.h"
#include "printing/TRvSystem.h"
#include "printing/statistics/ElementStatistics.h"
#include "printing/ui/PrinterOutput.h"
#include "printing/ui/TDrukStatystyk.h"
#include "printing/ui/TDrukujDaneUcz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Joins the texts of the words with single spaces, so a test can search the whole page as one
// string and a failed check can show everything that was read; an empty vector gives an empty
// string.
QString Words(const std::vector<PdfWord> &words)
{
    QStringList texts;
    for (const PdfWord &word : words)
        texts.append(word.text);
    return texts.join(QLatin1Char(' '));
}

class GroupPrintingTest : public ::testing::Test
{
protected:
    // Each test gets the example class and an engine that prints to the cups-pdf queue with one
    // copy, no setup window and no status display. SetUp does not check the queue, so every test
    // that prints must ask queue.ready() itself and skip.
    void SetUp() override
    {
        PrintingTestApp();
        group = LoadGroupFile(ProgramFolder() + "examples/Przykładowa klasa 2b.wdn");
        // Both checks are assertions, so a missing example file or one without assessments stops
        // SetUp, and gtest then does not run the test body.
        ASSERT_TRUE(group);
        ASSERT_FALSE(group->assessments.empty());
        engine.setPrinter(&printer);
        // printAndCompare picks renderer index 0 for its reference file, which relies on this
        // being the engine's first registered renderer.
        engine.registerRenderer(&pdfRenderer);
        engine.allowed.setupWindow = false;
        engine.showStatus = false;
        engine.destination = ReportDestination::Printer;
        engine.printer.printerName = queue.name();
        engine.printer.copies = 1;
    }

    // Prints with the click twice: into our own PDF (whose text reads back)
    // and through the queue, whose driver turns the letters into glyph
    // pictures. The printed pages must match the reference page by page,
    // and each of the texts must stand where the reference has it. Returns
    // the reference's words.
    std::vector<PdfWord> printAndCompare(QPushButton *print, const QString &base, const QStringList &texts)
    {
        // The first click writes the reference PDF through our renderer into the temporary folder,
        // named after base, so its words can be read back with their positions.
        engine.destination = ReportDestination::File;
        engine.outputFormat = OutputFormat::Renderer;
        engine.rendererIndex = 0;
        engine.outputFileName = env.file(base + QStringLiteral(".pdf"));
        print->click();
        const std::vector<PdfWord> reference = ReadPdfWords(engine.outputFileName);
        EXPECT_FALSE(reference.empty());

        engine.destination = ReportDestination::Printer;
        // A fresh job title for each print lets waitForPdf pick this job's file out of the queue's
        // output folder, even when older prints are still there.
        engine.jobTitle = CupsPdfQueue::uniqueTitle(base);
        print->click();
        const QString pdf = queue.waitForPdf(engine.jobTitle);
        EXPECT_FALSE(pdf.isEmpty()) << "no PDF in " << queue.outputFolder().toStdString();
        // Without a printed file there is nothing to compare, but the reference is still returned,
        // so the caller's own text checks on it still run.
        if (pdf.isEmpty())
            return reference;
        EXPECT_EQ(PdfPageCount(pdf), PdfPageCount(engine.outputFileName));
        const std::vector<PdfWord> printed = ReadPdfWords(pdf);
        for (const QString &text : texts) {
            const auto ref = FindWord(reference, text);
            EXPECT_TRUE(ref.has_value()) << text.toStdString() << " in " << Words(reference).toStdString();
            if (!ref)
                continue;
            // The anchor is the reference word's left edge at its vertical middle. The printed
            // word is looked for near that point on the same page, with the text's length passed
            // to WordNear, and both coordinates must then agree within 2 units.
            const QPointF at(ref->xMin, (ref->yMin + ref->yMax) / 2);
            const auto found = WordNear(printed, ref->page, at, int(text.size()));
            EXPECT_TRUE(found.has_value()) << text.toStdString();
            if (!found)
                continue;
            EXPECT_NEAR(found->xMin, at.x(), 2.0) << text.toStdString();
            EXPECT_NEAR((found->yMin + found->yMax) / 2, at.y(), 2.0) << text.toStdString();
        }
        // The printed PDF is removed unless WERDANA_KEEP_PRINTS is set to a non-empty value, which
        // keeps it for inspection.
        if (qEnvironmentVariableIsEmpty("WERDANA_KEEP_PRINTS"))
            QFile::remove(pdf);
        return reference;
    }

    TempEnv env;
    CupsPdfQueue queue{QStringLiteral("WerdanaPrintingTests")};
    std::unique_ptr<TWerdana> group;
    // The printer and the renderer are handed to the engine by pointer. Members are destroyed in
    // reverse order, so the engine, declared last, goes before the objects it points to.
    PrinterOutput printer;
    PdfRenderer pdfRenderer;
    TRvSystem engine;
};

} // namespace

TEST_F(GroupPrintingTest, StatisticsOfTheWholeGroupPrintElementByElement)
{
    const TOcena &assessment = *group->assessments[0];
    // With no student given, the student scope is disabled and the group scope is checked.
    TDrukStatystyk window(engine, *group, nullptr, assessment);
    ASSERT_EQ(window.RodzDok()->count(), int(window.project().reports().size()));
    EXPECT_EQ(window.RodzDok()->toolTip(), window.project().reportDescription());
    EXPECT_TRUE(window.Drukuj()->isEnabled());
    EXPECT_TRUE(window.StatGrupy()->isChecked());
    EXPECT_FALSE(window.StatUcznia()->isEnabled()) << "no current student";
    // The window's choices are checked even without a queue; only the printing part is skipped.
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();

    // The first element with counts, and its first level line.
    const std::vector<TElementStat> stats = BuildElementStats(assessment, 0);
    // Only an element with a histogram prints level lines, so the first such element is used.
    const auto counted = std::find_if(stats.begin(), stats.end(), [](const TElementStat &s) { return s.histogram.has_value(); });
    ASSERT_NE(counted, stats.end());
    const ElementStatText row = ElementStatRow(*counted);
    // Only the first word of the element's name is checked by position, because a longer text is
    // read back as several separate words.
    const QString firstWord = row.element.simplified().section(' ', 0, 0);
    const std::vector<PdfWord> reference = printAndCompare(window.Drukuj(), QStringLiteral("statystyka"), {firstWord});
    const QString text = Words(reference);
    EXPECT_TRUE(text.contains(FromWin1250(group->name).simplified())) << "Oceniany: the group";
    EXPECT_TRUE(text.contains(FromWin1250(assessment.name).simplified()));
    EXPECT_TRUE(text.contains(row.element.simplified())) << row.element.toStdString();
    // row.grades holds one line per level separated by CRLF; only its first line is looked for.
    EXPECT_TRUE(text.contains(row.grades.split("\r\n").first().simplified())) << row.grades.toStdString();
    // Printing does not close the dialog: it is either still shown or has no result.
    EXPECT_TRUE(window.isVisible() || window.result() == 0) << "the window stays";
}

TEST_F(GroupPrintingTest, StudentScopeBuildsItsOwnListOnce)
{
    const TOcena &assessment = *group->assessments[0];
    const TUczen *student = group->students[1].get();
    TDrukStatystyk window(engine, *group, student, assessment);
    ASSERT_TRUE(window.StatUcznia()->isEnabled());
    // Output to an Ndr file does not need the queue, so this test runs without CUPS.
    engine.destination = ReportDestination::File;
    engine.outputFormat = OutputFormat::Ndr;
    engine.outputFileName = env.file("statystyka.ndr");

    ASSERT_TRUE(window.print());
    // The group print builds the list for scope 0.
    EXPECT_EQ(window.connection().builtScope(), 0);
    window.StatUcznia()->setChecked(true);
    ASSERT_TRUE(window.print());
    // With the student scope ticked, builtScope records the student's Numer.
    EXPECT_EQ(window.connection().builtScope(), student->Numer);
    // The data pointer of the student's element list is kept, so the third print can be checked
    // for reusing the list rather than building a new one.
    const TElementStat *before = window.connection().elements(student->Numer).data();
    ASSERT_TRUE(window.print());
    EXPECT_EQ(window.connection().elements(student->Numer).data(), before) << "the same list again";
}

TEST_F(GroupPrintingTest, ClassListPrintsTheTickedStudentsAlphabetically)
{
    TDrukujDaneUcz window(engine, *group);
    window.show();
    QComboBox *documents = window.RodzDok();
    // At least two documents are needed, because the last one is the field-choice list and another
    // one must stay to switch to.
    ASSERT_GE(documents->count(), 2);
    EXPECT_EQ(documents->itemText(documents->count() - 1), "Lista uczniów z wyborem pól");
    EXPECT_EQ(window.Tytul()->text(), "Lista uczniów");
    // Field box 3 is enabled only for the field-choice document, while box 0 stays disabled for
    // both documents. The tooltip comes from fieldProject for that document and from listProject
    // for the others.
    EXPECT_FALSE(window.fieldBoxes()[0]->isEnabled());
    EXPECT_FALSE(window.fieldBoxes()[3]->isEnabled());
    documents->setCurrentIndex(documents->count() - 1);
    EXPECT_TRUE(window.fieldBoxes()[3]->isEnabled());
    EXPECT_EQ(documents->toolTip(), window.fieldProject().reportDescription());
    EXPECT_FALSE(window.fieldBoxes()[0]->isEnabled());

    const int birth = documents->findText("Lista uczniów z datami i miejscami urodzenia");
    ASSERT_GE(birth, 0);
    documents->setCurrentIndex(birth);
    EXPECT_FALSE(window.fieldBoxes()[3]->isEnabled());
    EXPECT_EQ(documents->toolTip(), window.listProject().reportDescription());
    // The OK button stays disabled until at least one student is ticked.
    EXPECT_FALSE(window.okButton()->isEnabled()) << "nobody ticked";

    // The third and the first entry of the list, ticked in that order.
    QListWidget *list = window.list();
    ASSERT_GE(list->count(), 3);
    // The ticks are made out of list order, so that the print order can be checked against the
    // list rather than the order of ticking.
    list->item(2)->setCheckState(Qt::Checked);
    list->item(0)->setCheckState(Qt::Checked);
    ASSERT_TRUE(window.okButton()->isEnabled());
    EXPECT_EQ(window.okButton()->text(), "&Drukuj");
    window.Tytul()->setText("Urodziny klasy");
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();

    // Only the first word of each entry is looked for in the printout, as with the element's name
    // above.
    const QString first = list->item(0)->text().section(' ', 0, 0);
    const QString third = list->item(2)->text().section(' ', 0, 0);
    const QString second = list->item(1)->text().section(' ', 0, 0);
    const QString text = Words(printAndCompare(window.okButton(), QStringLiteral("lista"), {"Urodzony(a)", first, third}));
    EXPECT_TRUE(window.isVisible()) << "printing keeps the window open";
    // The birth-date document prints "Urodzony(a) w" and not the "Miejsce urodzenia" heading.
    EXPECT_TRUE(text.contains("Urodzony(a) w"));
    EXPECT_FALSE(text.contains("Miejsce urodzenia"));
    EXPECT_TRUE(text.contains("Urodziny klasy"));
    // indexOf gives -1 for a missing text, but printAndCompare has already required both words in
    // the reference.
    EXPECT_LT(text.indexOf(first), text.indexOf(third));
    EXPECT_FALSE(text.contains(second)) << "not ticked";
}

TEST_F(GroupPrintingTest, ListTitleFollowsTheDocumentUntilTheTeacherTypesHerOwn)
{
    TestSpellChecker checker;
    TDrukujDaneUcz window(engine, *group);
    window.show();
    QComboBox *documents = window.RodzDok();
    QLineEdit *title = window.Tytul();
    const QString addresses = "Lista adresowa uczniów";
    ASSERT_GE(documents->findText(addresses), 0);
    documents->setCurrentIndex(documents->findText(addresses));
    // Choosing a document puts its name into the title box.
    EXPECT_EQ(title->text(), addresses);
    documents->setCurrentIndex(documents->count() - 1);
    // The field-choice document gives the title FieldChoiceReport, not its name in the list.
    EXPECT_EQ(title->text(), TDrukujDaneUcz::FieldChoiceReport);

    // Her own title stays; emptied, the box follows the document again.
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, "Wycieczka do Torunia");
    documents->setCurrentIndex(documents->findText(addresses));
    EXPECT_EQ(title->text(), "Wycieczka do Torunia");
    // After the title is erased with Backspace, the next document choice fills the box again.
    title->selectAll();
    QTest::keyClick(title, Qt::Key_Backspace);
    documents->setCurrentIndex(0);
    EXPECT_EQ(title->text(), documents->itemText(0));

    // The title is the teacher's words: a misspelt one is underlined.
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    title->setText("Wycieczka do Torunia");
    EXPECT_FALSE(ShowsSpellingUnderline(*title));
    title->setText("Wycieczka do Torónia");
    EXPECT_TRUE(ShowsSpellingUnderline(*title));
}

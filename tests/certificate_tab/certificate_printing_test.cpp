// Printing certificates: a page through a real CUPS queue (cups-pdf) read
// back word by word, the pre-printed form, printer offsets, and serial
// printing into one PDF or into one job per student, with the overflow
// check before it and cancelling during it.

#include "TabFixture.h"
#include "CupsPdfQueue.h"
#include "PdfWords.h"
#include "TestSpellChecker.h"

#include "certificate/PageOutput.h"
#include "certificate/ui/CertificatePrinting.h"
#include "core/FileIO.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "mainwindow/certificate/CertificatePrintCommands.h"
#include "mainwindow/certificate/SerialPrintWizard.h"

#include <QFile>
#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <memory>

using namespace werdana;

namespace {

// 0.1 mm in points.
constexpr double Tolerance = 72.0 / 254.0;

// Removes the printer's files at the end of a test, however it ends.
struct RemoveFiles
{
    QStringList files;
    ~RemoveFiles()
    {
        if (qEnvironmentVariableIsEmpty("WERDANA_KEEP_PRINTS"))
            for (const QString &f : files)
                QFile::remove(f);
    }
};

// One queue for the certificate tests; cups-pdf writes into its own folder.
const QString QueueName = QStringLiteral("WerdanaCertificateTests");

// Waits for count finished files of jobs with that title.
QStringList WaitForPdfs(const CupsPdfQueue &queue, const QString &title, int count)
{
    if (queue.waitForPdf(title).isEmpty())
        return {};
    QStringList found = queue.pdfsTitled(title);
    for (int i = 0; i < 300 && found.size() < count; ++i) {
        QThread::msleep(100);
        found = queue.pdfsTitled(title);
    }
    return found;
}

} // namespace

class PrintingTest : public TabFixture
{
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        selectGirl();
        auto *data = StudentCertificateData(*girl(), assessment()->Numer, true);
        SetValue(data->values, "zachowanie", group_fixture::w("Zosia jest uprzejma wobec kolegów i nauczycieli."));
    }

    // The page as our own PDF output draws it, with no offsets.
    QString reference(int page, bool full)
    {
        m_tab->positions().Wyzeruj();
        const QString path = m_dir.filePath(QStringLiteral("ref%1.pdf").arg(page));
        TWydrukPdf pdf(path, *view()->Dokument());
        pdf.DodajStrone(view()->Rysownik(), page, full);
        pdf.Zakoncz();
        return path;
    }

    // A serial printing wizard for the whole group, set to print into pdf
    // and standing on its last page, as when the teacher is about to print.
    std::unique_ptr<SerialPrintWizard> wizardOnLastPage(const QString &pdf)
    {
        auto wizard = std::make_unique<SerialPrintWizard>(true, *view()->Dokument(), m_tab->templateFolder(),
            m_tab->positions(), m_document, nullptr);
        wizard->toPdf()->setChecked(true);
        wizard->pdfFile()->setText(pdf);
        wizard->show();
        while (wizard->currentId() != wizard->pageIds().last())
            wizard->next();
        return wizard;
    }

    // Where a word of the reference lands on the printed page, moved by the
    // offsets (tenths of a millimetre): its ink, within 0.1 mm.
    void expectMoved(const QString &referencePdf, const QString &word, const QString &printedPdf, QPoint offset)
    {
        const auto ref = FindWord(ReadPdfWords(referencePdf), word);
        ASSERT_TRUE(ref.has_value()) << word.toStdString();
        const QRect refInk = InkBox(referencePdf, 0, Box(*ref));
        ASSERT_FALSE(refInk.isEmpty());
        const QPointF expected(ref->xMin + Pt(offset.x()), (ref->yMin + ref->yMax) / 2 + Pt(offset.y()));
        const auto printed = WordNear(ReadPdfWords(printedPdf), 0, expected, int(word.size()));
        ASSERT_TRUE(printed.has_value()) << word.toStdString();
        // Across: the glyph origin, as the text was placed.
        EXPECT_NEAR(printed->xMin, ref->xMin + Pt(offset.x()), Tolerance) << word.toStdString();
        // Down: the baseline, as the ink's bottom (the words chosen have no
        // descenders) rendered at 254 dpi, where one pixel is 0.1 mm. The
        // driver's glyphs are pictures, so their sides are compared no closer.
        const QRect ink = InkBox(printedPdf, 0, Box(*printed));
        EXPECT_NEAR(ink.bottom(), refInk.bottom() + offset.y(), 1) << word.toStdString();
    }

    QTemporaryDir m_dir;
};

TEST_F(PrintingTest, PageThroughCupsLandsAtTemplatePositionsPlusOffsets)
{
    CupsPdfQueue queue(QueueName);
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();

    // The first page on a pre-printed form: editable fields only, the page
    // offset and the name's own offset applied.
    Cfg().drukNaGiloszu = false;
    m_tab->showPage(0);
    const QString ref = reference(0, false);
    ASSERT_FALSE(FindWord(ReadPdfWords(ref), QStringLiteral("RZECZPOSPOLITA")).has_value());
    m_tab->positions().UstawPrzesuniecieBiezacejStrony(QPoint(50, 30));
    m_tab->positions().UstawTylkoToPole(true);
    m_tab->positions().UstawPrzesunieciePola(field("nazwisko"), QPoint(20, -10));
    m_tab->positions().UstawTylkoToPole(false);

    const QString docName = CupsPdfQueue::uniqueTitle(QStringLiteral("strona1"));
    m_tab->printCommands()->setPrinterCheck([] { return true; });
    m_tab->printCommands()->setPrintDialog([&](QPrinter &printer) {
        printer.setPrinterName(queue.name());
        printer.setDocName(docName);
        return true;
    });
    action("Drukuj")->trigger();
    EXPECT_TRUE(m_tab->printCommands()->lastError().isEmpty()) << m_tab->printCommands()->lastError().toStdString();
    const QStringList pdfs = WaitForPdfs(queue, docName, 1);
    RemoveFiles cleanup{pdfs};
    ASSERT_EQ(pdfs.size(), 1) << "no PDF from cups-pdf in " << queue.outputFolder().toStdString();

    expectMoved(ref, QStringLiteral("Kowalska"), pdfs[0], QPoint(50 + 20, 30 - 10));
    // The birth month's field moves with the page only.
    expectMoved(ref, QStringLiteral("marca"), pdfs[0], QPoint(50, 30));
}

TEST_F(PrintingTest, TextBlockThroughCupsOnBlankSecurityPaper)
{
    CupsPdfQueue queue(QueueName);
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    Cfg().drukNaGiloszu = true;
    m_tab->showPage(1);
    const QString ref = reference(1, true);

    m_tab->positions().UstawPrzesuniecieBiezacejStrony(QPoint(-40, 25));
    // Per-field offsets apply only on pre-printed forms.
    m_tab->positions().UstawPrzesunieciePola(field("zachowanie"), QPoint(100, 100));
    const QString docName = CupsPdfQueue::uniqueTitle(QStringLiteral("strona2"));
    m_tab->printCommands()->setPrinterCheck([] { return true; });
    m_tab->printCommands()->setPrintDialog([&](QPrinter &printer) {
        printer.setPrinterName(queue.name());
        printer.setDocName(docName);
        return true;
    });
    action("Drukuj")->trigger();
    const QStringList pdfs = WaitForPdfs(queue, docName, 1);
    RemoveFiles cleanup{pdfs};
    ASSERT_EQ(pdfs.size(), 1);
    expectMoved(ref, QStringLiteral("uprzejma"), pdfs[0], QPoint(-40, 25));
}

TEST_F(PrintingTest, SerialPrintingIntoOnePdf)
{
    TWydrukSeryjny serial(*view()->Dokument(), m_tab->templateFolder(), m_tab->positions(),
        TUstawieniaWydruku::ZKonfiguracji());
    TZadanieSeryjne job;
    job.Uczniowie = {boy(), girl()};
    job.Ocena = assessment();
    job.PlikPdf = m_dir.filePath(QStringLiteral("klasa.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    std::vector<int> progress;
    const TWynikSeryjny result = serial.Drukuj(printer, job, [&](int done, int) {
        progress.push_back(done);
        return true;
    });
    EXPECT_FALSE(result.Blad.Jest());
    EXPECT_EQ(result.Wydrukowani, 2);
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PdfPageCount(job.PlikPdf), 4);
    // Students in the chosen order, both pages each.
    const auto words = ReadPdfWords(job.PlikPdf);
    ASSERT_TRUE(FindWord(words, QStringLiteral("Nowak"), 0).has_value());
    ASSERT_TRUE(FindWord(words, QStringLiteral("Kowalska"), 2).has_value());
    EXPECT_TRUE(FindWord(words, QStringLiteral("uprzejma"), 3).has_value());

    // First pages only.
    job.TylkoPierwszeStrony = true;
    job.PlikPdf = m_dir.filePath(QStringLiteral("pierwsze.pdf"));
    QPrinter second(QPrinter::HighResolution);
    EXPECT_EQ(serial.Drukuj(second, job, {}).Wydrukowani, 2);
    EXPECT_EQ(PdfPageCount(job.PlikPdf), 2);

    // Cancelled after the first student.
    job.PlikPdf = m_dir.filePath(QStringLiteral("przerwany.pdf"));
    QPrinter third(QPrinter::HighResolution);
    const TWynikSeryjny cancelled = serial.Drukuj(third, job, [](int done, int) { return done < 1; });
    EXPECT_TRUE(cancelled.Przerwano);
    EXPECT_EQ(cancelled.Wydrukowani, 1);
}

TEST_F(PrintingTest, OverflowingStudentsAreListedAndTheTeacherCanGoBack)
{
    QString longText;
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("Zosia bardzo chętnie pomaga innym dzieciom w klasie. ");
    auto *data = StudentCertificateData(*girl(), assessment()->Numer, true);
    SetValue(data->values, "zachowanie", ToWin1250(longText));

    TWydrukSeryjny serial(*view()->Dokument(), m_tab->templateFolder(), m_tab->positions(),
        TUstawieniaWydruku::ZKonfiguracji());
    TZadanieSeryjne job;
    job.Uczniowie = {girl(), boy()};
    job.Ocena = assessment();
    EXPECT_EQ(serial.Przepelnione(job), (std::vector<TUczen *>{girl()}));
    job.TylkoPierwszeStrony = true;   // the behaviour text is on the second page
    EXPECT_TRUE(serial.Przepelnione(job).empty());

    // The wizard lists her and, answered "No", stays open and prints nothing.
    const QString pdf = m_dir.filePath(QStringLiteral("seria.pdf"));
    const std::unique_ptr<SerialPrintWizard> shown = wizardOnLastPage(pdf);
    SerialPrintWizard &wizard = *shown;
    MessageRecorder messages;
    messages.answers.push_back(MessageResult::No);
    wizard.button(QWizard::FinishButton)->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("Kowalska Zofia")));
    EXPECT_FALSE(messages.shown[0].text.contains(QStringLiteral("Nowak")));
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_FALSE(QFile::exists(pdf));

    // Answered "Yes", it prints in the order set on the student page.
    wizard.studentList()->setCurrentRow(1);
    wizard.moveSelected(-1);
    messages.answers.push_back(MessageResult::Yes);
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_EQ(wizard.printedCount(), 2);
    EXPECT_EQ(PdfPageCount(pdf), 4);
    EXPECT_TRUE(FindWord(ReadPdfWords(pdf), QStringLiteral("Nowak"), 0).has_value());
}

// Before printing, the wizard names the students whose texts hold words the
// dictionary does not know, with the words, and "No" goes back.
TEST_F(PrintingTest, StudentsWithUnknownWordsAreListedBeforePrinting)
{
    TestSpellChecker checker;
    if (!checker.ready())
        GTEST_SKIP() << "no Polish Hunspell dictionary installed";
    auto *data = StudentCertificateData(*girl(), assessment()->Numer, true);
    SetValue(data->values, "obow_edukacyjne", group_fixture::w("Zosia chętnie wspułpracuje w grupie."));

    const QString pdf = m_dir.filePath(QStringLiteral("seria.pdf"));
    const std::unique_ptr<SerialPrintWizard> shown = wizardOnLastPage(pdf);
    SerialPrintWizard &wizard = *shown;
    MessageRecorder messages;
    messages.answers.push_back(MessageResult::No);
    wizard.button(QWizard::FinishButton)->click();
    ASSERT_EQ(messages.shown.size(), 1);
    const QString text = messages.shown[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("nieznane słownikowi"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("• Kowalska Zofia: wspułpracuje\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Nowak"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("nie mieszczą się"))) << text.toStdString();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintingTest, SerialPrintingOneJobPerStudentThroughCups)
{
    CupsPdfQueue queue(QueueName);
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    TWydrukSeryjny serial(*view()->Dokument(), m_tab->templateFolder(), m_tab->positions(),
        TUstawieniaWydruku::ZKonfiguracji());
    TZadanieSeryjne job;
    job.Uczniowie = {girl(), boy()};
    job.Ocena = assessment();
    job.OsobneZadania = true;
    job.TylkoPierwszeStrony = true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue.name());
    const QString docName = CupsPdfQueue::uniqueTitle(QStringLiteral("seria"));
    printer.setDocName(docName);
    const TWynikSeryjny result = serial.Drukuj(printer, job, {});
    EXPECT_FALSE(result.Blad.Jest()) << result.Blad.Powod.toStdString();
    EXPECT_EQ(result.Wydrukowani, 2);
    const QStringList pdfs = WaitForPdfs(queue, docName, 2);
    RemoveFiles cleanup{pdfs};
    ASSERT_EQ(pdfs.size(), 2);
    // The printer's PDF may keep its letters only as outlines: the students
    // are told apart by the width of the ink of the name's line, above its
    // dotted rule and clear of the coloured band at the left edge ("Zofia
    // Kowalska" is far wider than "Jan Nowak").
    const QString ref = reference(0, true);
    const auto name = FindWord(ReadPdfWords(ref), QStringLiteral("Kowalska"));
    ASSERT_TRUE(name.has_value());
    const QRectF band(40, name->yMin, 515, (name->yMax - name->yMin) * 0.45);
    const int girlWidth = InkBox(ref, 0, band).width();
    ASSERT_GT(girlWidth, 0);
    std::vector<int> widths;
    for (const QString &pdf : pdfs) {
        EXPECT_EQ(PdfPageCount(pdf), 1);
        widths.push_back(InkBox(pdf, 0, band).width());
    }
    // "Zofia Kowalska" first (within 1 mm of our own PDF), "Jan Nowak"
    // second, at least 1 cm narrower, as chosen.
    EXPECT_NEAR(widths[0], girlWidth, 10);
    EXPECT_LT(widths[1], widths[0] - 100);
    EXPECT_GT(widths[1], 0);
}

// A queue that rejects jobs takes nothing, though Qt would hand it the job
// and call it printed: the page and the serial printout (one job or one per
// student) tell the teacher why and log CUPS's detail. Taking jobs again,
// the same page prints.
TEST_F(PrintingTest, QueueThatRefusesJobsFailsThePrint)
{
    CupsPdfQueue queue(QStringLiteral("WerdanaRefusingCertificates"));
    if (!queue.ready())
        GTEST_SKIP() << queue.skipReason().toStdString();
    InitSupport();
    RefusingJobs refusing(queue);
    ASSERT_TRUE(refusing.refusing());
    const QString refused = QStringLiteral("Drukarka nie przyjęła wydruku.");
    const QString logged = QStringLiteral("certificate printing: CUPS queue %1 is not accepting jobs").arg(queue.name());
    const auto logText = [] { return QString::fromStdString(ReadWholeFile(LogFileName())); };

    const QString docName = CupsPdfQueue::uniqueTitle(QStringLiteral("odrzucona"));
    const auto toQueue = [&](QPrinter &printer) {
        printer.setPrinterName(queue.name());
        printer.setDocName(docName);
        return true;
    };
    CertificatePrintCommands &commands = *m_tab->printCommands();
    commands.setPrinterCheck([] { return true; });
    commands.setPrintDialog(toQueue);
    {
        MessageRecorder messages;
        action("Drukuj")->trigger();
        ASSERT_EQ(messages.shown.size(), 1) << messages.texts().join('|').toStdString();
        EXPECT_EQ(messages.shown[0].text, refused);
        EXPECT_EQ(messages.shown[0].caption, "Nie można drukować");
        EXPECT_EQ(commands.lastError(), refused);
        EXPECT_TRUE(logText().contains(logged)) << logText().toStdString();
    }

    TWydrukSeryjny serial(*view()->Dokument(), m_tab->templateFolder(), m_tab->positions(),
        TUstawieniaWydruku::ZKonfiguracji());
    for (const bool perStudent : {false, true}) {
        SCOPED_TRACE(perStudent ? "one job per student" : "one job");
        TZadanieSeryjne job;
        job.Uczniowie = {girl(), boy()};
        job.Ocena = assessment();
        job.OsobneZadania = perStudent;
        QPrinter printer(QPrinter::HighResolution);
        toQueue(printer);
        const TWynikSeryjny result = serial.Drukuj(printer, job, {});
        EXPECT_EQ(result.Blad.Powod, refused);
        EXPECT_TRUE(result.Blad.Szczegoly.contains(queue.name())) << result.Blad.Szczegoly.toStdString();
        EXPECT_EQ(result.Wydrukowani, 0);
    }
    {
        const std::unique_ptr<SerialPrintWizard> wizard = wizardOnLastPage(m_dir.filePath("seria.pdf"));
        wizard->toPrinter()->setChecked(true);
        wizard->setPrintDialog(toQueue);
        QFile::resize(LogFileName(), 0);
        MessageRecorder messages;
        wizard->button(QWizard::FinishButton)->click();
        ASSERT_EQ(messages.shown.size(), 1) << messages.texts().join('|').toStdString();
        EXPECT_EQ(messages.shown[0].text, refused);
        EXPECT_EQ(messages.shown[0].caption, "Nie można drukować");
        EXPECT_EQ(wizard->printedCount(), 0);
        EXPECT_TRUE(wizard->isVisible());
        EXPECT_TRUE(logText().contains(logged)) << logText().toStdString();
    }

    ASSERT_TRUE(refusing.takeJobsAgain());
    MessageRecorder messages;
    action("Drukuj")->trigger();
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join('|').toStdString();
    const QStringList pdfs = WaitForPdfs(queue, docName, 1);
    RemoveFiles cleanup{pdfs};
    EXPECT_EQ(pdfs.size(), 1);
}

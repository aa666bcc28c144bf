// Text that does not fit is never cut off unseen: the overflow test below
// the painter, the command-line renderer's warnings, and the no-break words
// of "wyrazy.txt" on the printed example class.

#include "certificate/Overflow.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "CliRun.h"
#include "GuiTestApp.h"
#include "PdfWords.h"
#include "TempEnv.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Eight copies of one sentence. Under the first test's expectations this overflows Ola's behaviour
// block on template set 0 in the template's own format.
const QString LongBehaviour = QStringLiteral(
    "Ola jest koleżeńska i uczynna, chętnie pomaga innym w nauce oraz w zabawie. ").repeated(8);
// One sentence that fits, so Jan yields no overflow and no warning in either test.
const QString ShortBehaviour = QStringLiteral("Ola jest koleżeńska i uczynna.");

class OverflowTest : public ::testing::Test
{
protected:
    // Loads template set 0 from the program folder and builds a group with one assessment numbered
    // 2 and students numbered 1 and 2. The tests pass 2 as the assessment and select Jan by his
    // number 2.
    void SetUp() override
    {
        EnsureGuiApp();
        m_doc = LoadTemplateFile(ProgramFolder() + TemplateFileName(0));
        m_group = NewGroup();
        auto assessment = std::make_unique<TOcena>();
        assessment->Numer = 2;
        m_group->assessments.push_back(std::move(assessment));
        m_ola = AddStudent(1, "Nowak", "Ola");
        m_jan = AddStudent(2, "Lis", "Jan");
    }

    // The group owns each student through a unique_ptr. The returned raw pointer stays valid while
    // m_group lives, even when the vector grows.
    TUczen *AddStudent(int numer, const char *surname, const char *name)
    {
        auto student = std::make_unique<TUczen>();
        student->Numer = numer;
        student->pd(PdNazwisko) = surname;
        student->pd(PdImie) = name;
        m_group->students.push_back(std::move(student));
        return m_group->students.back().get();
    }

    // Stores the text, converted to Windows-1250, as the "zachowanie" value of the student's
    // certificate data for assessment 2, the one SetUp adds.
    void SetBehaviour(TUczen *student, const QString &text)
    {
        SetValue(StudentCertificateData(*student, 2, true)->values, "zachowanie", ToWin1250(text));
    }

    TOcena *Assessment() { return m_group->assessments[0].get(); }

    TempEnv m_env;
    std::unique_ptr<TDokDokument> m_doc;
    std::unique_ptr<TWerdana> m_group;
    TUczen *m_ola = nullptr;
    TUczen *m_jan = nullptr;
};

} // namespace

TEST_F(OverflowTest, FoundForTheStudentInTheFormatItIsPrintedWith)
{
    SetBehaviour(m_ola, LongBehaviour);
    SetBehaviour(m_jan, ShortBehaviour);

    // Overflows are checked per student. Only Ola's long text gives one, and it is on page index
    // 1, which the warning text reports as "strona 2".
    const std::vector<TPrzepelnienie> ola = PrzepelnieniaUcznia(*m_doc, m_ola, Assessment());
    ASSERT_EQ(ola.size(), 1u);
    EXPECT_EQ(ola[0].strona, 1);
    EXPECT_EQ(ola[0].nazwa, "zachowanie");
    // pole is an index into that page's fields and must lead back to the field the overflow names.
    EXPECT_EQ(m_doc->Strona(1)->Pole(ola[0].pole)->nazwa, "zachowanie");
    EXPECT_EQ(TekstPrzepelnieniaUcznia(m_ola, ola[0]),
        QStringLiteral("Uwaga: tekst pola \"zachowanie\" nie mieści się na świadectwie (Nowak Ola, strona 2)."));
    EXPECT_TRUE(PrzepelnieniaUcznia(*m_doc, m_jan, Assessment()).empty());

    // The student's own smaller font for the blocks makes the same text fit.
    auto own = std::make_unique<TDokFormatWrapper>();
    // A student format tied to assessment 2 that replaces "opis_memo" with a 5-point font. It
    // copies the template's odstep, so only the font size changes, and the same long text then
    // fits.
    own->Numer = 2;
    const TDokFormat *memo = m_doc->formaty.Find("opis_memo");
    ASSERT_NE(memo, nullptr);
    own->format.name = "opis_memo";
    own->format.fontName = "Times New Roman";
    own->format.fontSize = 5;
    own->format.odstep = memo->odstep;
    own->format.dots = 1;
    m_ola->textFormats.push_back(std::move(own));
    EXPECT_TRUE(PrzepelnieniaUcznia(*m_doc, m_ola, Assessment()).empty());
}

TEST_F(OverflowTest, CommandLineRenderNamesWhatDoesNotFitAndStillWritesTheFile)
{
    // The command-line tests need the built renderer next to the test program.
    if (!QFileInfo::exists(ProgramFolder() + QStringLiteral("werdana-cli")))
        GTEST_SKIP() << "werdana-cli is not built here";
    SetBehaviour(m_ola, LongBehaviour);
    SetBehaviour(m_jan, ShortBehaviour);
    const QString group = m_env.file("klasa.wdn");
    // The CLI reads the saved group file, so it sees the same students and behaviour texts.
    SaveGroupFile(*m_group, group);

    for (const QString &set : {QStringLiteral("0"), QStringLiteral("1")}) {
        const QString pdf = m_env.file(QStringLiteral("wszyscy%1.pdf").arg(set));
        // Rendering everyone still exits with 0 and writes a non-empty PDF. The warnings list
        // exactly one line, Ola's, for each template set.
        const CliRun all = RunCli({QStringLiteral("render"), group, QStringLiteral("--assessment"), QStringLiteral("2"),
            QStringLiteral("--all"), QStringLiteral("--set"), set, QStringLiteral("--out"), pdf});
        EXPECT_EQ(all.exitCode, 0) << all.err.toStdString();
        EXPECT_TRUE(QFileInfo(pdf).size() > 0);
        EXPECT_EQ(all.warnings,
            QStringList{QStringLiteral(
                "Uwaga: tekst pola \"zachowanie\" nie mieści się na świadectwie (Nowak Ola, strona 2).")})
            << "set " << set.toStdString();

        // Rendering only student 2, Jan, as images at 20 dpi must give no warnings at all.
        const CliRun fitting = RunCli({QStringLiteral("render"), group, QStringLiteral("--assessment"),
            QStringLiteral("2"), QStringLiteral("--student"), QStringLiteral("2"), QStringLiteral("--set"), set,
            QStringLiteral("--png"), m_env.file(QStringLiteral("obrazy%1").arg(set)), QStringLiteral("--dpi"),
            QStringLiteral("20")});
        EXPECT_EQ(fitting.exitCode, 0);
        EXPECT_TRUE(fitting.warnings.isEmpty()) << fitting.err.toStdString();
    }
}

// The example class printed with both sets as the program prints it, with
// no word list of its own: the list of "wyrazy.txt" is used, no printed line
// ends in one of its words, and every text fits.
TEST(ExampleClassPrint, NoLineEndsInANoBreakWordAndEverythingFits)
{
    EnsureGuiApp();
    TempEnv env;
    if (!CanPrintExampleClass() || !HavePdfToText())
        GTEST_SKIP() << "werdana-cli, the example class or pdftotext is missing here";
    const QString example = ExampleClassPath();
    QStringList words;
    // The word list is lowercased, so a printed "W" at a line end counts like "w", as the layout
    // ignores letter case.
    ASSERT_TRUE(LoadDefaultWords(words, ProgramFolder()));
    QSet<QString> noBreak;
    for (const QString &w : words)
        noBreak.insert(w.toLower());

    for (const int set : {0, 1}) {
        const QString pdf = env.file(QStringLiteral("klasa%1.pdf").arg(set));
        const CliRun run = RunCli({QStringLiteral("render"), example, QStringLiteral("--assessment"),
            QStringLiteral("1"), QStringLiteral("--all"), QStringLiteral("--set"), QString::number(set),
            QStringLiteral("--out"), pdf});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.warnings.isEmpty()) << "set " << set << ":\n" << run.err.toStdString();

        const std::unique_ptr<TDokDokument> doc = LoadTemplateFile(ProgramFolder() + TemplateFileName(set));
        const auto pages = PdfPages(pdf);
        // The whole class prints as repeated runs of the template's pages. Page index modulo the
        // template's page count picks the template page for each printed page.
        ASSERT_EQ(int(pages.size()) % doc->LiczbaStron(), 0);
        ASSERT_GT(pages.size(), 0u);
        int linesSeen = 0;
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const TDokStrona *strona = doc->Strona(int(page) % doc->LiczbaStron());
            for (int i = 0; i < strona->Count(); ++i) {
                const TDokPole *pole = strona->Pole(i);
                if (!pole || pole->rodzaj != TRodzajPola::Blok)
                    continue;
                // Template lengths are in 0.1 mm, and 72/254 converts them to PDF points. For
                // example, a 100-tenth height becomes about 28.3 points. y is used as the field's
                // bottom edge, so the region starts h above it.
                constexpr double pt = 72.0 / 254.0;
                const QRectF region(pole->x * pt, (pole->y - pole->h) * pt, pole->w * pt, pole->h * pt);
                for (const PdfLine &line : LinesIn(pages[page], region)) {
                    ++linesSeen;
                    // The check looks only at the last word of each printed line inside a block
                    // field.
                    EXPECT_FALSE(noBreak.contains(line.words.last().toLower()))
                        << "set " << set << ", page " << page + 1 << ": " << line.words.join(' ').toStdString();
                }
            }
        }
        // Requiring over 100 lines keeps the check from passing when no block lines were found at
        // all.
        EXPECT_GT(linesSeen, 100) << "set " << set;
    }
}

/*
 * Tests the certificate batch, which renders students' certificates from the first template file
 * beside the test program into one PDF or into PNG pages per student, and the command-line render
 * that uses it. The fixture builds a group in memory with assessment number 3 and three students,
 * plus a behaviour text for the first student. W converts its Polish strings to Windows-1250
 * before they are stored. PDFs are read back with PdfPages and searched page by page, and tests
 * skip when pdftotext or werdana-cli is missing. The global configuration is saved in SetUp and
 * restored in TearDown.
 */
#include "certificate/CertificateBatch.h"
#include "certificate/Positions.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "PdfWords.h"
#include "TempEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

std::string W(const char *utf8)
{
    return ToWin1250(QString::fromUtf8(utf8));
}

// The returned pointer stays valid as more students are added, because the vector moves only the
// unique_ptr, not the student it owns.
TUczen *AddStudent(TWerdana &group, int numer, const char *surname, const char *name)
{
    auto student = std::make_unique<TUczen>();
    student->Numer = numer;
    student->pd(PdNazwisko) = W(surname);
    student->pd(PdImie) = W(name);
    // A March birth date is what the PDF test expects to see spelled out as "marca".
    student->pd(PdDataUrodzenia) = "2016-03-07";
    student->pd(PdMiejsceUrodzenia) = W("Wieliczka");
    student->sex = 0;
    group.students.push_back(std::move(student));
    return group.students.back().get();
}

class BatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Fonts and painting need a GUI application, which is created on first use and kept for
        // later tests.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "werdana_certificate_tests";
            static char *argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
        // The configuration is copied so that changes made by the code under test are undone in
        // TearDown.
        m_saved = Cfg();
        m_folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        m_doc = LoadTemplateFile(m_folder + TemplateFileName(0));
        m_group = NewGroup();
        auto assessment = std::make_unique<TOcena>();
        assessment->Numer = 3;
        m_group->assessments.push_back(std::move(assessment));
        m_assessment = m_group->assessments.back().get();
        // These are assessment-wide values, so they must appear on every student's pages.
        SetValue(m_assessment->values, "rokuszkolnym", "2024");
        SetValue(m_assessment->values, "szkola_w", W("Krakowie"));
        m_zofia = AddStudent(*m_group, 1, "Żak", "Zofia");
        m_adam = AddStudent(*m_group, 2, "Adamski", "Adam");
        m_ewa = AddStudent(*m_group, 3, "Łuczak", "Ewa");
        // Only Zofia gets a behaviour text. Its absence from the next student's pages shows that
        // values do not carry over between students.
        SetValue(StudentCertificateData(*m_zofia, 3, true)->values, "zachowanie", W("Zosia jest koleżeńska."));
    }
    void TearDown() override { Cfg() = m_saved; }

    TempEnv m_env;
    ConfigVariables m_saved;
    QString m_folder;
    std::unique_ptr<TDokDokument> m_doc;
    std::unique_ptr<TWerdana> m_group;
    TOcena *m_assessment = nullptr;
    TUczen *m_zofia = nullptr, *m_adam = nullptr, *m_ewa = nullptr;
};

} // namespace

TEST_F(BatchTest, StudentListOrderIsPolishAlphabetical)
{
    // A second Adamski checks that first names break a surname tie.
    AddStudent(*m_group, 4, "Adamski", "Aleksander");
    const auto order = StudentsInListOrder(*m_group);
    ASSERT_EQ(order.size(), 4u);
    std::vector<int> numbers;
    for (const TUczen *u : order)
        numbers.push_back(u->Numer);
    // Adamski Adam, Adamski Aleksander, Łuczak (Ł after L), Żak (Ż last).
    EXPECT_EQ(numbers, (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(BatchTest, PdfHoldsEveryPageWithTheFilledValuesAtTheirPlaces)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TZmiennePozycje pozycje;
    pozycje.UstawDokument(m_doc.get());
    TCertificateBatch batch(*m_doc, m_folder, pozycje, false, false);
    const QString pdf = m_env.file("klasa.pdf");
    batch.DoPdf(pdf, {m_zofia, m_adam}, m_assessment);

    const auto pages = PdfPages(pdf);
    // Two students with two template pages each give four pages.
    ASSERT_EQ(pages.size(), 4u);

    // The student's name on the first page, over the "nazwisko" field.
    const TDokStrona &first = *m_doc->Strona(0);
    const TDokPole *nazwisko = nullptr;
    for (int i = 0; i < first.Count(); ++i)
        if (first.Pole(i)->nazwa == "nazwisko")
            nazwisko = first.Pole(i);
    ASSERT_NE(nazwisko, nullptr);
    const PdfWord *zofia = FindWord(pages[0], QStringLiteral("Zofia"));
    ASSERT_NE(zofia, nullptr);
    // Field positions are in tenths of a millimetre, and this check treats y as the field's lower
    // edge. Once converted to points, the word's box must lie between x and x+w and between y-h
    // and y.
    EXPECT_GT(zofia->xMin, nazwisko->x * PointsPerTenthMm);
    EXPECT_LT(zofia->xMax, (nazwisko->x + nazwisko->w) * PointsPerTenthMm);
    EXPECT_LT(zofia->yMax, nazwisko->y * PointsPerTenthMm);
    EXPECT_GT(zofia->yMin, (nazwisko->y - nazwisko->h) * PointsPerTenthMm);
    EXPECT_NE(FindWord(pages[0], QStringLiteral("Żak")), nullptr);
    EXPECT_NE(FindWord(pages[0], QStringLiteral("Krakowie")), nullptr); // a class-wide value
    EXPECT_NE(FindWord(pages[0], QStringLiteral("2024")), nullptr);     // the school year
    EXPECT_NE(FindWord(pages[0], QStringLiteral("marca")), nullptr);    // built from the birth date
    EXPECT_NE(FindWord(pages[1], QStringLiteral("koleżeńska.")), nullptr);

    // The second student follows, without the first one's texts.
    EXPECT_NE(FindWord(pages[2], QStringLiteral("Adamski")), nullptr);
    // Page index 3 is Adam's second page, where Zofia's behaviour text must not appear.
    EXPECT_EQ(FindWord(pages[3], QStringLiteral("koleżeńska.")), nullptr);
    EXPECT_NE(FindWord(pages[2], QStringLiteral("Krakowie")), nullptr);
}

TEST_F(BatchTest, BlankAndPreprintedForms)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    TPozycjaPola pozycje;
    pozycje.UstawDokument(m_doc.get());
    {
        // With the fourth argument true, the PDF holds the form's own text but no values; with the
        // fifth true, the next batch prints only the values. The braces end the blank batch before
        // its file is read back.
        TCertificateBatch blank(*m_doc, m_folder, pozycje, true, false);
        blank.DoPdf(m_env.file("pusty.pdf"), {m_zofia}, m_assessment);
    }
    const auto blankPages = PdfPages(m_env.file("pusty.pdf"));
    ASSERT_EQ(blankPages.size(), 2u);
    EXPECT_EQ(FindWord(blankPages[0], QStringLiteral("Zofia")), nullptr);
    EXPECT_NE(FindWord(blankPages[0], QStringLiteral("ŚWIADECTWO")), nullptr);

    TCertificateBatch preprinted(*m_doc, m_folder, pozycje, false, true);
    preprinted.DoPdf(m_env.file("nadruk.pdf"), {m_zofia}, m_assessment);
    const auto printed = PdfPages(m_env.file("nadruk.pdf"));
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_NE(FindWord(printed[0], QStringLiteral("Zofia")), nullptr);
    EXPECT_EQ(FindWord(printed[0], QStringLiteral("ŚWIADECTWO")), nullptr);
}

TEST_F(BatchTest, PngPagesPerStudent)
{
    TPozycjaPola pozycje;
    pozycje.UstawDokument(m_doc.get());
    TCertificateBatch batch(*m_doc, m_folder, pozycje, false, false);
    // Files are named by student number and page, in the order given: 3_1, 3_2, 1_1, 1_2.
    const QStringList files = batch.DoPng(m_env.path(), 30, {m_ewa, m_zofia}, m_assessment);
    ASSERT_EQ(files.size(), 4);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("/3_1.png")));
    EXPECT_TRUE(files[3].endsWith(QStringLiteral("/1_2.png")));
    const QImage page(files[0]);
    // 210 mm at 30 dpi is 210 / 25.4 × 30 ≈ 248.03, which gives 248 pixels.
    EXPECT_EQ(page.width(), 248); // 210 mm at 30 dpi
    // An output folder that does not exist makes DoPng throw instead of returning fewer files.
    EXPECT_THROW(batch.DoPng(m_env.file("brak/folderu"), 30, {m_ewa}, m_assessment), StreamWriteError);
}

TEST_F(BatchTest, CommandLineRender)
{
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/werdana-cli");
    if (!QFileInfo::exists(cli) || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "werdana-cli or pdftotext is not built here";
    const QString group = m_env.file("klasa.wdn");
    SaveGroupFile(*m_group, group);
    // Runs the render command on the saved group with the extra arguments, waits up to two
    // minutes, and returns the exit code.
    const auto run = [&](const QStringList &args) {
        QProcess process;
        process.start(cli, QStringList{QStringLiteral("render"), group} + args);
        process.waitForFinished(120000);
        return process.exitCode();
    };
    const QString pdf = m_env.file("wszyscy.pdf");
    ASSERT_EQ(run({QStringLiteral("--assessment"), QStringLiteral("3"), QStringLiteral("--all"),
                  QStringLiteral("--set"), QStringLiteral("1"), QStringLiteral("--out"), pdf}),
        0);
    const auto pages = PdfPages(pdf);
    // Three students with two pages each. --all prints them in list order, so Adamski, Łuczak and
    // Żak start on pages 0, 2 and 4.
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_NE(FindWord(pages[0], QStringLiteral("Adamski")), nullptr); // list order
    EXPECT_NE(FindWord(pages[2], QStringLiteral("Łuczak")), nullptr);
    EXPECT_NE(FindWord(pages[4], QStringLiteral("Żak")), nullptr);

    EXPECT_EQ(run({QStringLiteral("--assessment"), QStringLiteral("3"), QStringLiteral("--student"),
                  QStringLiteral("1"), QStringLiteral("--png"), m_env.file("obrazy"), QStringLiteral("--dpi"),
                  QStringLiteral("20")}),
        0);
    // --student 1 picks Zofia by number, and her second page becomes 1_2.png.
    EXPECT_TRUE(QFileInfo::exists(m_env.file("obrazy/1_2.png")));

    // Exit code 2 is expected for missing or unacceptable arguments, including a dpi of 5000. Exit
    // code 1 is expected when the arguments parse but the work fails: an unknown assessment, an
    // unknown student, or an output folder that doesn't exist.
    const struct
    {
        QStringList args;
        int code;
    } failures[] = {
        {{QStringLiteral("--all"), QStringLiteral("--out"), pdf}, 2},                       // no assessment
        {{QStringLiteral("--assessment"), QStringLiteral("3"), QStringLiteral("--out"), pdf}, 2}, // no students
        {{QStringLiteral("--assessment"), QStringLiteral("3"), QStringLiteral("--all")}, 2},      // no output
        {{QStringLiteral("--assessment"), QStringLiteral("3"), QStringLiteral("--all"), QStringLiteral("--png"),
             m_env.path(), QStringLiteral("--dpi"), QStringLiteral("5000")},
            2},
        {{QStringLiteral("--assessment"), QStringLiteral("9"), QStringLiteral("--all"), QStringLiteral("--out"), pdf},
            1},
        {{QStringLiteral("--assessment"), QStringLiteral("3"), QStringLiteral("--student"), QStringLiteral("9"),
             QStringLiteral("--out"), pdf},
            1},
        {{QStringLiteral("--assessment"), QStringLiteral("3"), QStringLiteral("--all"), QStringLiteral("--out"),
             m_env.file("brak/x.pdf")},
            1},
    };
    for (const auto &f : failures)
        EXPECT_EQ(run(f.args), f.code) << f.args.join(QLatin1Char(' ')).toStdString();
}

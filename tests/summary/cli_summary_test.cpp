// werdana-cli summary: the summary of one student printed to PDF with the
// chosen sections, and the refusals of bad arguments.

#include "CliProcess.h"
#include "SummaryClass.h"
#include "TempEnv.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// With "-" as its output name, pdftotext writes the text to standard output; if it fails or is not
// installed, the text is empty and every contains check that uses it fails.
QString PdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(CliSummary, PrintsTheChosenSectionsOfOneStudent)
{
    TempEnv env;
    const QString group = env.file(QStringLiteral("klasa.wdn"));
    // The class is saved to a temporary file, so the command reads it from disk like a real one.
    SaveGroupFile(*summary_fixture::SummaryClass(), group);
    const QString out = env.file(QStringLiteral("zestawienie.pdf"));

    const CliOutput run = RunCliProgram({"summary", group, "--assessment", "1", "--student", "1", "--sections",
        "Zachowanie,Wyrażenia oceniające", "--frame", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = PdfText(out);
    // "Uczennica" is the female form for Zofia, and the expression sentences of both ticked
    // elements must appear.
    for (const char *expected : {"UCZEŃ: Zofia Nowak", "ZACHOWANIE", "Zosia jest koleżeńska.", "TREŚĆ OCENY",
             "Uczennica pisze starannie. Czyta płynnie. Zna litery.", "Liczy do stu."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // Achievements were not among --sections, so their heading must be absent.
    EXPECT_FALSE(text.contains(QStringLiteral("SZCZEGÓLNE OSIĄGNIĘCIA")));

    // Without --sections every item goes in.
    ASSERT_EQ(RunCliProgram({"summary", group, "--assessment", "1", "--student", "1", "--out", out}).exitCode, 0);
    EXPECT_TRUE(PdfText(out).contains(QStringLiteral("SZCZEGÓLNE OSIĄGNIĘCIA")));
}

TEST(CliSummary, RefusesUnknownSectionsAndMissingRecords)
{
    TempEnv env;
    const QString group = env.file(QStringLiteral("klasa.wdn"));
    SaveGroupFile(*summary_fixture::SummaryClass(), group);
    const QString out = env.file(QStringLiteral("z.pdf"));
    struct Case
    {
        QStringList args;
        int exitCode;
        const char *message;
    };
    // Bad or missing options exit with 2, and records the file does not hold exit with 1; each
    // message must name the offending value or option.
    for (const Case &c : {
             Case{{"--assessment", "1", "--student", "1", "--sections", "Zachowanie,Oceny"}, 2, "\"Oceny\""},
             Case{{"--assessment", "1", "--student", "1", "--sections", ","}, 2, "--sections"},
             Case{{"--assessment", "1", "--student", "9"}, 1, "ucznia o numerze 9"},
             Case{{"--assessment", "4", "--student", "1"}, 1, "oceny o numerze 4"},
             Case{{"--student", "1"}, 2, "--assessment"},
         }) {
        const CliOutput run = RunCliProgram(QStringList{"summary", group} + c.args + QStringList{"--out", out});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << run.err.toStdString();
    }
    // None of the refused runs may leave a PDF behind.
    EXPECT_FALSE(QFile::exists(out));
}

// werdana-cli gradesheet: the example class's sheets as one series in a PDF
// (each with its council's resolution),
// one student's sheet with a text too long for its box named on standard
// error, and the refusals.

#include "CliProcess.h"
#include "PdfText.h"
#include "TempEnv.h"

#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace werdana;

// Runs the gradesheet command of werdana-cli on the example class and checks the PDF text,
// standard error and exit codes. The first test prints every student's sheet for the first
// assessment into one PDF, splits the text on form feeds and checks that each surname appears on
// one or two pages and that every student gets a promotion resolution. The second stores an
// overlong text for one student, saves the class and expects a successful run that names both the
// field and the student on standard error. The last passes bad argument combinations and expects
// exit code 2 for usage errors, 1 for values the class lacks, and no output file.
TEST(CliGradeSheet, SeriesOfTheExampleClassNamesEachStudentOnItsOwnSheet)
{
    TempEnv env;
    const std::unique_ptr<TWerdana> group = LoadGroupFile(ExampleGroup);
    ASSERT_GE(group->students.size(), 2u);
    const QString assessment = QString::number(group->assessments.front()->Numer);
    // --all prints the whole class as one series for the chosen assessment, with a report title, a
    // font and an output path; the setting turns on student IDs for series of sheets.
    const CliOutput run = RunCliProgram({"--setting", "ID uczniów na seriach arkuszy=1", "gradesheet", ExampleGroup, "--assessment",
        assessment, "--all", "--report", "Arkusz ocen – klasa II", "--font", "Arial,10", "--out", env.file("seria.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // pdftotext ends every page with a form feed.
    const QStringList pages = PdfText(env.file("seria.pdf")).split(QChar('\f'), Qt::SkipEmptyParts);
    // Each student's sheet takes at least two pages.
    ASSERT_GE(pages.size(), 2 * qsizetype(group->students.size()));
    for (const auto &student : group->students) {
        const QString surname = FromWin1250(student->pd(PdNazwisko));
        int sheets = 0;
        for (const QString &page : pages)
            sheets += page.contains(QRegularExpression("\\b" + QRegularExpression::escape(surname) + "\\b")) ? 1 : 0;
        EXPECT_GE(sheets, 1) << surname.toStdString();
        EXPECT_LE(sheets, 2) << surname.toStdString();
    }
    // The council's resolution names the class every student goes to.
    const QString text = pages.join(QChar('\f'));
    // Every student has exactly one resolution promoting them to the third class.
    EXPECT_EQ(text.count(QRegularExpression("promowan[ay]\\s+do\\s+klasy\\s+trzeciej")), qsizetype(group->students.size()))
        << text.toStdString();
    EXPECT_TRUE(pages[0].contains("KLASA II"));
}

TEST(CliGradeSheet, TextTooLongForItsBoxIsNamedOnStandardError)
{
    TempEnv env;
    std::unique_ptr<TWerdana> group = LoadGroupFile(ExampleGroup);
    TUczen &student = *group->students.front();
    const std::int32_t assessment = group->assessments.front()->Numer;
    SetValue(StudentCertificateData(student, assessment, true)->values, "dod_edukacyjne",
        ToWin1250(QString("Zajęcia taneczne, chór szkolny i koło plastyczne. ").repeated(60)));
    SaveGroupFile(*group, env.file("klasa.wdn"));

    const CliOutput run = RunCliProgram({"gradesheet", env.file("klasa.wdn"), "--assessment", QString::number(assessment),
        "--student", QString::number(student.Numer), "--out", env.file("arkusz.pdf")});
    // Text that does not fit is no reason to fail: the run exits with 0, names the field in quotes
    // and the student's surname on standard error, and still writes the PDF.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("\"dod_edukacyjne\"")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(FromWin1250(student.pd(PdNazwisko)))) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(env.file("arkusz.pdf")));
}

TEST(CliGradeSheet, RefusesWhatItCannotDo)
{
    TempEnv env;
    const QString out = env.file("x.pdf");
    // Code 2: --assessment missing, neither --all nor --student, both given, an output that is not
    // a PDF, a font without a size or with size 0. Code 1: an unknown report, assessment 999 or
    // student 999.
    const std::pair<QStringList, int> cases[] = {
        {{"gradesheet", ExampleGroup, "--all", "--out", out}, 2},
        {{"gradesheet", ExampleGroup, "--assessment", "1", "--out", out}, 2},
        {{"gradesheet", ExampleGroup, "--assessment", "1", "--all", "--student", "1", "--out", out}, 2},
        {{"gradesheet", ExampleGroup, "--assessment", "1", "--all", "--out", env.file("x.ndr")}, 2},
        {{"gradesheet", ExampleGroup, "--assessment", "1", "--all", "--font", "Arial", "--out", out}, 2},
        {{"gradesheet", ExampleGroup, "--assessment", "1", "--all", "--font", "Arial,0", "--out", out}, 2},
        {{"gradesheet", ExampleGroup, "--assessment", "1", "--all", "--report", "Lista uczniów", "--out", out}, 1},
        {{"gradesheet", ExampleGroup, "--assessment", "999", "--all", "--out", out}, 1},
        {{"gradesheet", ExampleGroup, "--assessment", "1", "--student", "999", "--out", out}, 1},
    };
    for (const auto &[args, code] : cases)
        EXPECT_EQ(RunCliProgram(args).exitCode, code) << args.join(' ').toStdString();
    // No refused run may leave the output file behind.
    EXPECT_FALSE(QFile::exists(out));
}

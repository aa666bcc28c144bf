// werdana-cli report: the report list of a project as JSON, and reports run
// with the example class into PDF and page files.

#include "CliProcess.h"
#include "PdfText.h"
#include "TempEnv.h"

#include "core/Win1250.h"
#include "group/Group.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace werdana;

TEST(CliReport, ListsTheReportsOfAProject)
{
    const CliOutput run = RunCliProgram({"report", "dane_uczniów.rav", "--list"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray reports = QJsonDocument::fromJson(run.out).array();
    // Only a lower bound on the count, so the project may gain reports without this test failing.
    ASSERT_GE(reports.size(), 4);
    const QJsonObject first = reports[0].toObject();
    EXPECT_EQ(first.keys(), QStringList({"categories", "description", "fullName", "name", "parameters"}));
    EXPECT_EQ(first["fullName"].toString(), "Lista uczniów");
    EXPECT_EQ(first["categories"].toArray()[0].toString(), "Dane uczniów");
    // QJsonArray::contains compares whole values, so the parameter list must hold the bare name
    // string, not an object that describes it.
    EXPECT_TRUE(first["parameters"].toArray().contains(QJsonValue("Tytuł listy")));
}

TEST(CliReport, PrintsAClassListAndAStatisticsReportOfTheExampleClass)
{
    TempEnv env;
    // The expected surname and assessment number are read from the same file the program is given,
    // so the test follows the example class rather than a fixed pupil.
    const std::unique_ptr<TWerdana> group = LoadGroupFile(ExampleGroup);
    // Stored personal data is Windows-1250; it is converted so it can be compared with the text
    // extracted from the PDF.
    const QString surname = FromWin1250(group->students.front()->pd(PdNazwisko));
    const QString assessment = QString::number(group->assessments.front()->Numer);

    // A parameter is passed as a single "name=value" argument; its value then has to appear as
    // text in the PDF.
    CliOutput run = RunCliProgram({"report", "dane_uczniów.rav", "--report", "Lista uczniów", ExampleGroup, "--param", "Tytuł listy=Lista klasy 2b",
        "--out", env.file("lista.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QString text = PdfText(env.file("lista.pdf"));
    EXPECT_TRUE(text.contains("Lista klasy 2b")) << text.toStdString();
    EXPECT_TRUE(text.contains(surname)) << text.toStdString();
    EXPECT_TRUE(text.contains("Strona 1 z 1"));

    // With an .ndr output only the file's first eight bytes are checked; the pages themselves are
    // not inspected.
    run = RunCliProgram({"report", "statystyka.rav", "--report", "Statystyka ocen – tabela", ExampleGroup, "--assessment", assessment,
        "--out", env.file("statystyka.ndr")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile ndr(env.file("statystyka.ndr"));
    ASSERT_TRUE(ndr.open(QIODevice::ReadOnly));
    EXPECT_EQ(ndr.read(8), "WRDNDR01");
}

TEST(CliReport, ALongTextOnAGradeSheetKeepsToItsBoxAndIsNamed)
{
    TempEnv env;
    // Numbered words, so that the page tells which of them were printed.
    QStringList words;
    // There are 400 numbered words, far more than the box holds. Finding "zajęcia1 " but not
    // "zajęcia400" shows the text was cut at the box. The trailing blank keeps "zajęcia1 " from
    // matching inside zajęcia10 or zajęcia100.
    for (int i = 1; i <= 400; ++i)
        words << QStringLiteral("zajęcia%1").arg(i);
    const CliOutput run = RunCliProgram({"report", "arkusze.rav", "--report", "Arkusz ocen – klasa I", ExampleGroup, "--param",
        "dod_edukacyjne=" + words.join(' '), "--out", env.file("arkusz.pdf")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Exactly one warning is expected, so the overflow is reported once for the field and not once
    // per line or word that was cut.
    EXPECT_EQ(run.err.count(QStringLiteral("Uwaga:")), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Uwaga: tekst pola \"dod_edukacyjne\" nie mieści się na wydruku (strona 1).\n")))
        << run.err.toStdString();
    const QString text = PdfText(env.file("arkusz.pdf"));
    EXPECT_TRUE(text.contains("zajęcia1 ")) << text.toStdString();
    EXPECT_FALSE(text.contains("zajęcia400")) << "cut at the box";
    // The heading under the box stands clear of the text above it.
    const QStringList lines = text.split('\n');
    // The heading must stand alone on its line, with only blanks around it. If cut text ran into
    // it, the pattern would not match and indexOf would return -1.
    const qsizetype heading = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Szczególne osiągnięcia ucznia\\s*$")));
    EXPECT_GE(heading, 0) << text.toStdString();

    // A text that fits says nothing.
    const CliOutput quiet = RunCliProgram({"report", "arkusze.rav", "--report", "Arkusz ocen – klasa I", ExampleGroup, "--param",
        "dod_edukacyjne=Koło plastyczne", "--out", env.file("arkusz2.pdf")});
    // The same field with a short value must give no warning, so the warning follows from the
    // overflow and not from the field being set.
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_FALSE(quiet.err.contains(QStringLiteral("Uwaga:"))) << quiet.err.toStdString();
}

TEST(CliReport, RefusesWhatItCannotDo)
{
    TempEnv env;
    // Exit code 2 marks calls refused for their arguments: no --report and no --list, then no
    // --out, then an --out ending in .txt.
    EXPECT_EQ(RunCliProgram({"report", "dane_uczniów.rav"}).exitCode, 2);
    EXPECT_EQ(RunCliProgram({"report", "dane_uczniów.rav", "--report", "Lista uczniów", ExampleGroup}).exitCode, 2);
    EXPECT_EQ(RunCliProgram({"report", "dane_uczniów.rav", "--report", "Lista uczniów", ExampleGroup, "--out", env.file("x.txt")}).exitCode, 2);
    // An unknown report name gets past the argument checks but fails with code 1, and the message
    // repeats the name.
    const CliOutput unknown = RunCliProgram({"report", "dane_uczniów.rav", "--report", "Nie ma takiego", ExampleGroup, "--out", env.file("x.pdf")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains("Nie ma takiego"));
    QFile broken(env.file("zepsuty.rav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // An unclosed root element leaves the project as truncated XML. Even --list must then fail
    // with code 1 and the project message.
    broken.write("<report-project version=\"1\">");
    broken.close();
    const CliOutput bad = RunCliProgram({"report", env.file("zepsuty.rav"), "--list"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains("Nie można otworzyć wzoru szablonów druków")) << bad.err.toStdString();
    // None of the runs above may leave a file at the x.pdf path.
    EXPECT_FALSE(QFile::exists(env.file("x.pdf")));
}

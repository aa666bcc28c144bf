// The scheme source compiler: what a good source becomes, and how a bad one
// is reported (line and reason), both through the library and the tool.

#include "SchemeSource.h"

#include "core/Win1250.h"
#include "TempEnv.h"

#include <QFile>
#include <QProcess>

#include <cctype>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Wraps a UTF-8 literal in a QByteArray so tests can pass source text as written; the byte-level
// tests call CompileSchemeSource directly instead.
SchemeSourceResult Compile(const char *utf8)
{
    return CompileSchemeSource(QByteArray(utf8));
}

// Turns stored Windows-1250 bytes back into a QString, so expectations can be ordinary Unicode
// literals while the scheme keeps its strings in that code page.
QString Text(const std::string &bytes)
{
    return FromWin1250(bytes);
}

// Uses each construct at least once: a comment line, a header with two stages and two scales, a
// top-level element with a scale and a requirement for all stages, two nested elements, grades by
// name and by number, stage switches, advice lines under an expression, and a last element with
// neither scale nor expressions. The tool tests reuse it as the file that must compile.
const char *const GoodSource = R"(# komentarz
schemat: Próba
etapy kształcenia: klasa I; klasa II

skala ocen: Opisowa
  - słabo
  - dobrze
  - wspaniale
skala ocen: Krótka
  - tak

* Edukacja
skala: Opisowa
wymaganie: Dla każdego etapu.
** Czytanie
etap: klasa II
wymaganie: Czyta płynnie.
ocena: wspaniale
- $M czyta płynnie i chętnie[a/].
  rodzice: Czytajcie razem z $N.
  uczeń: Czytaj codziennie.
ocena: 1
- Czytanie sprawia $C trudność.
etap: wszystkie
ocena: dobrze
- $M czyta.
** Ruch
skala: Krótka
ocena: tak
- $M biega.
* Zachowanie
)";

TEST(SchemeSource, GoodSourceBecomesTheSchemeItDescribes)
{
    SchemeSourceResult result = Compile(GoodSource);
    // The streamed message is evaluated only when the assertion fails, so front() is reached only
    // when errors is non-empty.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().line << ": "
                                       << result.errors.front().message.toStdString();
    const TSchematOceniania &s = *result.scheme;
    EXPECT_EQ(Text(s.name), QStringLiteral("Próba"));
    EXPECT_EQ(s.name, std::string("Pr\xF3" "ba")); // stored as Windows-1250

    // Stages are numbered from 1 in header order, so "klasa II", listed second, gets Numer 2.
    ASSERT_EQ(s.stages.size(), 2u);
    EXPECT_EQ(s.stages[1]->Numer, 2);
    EXPECT_EQ(Text(s.stages[1]->name), QStringLiteral("klasa II"));

    ASSERT_EQ(s.scales.size(), 2u);
    // Scales are also numbered 1 and 2 in the order they are declared, and elements refer to a
    // scale by that number.
    EXPECT_EQ(s.scales[0]->Numer, 1);
    ASSERT_EQ(s.scales[0]->grades.size(), 3u);
    EXPECT_EQ(Text(s.scales[0]->grades[0]->Tekst), QStringLiteral("słabo"));
    EXPECT_EQ(s.scales[1]->Numer, 2);

    ASSERT_EQ(s.elements.size(), 2u);
    const TElementSch &education = *s.elements[0];
    EXPECT_EQ(education.Numer, 1);
    EXPECT_EQ(education.scale, 1);
    ASSERT_EQ(education.requirements.size(), 1u);
    // The requirement comes before any "etap:" line in its element, so it applies to AllStages.
    EXPECT_EQ(education.requirements[0]->stage, AllStages);
    ASSERT_EQ(education.children.size(), 2u);

    const TElementSch &reading = *education.children[0];
    EXPECT_EQ(reading.Numer, 1);
    EXPECT_EQ(reading.scale, 1); // taken from the parent
    ASSERT_EQ(reading.requirements.size(), 1u);
    // "etap: klasa II" sets the stage for the requirement and expressions that follow, until the
    // next "etap:" line.
    EXPECT_EQ(reading.requirements[0]->stage, 2);
    ASSERT_EQ(reading.expressions.size(), 3u);
    const TWyrazenieOcen &first = *reading.expressions[0];
    EXPECT_EQ(first.Numer, 1);
    EXPECT_EQ(first.stage, 2);
    // "wspaniale" is the third grade of scale Opisowa, so it is stored as its 1-based position, 3.
    EXPECT_EQ(first.grade, 3);
    EXPECT_EQ(Text(first.text), QStringLiteral("$M czyta płynnie i chętnie[a/]."));
    EXPECT_EQ(Text(first.parentsAdvice), QStringLiteral("Czytajcie razem z $N."));
    EXPECT_EQ(Text(first.studentAdvice), QStringLiteral("Czytaj codziennie."));
    EXPECT_EQ(reading.expressions[1]->grade, 1); // grade given by position
    EXPECT_TRUE(reading.expressions[1]->parentsAdvice.empty());
    // "etap: wszystkie" switches back to AllStages. Expressions are numbered 1, 2, 3 within the
    // element, whatever their stage.
    EXPECT_EQ(reading.expressions[2]->stage, AllStages);
    EXPECT_EQ(reading.expressions[2]->Numer, 3);

    const TElementSch &movement = *education.children[1];
    EXPECT_EQ(movement.Numer, 2);
    // Ruch names Krótka, the second scale, overriding the parent's. "tak" is that scale's only
    // grade, hence grade 1.
    EXPECT_EQ(movement.scale, 2);
    EXPECT_EQ(movement.expressions[0]->grade, 1);

    const TElementSch &behaviour = *s.elements[1];
    EXPECT_EQ(behaviour.Numer, 2);
    // Zachowanie is top-level and declares no scale, so there is nothing to inherit and it stays
    // NoScale.
    EXPECT_EQ(behaviour.scale, NoScale);
    EXPECT_TRUE(behaviour.expressions.empty());
}

TEST(SchemeSource, ByteOrderMarkAndWindowsLineEndsAreAccepted)
{
    // The source begins with a UTF-8 byte order mark and ends every line with CR LF. Neither may
    // reach the stored strings, so "A" and "$M jest." must compare exactly.
    const QByteArray source = "\xEF\xBB\xBFschemat: A\r\nskala ocen: S\r\n- x\r\n* E\r\nskala: S\r\nocena: x\r\n- $M jest.\r\n";
    SchemeSourceResult result = CompileSchemeSource(source);
    ASSERT_TRUE(result.errors.empty()) << result.errors.front().message.toStdString();
    EXPECT_EQ(result.scheme->name, "A");
    EXPECT_EQ(result.scheme->elements[0]->expressions[0]->text, "$M jest.");
}

// One table row: an English label that also names the generated test, a source with a single
// fault, the line the first error must report (0 for the missing scheme name, which sits on no
// line), and a fragment of the Polish message.
struct BadSource
{
    const char *what;
    const char *source;
    int line;
    const char *messagePart;
};

// Each source has one fault; the header lines are shared so that line numbers
// are easy to read: line 1 "schemat", 2 stages, 3 scale, 4-5 grades, 6 element.
#define HEAD "schemat: T\netapy kształcenia: klasa I\nskala ocen: S\n- słabo\n- dobrze\n* E\n"

const BadSource BadSources[] = {
    {"unknown keyword", HEAD "skala: S\nocenka: dobrze\n", 8, "nieznane słowo"},
    {"line of no known form", HEAD "Czyta płynnie.\n", 7, "nie rozpoznano"},
    {"unknown grade", HEAD "skala: S\nocena: wspaniale\n", 8, "nie należy do skali"},
    {"grade number outside the scale", HEAD "skala: S\nocena: 3\n", 8, "nie należy do skali"},
    {"unknown stage", HEAD "etap: klasa IV\n", 7, "nieznany etap"},
    {"unknown scale", HEAD "skala: Inna\n", 7, "nieznana skala"},
    {"expression before a grade", HEAD "skala: S\n- $M czyta.\n", 8, "bez oceny"},
    {"expression in an element with no scale", HEAD "- $M czyta.\n", 7, "bez skali"},
    {"grade forgotten after a stage change", HEAD "skala: S\nocena: dobrze\netap: klasa I\n- $M czyta.\n", 10,
        "bez oceny"},
    {"scale changed under expressions", HEAD "skala: S\nocena: 1\n- $M czyta.\nskala: S\n", 10, "przed jego wyrażeniami"},
    {"heading skips a level", HEAD "*** Za głęboko\n", 7, "nie ma elementu nadrzędnego"},
    {"heading without a name", HEAD "**\n", 7, "brak treści"},
    {"advice with no expression", HEAD "rodzice: Czytajcie.\n", 7, "pod wyrażeniem"},
    {"advice after a requirement", HEAD "skala: S\nocena: 1\n- $M czyta.\nwymaganie: Coś.\nuczeń: Czytaj.\n", 11,
        "pod wyrażeniem"},
    {"advice given twice", HEAD "skala: S\nocena: 1\n- $M czyta.\nuczeń: Czytaj.\nuczeń: Pisz.\n", 11, "drugi raz"},
    {"unclosed gender choice", HEAD "skala: S\nocena: 1\n- $M jest zdoln[a/y.\n", 9, "niedomknięty"},
    {"choice without a slash", HEAD "skala: S\nocena: 1\n- $M jest zdoln[a].\n", 9, "brak ukośnika"},
    {"slash outside a choice", HEAD "skala: S\nocena: 1\n- $M czyta i/lub pisze.\n", 9, "poza wyborem"},
    {"unknown case symbol", HEAD "skala: S\nocena: 1\n- Pochwała dla $X.\n", 9, "po „$”"},
    {"case symbol inside a choice", HEAD "skala: S\nocena: 1\n- $M lubi [$B/go].\n", 9, "wewnątrz wyboru"},
    {"sentence without a period", HEAD "skala: S\nocena: 1\n- $M czyta\n", 9, "kropką"},
    {"exclamation would be followed by a period", HEAD "skala: S\nocena: 1\n- Brawo!\n", 9, "kropką"},
    {"doubled blank", HEAD "skala: S\nocena: 1\n- $M  czyta.\n", 9, "podwójny odstęp"},
    {"leading subject glued to punctuation", HEAD "skala: S\nocena: 1\n- $M, choć mały, czyta.\n", 9, "odstęp i wyraz"},
    {"bad advice", HEAD "skala: S\nocena: 1\n- $M czyta.\nrodzice: Czytajcie [razem.\n", 10, "zalecenie"},
    {"marker in a requirement", HEAD "wymaganie: $M czyta.\n", 7, "niedozwolony"},
    {"character outside Windows-1250", HEAD "wymaganie: Czyta → pisze.\n", 7, "Windows-1250"},
    {"stage list in the body", HEAD "etapy kształcenia: klasa II\n", 7, "nagłówka"},
    {"scheme named twice", "schemat: A\nschemat: B\n", 2, "drugi raz"},
    {"duplicate stage", "schemat: A\netapy kształcenia: klasa I; klasa I\n", 2, "drugi raz"},
    {"duplicate grade", "schemat: A\nskala ocen: S\n- tak\n- tak\n", 4, "powtórzony"},
    {"grade outside a scale", "schemat: A\n- tak\n", 2, "skala ocen"},
    {"invalid UTF-8", "schemat: A\nwymaganie: \xC3\x28\n", 2, "UTF-8"},
    {"no scheme name", "etapy kształcenia: klasa I\n", 0, "schemat"},
};

// An empty fixture that only carries BadSource as the parameter of the table-driven test.
class SchemeSourceErrors : public testing::TestWithParam<BadSource>
{
};

TEST_P(SchemeSourceErrors, AreReportedAtTheirLine)
{
    const BadSource &bad = GetParam();
    SchemeSourceResult result = Compile(bad.source);
    // A faulty source yields no scheme at all, never a partial one.
    EXPECT_FALSE(result.scheme);
    ASSERT_FALSE(result.errors.empty());
    const SourceError &e = result.errors.front();
    EXPECT_EQ(e.line, bad.line) << e.message.toStdString();
    // Messages are matched by substring, so the wording around the fragment can change without
    // touching the table.
    EXPECT_TRUE(e.message.contains(QString::fromUtf8(bad.messagePart))) << e.message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, SchemeSourceErrors, testing::ValuesIn(BadSources),
    [](const testing::TestParamInfo<BadSource> &info) {
        // Generated test names may hold only letters, digits and underscores, so every other
        // character becomes '_'; "unknown keyword" becomes "unknown_keyword".
        std::string name = info.param.what;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(SchemeSource, EveryErrorIsReportedUpToALimit)
{
    QByteArray source = "schemat: A\n";
    for (int i = 0; i < 3; ++i)
        source += "ocenka: x\n";
    SchemeSourceResult few = CompileSchemeSource(source);
    ASSERT_EQ(few.errors.size(), 3u);
    EXPECT_EQ(few.errors[2].line, 4);

    // With 503 bad lines, reporting stops at MaxReportedErrors and one closing "zbyt wiele"
    // message is added, hence MaxReportedErrors + 1.
    for (int i = 0; i < 500; ++i)
        source += "ocenka: x\n";
    SchemeSourceResult many = CompileSchemeSource(source);
    EXPECT_EQ(many.errors.size(), MaxReportedErrors + 1);
    EXPECT_TRUE(many.errors.back().message.contains(QStringLiteral("zbyt wiele")));
}

TEST(SchemeSource, OversizedSourceIsRefused)
{
    // One byte over MaxSchemeSourceSize, all comment characters. A single error means the size
    // check ends compilation before the missing scheme name could also be reported.
    const QByteArray huge(MaxSchemeSourceSize + 1, '#');
    SchemeSourceResult result = CompileSchemeSource(huge);
    EXPECT_FALSE(result.scheme);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_TRUE(result.errors[0].message.contains(QStringLiteral("zbyt duży")));
}

TEST(SchemeSource, DeepNestingIsRefused)
{
    QByteArray source = "schemat: A\n";
    // Each line adds one more star, so the headings nest properly from depth 1 to 40 and never
    // skip a level; the first error can only be the depth limit.
    for (int depth = 1; depth <= 40; ++depth)
        source += QByteArray(depth, '*') + " E\n";
    SchemeSourceResult result = CompileSchemeSource(source);
    EXPECT_FALSE(result.scheme);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_TRUE(result.errors[0].message.contains(QStringLiteral("zbyt głębokie")));
}

// The command-line tool as the build runs it.
struct ToolRun
{
    int exitCode = -1;
    QString errors;
};

// Runs the tool at the build-time SCHEMEC_PATH with the source and output paths, waits up to 30 s,
// and returns -1 unless the exit status is normal, so only a real exit code can equal 0 or 1.
// Standard error is decoded as UTF-8.
ToolRun RunTool(const QString &source, const QString &output)
{
    QProcess tool;
    tool.start(QStringLiteral(SCHEMEC_PATH), {source, output});
    tool.waitForFinished(30000);
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
        QString::fromUtf8(tool.readAllStandardError())};
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // ASSERT_TRUE in a void helper returns only from this helper; the calling test then goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(SchemecTool, WritesALoadableScheme)
{
    TempEnv env;
    WriteFile(env.file("dobry.txt"), GoodSource);
    const ToolRun run = RunTool(env.file("dobry.txt"), env.file("dobry.smt"));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    auto scheme = LoadSchemeFile(env.file("dobry.smt"), true);
    ASSERT_TRUE(scheme);
    // The reading element's three expressions survive the trip through the file.
    EXPECT_EQ(scheme->elements[0]->children[0]->expressions.size(), 3u);
}

TEST(SchemecTool, ReportsFileAndLineAndLeavesNoOutput)
{
    TempEnv env;
    WriteFile(env.file("zly.txt"), HEAD "skala: S\nocena: wspaniale\nocenka: 1\n");
    // Stale output is written first so the test can show that a failed compile removes it, rather
    // than leaving an old scheme in its place.
    WriteFile(env.file("zly.smt"), "stale output of an earlier build");
    const ToolRun run = RunTool(env.file("zly.txt"), env.file("zly.smt"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(env.file("zly.txt") + QStringLiteral(":8: "))) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(env.file("zly.txt") + QStringLiteral(":9: "))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(env.file("zly.smt")));
}

TEST(SchemecTool, MissingSourceIsReported)
{
    TempEnv env;
    // The source was never written, so the tool must name the missing path and create no output.
    const ToolRun run = RunTool(env.file("brak.txt"), env.file("brak.smt"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(env.file("brak.txt"))) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(env.file("brak.smt")));
}

} // namespace

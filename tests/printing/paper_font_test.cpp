// Paper keeps its own fonts: the window programs draw their interface text
// unshaped (UseUnshapedInterfaceText), and every printout must look as
// werdana-cli, which knows no such font, prints it. Each kind of printout is
// printed to PDF twice, by werdana-cli and by the same commands run here in
// a process set up as the window program is, and every word must stand in
// the same place. A print path that takes the application's font where it
// should take a paper font sets its words closer: no kerning.

#include "CliProcess.h"
#include "TempEnv.h"
#include "WidgetTestApp.h"

#include "GradeSheetCommand.h"
#include "RenderCommand.h"
#include "SettingOverrides.h"
#include "ReportCommand.h"
#include "SummaryCommand.h"

#include "core/Support.h"
#include "widgets/ProgramSetup.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace werdana;

namespace {

struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax;
};

// Every word of the PDF with its box, page after page, from pdftotext -bbox.
std::vector<Word> WordsOf(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(120000);
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(QString::fromUtf8(process.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
            m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

struct Printout
{
    const char *name;
    std::function<int(const QStringList &)> run;
    QStringList arguments; // the command's own, without --out
};

} // namespace

TEST(PaperFonts, EveryPrintoutOfTheWindowProgramIsSetAsWerdanaCliSetsIt)
{
    TempEnv env;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is missing here";
    // As the window programs start: their interface font is unshaped.
    PrepareWindowProgram(WidgetTestApp());
    ASSERT_TRUE(QGuiApplication::font().styleStrategy() & QFont::PreferNoShaping);
    InitSupport();
    LoadProgramSettings();

    const QString group = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/Przykładowa klasa 2b.wdn");
    ASSERT_TRUE(QFileInfo::exists(group));
    // Assessment 1 and student 1 of the example class (Oliwia Dąbrowska).
    const std::vector<Printout> printouts = {
        {"certificate", &RunRender, {QStringLiteral("render"), group, QStringLiteral("--assessment"), QStringLiteral("1"),
                                        QStringLiteral("--student"), QStringLiteral("1")}},
        {"grade sheet", &RunGradeSheet, {QStringLiteral("gradesheet"), group, QStringLiteral("--assessment"),
                                            QStringLiteral("1"), QStringLiteral("--student"), QStringLiteral("1")}},
        {"summary", &RunSummary, {QStringLiteral("summary"), group, QStringLiteral("--assessment"), QStringLiteral("1"),
                                     QStringLiteral("--student"), QStringLiteral("1")}},
        {"statistics", &RunReport, {QStringLiteral("report"), QStringLiteral("statystyka.rav"), QStringLiteral("--report"),
                                       QStringLiteral("Statystyka ocen – tabela"), group, QStringLiteral("--assessment"),
                                       QStringLiteral("1")}},
        {"class list", &RunReport, {QStringLiteral("report"), QStringLiteral("dane_uczniów.rav"), QStringLiteral("--report"),
                                       QStringLiteral("Lista uczniów"), group}},
    };
    for (const Printout &printout : printouts) {
        SCOPED_TRACE(printout.name);
        const QString byCli = env.file(QStringLiteral("cli.pdf"));
        const QString byWindow = env.file(QStringLiteral("window.pdf"));
        const CliOutput cli = RunCliProgram(printout.arguments + QStringList{QStringLiteral("--out"), byCli});
        ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
        // The command's name is the program's first argument.
        ASSERT_EQ(printout.run(printout.arguments.mid(1) + QStringList{QStringLiteral("--out"), byWindow}), 0);

        const std::vector<Word> expected = WordsOf(byCli);
        const std::vector<Word> printed = WordsOf(byWindow);
        ASSERT_GT(expected.size(), 10u);
        ASSERT_EQ(printed.size(), expected.size());
        int misplaced = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Word &e = expected[i];
            const Word &p = printed[i];
            const bool same = p.text == e.text && std::abs(p.xMin - e.xMin) < 0.05 && std::abs(p.xMax - e.xMax) < 0.05
                && std::abs(p.yMin - e.yMin) < 0.05 && std::abs(p.yMax - e.yMax) < 0.05;
            if (!same && ++misplaced <= 3)
                ADD_FAILURE() << "\"" << p.text.toStdString() << "\" at " << p.xMin << "-" << p.xMax << ", "
                              << p.yMax << " instead of \"" << e.text.toStdString() << "\" at " << e.xMin << "-"
                              << e.xMax << ", " << e.yMax;
        }
        EXPECT_EQ(misplaced, 0);
    }
}

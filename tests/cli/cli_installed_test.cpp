// werdana-cli as the package installs it: the build is installed into a
// temporary prefix and the installed program prints the shipped example
// class's grade sheets (on the form of its class), finding its report
// project in share/werdana, not beside itself; what it tells the user is
// Polish only, also when the project is missing.

#include "CliProcess.h"
#include "PdfText.h"
#include "TempEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Lines a program writes in English (the library's own messages) rather
// than in Polish.
QStringList EnglishLines(const QString &text)
{
    static const QRegularExpression english(
        QStringLiteral("\\b(the|is|of|and|not|cannot|could|failed|error|file|such|unable|open|read|write|with|for|from)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.contains(english))
            lines.append(line);
    return lines;
}

CliOutput RunInstalled(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(CliInstalled, GradeSheetFindsItsProjectInTheDataFolderAndSpeaksPolish)
{
    TempEnv env;
    const QString prefix = env.file("prefix");
    QProcess install;
    install.start(QStringLiteral(WERDANA_CMAKE_COMMAND), {"--install", WERDANA_BUILD_DIR, "--prefix", prefix});
    ASSERT_TRUE(install.waitForFinished(300000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    const QString program = prefix + "/bin/werdana-cli";
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    ASSERT_FALSE(QFile::exists(prefix + "/bin/arkusze.rav"));

    // The example class the package ships, of the second class.
    const QString group = prefix + "/share/werdana/examples/Przykładowa klasa 2b.wdn";
    ASSERT_TRUE(QFile::exists(group));
    const QStringList args = {"gradesheet", group, "--assessment", "1", "--all", "--out", env.file("arkusze.pdf")};
    const CliOutput run = RunInstalled(program, args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(PdfText(env.file("arkusze.pdf")).contains("KLASA II"));
    EXPECT_EQ(EnglishLines(run.err), QStringList()) << run.err.toStdString();

    // A package that lost the project: one line, in Polish, naming it.
    const QString project = prefix + "/share/werdana/arkusze.rav";
    ASSERT_TRUE(QFile::remove(project));
    const CliOutput broken = RunInstalled(program, args);
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_EQ(broken.err.trimmed(),
        QStringLiteral("Nie można otworzyć wzoru szablonów druków %1. Zainstaluj program ponownie.").arg(project));
    EXPECT_EQ(EnglishLines(broken.err), QStringList()) << broken.err.toStdString();
}

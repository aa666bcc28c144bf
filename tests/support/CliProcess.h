#pragma once

// Runs the werdana-cli the suite was built with (WERDANA_CLI_PATH, set by the
// suite's CMakeLists) and keeps its exit code and what it wrote.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The example class beside the program, as the commands take it.
inline const QString ExampleGroup = QStringLiteral("examples/Przykładowa klasa 2b.wdn");

struct CliOutput
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline CliOutput RunCliProgram(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(WERDANA_CLI_PATH), args);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

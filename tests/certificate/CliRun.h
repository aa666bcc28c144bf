#pragma once

// Runs werdana-cli from the folder of the test program (where the build puts
// it with the shipped files and the example class) and keeps what it said.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// The example class beside the test program.
inline QString ExampleClassPath()
{
    return ProgramFolder() + QStringLiteral("examples/Przykładowa klasa 2b.wdn");
}

// Whether werdana-cli and the example class are there to print it with.
inline bool CanPrintExampleClass()
{
    return QFileInfo::exists(ProgramFolder() + QStringLiteral("werdana-cli")) && QFileInfo::exists(ExampleClassPath());
}

struct CliRun
{
    int exitCode = -1;
    QStringList warnings; // the program's own lines on standard error
    QString err;
};

inline CliRun RunCli(const QStringList &args)
{
    QProcess process;
    process.start(ProgramFolder() + QStringLiteral("werdana-cli"), args);
    process.waitForFinished(300000);
    CliRun run{process.exitCode(), {}, QString::fromUtf8(process.readAllStandardError())};
    for (const QString &line : run.err.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Uwaga")))
            run.warnings << line;
    return run;
}

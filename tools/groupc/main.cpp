// groupc: builds an example group file (.wdn) from its readable text source
// and the scheme file its assessment is made from.
//
//   groupc SOURCE.txt SCHEME.smt OUTPUT.wdn
//
// Problems are reported one a line as "SOURCE:LINE: message"; nothing is
// written then and the exit code is 1.

#include "ExampleGroupSource.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Win1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

using namespace werdana;

namespace {

void Report(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        Report(QStringLiteral("użycie: groupc PLIK_ŹRÓDŁOWY.txt SCHEMAT.smt PLIK_WYNIKOWY.wdn"));
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString schemePath = QString::fromLocal8Bit(argv[2]);
    const QString outputPath = QString::fromLocal8Bit(argv[3]);
    QFile::remove(outputPath); // a stale output must not pass for a fresh one

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("%1: nie można otworzyć pliku: %2").arg(sourcePath, source.errorString()));
        return 1;
    }
    const QByteArray bytes = source.read(MaxSchemeSourceSize + 1);

    auto scheme = LoadSchemeFile(schemePath, true);
    if (!scheme) {
        Report(QStringLiteral("%1: nie można odczytać schematu oceniania").arg(schemePath));
        return 1;
    }

    ExampleGroupResult result =
        BuildExampleGroup(bytes, std::move(scheme), ToWin1250(QFileInfo(schemePath).fileName()));
    if (!result.group) {
        for (const SourceError &e : result.errors)
            Report(e.line > 0 ? QStringLiteral("%1:%2: %3").arg(sourcePath).arg(e.line).arg(e.message)
                              : QStringLiteral("%1: %2").arg(sourcePath, e.message));
        return 1;
    }

    try {
        QDir().mkpath(QFileInfo(outputPath).absolutePath());
        WriteWholeFile(outputPath, SaveGroupToBytes(*result.group));
    } catch (const WerdanaError &e) {
        Report(QStringLiteral("%1: nie można zapisać pliku: %2").arg(outputPath, QString::fromUtf8(e.what())));
        QFile::remove(outputPath);
        return 1;
    }
    return 0;
}

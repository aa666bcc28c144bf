// schemec: builds a scheme file (.smt) from its readable text source.
//
//   schemec SOURCE.txt OUTPUT.smt
//
// Problems are reported one a line as "SOURCE:LINE: message"; nothing is
// written then and the exit code is 1.

#include "SchemeSource.h"

#include "core/Errors.h"
#include "core/FileIO.h"

#include <QFile>
#include <QString>

#include <cstdio>

using namespace werdana;

namespace {

void Report(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

bool ReadSource(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("%1: nie można otworzyć pliku: %2").arg(path, file.errorString()));
        return false;
    }
    // One byte more than allowed tells an oversized file without reading it all.
    bytes = file.read(MaxSchemeSourceSize + 1);
    if (file.error() != QFileDevice::NoError) {
        Report(QStringLiteral("%1: błąd odczytu: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        Report(QStringLiteral("użycie: schemec PLIK_ŹRÓDŁOWY.txt PLIK_WYNIKOWY.smt"));
        return 2;
    }
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString outputPath = QString::fromLocal8Bit(argv[2]);

    QByteArray source;
    if (!ReadSource(sourcePath, source))
        return 1;

    SchemeSourceResult result = CompileSchemeSource(source);
    if (!result.scheme) {
        for (const SourceError &e : result.errors)
            Report(e.line > 0 ? QStringLiteral("%1:%2: %3").arg(sourcePath).arg(e.line).arg(e.message)
                              : QStringLiteral("%1: %2").arg(sourcePath, e.message));
        QFile::remove(outputPath); // a stale output must not pass for a fresh one
        return 1;
    }

    try {
        WriteWholeFile(outputPath, SaveSchemeToBytes(*result.scheme));
    } catch (const WerdanaError &e) {
        Report(QStringLiteral("%1: nie można zapisać pliku: %2").arg(outputPath, QString::fromUtf8(e.what())));
        QFile::remove(outputPath);
        return 1;
    }
    return 0;
}

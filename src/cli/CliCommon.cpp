#include "CliCommon.h"

#include <QFileInfo>

#include <cstdio>

namespace werdana {

int Fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    return ExitFailure;
}

int UsageError(const QString &message)
{
    std::fprintf(stderr, "%s\nUżyj: werdana-cli --help\n", message.toUtf8().constData());
    return ExitUsage;
}

void PrintOut(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString DamagedFileMessage()
{
    return QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format.");
}

QString TakeOption(QStringList &args, const QString &name, bool *missing)
{
    if (missing)
        *missing = false;
    const int i = args.indexOf(name);
    if (i < 0)
        return {};
    if (i + 1 >= args.size()) {
        if (missing)
            *missing = true;
        args.removeAt(i);
        return {};
    }
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

bool TakeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(name) > 0;
}

QString FileKind(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

} // namespace werdana

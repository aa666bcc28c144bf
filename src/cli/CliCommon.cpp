/*
 * Shared pieces of the werdana-cli commands: messages to standard error paired with exit codes,
 * and option readers that remove what they consume so only positional arguments remain. It also
 * has group load and save wrappers that turn a WerdanaError into a log entry.
 */
#include "CliCommon.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "group/Group.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace werdana {

void SendQtMessagesToLog()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        // Critical and fatal messages both log as Error, and a fatal one then aborts the process.
        const LogLevel level = type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Debug
            : type == QtWarningMsg                                    ? LogLevel::Warning
                                                                      : LogLevel::Error;
        Log(level, QStringLiteral("Qt: ") + message);
        if (type == QtFatalMsg)
            std::abort();
    });
}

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

// Only the first occurrence is taken, and whatever follows it is its value, even another option:
// "--out --all" yields "--all". An absent option gives a null string, which callers tell apart
// from an empty value with isNull.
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
    // Every occurrence of the flag is removed.
    return args.removeAll(name) > 0;
}

QString FileKind(const QString &path)
{
    // Only the part after the last dot counts: "a.tar.GZ" gives "gz".
    return QFileInfo(path).suffix().toLower();
}

void LogCommandFailure(const QString &command, const QString &what, const WerdanaError &e)
{
    Log(LogLevel::Error, QStringLiteral("%1 %2: %3: %4")
                             .arg(command, what, QString::fromLatin1(e.className()), QString::fromUtf8(e.what())));
}

std::optional<std::set<std::int32_t>> ParseNumberList(const QString &text)
{
    std::set<std::int32_t> numbers;
    // Empty text splits to one empty part and fails, and so does a trailing comma. Spaces around
    // numbers are allowed and duplicates merge: " 3,1,3" gives {1,3}.
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        numbers.insert(n);
    }
    return numbers;
}

std::unique_ptr<TWerdana> LoadGroupForCommand(const QString &command, const QString &path)
{
    try {
        // Only WerdanaError is caught; other exceptions pass through.
        return LoadGroupFile(path);
    } catch (const WerdanaError &e) {
        LogCommandFailure(command, path, e);
        Fail(DamagedFileMessage());
        return nullptr;
    }
}

bool SaveGroupForCommand(const QString &command, const TWerdana &group, const QString &path)
{
    try {
        SaveGroupFile(group, path);
        return true;
    } catch (const WerdanaError &e) {
        LogCommandFailure(command, path, e);
        return false;
    }
}

std::optional<int> TakeIntOption(QStringList &args, const QString &name, bool *malformed)
{
    bool missing = false;
    const QString text = TakeOption(args, name, &missing);
    // An absent option is a null string with missing unset. An empty value is not null, fails
    // toInt and counts as malformed. *malformed is only ever set, never cleared, so one flag can
    // gather several calls; the pointer must not be null.
    if (text.isNull() && !missing)
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (missing || !ok) {
        *malformed = true;
        return std::nullopt;
    }
    return value;
}

} // namespace werdana

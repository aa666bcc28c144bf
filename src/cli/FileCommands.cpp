/*
 * Implements dump and resave by looking up the file's extension in a fixed table of handlers. The
 * smt and wdn handlers read the whole file and parse it. dump turns the result into JSON for
 * standard output, and resave writes it out again with the program's own writer. Unknown kinds are
 * usage errors, and in resave a write failure gets its own message apart from a damaged input.
 */
#include "FileCommands.h"

#include "CliCommon.h"
#include "JsonWriter.h"
#include "GroupJson.h"
#include "SchemeJson.h"
#include "UczCommands.h"

#include "core/Errors.h"
#include "core/FileIO.h"
#include "core/Support.h"
#include "group/Group.h"
#include "interchange/Ucz.h"
#include "schemes/Scheme.h"

#include <functional>
#include <map>

namespace werdana {

namespace {

// What dump and resave know about one kind of file.
struct FileKindHandler
{
    // Reads the file and writes its JSON; throws WerdanaError on a damaged file.
    std::function<void(const QString &path, JsonWriter &json)> dump;
    // Reads IN and writes OUT with the program's own writer (setting the old
    // OUT aside first); throws StreamReadError / StreamWriteError.
    std::function<void(const QString &in, const QString &out)> resave;
};

const std::map<QString, FileKindHandler> &handlers()
{
    // Built once, on the first call; C++ makes that initialisation thread-safe.
    static const std::map<QString, FileKindHandler> table = {
        {QStringLiteral("smt"),
            {[](const QString &path, JsonWriter &json) {
                 WriteSchemeJson(*LoadSchemeFromBytes(ReadWholeFile(path)), json);
             },
                [](const QString &in, const QString &out) {
                    const auto scheme = LoadSchemeFromBytes(ReadWholeFile(in));
                    SaveSchemeFile(*scheme, out);
                }}},
        // Groups are shown and saved as read: no load upgrades.
        {QStringLiteral("wdn"),
            {[](const QString &path, JsonWriter &json) {
                 const auto group = LoadGroupFromBytes(ReadWholeFile(path));
                 // versionRead lets the JSON show the version the file was stored with.
                 DumpGroupJson(*group, group->versionRead, json);
             },
                [](const QString &in, const QString &out) {
                    const auto group = LoadGroupFromBytes(ReadWholeFile(in));
                    SaveGroupFile(*group, out);
                }}},
        // UCZ files are only ever read.
        {QStringLiteral("ucz"), {[](const QString &path, JsonWriter &json) { DumpUczJson(*WczytajUcz(path), json); }, {}}},
    };
    return table;
}

const FileKindHandler *handlerFor(const QString &path)
{
    // FileKind lower-cases the extension, so "A.WDN" finds the wdn entry.
    const auto it = handlers().find(FileKind(path));
    return it == handlers().end() ? nullptr : &it->second;
}

QString unknownKindMessage(const QString &path)
{
    return QStringLiteral("Nieznany rodzaj pliku: %1").arg(path);
}

} // namespace

int RunDump(const QStringList &args)
{
    // No options are taken, only exactly one path.
    if (args.size() != 1)
        return UsageError(QStringLiteral("Polecenie dump wymaga jednego pliku."));
    const QString path = args.first();
    const FileKindHandler *handler = handlerFor(path);
    if (!handler || !handler->dump)
        return UsageError(unknownKindMessage(path));
    // The JSON is built in memory and printed only after the dump succeeds, so a damaged file
    // writes nothing to standard output.
    JsonWriter json;
    try {
        handler->dump(path, json);
    } catch (const WerdanaError &e) {
        Log(LogLevel::Error, QStringLiteral("dump %1: %2: %3").arg(path, QString::fromLatin1(e.className()),
                                 QString::fromUtf8(e.what())));
        return Fail(DamagedFileMessage());
    }
    PrintOut(json.data() + '\n');
    return ExitOk;
}

int RunResave(const QStringList &args)
{
    if (args.size() != 2)
        return UsageError(QStringLiteral("Polecenie resave wymaga pliku wejściowego i wyjściowego."));
    const QString in = args.at(0);
    const QString out = args.at(1);
    const FileKindHandler *handler = handlerFor(in);
    if (!handler || !handler->resave)
        return UsageError(unknownKindMessage(in));
    try {
        handler->resave(in, out);
    } catch (const StreamWriteError &e) {
        Log(LogLevel::Error, QStringLiteral("resave %1: %2").arg(out, QString::fromUtf8(e.what())));
        return Fail(QStringLiteral("Nie można zapisać pliku %1.").arg(out));
    } catch (const WerdanaError &e) {
        Log(LogLevel::Error, QStringLiteral("resave %1: %2").arg(in, QString::fromUtf8(e.what())));
        return Fail(DamagedFileMessage());
    }
    return ExitOk;
}

} // namespace werdana

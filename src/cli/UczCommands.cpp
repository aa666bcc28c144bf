/*
 * Imports UCZ certificate records into a group and prints a UCZ record as JSON for the dump
 * command. RunImportUcz has two modes. It either imports one UCZ file into a given student and
 * assessment, or, with --folder, scans a folder and imports every file found. Both modes load the
 * group, then the certificate template chosen in the settings for fonts, and then save the group
 * to --out. A template that cannot be read is logged and passed on as null.
 */
#include "UczCommands.h"

#include "CliCommon.h"
#include "JsonWriter.h"

#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "group/Group.h"
#include "interchange/Ucz.h"
#include "interchange/UczFolderImport.h"
#include "interchange/UczImport.h"

#include <QFile>

#include <optional>

namespace werdana {

namespace {

// The certificate template the settings choose, for the fonts of imported
// records; none when it cannot be read (the values still import).
std::unique_ptr<TDokDokument> currentTemplate()
{
    // The path is the program data folder plus the file name of the template set the settings
    // select.
    const QString folder = ProgramDataFolder();
    const QString path = folder + TemplateFileName(ChooseTemplateSet(folder, Cfg().zestawWzorow));
    // A missing template file gives null without any log entry; only a read error is logged.
    if (!QFile::exists(path))
        return nullptr;
    try {
        return LoadTemplateFile(path);
    } catch (const WerdanaError &e) {
        LogCommandFailure(QStringLiteral("import-ucz"), path, e);
        return nullptr;
    }
}

// Both numeric options share one error string, so when both are malformed the message names the
// option taken last, --assessment. The value is returned anyway, and callers check error first.
std::optional<std::int32_t> takeNumer(QStringList &args, const QString &name, QString &error)
{
    bool malformed = false;
    const std::optional<int> value = TakeIntOption(args, name, &malformed);
    if (malformed)
        error = QStringLiteral("Opcja %1 wymaga numeru rekordu.").arg(name);
    return value;
}

int saveGroup(const TWerdana &group, const QString &out)
{
    // A failed save is reported with the shared group-write message and ends the command through
    // Fail.
    if (!SaveGroupForCommand(QStringLiteral("import-ucz"), group, out))
        return Fail(GroupWriteErrorText());
    return ExitOk;
}

} // namespace

void DumpUczJson(const TUczUczen &record, JsonWriter &json)
{
    // The text fields are written with bytesField/bytes, which pass the record's stored strings on
    // as bytes. Fonts, values and lists keep their order in the record; lists become an array of
    // arrays.
    json.beginObject();
    json.field("kind", QStringLiteral("ucz"));
    json.field("version", record.wersja);
    json.key("fonts").beginArray();
    for (const TUczCzcionka &font : record.czcionki) {
        json.beginObject();
        json.bytesField("face", font.nazwa);
        json.field("size", font.rozmiar);
        json.field("style", int(font.styl));
        json.endObject();
    }
    json.endArray();
    json.bytesField("surname", record.nazwisko);
    json.bytesField("firstName", record.imie);
    json.key("values").beginArray();
    for (const std::string &value : record.wartosci)
        json.bytes(value);
    json.endArray();
    json.field("annotation", int(record.adnotacja));
    json.bytesField("annotationText", record.tekstAdnotacji);
    json.key("lists").beginArray();
    for (const auto &list : record.listy) {
        json.beginArray();
        for (const std::string &piece : list)
            json.bytes(piece);
        json.endArray();
    }
    json.endArray();
    json.endObject();
}

int RunImportUcz(const QStringList &arguments)
{
    QStringList args = arguments;
    QString error;
    bool missing = false;
    const QString out = TakeOption(args, QStringLiteral("--out"), &missing);
    if (missing || out.isNull())
        return UsageError(QStringLiteral("Polecenie import-ucz wymaga opcji --out WYJŚCIE."));
    // A null folder means --folder was absent, and that selects single-file mode.
    const QString folder = TakeOption(args, QStringLiteral("--folder"), &missing);
    if (missing)
        return UsageError(QStringLiteral("Opcja --folder wymaga katalogu."));
    const std::optional<std::int32_t> studentNumer = takeNumer(args, QStringLiteral("--student"), error);
    const std::optional<std::int32_t> assessmentNumer = takeNumer(args, QStringLiteral("--assessment"), error);
    if (!error.isEmpty())
        return UsageError(error);
    const bool single = folder.isNull();
    // Single mode needs exactly two positional arguments (group and UCZ file) plus both numbers.
    if (single && (args.size() != 2 || !studentNumer || !assessmentNumer))
        return UsageError(QStringLiteral(
            "Polecenie import-ucz wymaga pliku grupy, pliku UCZ oraz opcji --student N i --assessment N."));
    // Folder mode refuses --student, --assessment and a UCZ file, leaving only the group.
    if (!single && (args.size() != 1 || studentNumer || assessmentNumer))
        return UsageError(QStringLiteral("Polecenie import-ucz --folder wymaga jednego pliku grupy."));

    const QString groupPath = args.at(0);
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("import-ucz"), groupPath);
    if (!group)
        return ExitFailure;
    // The template is loaded once, after the group, and shared by both modes. It may be null.
    const std::unique_ptr<TDokDokument> wzor = currentTemplate();

    if (!single) {
        UczImportReport report;
        // Each line of the import log goes to stdout as UTF-8.
        report.linia = [](const QString &line) { PrintOut(line.toUtf8() + '\n'); };
        // The group is saved after the folder import without looking at the report. The command's
        // outcome therefore depends only on the save.
        ImportujKatalogUcz(*group, wzor.get(), SkanujKatalogUcz(*group, folder), report);
        return saveGroup(*group, out);
    }

    TOcena *assessment = group->findAssessment(*assessmentNumer);
    if (!assessment)
        return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(groupPath).arg(*assessmentNumer));
    TUczen *student = group->findStudent(*studentNumer);
    if (!student)
        return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(groupPath).arg(*studentNumer));
    const QString uczPath = args.at(1);
    std::unique_ptr<TUczUczen> record;
    // Only StreamReadError is caught here; on that error the path is logged and the damaged-file
    // message is shown.
    try {
        record = WczytajUcz(uczPath);
    } catch (const StreamReadError &e) {
        LogCommandFailure(QStringLiteral("import-ucz"), uczPath, e);
        return Fail(DamagedFileMessage());
    }
    // The record is applied to the chosen student and assessment, and the group is then saved to
    // out.
    ImportujUczDoOceny(*student, *assessment, wzor.get(), *record);
    return saveGroup(*group, out);
}

} // namespace werdana

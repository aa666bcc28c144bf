/*
 * Prints, as JSON, the statistics of one branch of an assessment's scheme. RunStatistics reads and
 * checks the options, loads the group, and finds the assessment, the optional student and the
 * scheme element that the slash-separated path names, using FindByPath. It then builds
 * BranchStatistics and hands it to WriteJson. WriteJson writes the columns first and then the
 * rows; each cell is either null or an array of counts per level. Usage problems return through
 * UsageError, and records that are missing from the file return through Fail.
 */
#include "StatisticsCommand.h"

#include "CliCommon.h"
#include "JsonWriter.h"

#include "core/Win1250.h"
#include "group/Group.h"
#include "printing/statistics/BranchStatistics.h"

namespace werdana {

namespace {

// The element whose name, after its ancestors' names each followed by "/",
// is path. Names may hold "/" themselves, so every split is tried.
const TOcenaElementSch *FindByPath(const TList<TOcenaElementSch> &elements, const QString &path)
{
    // The search is depth-first in list order. At each level it tries a whole-path match first,
    // then descends into any element whose name is a prefix followed by "/". For "A/B/C" with
    // siblings "A" (no matching child) and "A/B" (child "C"), the search under "A" with "B/C"
    // comes back null, so the loop goes on to "A/B" and finds "C".
    for (const auto &element : elements) {
        const QString name = FromWin1250(element->name);
        if (path == name)
            return element.get();
        // The length test keeps path.at(name.size()) in range. A name that is only a textual
        // prefix, such as "Ma" against "Mat/x", is skipped because the next character is not "/".
        if (path.size() > name.size() && path.startsWith(name) && path.at(name.size()) == QLatin1Char('/'))
            if (const TOcenaElementSch *found = FindByPath(element->children, path.mid(name.size() + 1)))
                return found;
    }
    // Null comes back when no split resolves, and also for an empty element list.
    return nullptr;
}

// Rows with a student number other than onlyStudent are dropped. Rows without a student number are
// always written.
void WriteJson(const BranchStatistics &statistics, std::optional<std::int32_t> onlyStudent)
{
    JsonWriter json;
    json.beginObject();
    json.key("columns").beginArray();
    for (const StatisticsColumn &column : statistics.columns()) {
        json.beginObject();
        json.field("scale", int(column.scale));
        json.field("name", column.name);
        json.endObject();
    }
    json.endArray();
    json.key("rows").beginArray();
    for (const StatisticsRow &row : statistics.rows()) {
        // A row whose student is empty passes this test even when a student is chosen, so the
        // whole-group row stays next to that student's row.
        if (onlyStudent && row.student && *row.student != *onlyStudent)
            continue;
        json.beginObject();
        json.key("student");
        if (row.student)
            json.value(int(*row.student));
        else
            json.null();
        json.field("name", row.name);
        json.key("cells").beginArray();
        // An empty cell is written as null, so it still takes a position in the row's cells array.
        for (const std::optional<TLicznoscOcen> &cell : row.cells) {
            if (!cell) {
                json.null();
                continue;
            }
            json.beginArray();
            // Levels are counted from 1. A cell with levels() == 3 becomes [count(1), count(2),
            // count(3)].
            for (int level = 1; level <= cell->levels(); ++level)
                json.value(cell->count(level));
            json.endArray();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    PrintOut(json.data() + '\n');
}

} // namespace

int RunStatistics(const QStringList &arguments)
{
    QStringList args = arguments;
    bool malformed = false, elementMissing = false;
    // All options are taken before the positional check, so args is left holding only the group
    // file.
    const bool asJson = TakeFlag(args, QStringLiteral("--json"));
    // Both numeric options share one malformed flag, so a bad value in either gets the same
    // message.
    const std::optional<int> assessmentNumer = TakeIntOption(args, QStringLiteral("--assessment"), &malformed);
    const std::optional<int> studentNumer = TakeIntOption(args, QStringLiteral("--student"), &malformed);
    const QString path = TakeOption(args, QStringLiteral("--element"), &elementMissing);
    if (malformed)
        return UsageError(QStringLiteral("Opcje --assessment i --student wymagają liczby."));
    if (elementMissing || path.isEmpty())
        return UsageError(QStringLiteral("Opcja --element wymaga ścieżki elementu schematu (nazwy oddzielone znakiem /)."));
    // The command has no other output format, so it refuses to run without --json.
    if (!asJson)
        return UsageError(QStringLiteral("Polecenie statistics wypisuje wynik tylko jako JSON: podaj opcję --json."));
    if (!assessmentNumer)
        return UsageError(QStringLiteral("Polecenie statistics wymaga opcji --assessment N."));
    if (args.size() != 1)
        return UsageError(QStringLiteral("Polecenie statistics wymaga jednego pliku grupy."));

    const QString groupPath = args.first();
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("statistics"), groupPath);
    if (!group)
        return ExitFailure;
    const TOcena *assessment = group->findAssessment(*assessmentNumer);
    if (!assessment)
        return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(groupPath).arg(*assessmentNumer));
    // This only checks that the student exists; the filtering itself happens in WriteJson by
    // number.
    if (studentNumer && !group->findStudent(*studentNumer))
        return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(groupPath).arg(*studentNumer));
    // The path starts at the assessment's top-level elements.
    const TOcenaElementSch *element = FindByPath(assessment->elements, path);
    if (!element)
        return Fail(QStringLiteral("W ocenie %1 nie ma elementu schematu \"%2\".").arg(*assessmentNumer).arg(path));

    WriteJson(BranchStatistics(*group, *assessment, *element), studentNumer);
    return ExitOk;
}

} // namespace werdana

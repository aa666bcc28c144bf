/*
 * Implements export-sou and import-sou. Export loads a group and writes it to an SOU file, either
 * whole or limited to the record numbers given in --students. Import reads an SOU file into a new
 * group, or into one loaded with --into, and then saves the result to --out. Both commands end
 * through PrintResult, which prints the outcome and gives the exit code.
 */
#include "SouCommands.h"

#include "CliCommon.h"
#include "InterchangeOutput.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "group/Group.h"
#include "interchange/SouExport.h"
#include "interchange/SouImport.h"

#include <memory>
#include <optional>
#include <set>

namespace werdana {

int RunExportSou(const QStringList &arguments)
{
    QStringList args = arguments;
    bool studentsMissing = false;
    const QString studentsOption = TakeOption(args, QStringLiteral("--students"), &studentsMissing);
    std::optional<std::set<std::int32_t>> chosenNumbers;
    if (!studentsOption.isNull())
        chosenNumbers = ParseNumberList(studentsOption);
    // A --students without a value, or one that ParseNumberList rejects, stops the command before
    // any file is read.
    if (studentsMissing || (!studentsOption.isNull() && !chosenNumbers))
        return UsageError(QStringLiteral("Opcja --students wymaga listy numerów rekordów N,N,..."));
    if (args.size() != 2)
        return UsageError(QStringLiteral("Polecenie export-sou wymaga pliku grupy i pliku wyjściowego."));
    const QString groupPath = args[0];
    const QString out = args[1];

    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("export-sou"), groupPath);
    if (!group)
        return ExitFailure;

    std::optional<ChooseByNumber> chooser;
    if (chosenNumbers) {
        // Each number asked for must belong to a student, so a mistyped number fails here instead
        // of exporting fewer students.
        for (std::int32_t numer : *chosenNumbers)
            if (!group->findStudent(numer))
                return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(groupPath).arg(numer));
        // The chooser maps source indexes to record numbers in group order; without --students,
        // the export gets nullptr.
        chooser.emplace(RecordNumbers(*group), *chosenNumbers);
    }
    return PrintResult(EksportujSou(out, *group, chooser ? &*chooser : nullptr));
}

int RunImportSou(const QStringList &arguments)
{
    QStringList args = arguments;
    bool intoMissing = false;
    bool outMissing = false;
    const QString into = TakeOption(args, QStringLiteral("--into"), &intoMissing);
    const QString out = TakeOption(args, QStringLiteral("--out"), &outMissing);
    if (intoMissing)
        return UsageError(QStringLiteral("Opcja --into wymaga nazwy pliku grupy."));
    if (outMissing || out.isNull())
        return UsageError(QStringLiteral("Polecenie import-sou wymaga opcji --out WYJŚCIE."));
    if (args.size() != 1)
        return UsageError(QStringLiteral("Polecenie import-sou wymaga jednego pliku SOU."));
    const QString souPath = args.first();

    std::unique_ptr<TWerdana> group;
    if (into.isNull()) {
        group = NewGroup();
        // A new group takes its name from the SOU path through SouGroupName.
        group->name = SouGroupName(souPath);
    } else {
        group = LoadGroupForCommand(QStringLiteral("import-sou"), into);
        if (!group)
            return ExitFailure;
    }

    const InterchangeResult result = ImportujSou(souPath, *group);
    // A failed import returns before saving, so the --out file is not written.
    if (result.failed)
        return PrintResult(result);
    if (!SaveGroupForCommand(QStringLiteral("import-sou"), *group, out))
        return Fail(QStringLiteral("Nie można zapisać pliku %1.").arg(out));
    return PrintResult(result);
}

} // namespace werdana

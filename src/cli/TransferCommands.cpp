/*
 * Implements two transfer commands. take-students joins students from another group file into a
 * group and saves the result to --out. export-scheme writes one assessment's scheme to a scheme
 * file. With --students, take-students builds a ChooseByNumber from the other file's record
 * numbers and the requested set; without it, no chooser is passed. Both commands end with
 * PrintResult on the InterchangeResult they get.
 */
#include "TransferCommands.h"

#include "CliCommon.h"
#include "InterchangeOutput.h"

#include "core/Errors.h"
#include "core/Support.h"
#include "group/Group.h"
#include "interchange/SchemeExport.h"
#include "interchange/StudentTransfer.h"

#include <optional>
#include <set>

namespace werdana {

namespace {

// The record numbers of the other group's students, in file order; empty when
// the file does not read (the transfer then tells why).
std::vector<std::int32_t> otherGroupNumbers(const QString &path)
{
    // The other group file is read here once just for its record numbers. DolaczUczniowZGrupy then
    // reads the same path again for the transfer itself.
    try {
        return RecordNumbers(*LoadGroupStudentsFile(path));
    } catch (const WerdanaError &) {
        return {};
    }
}

} // namespace

int RunTakeStudents(const QStringList &arguments)
{
    QStringList args = arguments;
    // The one missing flag is reused for both options; that is sound because a true value from the
    // first option returns immediately.
    bool missing = false;
    const QString out = TakeOption(args, QStringLiteral("--out"), &missing);
    if (missing || out.isNull())
        return UsageError(QStringLiteral("Polecenie take-students wymaga opcji --out WYJŚCIE."));
    const QString studentList = TakeOption(args, QStringLiteral("--students"), &missing);
    if (missing)
        return UsageError(QStringLiteral("Opcja --students wymaga listy numerów N,N,..."));
    std::optional<std::set<std::int32_t>> numbers;
    // ParseNumberList yields a set, so the order and duplicates in the list do not matter.
    if (!studentList.isNull()) {
        numbers = ParseNumberList(studentList);
        if (!numbers)
            return UsageError(QStringLiteral("Nieprawidłowa lista numerów uczniów: %1").arg(studentList));
    }
    // Exactly two positional arguments must remain: the group being changed and the other group
    // file.
    if (args.size() != 2)
        return UsageError(QStringLiteral("Polecenie take-students wymaga pliku grupy i pliku innej grupy."));

    const QString groupPath = args.at(0);
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("take-students"), groupPath);
    if (!group)
        return ExitFailure;

    std::optional<ChooseByNumber> chooser;
    if (numbers)
        chooser.emplace(otherGroupNumbers(args.at(1)), *numbers);
    // A null chooser is passed when --students was not given.
    const InterchangeResult result = DolaczUczniowZGrupy(args.at(1), *group, chooser ? &*chooser : nullptr);
    // A failed transfer is printed without saving, so nothing is written to out.
    if (result.failed)
        return PrintResult(result);
    // The result is printed only after a successful save, and its exit code comes from
    // PrintResult.
    if (!SaveGroupForCommand(QStringLiteral("take-students"), *group, out))
        return Fail(GroupWriteErrorText());
    return PrintResult(result);
}

int RunExportScheme(const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    const QString numberText = TakeOption(args, QStringLiteral("--assessment"), &missing);
    bool ok = false;
    // An absent option gives a null string, whose toInt reports failure. Absence and a non-number
    // therefore get the same message.
    const int assessmentNumer = numberText.toInt(&ok);
    if (missing || !ok)
        return UsageError(QStringLiteral("Polecenie export-scheme wymaga opcji --assessment N (numer rekordu)."));
    if (args.size() != 2)
        return UsageError(QStringLiteral("Polecenie export-scheme wymaga pliku grupy i pliku schematu."));

    const QString groupPath = args.at(0);
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("export-scheme"), groupPath);
    if (!group)
        return ExitFailure;
    const TOcena *assessment = group->findAssessment(assessmentNumer);
    if (!assessment)
        return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(groupPath).arg(assessmentNumer));
    // An assessment without scales is refused before any scheme file is created.
    if (!assessment->hasScales())
        return Fail(QStringLiteral("Ocena %1 nie ma skal ocen, więc nie można utworzyć z niej schematu.")
                        .arg(assessment->displayName()));

    return PrintResult(EksportujSchemat(args.at(1), *assessment));
}

} // namespace werdana

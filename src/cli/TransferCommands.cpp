#include "TransferCommands.h"

#include "CliCommon.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "group/Group.h"
#include "interchange/SchemeExport.h"
#include "interchange/StudentTransfer.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

namespace werdana {

namespace {

// Shows the operations' messages as a script expects them: information on
// standard output, warnings and errors on standard error.
class ConsoleMessages
{
public:
    ConsoleMessages()
    {
        m_previous = SetMessageHook([](const QString &text, const QString &, MessageKind kind, MessageButtons,
                                        MessageResult defaultButton) {
            if (kind == MessageKind::Information)
                PrintOut(text.toUtf8() + '\n');
            else
                std::fprintf(stderr, "%s\n", text.toUtf8().constData());
            return defaultButton;
        });
    }
    ~ConsoleMessages() { SetMessageHook(m_previous); }
    ConsoleMessages(const ConsoleMessages &) = delete;
    ConsoleMessages &operator=(const ConsoleMessages &) = delete;

private:
    MessageHook m_previous;
};

// Chooses the students of the other group by their record numbers.
class ChooserByNumer : public TWyborUczniowGrupy
{
public:
    explicit ChooserByNumer(std::set<std::int32_t> numbers) : m_numbers(std::move(numbers)) {}

    bool Wybierz(const TWerdana &other, std::vector<const TUczen *> &chosen) override
    {
        for (const auto &s : other.students)
            if (m_numbers.count(s->Numer))
                chosen.push_back(s.get());
        return true;
    }

private:
    std::set<std::int32_t> m_numbers;
};

} // namespace

int RunTakeStudents(const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    const QString out = TakeOption(args, QStringLiteral("--out"), &missing);
    if (missing || out.isNull())
        return UsageError(QStringLiteral("Polecenie take-students wymaga opcji --out WYJŚCIE."));
    const QString studentList = TakeOption(args, QStringLiteral("--students"), &missing);
    if (missing)
        return UsageError(QStringLiteral("Opcja --students wymaga listy numerów N,N,..."));
    std::optional<ChooserByNumer> chooser;
    if (!studentList.isNull()) {
        const auto numbers = ParseNumberList(studentList);
        if (!numbers)
            return UsageError(QStringLiteral("Nieprawidłowa lista numerów uczniów: %1").arg(studentList));
        chooser.emplace(*numbers);
    }
    if (args.size() != 2)
        return UsageError(QStringLiteral("Polecenie take-students wymaga pliku grupy i pliku innej grupy."));

    const QString groupPath = args.at(0);
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("take-students"), groupPath);
    if (!group)
        return ExitFailure;

    ConsoleMessages console;
    const int taken = DolaczUczniowZGrupy(args.at(1), *group, chooser ? &*chooser : nullptr);
    if (taken < 0)
        return ExitFailure;
    if (!SaveGroupForCommand(QStringLiteral("take-students"), *group, out))
        return Fail(GroupWriteErrorText());
    return ExitOk;
}

int RunExportScheme(const QStringList &arguments)
{
    QStringList args = arguments;
    bool missing = false;
    const QString numberText = TakeOption(args, QStringLiteral("--assessment"), &missing);
    bool ok = false;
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
    if (!assessment->hasScales())
        return Fail(QStringLiteral("Ocena %1 nie ma skal ocen, więc nie można utworzyć z niej schematu.")
                        .arg(assessment->displayName()));

    ConsoleMessages console;
    return EksportujSchemat(args.at(1), *assessment) ? ExitOk : ExitFailure;
}

} // namespace werdana

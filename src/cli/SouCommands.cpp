#include "SouCommands.h"

#include "CliCommon.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "group/Group.h"
#include "interchange/SouExport.h"
#include "interchange/SouImport.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace werdana {

namespace {

// Holds back the messages an operation shows, to print them once the outcome
// is known: on standard output after a success, on standard error after a
// failure. Warnings always mean failure.
class MessageCollector
{
public:
    MessageCollector()
    {
        m_previous = SetMessageHook([this](const QString &text, const QString &, MessageKind kind, MessageButtons,
                                        MessageResult defaultButton) {
            m_texts.append(text);
            if (kind != MessageKind::Information)
                m_warned = true;
            return defaultButton;
        });
    }
    ~MessageCollector() { SetMessageHook(m_previous); }
    MessageCollector(const MessageCollector &) = delete;
    MessageCollector &operator=(const MessageCollector &) = delete;

    bool warned() const { return m_warned; }

    // Prints what was collected and returns the exit code.
    int finish(bool failed) const
    {
        for (const QString &text : m_texts) {
            const QByteArray line = text.toUtf8() + '\n';
            std::fputs(line.constData(), failed ? stderr : stdout);
        }
        return failed ? ExitFailure : ExitOk;
    }

private:
    MessageHook m_previous;
    QStringList m_texts;
    bool m_warned = false;
};

} // namespace

int RunExportSou(const QStringList &arguments)
{
    QStringList args = arguments;
    bool studentsMissing = false;
    const QString studentsOption = TakeOption(args, QStringLiteral("--students"), &studentsMissing);
    std::optional<std::set<std::int32_t>> chosenNumbers;
    if (!studentsOption.isNull())
        chosenNumbers = ParseNumberList(studentsOption);
    if (studentsMissing || (!studentsOption.isNull() && !chosenNumbers))
        return UsageError(QStringLiteral("Opcja --students wymaga listy numerów rekordów N,N,..."));
    if (args.size() != 2)
        return UsageError(QStringLiteral("Polecenie export-sou wymaga pliku grupy i pliku wyjściowego."));
    const QString groupPath = args[0];
    const QString out = args[1];

    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("export-sou"), groupPath);
    if (!group)
        return ExitFailure;

    SouStudentFilter chosen;
    if (chosenNumbers) {
        for (std::int32_t numer : *chosenNumbers)
            if (!group->findStudent(numer))
                return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(groupPath).arg(numer));
        chosen = [&](int index) { return chosenNumbers->count(group->students[std::size_t(index)]->Numer) > 0; };
    }

    MessageCollector messages;
    const int written = EksportujSou(out, *group, chosen);
    return messages.finish(written < 0 || messages.warned());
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
        group->name = SouGroupName(souPath);
    } else {
        group = LoadGroupForCommand(QStringLiteral("import-sou"), into);
        if (!group)
            return ExitFailure;
    }

    MessageCollector messages;
    const int added = ImportujSou(souPath, *group);
    if (added < 0 || messages.warned())
        return messages.finish(true);
    if (!SaveGroupForCommand(QStringLiteral("import-sou"), *group, out)) {
        messages.finish(true);
        return Fail(QStringLiteral("Nie można zapisać pliku %1.").arg(out));
    }
    return messages.finish(false);
}

} // namespace werdana

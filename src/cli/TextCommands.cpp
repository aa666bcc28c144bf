/*
 * Provides two commands that work on one assessment of a group file. spellcheck prints, as JSON,
 * the unknown words found in the certificate texts. export-texts writes the descriptive texts to
 * an ODF, text or CSV file and warns about identical texts. Both go through OpenAssessment, which
 * reads --assessment, requires exactly one remaining argument, loads the group and finds the
 * assessment. It reports failure by returning nothing and setting an exit code. OrderedNumbers
 * turns --students into an ordered list without duplicates.
 */
#include "TextCommands.h"

#include "CliCommon.h"
#include "JsonWriter.h"

#include "core/Support.h"
#include "core/Win1250.h"
#include "group/Group.h"
#include "spelling/CertificateSpelling.h"
#include "spelling/SpellChecker.h"
#include "spelling/SpellingSetup.h"
#include "texts/IdenticalTexts.h"
#include "texts/TextsFormats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace werdana {

namespace {

// The group and its assessment for a command; null (after printing why) when
// either is missing.
struct GroupAndAssessment
{
    // The struct owns the group. assessment points into that group, so it is valid only while
    // group is alive; moving the unique_ptr does not move the group itself.
    std::unique_ptr<TWerdana> group;
    TOcena *assessment = nullptr;
};

// exitCode is written only when nothing is returned, which is why callers start it at ExitOk. The
// caller must take its own options first, or they would count as extra arguments.
std::optional<GroupAndAssessment> OpenAssessment(const QString &command, QStringList &args, int &exitCode)
{
    bool malformed = false;
    const std::optional<int> numer = TakeIntOption(args, QStringLiteral("--assessment"), &malformed);
    // malformed is not read here, so a missing number and a non-numeric one get the same usage
    // message.
    if (!numer) {
        exitCode = UsageError(QStringLiteral("Polecenie %1 wymaga opcji --assessment N (numer rekordu).").arg(command));
        return std::nullopt;
    }
    if (args.size() != 1) {
        exitCode = UsageError(QStringLiteral("Polecenie %1 wymaga jednego pliku grupy.").arg(command));
        return std::nullopt;
    }
    GroupAndAssessment opened;
    opened.group = LoadGroupForCommand(command, args.first());
    if (!opened.group) {
        exitCode = ExitFailure;
        return std::nullopt;
    }
    opened.assessment = opened.group->findAssessment(*numer);
    if (!opened.assessment) {
        exitCode = Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(args.first()).arg(*numer));
        return std::nullopt;
    }
    return opened;
}

// "N,N,..." in the order given; nothing when malformed.
std::optional<std::vector<std::int32_t>> OrderedNumbers(const QString &text)
{
    std::vector<std::int32_t> numbers;
    // Parts are trimmed and the first occurrence is kept. " 3, 1,3" gives [3, 1]. An empty part,
    // as in "3,,1" or a trailing comma, fails toInt, so the whole list is rejected.
    for (const QString &part : text.split(u',')) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
            numbers.push_back(n);
    }
    return numbers;
}

} // namespace

int RunSpellcheck(const QStringList &arguments)
{
    QStringList args = arguments;
    int exitCode = ExitOk;
    std::optional<GroupAndAssessment> opened = OpenAssessment(QStringLiteral("spellcheck"), args, exitCode);
    if (!opened)
        return exitCode;

    // Only the dictionary: the teacher's own list is hers, not the file's.
    SpellChecker checker(OpenPolishDictionary(), UserWordList());
    // Without a dictionary, the command stops with a message instead of reporting every word as
    // unknown.
    if (!checker.hasDictionary())
        return Fail(MissingDictionaryMessage());
    checker.setProgramWords(ProgramWords(ProgramFolder()));

    JsonWriter json;
    json.beginArray();
    // Each unknown word becomes one object, so an assessment without errors prints "[]".
    for (const UnknownWord &found : CheckCertificateTexts(checker, *opened->group, *opened->assessment)) {
        json.beginObject();
        json.field("student", int(found.student));
        json.field("field", found.field);
        json.field("word", found.word);
        json.key("suggestions");
        json.beginArray();
        for (const QString &s : found.suggestions)
            json.value(s);
        json.endArray();
        json.endObject();
    }
    json.endArray();
    PrintOut(json.data() + '\n');
    return ExitOk;
}

int RunExportTexts(const QStringList &arguments)
{
    QStringList args = arguments;
    bool outMissing = false;
    const QString out = TakeOption(args, QStringLiteral("--out"), &outMissing);
    bool studentsMissing = false;
    const QString studentList = TakeOption(args, QStringLiteral("--students"), &studentsMissing);
    // An empty --out value is refused in the same way as a missing one.
    if (outMissing || out.isEmpty())
        return UsageError(QStringLiteral("Polecenie export-texts wymaga opcji --out PLIK.odt|PLIK.txt|PLIK.csv."));
    // The output format is decided from the extension before the group is loaded.
    if (TextsFileFormatOf(out) == TextsFileFormat::Unknown)
        return UsageError(QStringLiteral("Plik wyjściowy musi mieć rozszerzenie .odt, .txt albo .csv."));
    std::vector<std::int32_t> students;
    if (studentsMissing)
        return UsageError(QStringLiteral("Opcja --students wymaga listy numerów rekordów."));
    // When --students is absent, students stays empty; the help text describes this case as all
    // students in alphabetical order.
    if (!studentList.isEmpty()) {
        const auto numbers = OrderedNumbers(studentList);
        if (!numbers)
            return UsageError(QStringLiteral("Lista uczniów musi mieć postać N,N,... (numery rekordów)."));
        students = *numbers;
    }
    int exitCode = ExitOk;
    std::optional<GroupAndAssessment> opened = OpenAssessment(QStringLiteral("export-texts"), args, exitCode);
    if (!opened)
        return exitCode;
    // Every listed number is checked before anything is written, so one missing student means no
    // output file.
    for (std::int32_t numer : students)
        if (!opened->group->findStudent(numer))
            return Fail(QStringLiteral("W pliku grupy nie ma ucznia o numerze %1.").arg(numer));

    const QList<DescriptiveTexts> texts = CollectClassTexts(*opened->group, opened->assessment->Numer, students);
    const QString title = QStringLiteral("Oceny opisowe: %1").arg(FromWin1250(opened->assessment->name));
    // An empty string means the write succeeded; otherwise the string is the message to show.
    const QString error = WriteClassTexts(texts, title, out);
    if (!error.isEmpty())
        return Fail(error);
    // The identical-texts warning goes to stderr only after a successful write and does not change
    // the exit code.
    const QString warning = IdenticalTextsWarning(FindIdenticalTexts(texts));
    if (!warning.isEmpty())
        std::fputs((warning + u'\n').toUtf8().constData(), stderr);
    return ExitOk;
}

} // namespace werdana

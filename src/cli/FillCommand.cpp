/*
 * Composes a student's descriptive certificate fields for one assessment and prints them as JSON.
 * With --write it also stores them and saves the group to the given path. All options are taken
 * out of the argument list before any check, so the positional count excludes them.
 */
#include "FillCommand.h"

#include "CliCommon.h"
#include "JsonWriter.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "group/CertificateFill.h"
#include "group/Group.h"

#include <optional>

namespace werdana {

namespace {

// The value of a required "--name N" option holding a record's Numer.
std::optional<std::int32_t> TakeNumer(QStringList &args, const QString &name, QString &error)
{
    // The malformed flag is ignored: absent, valueless and non-numeric options all give the same
    // message. A second failing call overwrites the first, so with both options bad only --student
    // is named.
    bool malformed = false;
    const std::optional<int> value = TakeIntOption(args, name, &malformed);
    if (!value)
        error = QStringLiteral("Polecenie fill wymaga opcji %1 N (numer rekordu).").arg(name);
    return value;
}

} // namespace

int RunFill(const QStringList &arguments)
{
    QStringList args = arguments;
    QString error;
    const std::optional<std::int32_t> assessmentNumer = TakeNumer(args, QStringLiteral("--assessment"), error);
    const std::optional<std::int32_t> studentNumer = TakeNumer(args, QStringLiteral("--student"), error);
    bool writeMissing = false;
    const QString out = TakeOption(args, QStringLiteral("--write"), &writeMissing);
    if (!error.isEmpty())
        return UsageError(error);
    if (writeMissing)
        return UsageError(QStringLiteral("Opcja --write wymaga nazwy pliku wyjściowego."));
    if (args.size() != 1)
        return UsageError(QStringLiteral("Polecenie fill wymaga jednego pliku grupy."));
    const QString path = args.first();

    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("fill"), path);
    if (!group)
        return ExitFailure;
    // The dereference relies on error being empty, which means both numbers are present.
    TOcena *assessment = group->findAssessment(*assessmentNumer);
    if (!assessment)
        return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(path).arg(*assessmentNumer));
    TUczen *student = group->findStudent(*studentNumer);
    if (!student)
        return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(path).arg(*studentNumer));

    CertificateFieldTexts fields;
    try {
        fields = ComposeCertificateFields(*student, *assessment, Cfg().odmieniajImie);
    } catch (const WerdanaError &e) {
        LogCommandFailure(QStringLiteral("fill"), path, e);
        return Fail(QStringLiteral("W programie wystąpiła sytuacja wyjątkowa.\n%1").arg(QString::fromUtf8(e.what())));
    }

    // A null out means --write was absent. The input file is rewritten only if OUT names it, and
    // the fields are stored in memory just before saving.
    if (!out.isNull()) {
        StoreCertificateFields(*student, assessment->Numer, fields);
        if (!SaveGroupForCommand(QStringLiteral("fill"), *group, out))
            return Fail(QStringLiteral("Nie można zapisać pliku %1.").arg(out));
    }

    JsonWriter json;
    json.beginObject();
    // One JSON field is written per entry of CertificateSections, in that order.
    for (std::size_t i = 0; i < CertificateSections.size(); ++i)
        json.bytesField(CertificateSections[i], fields.texts[i]);
    json.endObject();
    PrintOut(json.data() + '\n');
    return ExitOk;
}

} // namespace werdana

/*
 * Implements the render command. It reads and checks its options, loads the group, the assessment
 * and the students, then loads the template file of the chosen set. It hands all of these to a
 * certificate batch that writes one PDF or a folder of PNG pictures. Options are removed from the
 * argument list as they are read, so what is left must be the single group path. Text that
 * overflowed its box is reported on standard error after a successful write.
 */
#include "RenderCommand.h"

#include "CliCommon.h"

#include "certificate/CertificateBatch.h"
#include "certificate/Overflow.h"
#include "certificate/Positions.h"
#include "certificate/TemplateReader.h"
#include "certificate/TemplateSets.h"
#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "group/Group.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace werdana {

namespace {

// Default resolutions are 150 dpi for PNG pictures and 600 dpi for PDF; any --dpi must lie between
// 10 and 1200.
constexpr int DefaultPngDpi = 150;
constexpr int DefaultPdfDpi = 600;
constexpr int MinDpi = 10;
constexpr int MaxDpi = 1200;

// Reads a numeric option and records a message when its value is not a number. The message is
// overwritten each time, so if several options are bad, the last one read is named.
std::optional<int> TakeNumber(QStringList &args, const QString &name, QString &error)
{
    bool malformed = false;
    const std::optional<int> value = TakeIntOption(args, name, &malformed);
    if (malformed)
        error = QStringLiteral("Opcja %1 wymaga liczby.").arg(name);
    return value;
}

// The folder holding the templates and their pictures.
QString TemplateFolder(int)
{
    return ProgramDataFolder();
}

} // namespace

int RunRender(const QStringList &arguments)
{
    QStringList args = arguments;
    QString error;
    const std::optional<int> assessmentNumer = TakeNumber(args, QStringLiteral("--assessment"), error);
    const std::optional<int> studentNumer = TakeNumber(args, QStringLiteral("--student"), error);
    const std::optional<int> set = TakeNumber(args, QStringLiteral("--set"), error);
    const std::optional<int> dpiOption = TakeNumber(args, QStringLiteral("--dpi"), error);
    const bool all = TakeFlag(args, QStringLiteral("--all"));
    const bool blank = TakeFlag(args, QStringLiteral("--blank"));
    const bool preprinted = TakeFlag(args, QStringLiteral("--preprinted"));
    bool outMissing = false, pngMissing = false;
    const QString out = TakeOption(args, QStringLiteral("--out"), &outMissing);
    const QString png = TakeOption(args, QStringLiteral("--png"), &pngMissing);
    if (!error.isEmpty())
        return UsageError(error);
    if (!assessmentNumer)
        return UsageError(QStringLiteral("Polecenie render wymaga opcji --assessment N (numer oceny)."));
    // Exactly one of --student and --all is required; giving both or neither fails.
    if (studentNumer.has_value() == all)
        return UsageError(QStringLiteral("Polecenie render wymaga jednej z opcji --student N lub --all."));
    // Likewise, exactly one of --out and --png is required, each with its value.
    if (outMissing || pngMissing || out.isNull() == png.isNull())
        return UsageError(QStringLiteral("Polecenie render wymaga jednej z opcji --out PLIK.pdf lub --png KATALOG."));
    if (set && (*set < 0 || *set >= TemplateSetCount))
        return UsageError(QStringLiteral("Opcja --set przyjmuje wartość 0 lub 1."));
    // A null out means PNG output was chosen, since exactly one of the two options is set.
    const int dpi = dpiOption.value_or(out.isNull() ? DefaultPngDpi : DefaultPdfDpi);
    if (dpi < MinDpi || dpi > MaxDpi)
        return UsageError(QStringLiteral("Opcja --dpi przyjmuje wartości od %1 do %2.").arg(MinDpi).arg(MaxDpi));
    if (args.size() != 1)
        return UsageError(QStringLiteral("Polecenie render wymaga jednego pliku grupy."));
    const QString path = args.first();

    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("render"), path);
    if (!group)
        return ExitFailure;
    TOcena *assessment = group->findAssessment(*assessmentNumer);
    if (!assessment)
        return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(path).arg(*assessmentNumer));
    std::vector<TUczen *> students;
    if (all) {
        // With --all, every student is taken, in the list order that StudentsInListOrder gives.
        students = StudentsInListOrder(*group);
    } else {
        TUczen *student = group->findStudent(*studentNumer);
        if (!student)
            return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(path).arg(*studentNumer));
        students.push_back(student);
    }

    // The set comes from --set, or else from the configured set. The file actually loaded is named
    // after the set that ChooseTemplateSet returns for the folder.
    const int requested = set.value_or(Cfg().zestawWzorow);
    const QString folder = TemplateFolder(requested);
    const int chosen = ChooseTemplateSet(folder, requested);
    std::unique_ptr<TDokDokument> dokument;
    try {
        dokument = LoadTemplateFile(folder + TemplateFileName(chosen));
    } catch (const WerdanaError &e) {
        LogCommandFailure(QStringLiteral("render"), TemplateFileName(chosen), e);
        return Fail(QStringLiteral("Nie można otworzyć wzoru dokumentu. Zainstaluj program ponownie.\n%1")
                        .arg(QString::fromUtf8(e.what())));
    }

    // A pre-printed form is the printing method whose stored field offsets
    // apply; the setting changes for this run only.
    if (preprinted)
        Cfg().drukNaGiloszu = false;
    TZmiennePozycje pozycje;
    pozycje.UstawTylkoOdczyt(true);
    pozycje.UstawDokument(dokument.get());
    TCertificateBatch batch(*dokument, folder, pozycje, blank, preprinted);
    try {
        if (!out.isNull()) {
            batch.DoPdf(out, students, assessment, dpi);
        } else {
            // mkpath also creates missing parent folders, and it succeeds when the folder already
            // exists.
            if (!QDir().mkpath(png))
                return Fail(QStringLiteral("Nie można utworzyć katalogu %1.").arg(png));
            batch.DoPng(png, dpi, students, assessment);
        }
    } catch (const WerdanaError &e) {
        // The log entry and the message name the PDF file, or the folder for PNG output.
        LogCommandFailure(QStringLiteral("render"), out.isNull() ? png : out, e);
        return Fail(QStringLiteral("Nie można zapisać pliku %1.").arg(out.isNull() ? png : out));
    }
    // The file is written as printed; text that did not fit is named, so
    // that nobody signs a certificate cut off unseen.
    for (const auto &przepelnienie : batch.Przepelnienia()) {
        // The exit code stays ExitOk whatever is reported here; each warning names the student and
        // the field.
        const QString warning = TekstPrzepelnieniaUcznia(przepelnienie.uczen, przepelnienie.pole);
        std::fprintf(stderr, "%s\n", warning.toUtf8().constData());
    }
    return ExitOk;
}

} // namespace werdana

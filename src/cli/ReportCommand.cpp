/*
 * Implements the report command on a report project: it either lists the project's reports as JSON
 * or runs one named report for a group. Options are taken out of the argument list first, leaving
 * the project file and, for a run, the group file. A run opens the project and selects the report.
 * It then feeds the report's data connections from the group, the optional assessment and the
 * optional student, and applies the --param values. Finally it executes into a ReportFileOutput
 * that writes a PDF or a page file, and warnings about cut text go to standard error.
 */
#include "ReportCommand.h"

#include "CliCommon.h"
#include "JsonWriter.h"
#include "ReportFileOutput.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "group/Group.h"
#include "printing/NdrFile.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"
#include "printing/connections/GroupReportFeed.h"

#include <QFileInfo>

#include <cstdio>

namespace werdana {

namespace {

// A bare name with no '/' that exists in the program data folder is taken from there, and anything
// else is used as given. So "x.rav" present there resolves into the folder, while "dir/x.rav" does
// not.
QString ProjectPath(const QString &project)
{
    if (!project.contains(QLatin1Char('/')) && QFileInfo::exists(ProgramDataFolder() + project))
        return ProgramDataFolder() + project;
    return project;
}

// Prints one array with an object per report, in project order, holding its names, categories,
// description and parameter names.
int ListReports(const TRvProject &project)
{
    JsonWriter json;
    json.beginArray();
    for (const ReportDefinition &report : project.reports()) {
        json.beginObject();
        json.field("name", report.name);
        json.field("fullName", report.fullName);
        json.key("categories").beginArray();
        for (const QString &category : report.categories)
            json.value(category);
        json.endArray();
        json.field("description", report.description);
        json.key("parameters").beginArray();
        for (const QString &parameter : report.parameters)
            json.value(parameter);
        json.endArray();
        json.endObject();
    }
    json.endArray();
    PrintOut(json.data() + '\n');
    return ExitOk;
}

} // namespace

int RunReport(const QStringList &arguments)
{
    QStringList args = arguments;
    const bool list = TakeFlag(args, QStringLiteral("--list"));
    bool reportMissing = false, outMissing = false, malformed = false;
    const QString reportName = TakeOption(args, QStringLiteral("--report"), &reportMissing);
    const QString out = TakeOption(args, QStringLiteral("--out"), &outMissing);
    const std::optional<int> assessmentNumer = TakeIntOption(args, QStringLiteral("--assessment"), &malformed);
    const std::optional<int> studentNumer = TakeIntOption(args, QStringLiteral("--student"), &malformed);
    QStringList parameters;
    // Takes --param repeatedly until none is left, keeping their order. Each one must contain '=',
    // and a --param without a value stops the command.
    for (;;) {
        bool missing = false;
        const QString parameter = TakeOption(args, QStringLiteral("--param"), &missing);
        if (missing || (!parameter.isNull() && !parameter.contains(QLatin1Char('='))))
            return UsageError(QStringLiteral("Opcja --param wymaga wartości NAZWA=WARTOŚĆ."));
        if (parameter.isNull())
            break;
        parameters.append(parameter);
    }
    if (malformed)
        return UsageError(QStringLiteral("Opcje --assessment i --student wymagają liczby."));
    if (reportMissing || outMissing)
        return UsageError(QStringLiteral("Opcje --report i --out wymagają wartości."));
    if (args.isEmpty())
        return UsageError(QStringLiteral("Polecenie report wymaga pliku projektu raportów."));
    const QString projectFile = args.takeFirst();
    // Exactly one of --list and --report is allowed.
    if (list == !reportName.isNull())
        return UsageError(QStringLiteral("Polecenie report wymaga jednej z opcji --list lub --report \"PEŁNA NAZWA\"."));
    // Only a run needs the group file and --out; with --list, neither is checked.
    if (!list && (args.size() != 1 || out.isNull()))
        return UsageError(QStringLiteral("Polecenie report --report wymaga pliku grupy i opcji --out PLIK.pdf|PLIK.ndr."));
    const QString format = out.isNull() ? QString() : FileKind(out);
    if (!list && format != QLatin1String("pdf") && format != QLatin1String("ndr"))
        return UsageError(QStringLiteral("Opcja --out przyjmuje plik .pdf lub .ndr."));

    TRvProject project(projectFile);
    const QString projectPath = ProjectPath(projectFile);
    try {
        project.open(projectPath);
    } catch (const WerdanaError &e) {
        LogCommandFailure(QStringLiteral("report"), projectPath, e);
        return Fail(QStringLiteral("Nie można otworzyć wzoru szablonów druków %1.\n%2").arg(projectPath, QString::fromUtf8(e.what())));
    }
    if (list)
        return ListReports(project);
    if (!project.selectReport(reportName))
        return Fail(QStringLiteral("W projekcie %1 nie ma raportu o pełnej nazwie \"%2\".").arg(projectFile, reportName));

    const QString groupPath = args.first();
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("report"), groupPath);
    if (!group)
        return ExitFailure;
    // A null assessment or student pointer means that option was not given.
    const TOcena *assessment = nullptr;
    if (assessmentNumer) {
        assessment = group->findAssessment(*assessmentNumer);
        if (!assessment)
            return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(groupPath).arg(*assessmentNumer));
    }
    const TUczen *student = nullptr;
    if (studentNumer) {
        student = group->findStudent(*studentNumer);
        if (!student)
            return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(groupPath).arg(*studentNumer));
    }

    GroupReportFeed feed(*group, assessment, student);
    feed.summaryFrame = Cfg().drukujRaportZRamka;
    feed.feed(project);
    for (const QString &parameter : parameters) {
        // Splits at the first '=', so the value may itself contain '='; "A=b=c" sets A to "b=c".
        const qsizetype eq = parameter.indexOf(QLatin1Char('='));
        project.setParameter(parameter.left(eq), parameter.mid(eq + 1));
    }

    // .pdf output goes through the renderer and .ndr through the page-file format; format was
    // already checked to be one of the two.
    ReportFileOutput output(out, format == QLatin1String("pdf") ? OutputFormat::Renderer : OutputFormat::Ndr);
    TRvSystem &system = output.system;
    project.setSystem(&system);
    // On failure, the system's last error is logged and shown together with the file name.
    if (!project.execute()) {
        const QString detail = system.lastError();
        Log(LogLevel::Error, QStringLiteral("report %1: %2").arg(out, detail));
        return Fail(QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(out, detail));
    }
    // The file is written as printed; text cut at its box is named.
    for (const QString &warning : system.warnings())
        std::fprintf(stderr, "%s\n", warning.toUtf8().constData());
    return ExitOk;
}

} // namespace werdana

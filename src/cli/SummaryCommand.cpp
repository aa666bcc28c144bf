/*
 * Prints one student's summary report to a PDF file. RunSummary checks the options and chooses the
 * sections: all of them by default, or the captions listed in --sections. It loads the group,
 * assessment and student and composes the text with ComposeSummary. It then opens "raporty.rav"
 * from the program data folder and places the summary field in the page area saved in the window
 * layout. Finally it sets the "tresc" parameter and executes the project into a ReportFileOutput.
 * The project must be opened before placement, and its system must be attached before execute().
 */
#include "SummaryCommand.h"

#include "ReportFileOutput.h"
#include "CliCommon.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "core/TConfig.h"
#include "group/Group.h"
#include "mainwindow/models/MainWindowLayout.h"
#include "mainwindow/summary/models/SummaryComposer.h"
#include "mainwindow/summary/models/SummaryText.h"
#include "printing/SummaryPlacement.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"

namespace werdana {

int RunSummary(const QStringList &arguments)
{
    QStringList args = arguments;
    // The flag is taken first, so only options and the group file remain for the checks below.
    const bool frame = TakeFlag(args, QStringLiteral("--frame"));
    bool outMissing = false, sectionsMissing = false, malformed = false;
    const QString out = TakeOption(args, QStringLiteral("--out"), &outMissing);
    const QString sections = TakeOption(args, QStringLiteral("--sections"), &sectionsMissing);
    // The two numbers share one malformed flag, and a single message covers both.
    const std::optional<int> assessmentNumer = TakeIntOption(args, QStringLiteral("--assessment"), &malformed);
    const std::optional<int> studentNumer = TakeIntOption(args, QStringLiteral("--student"), &malformed);
    if (malformed)
        return UsageError(QStringLiteral("Opcje --assessment i --student wymagają liczby."));
    if (outMissing || sectionsMissing)
        return UsageError(QStringLiteral("Opcje --out i --sections wymagają wartości."));
    // A null out means --out was absent. Exactly one positional argument, the group file, must
    // remain after the options are taken.
    if (args.size() != 1 || !assessmentNumer || !studentNumer || out.isNull())
        return UsageError(QStringLiteral(
            "Polecenie summary wymaga pliku grupy i opcji --assessment N, --student N oraz --out PLIK.pdf."));
    // The extension is checked before anything is loaded, so a wrong output name costs no file
    // reading.
    if (FileKind(out) != QLatin1String("pdf"))
        return UsageError(QStringLiteral("Opcja --out przyjmuje plik .pdf."));

    SummaryChoice choice = SummaryChoice::all();
    if (!sections.isNull()) {
        QString unknown;
        // fromCaptions fills unknown with the caption it could not match, and the message then
        // quotes it.
        const std::optional<SummaryChoice> chosen = SummaryChoice::fromCaptions(sections.split(QLatin1Char(',')), &unknown);
        if (!chosen)
            return UsageError(QStringLiteral("Nieznana pozycja listy --sections: \"%1\".").arg(unknown));
        // A list that resolves but selects no section is refused rather than printing an empty
        // report.
        if (!chosen->any())
            return UsageError(QStringLiteral("Opcja --sections nie wybiera żadnej pozycji treści raportu."));
        choice = *chosen;
    }

    const QString groupPath = args.first();
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("summary"), groupPath);
    if (!group)
        return ExitFailure;
    const TOcena *assessment = group->findAssessment(*assessmentNumer);
    if (!assessment)
        return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(groupPath).arg(*assessmentNumer));
    const TUczen *student = group->findStudent(*studentNumer);
    if (!student)
        return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(groupPath).arg(*studentNumer));

    // Settings are read after any --setting overrides applied in main, so those overrides affect
    // the composed text.
    const QString text = ComposeSummary(choice, *group, *assessment, *student, Cfg().odmieniajImie);

    TRvProject project(QStringLiteral("raporty.rav"));
    // The full path is the program data folder followed by the project's file name. The same path
    // is used in both error messages.
    const QString projectPath = ProgramDataFolder() + project.fileName();
    try {
        project.open(projectPath);
    } catch (const WerdanaError &e) {
        // An open failure is logged, then shown with the exception text, and the command exits
        // through Fail.
        LogCommandFailure(QStringLiteral("summary"), projectPath, e);
        return Fail(QStringLiteral("Nie można otworzyć wzoru szablonów druków %1.\n%2").arg(projectPath, QString::fromUtf8(e.what())));
    }
    // The place the teacher last chose in the window.
    const std::array<double, 4> place = LoadMainWindowLayout(MainConfig(), QRect()).raport;
    // The four numbers are two opposite corners. For example, {10, 20, 110, 70} gives a 100 × 50
    // area at (10, 20).
    const QRectF area(QPointF(place[0], place[1]), QPointF(place[2], place[3]));
    // A false result means the placement target is absent; the message names the page and the
    // TrescRaportu field it needs.
    if (!PlaceSummaryReport(project, area, frame))
        return Fail(QStringLiteral("Raport %1 w pliku %2 nie ma strony %1.Page1 z polem TrescRaportu.")
                        .arg(project.reportName(), projectPath));
    // Parameters are cleared first, so "tresc" is the only parameter passed to this run.
    project.clearParameters();
    project.setParameter(QStringLiteral("tresc"), SummaryTextForPrint(text));

    ReportFileOutput output(out);
    // The project keeps a pointer to output's system, so output has to stay alive until execute()
    // returns.
    TRvSystem &system = output.system;
    project.setSystem(&system);
    if (!project.execute()) {
        // After a failed execute(), the reason is read from the system, logged, and repeated to
        // the user.
        const QString detail = system.lastError();
        Log(LogLevel::Error, QStringLiteral("summary %1: %2").arg(out, detail));
        return Fail(QStringLiteral("Nie można zapisać pliku %1.\n%2").arg(out, detail));
    }
    return ExitOk;
}

} // namespace werdana

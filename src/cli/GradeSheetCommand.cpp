/*
 * Renders grade sheets for one student or the whole group into a PDF through the report project
 * arkusze.rav. All options are taken and checked first. The project is then opened, so a broken
 * installation is reported before the group file is read. After that the report and students are
 * chosen and the series is printed. Overflow warnings are gathered along the way and shown only
 * after success.
 */
#include "GradeSheetCommand.h"

#include "ReportFileOutput.h"
#include "CliCommon.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/ChooserOrder.h"
#include "group/Group.h"
#include "group/StudentEntries.h"
#include "printing/GradeSheetPrint.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"

#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace werdana {

namespace {

// Both limits are inclusive.
constexpr double MinFontSize = 4;
constexpr double MaxFontSize = 72;

// "NAME,SIZE": the font, or none when the text is not of that shape.
std::optional<QFont> ParseFont(const QString &text)
{
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma <= 0)
        return std::nullopt;
    const QString family = text.left(comma).trimmed();
    bool ok = false;
    const double size = text.mid(comma + 1).trimmed().toDouble(&ok);
    if (family.isEmpty() || !ok || size < MinFontSize || size > MaxFontSize)
        return std::nullopt;
    QFont font(family);
    font.setPointSizeF(size);
    return font;
}

QString StudentName(const TUczen &student)
{
    // Surname comes first, and trimming drops the space when either part is empty.
    return (FromWin1250(student.pd(PdNazwisko)) + QLatin1Char(' ') + FromWin1250(student.pd(PdImie))).trimmed();
}

} // namespace

int RunGradeSheet(const QStringList &arguments)
{
    QStringList args = arguments;
    bool malformed = false;
    // One malformed flag serves both options, so either bad number gives the same message.
    const std::optional<int> assessmentNumer = TakeIntOption(args, QStringLiteral("--assessment"), &malformed);
    const std::optional<int> studentNumer = TakeIntOption(args, QStringLiteral("--student"), &malformed);
    const bool all = TakeFlag(args, QStringLiteral("--all"));
    bool reportMissing = false, fontMissing = false, outMissing = false;
    const QString reportName = TakeOption(args, QStringLiteral("--report"), &reportMissing);
    const QString fontText = TakeOption(args, QStringLiteral("--font"), &fontMissing);
    const QString out = TakeOption(args, QStringLiteral("--out"), &outMissing);
    if (malformed)
        return UsageError(QStringLiteral("Opcje --assessment i --student wymagają liczby."));
    if (reportMissing || fontMissing || outMissing)
        return UsageError(QStringLiteral("Opcje --report, --font i --out wymagają wartości."));
    if (args.size() != 1)
        return UsageError(QStringLiteral("Polecenie gradesheet wymaga jednego pliku grupy."));
    if (!assessmentNumer)
        return UsageError(QStringLiteral("Polecenie gradesheet wymaga opcji --assessment N (numer oceny)."));
    // Giving both --student and --all, or neither, is refused.
    if (studentNumer.has_value() == all)
        return UsageError(QStringLiteral("Polecenie gradesheet wymaga jednej z opcji --student N lub --all."));
    // FileKind lower-cases the extension, so OUT.PDF also passes.
    if (out.isNull() || FileKind(out) != QLatin1String("pdf"))
        return UsageError(QStringLiteral("Polecenie gradesheet wymaga opcji --out PLIK.pdf."));
    std::optional<QFont> font;
    if (!fontText.isNull()) {
        font = ParseFont(fontText);
        if (!font)
            return UsageError(QStringLiteral("Opcja --font przyjmuje \"NAZWA,ROZMIAR\" (rozmiar od %1 do %2 punktów).")
                    .arg(MinFontSize)
                    .arg(MaxFontSize));
    }

    TRvProject project(QStringLiteral("arkusze.rav"));
    const QString projectPath = ProgramDataFolder() + project.fileName();
    try {
        project.open(projectPath);
    } catch (const WerdanaError &e) {
        // The detail, in the library's words, is for the log only.
        LogCommandFailure(QStringLiteral("gradesheet"), projectPath, e);
        return Fail(QStringLiteral("Nie można otworzyć wzoru szablonów druków %1. Zainstaluj program ponownie.")
                .arg(projectPath));
    }

    const QString groupPath = args.first();
    std::unique_ptr<TWerdana> group = LoadGroupForCommand(QStringLiteral("gradesheet"), groupPath);
    if (!group)
        return ExitFailure;
    GradeSheetSeries series;
    series.assessment = group->findAssessment(*assessmentNumer);
    if (!series.assessment)
        return Fail(QStringLiteral("W pliku %1 nie ma oceny o numerze %2.").arg(groupPath).arg(*assessmentNumer));

    // Without --report, the sheet made for the assessment's class.
    const QStringList sheets = project.reportFullNames(QStringLiteral("sp"));
    QString chosen = reportName;
    // The choice goes to --report, then to the sheet FittingGradeSheet picks for the assessment,
    // then to the project's current report. Whichever wins must be among the "sp" sheets and
    // selectable, so a --report naming another kind of report fails here.
    if (chosen.isNull())
        chosen = FittingGradeSheet(sheets, series.assessment);
    if (chosen.isNull())
        chosen = project.reportFullName();
    if (!sheets.contains(chosen) || !project.selectReport(chosen))
        return Fail(QStringLiteral("W projekcie arkusze.rav nie ma arkusza ocen o pełnej nazwie \"%1\".").arg(chosen));
    if (all) {
        // Students follow the chooser's order, and each item's index points into group->students.
        const std::vector<ChooserEntry> entries = StudentChooserEntries(*group);
        const ChooserOrder order(entries);
        for (const ChooserOrder::Item &item : order.items())
            series.students.push_back(group->students[std::size_t(item.index)].get());
    } else {
        const TUczen *student = group->findStudent(*studentNumer);
        if (!student)
            return Fail(QStringLiteral("W pliku %1 nie ma ucznia o numerze %2.").arg(groupPath).arg(*studentNumer));
        series.students.push_back(student);
    }
    series.options.automaticResolutionDate = Cfg().automatycznaDataUchwaly;
    // Serial names need both --all and the configuration switch.
    series.serialNames = all && Cfg().idUczniowNaSeriachArkuszy;
    QStringList warnings;
    // The callback receives a student and that student's values. It captures warnings and project
    // by reference, both locals that live until this function returns.
    series.studentValues = [&](const TUczen &student, const QHash<QString, QString> &values) {
        for (const QString &parameter : GradeSheetOverflows(project, values))
            warnings.append(QStringLiteral("Uwaga: tekst pola \"%1\" nie mieści się na arkuszu ocen (%2).")
                                .arg(parameter, StudentName(student)));
    };
    if (font)
        ApplyGradeSheetFont(project, *font);

    ReportFileOutput output(out);
    TRvSystem &system = output.system;
    // project is given the address of output.system, so output must stay alive while printing
    // runs.
    project.setSystem(&system);
    if (!PrintGradeSheetSeries(project, series)) {
        Log(LogLevel::Error, QStringLiteral("gradesheet %1: %2").arg(out, system.lastError()));
        return Fail(QStringLiteral("Nie można zapisać pliku %1.").arg(out));
    }
    // Warnings go to standard error but do not change the exit code.
    for (const QString &warning : warnings)
        std::fprintf(stderr, "%s\n", warning.toUtf8().constData());
    return ExitOk;
}

} // namespace werdana

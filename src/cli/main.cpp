// werdana-cli: batch work on Werdana's files without a window.

#include "CliCommon.h"
#include "FileCommands.h"
#include "FillCommand.h"
#include "GradeSheetCommand.h"
#include "RenderCommand.h"
#include "ReportCommand.h"
#include "SettingOverrides.h"
#include "StatisticsCommand.h"
#include "TransferCommands.h"
#include "UczCommands.h"
#include "SouCommands.h"
#include "SummaryCommand.h"
#include "TextCommands.h"

#include "core/Heap.h"
#include "core/Support.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <iterator>

using namespace werdana;

namespace {

// Every command; later commands join this table.
const CliCommand commands[] = {
    {"dump", "PLIK", "wypisuje zawartość pliku (.smt, .wdn, .ucz) jako JSON", &RunDump},
    {"resave", "WEJŚCIE WYJŚCIE", "wczytuje plik i zapisuje go ponownie (z kopią zapasową istniejącego pliku)",
        &RunResave},
    {"fill", "GRUPA --assessment N --student N [--write WYJŚCIE]",
        "wypisuje jako JSON pola Werdana ucznia wypełnione z zaznaczonych wyrażeń (N to numer rekordu); "
        "z --write zapisuje je w grupie do pliku WYJŚCIE",
        &RunFill},
    {"render",
        "GRUPA --assessment N (--student N | --all) [--set 0|1] [--blank] [--preprinted] "
        "(--out PLIK.pdf | --png KATALOG) [--dpi N]",
        "rysuje świadectwa wybranych uczniów tak, jak są drukowane (PDF lub obrazy PNG; --dpi to rozdzielczość "
        "rysowania, domyślnie 600 dla PDF i 150 dla PNG); tekst, który nie mieści się w polu, wymienia na "
        "standardowym wyjściu błędów",
        &RunRender},
    {"report",
        "PROJEKT (--list | --report \"PEŁNA NAZWA\" GRUPA [--assessment N] [--student N] "
        "[--param \"NAZWA=WARTOŚĆ\"]... --out PLIK.pdf|PLIK.ndr)",
        "wypisuje raporty projektu raportów jako JSON albo drukuje raport z danymi grupy do pliku PDF lub pliku "
        "wydruku NDR (PROJEKT to nazwa pliku obok programu albo ścieżka)",
        &RunReport},
    {"gradesheet",
        "GRUPA --assessment N (--student N | --all) [--report \"PEŁNA NAZWA\"] [--font \"NAZWA,ROZMIAR\"] "
        "--out PLIK.pdf",
        "drukuje do pliku PDF arkusz ocen ucznia albo serię arkuszy wszystkich uczniów (w kolejności okna wyboru "
        "uczniów) tak, jak zakładka \"Arkusz ocen\" (--report: arkusz z projektu arkusze.rav, --font: czcionka "
        "tekstów nauczyciela); tekst, który nie mieści się w polu arkusza, wymienia na standardowym wyjściu błędów",
        &RunGradeSheet},
    {"statistics", "GRUPA --assessment N --element ŚCIEŻKA [--student N] --json",
        "wypisuje jako JSON statystykę zaznaczonych wyrażeń w gałęzi schematu, tak jak pokazuje ją zakładka "
        "Statystyka (ŚCIEŻKA to nazwy elementu i jego przodków oddzielone znakiem /, od najwyższego; z --student "
        "tylko wiersz tego ucznia i wiersz całej grupy)",
        &RunStatistics},
    {"summary", "GRUPA --assessment N --student N [--sections LISTA] [--frame] --out PLIK.pdf",
        "drukuje do pliku PDF zestawienie ucznia ułożone z wybranych pozycji (LISTA: podpisy pozycji z zakładki "
        "Zestawienie rozdzielone przecinkami, domyślnie wszystkie), w miejscu strony zapisanym w ustawieniach; "
        "--frame dodaje ramkę",
        &RunSummary},
    {"export-sou", "GRUPA WYJŚCIE [--students N,N,...]",
        "eksportuje uczniów grupy (wybranych numerami rekordów lub wszystkich) do pliku SOU", &RunExportSou},
    {"import-sou", "PLIK.sou [--into GRUPA] --out WYJŚCIE",
        "importuje uczniów z pliku SOU do grupy (bez --into: do nowej grupy nazwanej jak plik) i zapisuje ją do WYJŚCIE",
        &RunImportSou},
    {"import-ucz", "GRUPA (PLIK.ucz --student N --assessment N | --folder KATALOG) --out WYJŚCIE",
        "importuje dane świadectwa z pliku UCZ do ucznia i oceny o podanych numerach rekordów albo wszystkie pliki UCZ "
        "z podkatalogów nazwanych jak oceny (wypisuje dziennik importu); zapisuje grupę do WYJŚCIE",
        &RunImportUcz},
    {"take-students", "GRUPA INNA_GRUPA [--students N,N,...] --out WYJŚCIE",
        "dołącza uczniów z innej grupy (wybranych numerami rekordów lub wszystkich) i zapisuje grupę do WYJŚCIE",
        &RunTakeStudents},
    {"export-scheme", "GRUPA --assessment N WYJŚCIE.smt", "zapisuje schemat oceniania oceny N do pliku schematu",
        &RunExportScheme},
    {"spellcheck", "GRUPA --assessment N",
        "sprawdza pisownię opisowych pól świadectw wszystkich uczniów w ocenie N i wypisuje nieznane słowa jako JSON "
        "(uczeń, pole, słowo, propozycje); [] gdy nie ma błędów",
        &RunSpellcheck},
    {"export-texts", "GRUPA --assessment N [--students N,N,...] --out PLIK.odt|PLIK.txt|PLIK.csv",
        "zapisuje oceny opisowe klasy (pola opisowe świadectw) do dokumentu ODF, pliku tekstowego UTF-8 lub pliku "
        "CSV; uczniowie w podanej kolejności albo wszyscy alfabetycznie; jednakowe teksty dwóch uczniów wymienia na "
        "standardowym wyjściu błędów",
        &RunExportTexts},
};

// The help text is built from the commands table, so each command appears with its synopsis and
// description in table order. It is printed to stdout as UTF-8.
void printHelp()
{
    QString text = QStringLiteral(
        "Użycie: werdana-cli [--setting \"NAZWA=WARTOŚĆ\"]... POLECENIE [ARGUMENTY]\n"
        "\n"
        "Polecenia:\n");
    for (const CliCommand &c : commands)
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QString::fromUtf8(c.name), QString::fromUtf8(c.synopsis), QString::fromUtf8(c.description));
    text += QStringLiteral(
        "\n"
        "Opcje:\n"
        "  --setting \"NAZWA=WARTOŚĆ\"  zmienia ustawienie programu na czas tego wywołania (można powtarzać);\n"
        "                            ustawienia zapisane w systemie nie są zmieniane\n"
        "  --help                    wyświetla ten opis\n"
        "\n"
        "Kod wyjścia: 0 - powodzenie, 1 - pliku nie można odczytać lub zapisać, 2 - błędne wywołanie.\n");
    std::fputs(text.toUtf8().constData(), stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // The heap is configured first, before Qt or any file is touched.
    ConfigureHeap();
    SendQtMessagesToLog();
    // Certificates are drawn with fonts, which need the GUI part of Qt; the
    // tool never opens a window, so it needs no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication reads QT_QPA_PLATFORM when it is constructed, so the offscreen default has
    // to be set before this line. A value the user already set is kept.
    QGuiApplication app(argc, argv);
    // mid(1) drops the program name, leaving only the tool's own arguments.
    QStringList args = QCoreApplication::arguments().mid(1);

    if (args.isEmpty())
        return UsageError(QStringLiteral("Nie podano polecenia."));
    // --help or -h anywhere wins over everything else. "werdana-cli render --help" prints the
    // general help without parsing settings or checking the command name.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        printHelp();
        return ExitOk;
    }

    QStringList overrides;
    // Each pass takes one --setting. The loop ends when TakeOption returns a null string, and a
    // --setting given without a value stops the program with a usage error.
    for (;;) {
        bool missing = false;
        const QString setting = TakeOption(args, QStringLiteral("--setting"), &missing);
        if (missing)
            return UsageError(QStringLiteral("Opcja --setting wymaga wartości NAZWA=WARTOŚĆ."));
        if (setting.isNull())
            break;
        overrides.append(setting);
    }
    // A call made only of --setting options leaves nothing here and is refused in the same way as
    // an empty call.
    if (args.isEmpty())
        return UsageError(QStringLiteral("Nie podano polecenia."));

    // The first remaining argument is the command name; the rest are left for that command.
    const QString name = args.takeFirst();
    const CliCommand *command = nullptr;
    // There is no break, so the last entry with this name would win; since the names in the table
    // are distinct, at most one entry matches.
    for (const CliCommand &c : commands)
        if (name == QString::fromUtf8(c.name))
            command = &c;
    if (!command)
        return UsageError(QStringLiteral("Nieznane polecenie: %1").arg(name));

    // Support and settings are set up only once the command is known, so usage errors return
    // before that work. Overrides are applied after loading, so they replace the loaded values,
    // and the first invalid one stops the run.
    InitSupport();
    LoadProgramSettings();
    for (const QString &setting : overrides) {
        const QString error = ApplySettingOverride(setting);
        if (!error.isEmpty())
            return UsageError(error);
    }
    // The command receives args without its name or the --setting options, and its return value
    // becomes the exit code.
    return command->run(args);
}

/*
 * Maps every stored setting to a member of ConfigVariables through a table of member pointers, so
 * that loading, saving and setting one value by name all walk the same list in the same order.
 * LoadSettings and SaveSettings go through the sections "Konfiguracja", "Dane szkoły" and "Lista
 * wyrazów" in turn, on whichever root the TConfig has selected. LoadAll reads the machine root and
 * then the user root over it. Each read defaults to the value already held, so a user value wins
 * only where one is stored. Cfg() holds the single process-wide set that the parameterless
 * wrappers use, and the default word list comes from a size-limited Windows-1250 text file.
 */
#include "Config.h"

#include "FileIO.h"
#include "Support.h"
#include "TConfig.h"
#include "Win1250.h"

#include <QFile>

#include <variant>

namespace werdana {

namespace {

using FlagMember = bool ConfigVariables::*;
using IntegerMember = int ConfigVariables::*;
using TextMember = QString ConfigVariables::*;

// One row of the table: the stored value name and a pointer to the member it fills. The variant's
// alternative decides whether the value is read, written and parsed as a flag, an integer or a
// string.
struct StoredSetting
{
    const char *name; // UTF-8
    std::variant<FlagMember, IntegerMember, TextMember> member;
    bool isFolder = false; // read as empty, it becomes the documents folder
};

// Section "Konfiguracja", in the order the values are read and written.
const StoredSetting KonfiguracjaValues[] = {
    {"Druk na giloszu", &ConfigVariables::drukNaGiloszu},
    {"Zestaw wzorów", &ConfigVariables::zestawWzorow},
    {"Drugie imię", &ConfigVariables::drugieImie},
    {"Numer na świadectwie", &ConfigVariables::numerNaSwiadectwie},
    {"Kreskowanie", &ConfigVariables::kreskowanie},
    {"Adnotacja 1", &ConfigVariables::adnotacja1},
    {"Adnotacja 2", &ConfigVariables::adnotacja2},
    {"Auto update", &ConfigVariables::autoUpdate},
    {"Pokazuj gilosz", &ConfigVariables::pokazujGilosz},
    {"Kryterium sortowania", &ConfigVariables::kryteriumSortowania},
    {"Odmieniaj imię", &ConfigVariables::odmieniajImie},
    {"Pierwsza konfiguracja", &ConfigVariables::pierwszaKonfiguracja},
    {"Ostatni katalog", &ConfigVariables::ostatniKatalog, true},
    {"Ostatni katalog SMT", &ConfigVariables::ostatniKatalogSmt, true},
    {"Sprawdzaj PESEL", &ConfigVariables::sprawdzajPesel},
    {"Porada dnia", &ConfigVariables::poradaDnia},
    {"Ostatnia porada", &ConfigVariables::ostatniaPorada},
    {"Instaluj domyślny schemat", &ConfigVariables::instalujDomyslnySchemat},
    {"Drukuj raport z ramką", &ConfigVariables::drukujRaportZRamka},
    {"Wiodące zero", &ConfigVariables::wiodaceZero},
    {"Dupleks", &ConfigVariables::dupleks},
    {"Nie ustawiaj papieru", &ConfigVariables::nieUstawiajPapieru},
    {"ID uczniów na seriach arkuszy", &ConfigVariables::idUczniowNaSeriachArkuszy},
    {"Automatyczna data uchwały na arkuszu", &ConfigVariables::automatycznaDataUchwaly},
    {"Nie pytaj o schemat", &ConfigVariables::niePytajOSchemat},
    {"Kreskowanie częściowe", &ConfigVariables::kreskowanieCzesciowe},
    {"Zapisuj ustawienia globalne", &ConfigVariables::zapisujUstawieniaGlobalne},
    {"Sprawdzaj pisownię", &ConfigVariables::sprawdzajPisownie},
    {"Liczba kroków cofania", &ConfigVariables::liczbaKrokowCofania},
};

// Value names are numbered from 1 while the array is indexed from 0: index 0 gives "Kolor stat 1",
// index 7 gives "Kolor stat 8".
QString colourName(std::size_t index)
{
    return QStringLiteral("Kolor stat %1").arg(index + 1);
}

// A word list file is a few kilobytes; anything far bigger is not one.
constexpr qint64 MaxWordListSize = 4 * 1024 * 1024;

} // namespace

// A function-local static, built with the member defaults on the first call; every caller gets the
// same object.
ConfigVariables &Cfg()
{
    static ConfigVariables variables;
    return variables;
}

void LoadSettings(TConfig &config, ConfigVariables &variables)
{
    config.OpenSection(QStringLiteral("Konfiguracja"));
    // Each read passes the member's current value as its default, so an absent value leaves the
    // member unchanged; LoadAll relies on this to lay the user root over the machine root.
    for (const StoredSetting &setting : KonfiguracjaValues) {
        const QString name = QString::fromUtf8(setting.name);
        // Flags and integers are tried in turn; the else branch relies on TextMember being the
        // only alternative left, so std::get there cannot throw.
        if (const auto *flag = std::get_if<FlagMember>(&setting.member)) {
            variables.*(*flag) = config.ReadFlag(name, variables.*(*flag));
        } else if (const auto *integer = std::get_if<IntegerMember>(&setting.member)) {
            variables.*(*integer) = config.ReadInteger(name, variables.*(*integer));
        } else {
            QString &text = variables.*std::get<TextMember>(setting.member);
            text = config.ReadString(name, text);
            // A folder value that is stored empty, or is absent while the member is empty, becomes
            // the documents folder; SaveSettings later writes that filled-in path back.
            if (setting.isFolder && text.isEmpty())
                text = DocumentsFolder();
        }
    }
    // The colours are read after the table, in the same "Konfiguracja" section.
    for (std::size_t i = 0; i < variables.kolorStat.size(); ++i)
        variables.kolorStat[i] = config.ReadInteger(colourName(i), variables.kolorStat[i]);

    config.OpenSection(QStringLiteral("Dane szkoły"));
    // daneSzkoly and SchoolDataNames both have seven entries, so index i pairs a value with its
    // stored name.
    for (std::size_t i = 0; i < SchoolDataNames.size(); ++i)
        variables.daneSzkoly[i] = config.ReadString(QLatin1String(SchoolDataNames[i]), variables.daneSzkoly[i]);

    config.OpenSection(QStringLiteral("Lista wyrazów"));
    config.GetNames(variables.listaWyrazow);
}

// Writes the same sections in the same order as LoadSettings, every value unconditionally,
// including those still at their defaults.
void SaveSettings(TConfig &config, const ConfigVariables &variables)
{
    config.OpenSection(QStringLiteral("Konfiguracja"));
    for (const StoredSetting &setting : KonfiguracjaValues) {
        const QString name = QString::fromUtf8(setting.name);
        if (const auto *flag = std::get_if<FlagMember>(&setting.member))
            config.WriteFlag(name, variables.*(*flag));
        else if (const auto *integer = std::get_if<IntegerMember>(&setting.member))
            config.WriteInteger(name, variables.*(*integer));
        else
            config.WriteString(name, variables.*std::get<TextMember>(setting.member));
    }
    for (std::size_t i = 0; i < variables.kolorStat.size(); ++i)
        config.WriteInteger(colourName(i), variables.kolorStat[i]);

    config.OpenSection(QStringLiteral("Dane szkoły"));
    for (std::size_t i = 0; i < SchoolDataNames.size(); ++i)
        config.WriteString(QLatin1String(SchoolDataNames[i]), variables.daneSzkoly[i]);

    config.OpenSection(QStringLiteral("Lista wyrazów"));
    config.WriteNames(variables.listaWyrazow);
}

void LoadAll(TConfig &config, ConfigVariables &variables)
{
    // Order matters: machine root first, then user root, so a user value read later overrides the
    // machine value read before it.
    config.UseMachine();
    LoadSettings(config, variables);
    // Read from whichever section LoadSettings left open ("Lista wyrazów").
    variables.serwerAktualizacji = config.ReadString(QStringLiteral("Serwer aktualizacji"),
        variables.serwerAktualizacji);
    // The update-server values are read only here, between the two passes, so they come from the
    // machine root alone; SaveSettings never writes them.
    variables.podkatalogAktualizacji = config.ReadString(QStringLiteral("Podkatalog aktualizacji"),
        variables.podkatalogAktualizacji);
    variables.kluczAktualizacji = config.ReadString(QStringLiteral("Klucz aktualizacji"),
        variables.kluczAktualizacji);
    variables.stronaWww = config.ReadString(QStringLiteral("Strona WWW"), variables.stronaWww);
    variables.adresEmail = config.ReadString(QStringLiteral("Adres e-mail"), variables.adresEmail);
    // The second pass reads the user root, and values it lacks keep what the machine root gave.
    config.UseUser();
    LoadSettings(config, variables);
}

void SaveAll(TConfig &config, const ConfigVariables &variables)
{
    config.UseUser();
    SaveSettings(config, variables);
    // The user root is always written; the machine root gets the same full set only when
    // zapisujUstawieniaGlobalne is on. The store is closed last in either case.
    if (variables.zapisujUstawieniaGlobalne) {
        config.UseMachine();
        SaveSettings(config, variables);
    }
    config.Close();
}

void LoadAll()
{
    LoadAll(MainConfig(), Cfg());
}

void SaveAll()
{
    SaveAll(MainConfig(), Cfg());
}

bool LoadDefaultWords(QStringList &words, const QString &folder)
{
    QString path = folder;
    // A folder without a trailing '/' gets one. An empty folder leaves the bare file name, which
    // QFile resolves against the current directory.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QFile file(path + QStringLiteral("wyrazy.txt"));
    // The size check rejects an oversized file before anything is read; a missing file fails at
    // open instead.
    if (file.size() > MaxWordListSize || !file.open(QIODevice::ReadOnly))
        return false;
    // One byte past the limit is requested, so a file that grew after the size check comes back
    // longer than MaxWordListSize and is rejected. A read error is caught through file.error().
    const QByteArray content = ReadAtMost(file, MaxWordListSize + 1);
    if (content.size() > MaxWordListSize || file.error() != QFileDevice::NoError)
        return false;

    QStringList loaded;
    // Lines are split on '\n' only; trimmed() removes the '\r' of CRLF line ends and any other
    // surrounding whitespace. Example: "kot\r\n\r\npies" gives "kot" and "pies", and the middle
    // line, empty after trimming, is skipped.
    for (const QByteArray &line : content.split('\n')) {
        const QString word = FromWin1250(std::string_view(line.constData(), std::size_t(line.size()))).trimmed();
        if (!word.isEmpty())
            loaded.append(word);
    }
    // The caller's list is replaced only after the whole file has been read. A file holding no
    // words empties the list and still returns true.
    words = loaded;
    return true;
}

bool LoadDefaultWords()
{
    return LoadDefaultWords(Cfg().listaWyrazow, ProgramDataFolder());
}

bool LoadDefaultWordsWhenEmpty(QStringList &words, const QString &folder)
{
    // Short-circuit: a list that already holds words returns false without the file being opened.
    return words.isEmpty() && LoadDefaultWords(words, folder);
}

bool LoadDefaultWordsWhenEmpty()
{
    return LoadDefaultWordsWhenEmpty(Cfg().listaWyrazow, ProgramDataFolder());
}

QString SetConfigValue(ConfigVariables &variables, const QString &name, const QString &value)
{
    // Flags and integers are parsed from the trimmed text, while string values are stored exactly
    // as given, untrimmed.
    const QString text = value.trimmed();
    const auto badValue = [&] {
        return QStringLiteral("Nieprawidłowa wartość ustawienia \"%1\": %2").arg(name, value);
    };
    // A "0x" or "0X" prefix selects hexadecimal, parsed as unsigned and converted to int:
    // "0x008080" gives 32896. Anything else is decimal through toInt, so "-5" is accepted but
    // "-0x5" and a bare "0x" are rejected.
    const auto parseInteger = [&](bool *ok) {
        return text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? int(text.mid(2).toUInt(ok, 16))
                                                                          : text.toInt(ok);
    };
    // Names are compared exactly and case-sensitively: table names first, then colour names, then
    // school data. The first match decides and returns.
    for (const StoredSetting &setting : KonfiguracjaValues) {
        if (name != QString::fromUtf8(setting.name))
            continue;
        if (const auto *flag = std::get_if<FlagMember>(&setting.member)) {
            // Only "1" and "0" are accepted after trimming; "true" or "tak" give the error
            // message.
            if (text == QLatin1String("1"))
                variables.*(*flag) = true;
            else if (text == QLatin1String("0"))
                variables.*(*flag) = false;
            else
                return badValue();
        } else if (const auto *integer = std::get_if<IntegerMember>(&setting.member)) {
            bool ok = false;
            const int n = parseInteger(&ok);
            if (!ok)
                return badValue();
            variables.*(*integer) = n;
        } else {
            variables.*std::get<TextMember>(setting.member) = value;
        }
        return {};
    }
    // Colour values use the same integer parsing, including the hexadecimal form the defaults are
    // written in.
    for (std::size_t i = 0; i < variables.kolorStat.size(); ++i) {
        if (name != colourName(i))
            continue;
        bool ok = false;
        const int n = parseInteger(&ok);
        if (!ok)
            return badValue();
        variables.kolorStat[i] = n;
        return {};
    }
    for (std::size_t i = 0; i < SchoolDataNames.size(); ++i) {
        if (name == QLatin1String(SchoolDataNames[i])) {
            variables.daneSzkoly[i] = value;
            return {};
        }
    }
    // Reached only when no table, colour or school data name matched.
    return QStringLiteral("Nieznane ustawienie: \"%1\"").arg(name);
}

} // namespace werdana

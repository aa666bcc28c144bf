#pragma once

// The configuration variables: one process-wide set mirroring the stored
// settings while the program runs. Each holds its built-in default until the
// settings are loaded (see TConfig / LoadAll).

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace werdana {

struct ConfigVariables
{
    // Section "Konfiguracja"
    bool drukNaGiloszu = true;                 // "Druk na giloszu"
    int zestawWzorow = 0;                      // "Zestaw wzorów"
    bool drugieImie = false;                   // "Drugie imię"
    int numerNaSwiadectwie = 1;                // "Numer na świadectwie"
    bool kreskowanie = true;                   // "Kreskowanie"
    QString adnotacja1 = QStringLiteral(
        "uczeń/uczennica realizował(a) program nauczania dostosowany do indywidualnych możliwości i potrzeb na "
        "podstawie orzeczenia");               // "Adnotacja 1"
    QString adnotacja2 = QStringLiteral("wydanego przez zespół orzekający działający w"); // "Adnotacja 2"
    bool autoUpdate = true;                    // "Auto update"
    bool pokazujGilosz = true;                 // "Pokazuj gilosz"
    int kryteriumSortowania = 0;               // "Kryterium sortowania"
    bool odmieniajImie = false;                // "Odmieniaj imię"
    bool pierwszaKonfiguracja = true;          // "Pierwsza konfiguracja"
    QString ostatniKatalog;                    // "Ostatni katalog"
    QString ostatniKatalogSmt;                 // "Ostatni katalog SMT"
    bool sprawdzajPesel = true;                // "Sprawdzaj PESEL"
    bool poradaDnia = true;                    // "Porada dnia"
    int ostatniaPorada = 0;                    // "Ostatnia porada"
    bool instalujDomyslnySchemat = true;       // "Instaluj domyślny schemat"
    bool drukujRaportZRamka = false;           // "Drukuj raport z ramką"
    bool wiodaceZero = false;                  // "Wiodące zero"
    int dupleks = 0;                           // "Dupleks"
    bool nieUstawiajPapieru = false;           // "Nie ustawiaj papieru"
    bool idUczniowNaSeriachArkuszy = false;    // "ID uczniów na seriach arkuszy"
    bool automatycznaDataUchwaly = false;      // "Automatyczna data uchwały na arkuszu"
    bool niePytajOSchemat = true;              // "Nie pytaj o schemat"
    bool kreskowanieCzesciowe = false;         // "Kreskowanie częściowe"
    bool zapisujUstawieniaGlobalne = true;     // "Zapisuj ustawienia globalne"
    bool sprawdzajPisownie = true;             // "Sprawdzaj pisownię"
    int liczbaKrokowCofania = 200;             // "Liczba kroków cofania": depth of a group's undo history
    // "Kolor stat 1" .. "Kolor stat 8": platform colour values (red in the lowest byte)
    std::array<std::int32_t, 8> kolorStat = {0xCECEFF, 0xD5FFFF, 0xDDE7BC, 0xF0CAA6, 0xC0C0C0, 0x008000, 0x008080,
        0x800000};

    // Section "Dane szkoły", in stored order: "sp_przed", "sp_po", "sp_nr",
    // "im_1", "im_2", "szkola_w", "szkola_woj".
    std::array<QString, 7> daneSzkoly;

    // Section "Lista wyrazów": words that must not end a printed line.
    QStringList listaWyrazow;

    // Read from the machine-wide key only, never written.
    // Empty until a release build names its server: no update request is made then.
    QString serwerAktualizacji;                                           // "Serwer aktualizacji"
    QString podkatalogAktualizacji = QStringLiteral("/Werdana/" QT_STRINGIFY(WERDANA_VERSION_MAJOR) "/");
    // The public half of the Ed25519 key that signs the update packages
    // (32 bytes, base64).
    QString kluczAktualizacji = QStringLiteral("i+oJ2DBaTb23rNyvP3czSen9KNqykB1FuJVS7JUF6MY="); // "Klucz aktualizacji"
    QString stronaWww = QStringLiteral("https://www.velmor.pl/werdana/"); // "Strona WWW"
    QString adresEmail = QStringLiteral("werdana@velmor.pl");             // "Adres e-mail"

    bool operator==(const ConfigVariables &) const = default;
};

// Names of the school data values, in stored order; they are also the names
// of the certificate fields the values are copied into.
inline constexpr std::array<const char *, 7> SchoolDataNames = {
    "sp_przed", "sp_po", "sp_nr", "im_1", "im_2", "szkola_w", "szkola_woj"};

// The process-wide variables.
ConfigVariables &Cfg();

class TConfig;

// Start: the machine-wide values, the two update-server values (machine-wide
// only), then the per-user values over them. Each read takes the variable's
// current content as its default.
void LoadAll(TConfig &config, ConfigVariables &variables);
// Exit: the per-user values, and the machine-wide ones too when
// "Zapisuj ustawienia globalne" is on; then the store is closed.
void SaveAll(TConfig &config, const ConfigVariables &variables);
// The sections "Konfiguracja", "Dane szkoły" and "Lista wyrazów" of the
// selected root, in their fixed order. Empty folder values become the user's
// documents folder.
void LoadSettings(TConfig &config, ConfigVariables &variables);
void SaveSettings(TConfig &config, const ConfigVariables &variables);

// The same on MainConfig() and Cfg().
void LoadAll();
void SaveAll();

// Replaces the list with the words of "wyrazy.txt" in the folder (Windows-1250,
// one word a line, blank lines skipped). Any failure leaves the list as it
// was and returns false.
bool LoadDefaultWords(QStringList &words, const QString &folder);
// The same for Cfg().listaWyrazow and the program's folder.
bool LoadDefaultWords();
// Every program calls this once its settings are loaded: an empty word list
// is filled from "wyrazy.txt", so that what is printed never depends on
// whether the user ever saved a list. A list that holds words is kept.
// Returns whether the list was filled.
bool LoadDefaultWordsWhenEmpty(QStringList &words, const QString &folder);
// The same for Cfg().listaWyrazow and the program's folder.
bool LoadDefaultWordsWhenEmpty();

// Sets the variable stored under a value name of "Konfiguracja" (flags take
// 0 or 1, integers decimal or 0x hex) or of "Dane szkoły". Returns a Polish
// error message, or an empty string when the value was set.
QString SetConfigValue(ConfigVariables &variables, const QString &name, const QString &value);

} // namespace werdana

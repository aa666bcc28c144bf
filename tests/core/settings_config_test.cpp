// Loading and saving the configuration variables.

#include "core/Config.h"
#include "core/SettingsStore.h"
#include "core/Support.h"
#include "core/TConfig.h"
#include "core/Win1250.h"

#include "ProgramKey.h"
#include "TempEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace werdana;

namespace {


// Opens a section below the program key with write access, so a test can plant values directly
// without TConfig. Callers dereference the result on the assumption that it opened.
std::optional<RegistryKey> writableKey(SettingsRoot root, const QString &section)
{
    return RegistryKey::open(root, ProgramKey + section, RegistryKey::Access::ReadWrite);
}

// InitSupport runs before each test. env is declared before config, so it is constructed before
// TConfig and destroyed after it.
class SettingsConfig : public ::testing::Test
{
protected:
    void SetUp() override { InitSupport(); }

    TempEnv env;
    TConfig config{ProgramKey};
};

// Every stored variable changed from its built-in default.
ConfigVariables changedVariables()
{
    ConfigVariables v;
    v.drukNaGiloszu = false;
    v.zestawWzorow = 1;
    v.drugieImie = true;
    v.numerNaSwiadectwie = 0;
    v.kreskowanie = false;
    v.adnotacja1 = QStringLiteral("pierwsza\nlinia=adnotacji");
    v.adnotacja2 = QStringLiteral("druga ");
    v.autoUpdate = false;
    v.pokazujGilosz = false;
    v.kryteriumSortowania = 2;
    v.odmieniajImie = true;
    v.pierwszaKonfiguracja = false;
    v.ostatniKatalog = QStringLiteral("/grupy/");
    v.ostatniKatalogSmt = QStringLiteral("/schematy/");
    v.sprawdzajPesel = false;
    v.poradaDnia = false;
    v.ostatniaPorada = 17;
    v.instalujDomyslnySchemat = false;
    v.drukujRaportZRamka = true;
    v.wiodaceZero = true;
    v.dupleks = 3;
    v.nieUstawiajPapieru = true;
    v.idUczniowNaSeriachArkuszy = true;
    v.automatycznaDataUchwaly = true;
    v.niePytajOSchemat = false;
    v.kreskowanieCzesciowe = true;
    v.zapisujUstawieniaGlobalne = false;
    // Each index gets its own colour value, so a save or load that shifts or swaps entries fails
    // the comparison.
    for (std::size_t i = 0; i < v.kolorStat.size(); ++i)
        v.kolorStat[i] = std::int32_t(0x010203 * (i + 1));
    // Each school field gets distinct text carrying its index, for the same reason.
    for (std::size_t i = 0; i < v.daneSzkoly.size(); ++i)
        v.daneSzkoly[i] = QStringLiteral("szkoła %1").arg(i);
    v.listaWyrazow = QStringList{"a", "i", "o", "u", "w", "z"};
    return v;
}

} // namespace

TEST_F(SettingsConfig, NoStoredValuesGiveTheBuiltInDefaults)
{
    // The expected defaults are built from DocumentsFolder, so an empty folder would make the
    // comparison below prove nothing.
    ASSERT_FALSE(DocumentsFolder().isEmpty());
    ConfigVariables loaded;
    LoadAll(config, loaded);

    ConfigVariables expected;
    // Both last-folder defaults are filled in by LoadAll from DocumentsFolder; a
    // default-constructed ConfigVariables does not hold them.
    expected.ostatniKatalog = DocumentsFolder();
    expected.ostatniKatalogSmt = DocumentsFolder();
    EXPECT_EQ(loaded, expected);
    EXPECT_TRUE(loaded.serwerAktualizacji.isEmpty()); // no update requests until a release names its server
    EXPECT_FALSE(loaded.kluczAktualizacji.isEmpty());
    // The default update subfolder carries the major version number.
    EXPECT_EQ(loaded.podkatalogAktualizacji, QStringLiteral("/Werdana/%1/").arg(WERDANA_VERSION_MAJOR));
}

TEST_F(SettingsConfig, UserValuesOverrideMachineValues)
{
    // Values planted only in the machine-wide key are what LoadAll returns when the user key has
    // nothing.
    writableKey(SettingsRoot::Machine, "Konfiguracja")->writeInteger("Kreskowanie", 0);
    writableKey(SettingsRoot::Machine, "Konfiguracja")->writeInteger("Zestaw wzorów", 1);
    writableKey(SettingsRoot::Machine, "Dane szkoły")->writeString("sp_nr", "12");

    ConfigVariables machineOnly;
    LoadAll(config, machineOnly);
    EXPECT_FALSE(machineOnly.kreskowanie);
    EXPECT_EQ(machineOnly.zestawWzorow, 1);
    EXPECT_EQ(machineOnly.daneSzkoly[2], QStringLiteral("12"));

    // The user key now supplies only some of the names. LoadAll lets each user value override its
    // machine value, name by name.
    writableKey(SettingsRoot::User, "Konfiguracja")->writeInteger("Kreskowanie", 1);
    writableKey(SettingsRoot::User, "Dane szkoły")->writeString("sp_nr", "7");
    ConfigVariables both;
    LoadAll(config, both);
    EXPECT_TRUE(both.kreskowanie);
    EXPECT_EQ(both.zestawWzorow, 1); // missing from the user's key: the machine value stays
    EXPECT_EQ(both.daneSzkoly[2], QStringLiteral("7"));
}

TEST_F(SettingsConfig, ValuesOfTheWrongTypeKeepTheDefault)
{
    auto key = writableKey(SettingsRoot::User, "Konfiguracja");
    // Every value below is stored with a type other than the one its variable reads. The flag
    // keeps true, the integer keeps 0, the text keeps its default, and an empty last folder still
    // becomes DocumentsFolder.
    key->writeString("Druk na giloszu", "0");
    key->writeString("Zestaw wzorów", "1");
    key->writeInteger("Adnotacja 1", 5);
    key->writeString("Ostatni katalog", QString());

    ConfigVariables loaded;
    LoadAll(config, loaded);
    EXPECT_TRUE(loaded.drukNaGiloszu);
    EXPECT_EQ(loaded.zestawWzorow, 0);
    EXPECT_EQ(loaded.adnotacja1, ConfigVariables().adnotacja1);
    EXPECT_EQ(loaded.ostatniKatalog, DocumentsFolder());
}

TEST_F(SettingsConfig, SavedVariablesLoadBack)
{
    const ConfigVariables saved = changedVariables();
    SaveAll(config, saved);
    // SaveAll leaves no section open once it returns.
    EXPECT_TRUE(config.sectionName().isEmpty());

    ConfigVariables loaded;
    LoadAll(config, loaded);
    ConfigVariables expected = saved;
    // The update server and subfolder are not taken from the saved variables, so they are copied
    // from the load itself before the whole-struct comparison.
    expected.serwerAktualizacji = loaded.serwerAktualizacji;
    expected.podkatalogAktualizacji = loaded.podkatalogAktualizacji;
    EXPECT_EQ(loaded, expected);

    // "Zapisuj ustawienia globalne" was off: nothing was written to the machine-wide key.
    const auto machine = RegistryKey::open(SettingsRoot::Machine, ProgramKey + "Konfiguracja",
        RegistryKey::Access::ReadOnly);
    ASSERT_TRUE(machine);
    // The machine key can be opened, yet it holds no values.
    EXPECT_TRUE(machine->valueNames().isEmpty());
}

TEST_F(SettingsConfig, GlobalSavingWritesTheMachineKeyToo)
{
    ConfigVariables saved = changedVariables();
    saved.zapisujUstawieniaGlobalne = true;
    SaveAll(config, saved);

    // Only the machine-wide key is left.
    ASSERT_TRUE(QFile::remove(SettingsFolder(SettingsRoot::User) + "Werdana 4.ini"));
    ConfigVariables loaded;
    LoadAll(config, loaded);
    // false here can only come from the machine copy, because the built-in default for this flag
    // is true.
    EXPECT_FALSE(loaded.kreskowanie);
    EXPECT_EQ(loaded.daneSzkoly, saved.daneSzkoly);
    EXPECT_EQ(loaded.kolorStat, saved.kolorStat);
    // The word list is the user's own: an empty user list replaces the machine's.
    EXPECT_TRUE(loaded.listaWyrazow.isEmpty());
}

TEST_F(SettingsConfig, ReadOnlyMachineKeyIsReadAndSavingIgnoresIt)
{
    writableKey(SettingsRoot::Machine, "Konfiguracja")->writeInteger("Porada dnia", 0);
    const QString machineFolder = SettingsFolder(SettingsRoot::Machine);
    const QString machineFile = machineFolder + "Werdana 4.ini";
    // The machine file becomes read-only, and its folder loses write permission, so no replacement
    // file can be created there either.
    QFile(machineFile).setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile(machineFolder).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray before = [&] {
        QFile f(machineFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    ConfigVariables variables;
    LoadAll(config, variables);
    EXPECT_FALSE(variables.poradaDnia);
    // Nothing stored changes this flag, so it keeps its default of true, and SaveAll will attempt
    // the machine key.
    ASSERT_TRUE(variables.zapisujUstawieniaGlobalne);
    variables.poradaDnia = true;
    SaveAll(config, variables);

    QFile after(machineFile);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // The machine file is byte-for-byte unchanged, and SaveAll returned without throwing.
    EXPECT_EQ(after.readAll(), before);
    // Gives the folder its write permission back once the check is done.
    QFile(machineFolder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SettingsConfig, UpdateServerComesFromTheMachineWordListSection)
{
    // The server and the key are read only from the machine copy of the word-list section. A
    // subfolder planted in the machine configuration section, or in the user word-list section, is
    // ignored, so the default subfolder stays.
    writableKey(SettingsRoot::Machine, "Lista wyrazów")->writeString("Serwer aktualizacji", "serwer.szkola.pl");
    writableKey(SettingsRoot::Machine, "Konfiguracja")->writeString("Podkatalog aktualizacji", "/nie/stad/");
    writableKey(SettingsRoot::User, "Lista wyrazów")->writeString("Podkatalog aktualizacji", "/nie/uzytkownika/");
    writableKey(SettingsRoot::Machine, "Lista wyrazów")->writeString("Klucz aktualizacji", "a2x1Y3o=");
    // A user must not swap the key that vouches for an update.
    writableKey(SettingsRoot::User, "Lista wyrazów")->writeString("Klucz aktualizacji", "b2JjeQ==");

    ConfigVariables loaded;
    LoadAll(config, loaded);
    EXPECT_EQ(loaded.serwerAktualizacji, QStringLiteral("serwer.szkola.pl"));
    EXPECT_EQ(loaded.kluczAktualizacji, QStringLiteral("a2x1Y3o="));
    EXPECT_EQ(loaded.podkatalogAktualizacji, ConfigVariables().podkatalogAktualizacji);
}

TEST_F(SettingsConfig, SavingTheWordListReplacesTheStoredOne)
{
    auto key = writableKey(SettingsRoot::User, "Lista wyrazów");
    // An empty binary value and a text value already sit in the section. After the save, neither
    // of them is left.
    key->writeBinary("stary", QByteArray());
    key->writeString("inny", "tekst");

    ConfigVariables variables;
    variables.listaWyrazow = QStringList{"w", "i", "z"};
    // SaveSettings writes to the current root, and the section checked below is the user's.
    config.UseUser();
    SaveSettings(config, variables);

    // The key opened before the save sees exactly the saved words, in order, as its value names.
    EXPECT_EQ(key->valueNames(), (QStringList{"w", "i", "z"}));
    ConfigVariables loaded;
    LoadSettings(config, loaded);
    EXPECT_EQ(loaded.listaWyrazow, (QStringList{"w", "i", "z"}));
}

TEST_F(SettingsConfig, DefaultWordsComeFromTheWordFile)
{
    QStringList words{"bez zmian"};
    // With no word file, the call returns false and leaves the list untouched.
    EXPECT_FALSE(LoadDefaultWords(words, env.path()));
    EXPECT_EQ(words, QStringList{"bez zmian"});

    QFile file(env.file("wyrazy.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is Windows-1250 with both CRLF and LF line ends. Empty and blank lines are dropped,
    // and the accented letters decode back.
    const std::string content = ToWin1250(QStringLiteral("a\r\nbo\r\n\r\n  \r\nże\nślą\n"));
    file.write(content.data(), qint64(content.size()));
    file.close();

    EXPECT_TRUE(LoadDefaultWords(words, env.path()));
    EXPECT_EQ(words, (QStringList{"a", "bo", "że", "ślą"}));

    // At start only an empty list takes the file's words; a saved list stays.
    QStringList saved{"oraz"};
    EXPECT_FALSE(LoadDefaultWordsWhenEmpty(saved, env.path()));
    EXPECT_EQ(saved, QStringList{"oraz"});
    QStringList empty;
    EXPECT_TRUE(LoadDefaultWordsWhenEmpty(empty, env.path()));
    EXPECT_EQ(empty, (QStringList{"a", "bo", "że", "ślą"}));
}

// The settings store: files, typed values, roots, failures.

#include "core/SettingsStore.h"
#include "core/TConfig.h"

#include "ProgramKey.h"
#include "TempEnv.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using namespace werdana;

namespace {


// Path of the user root's settings file. The write, read and directory checks below all look at
// this one file.
QString userFile()
{
    return SettingsFolder(SettingsRoot::User) + QStringLiteral("Werdana 4.ini");
}

} // namespace

TEST(SettingsStore, RootsFollowTheEnvironment)
{
    TempEnv env;
    // With the settings root variable set, both roots are folders below settings/ in the test
    // folder.
    EXPECT_EQ(SettingsFolder(SettingsRoot::User), env.file("settings/user/"));
    EXPECT_EQ(SettingsFolder(SettingsRoot::Machine), env.file("settings/machine/"));

    // Without that variable, the user root falls back to XDG_CONFIG_HOME, and the machine root to
    // the system-wide XDG folder.
    unsetenv("WERDANA_SETTINGS_ROOT");
    EXPECT_EQ(SettingsFolder(SettingsRoot::User), env.file("config/Velmor/"));
    EXPECT_EQ(SettingsFolder(SettingsRoot::Machine), QStringLiteral("/etc/xdg/Velmor/"));
    unsetenv("XDG_CONFIG_HOME");
    // Without XDG_CONFIG_HOME as well, the user root is .config under the home folder.
    EXPECT_EQ(SettingsFolder(SettingsRoot::User), env.file("home/.config/Velmor/"));
}

TEST(SettingsStore, AnyNameAndTextRoundTrips)
{
    TempEnv env;
    // Text the file format might treat specially: equals signs, brackets, comment markers, edge
    // spaces, line breaks, control characters, percent signs, backslashes, accented letters, a
    // NUL, a lone surrogate and a character outside the basic plane. Each serves both as a name
    // and inside its value.
    const QString samples[] = {
        QStringLiteral("a=b==c"),
        QStringLiteral("[sekcja]"),
        QStringLiteral(";nie komentarz"),
        QStringLiteral("#nie komentarz"),
        QStringLiteral("  spacje na brzegach  "),
        QStringLiteral("wiersz\npo wierszu\r\nkoniec\r"),
        QStringLiteral("tab\tulator i \x01 \x7f"),
        QStringLiteral("100% i %41 i %u0041 i %"),
        QStringLiteral("C:\\Dokumenty\\n\\szkoła"),
        QStringLiteral("zażółć gęślą jaźń ZAŻÓŁĆ"),
        QStringLiteral("=sz:udaje wartość"),
        QString(QChar(0)) + QStringLiteral("zero"),
        QString(QChar(0xD800)) + QStringLiteral("samotny surogat"),
        QStringLiteral("emoji \U0001F600"),
    };

    {
        TConfig config(ProgramKey);
        config.UseUser();
        config.OpenSection(QStringLiteral("Test"));
        for (const QString &sample : samples)
            ASSERT_TRUE(config.WriteString(sample, sample + QStringLiteral("|wartość")));
        // An empty name is stored like any other name.
        ASSERT_TRUE(config.WriteString(QString(), QStringLiteral("bez nazwy")));
    }

    // One line per value: no raw line break leaked into the file.
    const QByteArray content = ReadTestFile(userFile());
    // One line for the section header, one per sample and one for the empty name. A newline count
    // of exactly that shows every embedded line break was escaped.
    EXPECT_EQ(content.count('\n'), 1 + qsizetype(std::size(samples)) + 1) << content.constData();

    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Test"));
    for (const QString &sample : samples)
        EXPECT_EQ(config.ReadString(sample, QStringLiteral("?")), sample + QStringLiteral("|wartość"))
            << sample.toStdString();
    EXPECT_EQ(config.ReadString(QString(), QStringLiteral("?")), QStringLiteral("bez nazwy"));
    QStringList names;
    config.GetNames(names);
    QStringList expected(std::begin(samples), std::end(samples));
    expected.append(QString());
    // GetNames returns names in the order they were first written, so the empty name comes last.
    EXPECT_EQ(names, expected);
}

TEST(SettingsStore, ValuesKeepTheirType)
{
    TempEnv env;
    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Typy"));
    ASSERT_TRUE(config.WriteString(QStringLiteral("tekst"), QStringLiteral("1")));
    ASSERT_TRUE(config.WriteInteger(QStringLiteral("liczba"), -5));
    ASSERT_TRUE(config.WriteInteger(QStringLiteral("dwa"), 2));
    ASSERT_TRUE(config.WriteDouble(QStringLiteral("ułamek"), 20.5));
    // AddName creates a name with no value at all.
    ASSERT_TRUE(config.AddName(QStringLiteral("pusty")));

    EXPECT_EQ(config.ReadInteger(QStringLiteral("liczba"), 0), -5);
    EXPECT_EQ(config.ReadString(QStringLiteral("tekst"), QString()), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(config.ReadDouble(QStringLiteral("ułamek"), 20), 20.5);
    // The integer 2 reads as a true flag: an integer value counts as a flag.
    EXPECT_TRUE(config.ReadFlag(QStringLiteral("dwa"), false));

    // A value of another type reads as the default.
    EXPECT_FALSE(config.ReadFlag(QStringLiteral("tekst"), false));
    // The string "1" is not a flag, so whichever default is passed comes back.
    EXPECT_TRUE(config.ReadFlag(QStringLiteral("tekst"), true));
    EXPECT_EQ(config.ReadInteger(QStringLiteral("tekst"), 7), 7);
    EXPECT_EQ(config.ReadString(QStringLiteral("liczba"), QStringLiteral("d")), QStringLiteral("d"));
    // A name with no value, an integer value and a missing name all read as the default double.
    EXPECT_DOUBLE_EQ(config.ReadDouble(QStringLiteral("pusty"), 20), 20);
    EXPECT_DOUBLE_EQ(config.ReadDouble(QStringLiteral("liczba"), 20), 20);
    EXPECT_DOUBLE_EQ(config.ReadDouble(QStringLiteral("brak"), 20), 20);

    // Names are compared without regard to letter case.
    EXPECT_EQ(config.ReadInteger(QStringLiteral("LICZBA"), 0), -5);
    // Writing with different letter case updates the existing entry. It keeps its first spelling
    // and its place in the list.
    ASSERT_TRUE(config.WriteInteger(QStringLiteral("Liczba"), 3));
    QStringList names;
    config.GetNames(names);
    EXPECT_EQ(names, (QStringList{"tekst", "liczba", "dwa", "ułamek", "pusty"}));

    EXPECT_TRUE(config.DeleteValue(QStringLiteral("dwa")));
    // Deleting a name that is already gone returns false.
    EXPECT_FALSE(config.DeleteValue(QStringLiteral("dwa")));
    EXPECT_TRUE(config.DeleteAllValues());
    config.GetNames(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST(SettingsStore, WriteNamesLeavesExactlyTheListedNames)
{
    TempEnv env;
    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Lista wyrazów"));
    ASSERT_TRUE(config.AddName(QStringLiteral("stary")));
    ASSERT_TRUE(config.WriteString(QStringLiteral("i"), QStringLiteral("tekst")));

    // Names not in the list are removed, the existing one included, and each listed name ends up
    // holding an empty binary value.
    ASSERT_TRUE(config.WriteNames({"w", "i", "z"}));

    const std::optional<RegistryKey> key =
        RegistryKey::open(SettingsRoot::User, ProgramKey + "Lista wyrazów", RegistryKey::Access::ReadOnly);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->valueNames(), (QStringList{"w", "i", "z"}));
    for (const char *name : {"w", "i", "z"})
        EXPECT_EQ(key->readBinary(name), QByteArray()) << name;
}

TEST(SettingsStore, EveryReadGoesToTheFile)
{
    TempEnv env;
    TConfig writer(ProgramKey);
    TConfig reader(ProgramKey);
    writer.UseUser();
    reader.UseUser();
    writer.OpenSection(QStringLiteral("Konfiguracja"));
    reader.OpenSection(QStringLiteral("Konfiguracja"));

    ASSERT_TRUE(writer.WriteInteger(QStringLiteral("Zestaw wzorów"), 1));
    // The reader sees the writer's value without reopening anything, so reads are not served from
    // a copy held in memory.
    EXPECT_EQ(reader.ReadInteger(QStringLiteral("Zestaw wzorów"), 0), 1);

    // A change made to the file outside TConfig shows up on the next read.
    WriteTestFile(userFile(), "[Konfiguracja]\nZestaw wzorów=dword:00000002\n");
    EXPECT_EQ(reader.ReadInteger(QStringLiteral("Zestaw wzorów"), 0), 2);
    // Rewritten at once with a text of the same length.
    WriteTestFile(userFile(), "[Konfiguracja]\nZestaw wzorów=dword:00000003\n");
    // The file changes between two reads without changing its length, and the new value is still
    // returned.
    EXPECT_EQ(reader.ReadInteger(QStringLiteral("Zestaw wzorów"), 0), 3);
}

TEST(SettingsStore, RootsAreSeparateAndSwitchingCloses)
{
    TempEnv env;
    TConfig config(ProgramKey);
    // A fresh TConfig starts on the machine root.
    EXPECT_EQ(config.root(), SettingsRoot::Machine);
    config.OpenSection(QStringLiteral("Konfiguracja"));
    ASSERT_TRUE(config.WriteInteger(QStringLiteral("x"), 1));

    config.UseMachine(); // same root: the section stays open
    EXPECT_EQ(config.sectionName(), QStringLiteral("Konfiguracja"));

    // Switching to another root closes the open section, so a write before reopening fails.
    config.UseUser();
    EXPECT_TRUE(config.sectionName().isEmpty());
    EXPECT_FALSE(config.WriteInteger(QStringLiteral("x"), 2));
    config.OpenSection(QStringLiteral("Konfiguracja"));
    // The user root does not see the value written under the machine root.
    EXPECT_EQ(config.ReadInteger(QStringLiteral("x"), 0), 0);
    ASSERT_TRUE(config.WriteInteger(QStringLiteral("x"), 2));

    config.UseMachine();
    config.OpenSection(QStringLiteral("Konfiguracja"));
    EXPECT_EQ(config.ReadInteger(QStringLiteral("x"), 0), 1);
    // Each root keeps its own settings file.
    EXPECT_TRUE(QFileInfo::exists(env.file("settings/machine/Werdana 4.ini")));
    EXPECT_TRUE(QFileInfo::exists(env.file("settings/user/Werdana 4.ini")));
}

TEST(SettingsStore, UnusableFolderOpensNothingAndNeverFails)
{
    TempEnv env;
    // A plain file sits where the user folder should be.
    WriteTestFile(env.file("settings/user"), "not a folder");

    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Konfiguracja"));
    EXPECT_TRUE(config.sectionName().isEmpty());
    EXPECT_EQ(config.ReadInteger(QStringLiteral("x"), 9), 9);
    EXPECT_FALSE(config.WriteInteger(QStringLiteral("x"), 1));
    EXPECT_FALSE(config.WriteNames({"a"}));
    EXPECT_FALSE(config.AddName(QStringLiteral("a")));
    QStringList names{"stale"};
    // GetNames clears the list even when no section is open.
    config.GetNames(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST(SettingsStore, ReadOnlyFileIsReadButNeverWritten)
{
    TempEnv env;
    const QByteArray original = "[Konfiguracja]\nKreskowanie=dword:00000000\n";
    WriteTestFile(userFile(), original);
    const QString folder = SettingsFolder(SettingsRoot::User);
    // A read-only file inside a read-only folder: the file can be neither rewritten in place nor
    // replaced by a new one.
    ASSERT_EQ(chmod(QFile::encodeName(userFile()).constData(), 0444), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);

    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Konfiguracja"));
    EXPECT_EQ(config.sectionName(), QStringLiteral("Konfiguracja"));
    EXPECT_FALSE(config.isSectionWritable());
    // The stored 0 is still read, overriding the true default.
    EXPECT_FALSE(config.ReadFlag(QStringLiteral("Kreskowanie"), true));
    EXPECT_FALSE(config.WriteFlag(QStringLiteral("Kreskowanie"), true));
    EXPECT_FALSE(config.DeleteValue(QStringLiteral("Kreskowanie")));
    EXPECT_FALSE(config.DeleteAllValues());

    // A missing section cannot be created read-only.
    config.OpenSection(QStringLiteral("Dane szkoły"));
    EXPECT_TRUE(config.sectionName().isEmpty());

    // The folder's permissions are restored before the content check, which shows the file was
    // never touched.
    chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_EQ(ReadTestFile(userFile()), original);
}

TEST(SettingsStore, WritesReplaceTheFileAtomically)
{
    TempEnv env;
    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Konfiguracja"));
    ASSERT_TRUE(config.WriteString(QStringLiteral("a"), QStringLiteral("pierwszy")));
    const QByteArray before = ReadTestFile(userFile());

    // A reader holding the old file keeps seeing all of it: the new content
    // goes to a new file that takes the old one's name.
    QFile held(userFile());
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    struct stat oldStat {};
    ASSERT_EQ(stat(QFile::encodeName(userFile()).constData(), &oldStat), 0);

    ASSERT_TRUE(config.WriteString(QStringLiteral("b"), QStringLiteral("drugi")));

    struct stat newStat {};
    ASSERT_EQ(stat(QFile::encodeName(userFile()).constData(), &newStat), 0);
    // A different inode shows that the name now refers to a new file, not to the old one rewritten
    // in place.
    EXPECT_NE(oldStat.st_ino, newStat.st_ino);
    // The handle opened before the write still reads the old content in full.
    EXPECT_EQ(held.readAll(), before);
    // No temporary or hidden file is left beside the settings file.
    EXPECT_EQ(QDir(SettingsFolder(SettingsRoot::User)).entryList(QDir::Files | QDir::Hidden),
        QStringList{"Werdana 4.ini"});
}

TEST(SettingsStore, DamagedFilesGiveDefaults)
{
    TempEnv env;
    // A byte-order mark and a value before any section, an unclosed header, a dword with too many
    // digits, bad hex digits, an unknown type, a line with no equals sign, a name of invalid
    // bytes, and a section header repeated further down.
    QByteArray damaged("\xEF\xBB\xBFwartość=sz:bez sekcji\n"
                       "[Konfiguracja\n"
                       "zła=dword:123456789\n"
                       "[Konfiguracja]\r\n"
                       "liczba=dword:zz\r\n"
                       "bajty=hex:01,2g\r\n"
                       "typ=qword:01\r\n"
                       "bez znaku równości\r\n"
                       "dobra=dword:0000002A\r\n");
    damaged += QByteArray("\xFF\xFE\x00\x01=sz:\xC3\r\n", 11);
    // The section appears a second time, and a value from that second occurrence still reads.
    damaged += "[Konfiguracja]\n"
               "druga=sz:%zz%4\n";
    WriteTestFile(userFile(), damaged);

    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Konfiguracja"));
    EXPECT_EQ(config.ReadInteger(QStringLiteral("liczba"), 7), 7);
    EXPECT_EQ(config.ReadInteger(QStringLiteral("zła"), 7), 7);
    EXPECT_EQ(config.ReadDouble(QStringLiteral("bajty"), 1.5), 1.5);
    EXPECT_EQ(config.ReadInteger(QStringLiteral("typ"), 7), 7);
    // The one well-formed dword reads as 0x2A, which is 42.
    EXPECT_EQ(config.ReadInteger(QStringLiteral("dobra"), 7), 42);
    // A percent sign that does not start a valid escape is kept as literal text.
    EXPECT_EQ(config.ReadString(QStringLiteral("druga"), QString()), QStringLiteral("%zz%4"));

    // Writing keeps what could be read.
    ASSERT_TRUE(config.WriteInteger(QStringLiteral("nowa"), 1));
    // The rewrite keeps the entries that were readable, including the one from the repeated
    // header.
    EXPECT_EQ(config.ReadInteger(QStringLiteral("dobra"), 7), 42);
    EXPECT_EQ(config.ReadString(QStringLiteral("druga"), QString()), QStringLiteral("%zz%4"));
}

TEST(SettingsStore, OversizedFileIsNeitherReadNorReplaced)
{
    TempEnv env;
    QByteArray huge = "[Konfiguracja]\n";
    // The header plus MaxSettingsFileSize bytes puts the file just over the limit.
    huge += QByteArray(MaxSettingsFileSize, 'x');
    WriteTestFile(userFile(), huge);

    TConfig config(ProgramKey);
    config.UseUser();
    config.OpenSection(QStringLiteral("Konfiguracja"));
    // Over the limit, the section is not opened.
    EXPECT_TRUE(config.sectionName().isEmpty());
    EXPECT_FALSE(config.WriteInteger(QStringLiteral("x"), 1));
    // The file is not replaced either: its size is unchanged.
    EXPECT_EQ(QFileInfo(userFile()).size(), huge.size());
}

TEST(SettingsStore, KeysBelowTheProgramKey)
{
    TempEnv env;
    // A template name with a bracket, quotes and a line break, to show these are escaped in key
    // paths as well as in values.
    const QString templateName = QStringLiteral("Wzór ] z \"dziwną\"\nnazwą");
    const QString strony = ProgramKey + "Pozycje pól\\" + templateName + "\\Strony";
    const QByteArray offset("\x01\x00\x00\x00\xFE\xFF\xFF\xFF", 8);

    // A read-only open of a missing key fails. Only a read-write open creates it.
    EXPECT_FALSE(RegistryKey::open(SettingsRoot::User, strony, RegistryKey::Access::ReadOnly));
    {
        std::optional<RegistryKey> key = RegistryKey::open(SettingsRoot::User, strony, RegistryKey::Access::ReadWrite);
        ASSERT_TRUE(key);
        ASSERT_TRUE(key->writeBinary(QStringLiteral("Strona 1"), offset));
    }
    // A leading backslash and the part below the program key in upper case still find the key: key
    // paths ignore letter case and a leading separator.
    const std::optional<RegistryKey> key =
        RegistryKey::open(SettingsRoot::User, "\\" + ProgramKey + strony.mid(ProgramKey.size()).toUpper(),
            RegistryKey::Access::ReadOnly);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readBinary(QStringLiteral("Strona 1")), offset);

    // The parent keys exist as soon as a key below them does.
    const std::optional<RegistryKey> positions =
        RegistryKey::open(SettingsRoot::User, ProgramKey + "Pozycje pól", RegistryKey::Access::ReadOnly);
    ASSERT_TRUE(positions);
    // The parent lists the template name as its one subkey.
    EXPECT_EQ(positions->subKeyNames(), QStringList{templateName});

    // Another program's key, the program key's parent, a '..' step and a slash inside a name are
    // all refused, even for writing.
    for (const char *outside : {"Software\\Inny\\Program\\Klucz", "Software\\Velmor", "Software\\Velmor\\..\\x",
             "Software\\Velmor\\a/b\\x"})
        EXPECT_FALSE(RegistryKey::open(SettingsRoot::User, QString::fromUtf8(outside), RegistryKey::Access::ReadWrite))
            << outside;
    // The refused opens created no files: only the one settings file exists.
    EXPECT_EQ(QDir(SettingsFolder(SettingsRoot::User)).entryList(QDir::Files), QStringList{"Werdana 4.ini"});
}

TEST(SettingsStore, ProgramKeys)
{
    // The main configuration's program key ends in the major version number.
    EXPECT_EQ(MainConfig().programKey(), QStringLiteral("Software\\Velmor\\Werdana %1\\").arg(WERDANA_VERSION_MAJOR));
    EXPECT_EQ(SchemeEditorProgramKey(), QStringLiteral("Software\\Velmor\\Edytor schematów oceniania\\"));
}

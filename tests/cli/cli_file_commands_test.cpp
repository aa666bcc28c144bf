// werdana-cli as a user runs it: dump, resave, exit codes and settings.

#include "CliProcess.h"
#include "schemes/Scheme.h"

#include "core/FileIO.h"
#include "core/Win1250.h"
#include "TempEnv.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// Runs werdana-cli as a separate process through RunCliProgram and checks exit codes, standard
// output, standard error and the files it leaves in a TempEnv directory. smallSchemeBytes builds a
// small assessment scheme in memory, with one stage, one scale with one grade, and one element
// holding an expression and a child, and turns it into file bytes with SaveSchemeToBytes. Each
// test writes those bytes to a file before running the program, so dump and resave have a known
// scheme to read. Tests share nothing but this helper, and each works in its own temporary
// directory.
std::string smallSchemeBytes()
{
    TSchematOceniania s;
    s.reserved = 3;
    s.name = ToWin1250(QStringLiteral("Schemat próbny"));
    s.stages.push_back(std::make_unique<TEtapKsztal>(1, "klasa I"));
    auto scale = std::make_unique<TSkalaOcen>();
    scale->Numer = 1;
    scale->name = "skala";
    scale->grades.push_back(std::make_unique<TSerialString>("dobrze"));
    s.scales.push_back(std::move(scale));
    auto e = std::make_unique<TElementSch>();
    e->Numer = 2;
    e->name = ToWin1250(QStringLiteral("Czytanie"));
    e->scale = 1;
    auto x = std::make_unique<TWyrazenieOcen>();
    x->Numer = 1;
    x->grade = 1;
    x->text = ToWin1250(QStringLiteral("$M czyta płynnie."));
    x->parentsAdvice = "Czytajcie razem.";
    e->expressions.push_back(std::move(x));
    auto child = std::make_unique<TElementSch>();
    child->Numer = 1;
    child->name = "Dziecko";
    e->children.push_back(std::move(child));
    s.elements.push_back(std::move(e));
    return SaveSchemeToBytes(s);
}

} // namespace

TEST(CliFileCommands, DumpPrintsTheSchemeAsJsonInUtf8)
{
    TempEnv env;
    const QString path = env.file("schemat.smt");
    WriteWholeFile(path, smallSchemeBytes());

    // dump writes the scheme to standard output, which must parse as JSON; the names stored as
    // Win1250 must come back as the same Unicode text.
    const CliOutput r = RunCliProgram({QStringLiteral("dump"), path});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(root[QStringLiteral("kind")].toString(), QStringLiteral("scheme"));
    EXPECT_EQ(root[QStringLiteral("reserved")].toInt(), 3);
    EXPECT_EQ(root[QStringLiteral("name")].toString(), QStringLiteral("Schemat próbny"));
    const QJsonObject element = root[QStringLiteral("elements")].toArray().at(0).toObject();
    EXPECT_EQ(element[QStringLiteral("scale")].toInt(), 1);
    const QJsonObject x = element[QStringLiteral("expressions")].toArray().at(0).toObject();
    EXPECT_EQ(x[QStringLiteral("text")].toString(), QStringLiteral("$M czyta płynnie."));
    EXPECT_EQ(x[QStringLiteral("parents")].toString(), QStringLiteral("Czytajcie razem."));
    // The expression was given no student text and no reserved flag, so these read as an empty
    // string and false.
    EXPECT_EQ(x[QStringLiteral("student")].toString(), QString());
    EXPECT_FALSE(x[QStringLiteral("reserved")].toBool());
    EXPECT_EQ(element[QStringLiteral("children")].toArray().size(), 1);
    const QJsonObject scale = root[QStringLiteral("scales")].toArray().at(0).toObject();
    EXPECT_EQ(scale[QStringLiteral("grades")].toArray().at(0).toString(), QStringLiteral("dobrze"));
    EXPECT_EQ(scale[QStringLiteral("reserved")].toArray().size(), 2);
    EXPECT_EQ(root[QStringLiteral("stages")].toArray().at(0).toObject()[QStringLiteral("name")].toString(),
        QStringLiteral("klasa I"));
}

TEST(CliFileCommands, ResaveWritesTheSameBytesAndSetsTheOldFileAside)
{
    TempEnv env;
    const QString in = env.file("a.smt");
    const QString out = env.file("b.smt");
    WriteWholeFile(in, smallSchemeBytes());
    // The output path already holds other content, so resave must set that file aside before
    // writing.
    WriteWholeFile(out, "stara zawartość");

    const CliOutput r = RunCliProgram({QStringLiteral("resave"), in, out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(ReadWholeFile(out), smallSchemeBytes());
    // The old file is kept beside the new one under a name matching "b *.smt~"; exactly one such
    // backup must exist and it must hold the old content.
    const QStringList backups = QDir(env.path()).entryList({QStringLiteral("b *.smt~")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(ReadWholeFile(env.file(backups.first())), "stara zawartość");
}

TEST(CliFileCommands, ExitCodesAndMessages)
{
    TempEnv env;
    const QString damaged = env.file("zly.smt");
    // Only the first 20 bytes are written, so the file is a truncated scheme.
    WriteWholeFile(damaged, smallSchemeBytes().substr(0, 20));
    const QString good = env.file("dobry.smt");
    WriteWholeFile(good, smallSchemeBytes());
    const QString damagedMessage = QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format.");

    struct Case
    {
        QStringList args;
        int exitCode;
        QString errorPart;
    };
    // Exit code 1 means a file could not be read as a scheme (truncated, missing or a directory);
    // 2 means a usage error (missing argument, wrong extension, unknown command, no arguments,
    // unknown setting name or bad setting value); 0 covers a valid setting and --help. An empty
    // errorPart matches any standard error.
    const Case cases[] = {
        {{QStringLiteral("dump"), damaged}, 1, damagedMessage},
        {{QStringLiteral("dump"), env.file("brak.smt")}, 1, damagedMessage},
        {{QStringLiteral("dump"), env.path() + QStringLiteral("/katalog.smt")}, 1, damagedMessage},
        {{QStringLiteral("resave"), damaged, env.file("x.smt")}, 1, damagedMessage},
        {{QStringLiteral("dump")}, 2, QString()},
        {{QStringLiteral("dump"), env.file("plik.txt")}, 2, QString()},
        {{QStringLiteral("nieznane")}, 2, QString()},
        {{}, 2, QString()},
        {{QStringLiteral("--setting"), QStringLiteral("Nieistniejące=1"), QStringLiteral("dump"), good}, 2,
            QStringLiteral("Nieistniejące")},
        {{QStringLiteral("--setting"), QStringLiteral("Kreskowanie=tak"), QStringLiteral("dump"), good}, 2,
            QStringLiteral("Kreskowanie")},
        {{QStringLiteral("--setting"), QStringLiteral("Kreskowanie=0"), QStringLiteral("dump"), good}, 0, QString()},
        {{QStringLiteral("--help")}, 0, QString()},
    };
    // The directory named katalog.smt is created before the loop so that dump is given a directory
    // path that exists.
    QDir().mkpath(env.path() + QStringLiteral("/katalog.smt"));
    for (const Case &c : cases) {
        const CliOutput r = RunCliProgram(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.errorPart)) << r.err.toStdString();
    }
    // A resave that fails on its input must not create its output file.
    EXPECT_FALSE(QFile::exists(env.file("x.smt")));
}

TEST(CliFileCommands, ReadsSettingsButNeverWritesThem)
{
    TempEnv env;
    const QString good = env.file("dobry.smt");
    WriteWholeFile(good, smallSchemeBytes());
    ASSERT_EQ(RunCliProgram({QStringLiteral("--setting"), QStringLiteral("Odmieniaj imię=1"), QStringLiteral("dump"), good})
                  .exitCode,
        0);
    // A --setting is used for the run, but no settings directory may appear under the temporary
    // path.
    EXPECT_FALSE(QDir(env.path() + QStringLiteral("/settings")).exists());
}

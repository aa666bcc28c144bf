/*
 * Tests ReadUpdateSite, which reads an administrator's settings file naming the update server, its
 * folder, signing keys and the transport, and falls back to BuiltInUpdateSite's values. The
 * fixture makes a werdana folder with mode 755 inside a temporary directory and writes the file
 * there with a chosen mode. Each test passes the effective user id as the expected owner. The
 * tests cover a valid file, a missing file, a file or folder others can write, a wrong owner, and
 * values that would change the address, which are reported in the problem text.
 */
#include "TestFiles.h"

#include "update/site/UpdateSite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace werdana;

namespace {

class UpdateSiteFile : public ::testing::Test
{
protected:
    UpdateSiteFile()
    {
        // Mode 755 leaves the folder writable by its owner alone; the permission test loosens it
        // case by case.
        QDir().mkpath(folder());
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
    QString folder() const { return dir.filePath(QStringLiteral("werdana")); }
    QString path() const { return folder() + QStringLiteral("/aktualizacje.conf"); }
    // The default file mode is 644, which is writable only by the owner.
    void write(const QByteArray &content, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner
            | QFile::ReadGroup | QFile::ReadOther)
    {
        WriteTestFile(path(), content);
        QFile::setPermissions(path(), permissions);
    }

    QTemporaryDir dir;
    // Passed as the owner the file must have. Files written by this process match it unless a test
    // passes another id.
    const uid_t me = geteuid();
};

TEST_F(UpdateSiteFile, TheAdministratorNamesServerFolderKeysAndTransport)
{
    // Covers spaces around '=', a trailing CR, comment lines starting with '#' and ';', and a
    // repeated key line, whose values must be kept in order.
    write("# serwer szkoły\n"
          "Serwer aktualizacji = aktualizacje.szkola.example:8443\n"
          "Podkatalog aktualizacji=/lustro/Werdana/4/\r\n"
          "Klucz aktualizacji=AAAA\n"
          "Klucz aktualizacji=BBBB\n"
          "; zwykły HTTP w sieci szkoły\n"
          "Protokół aktualizacji=http\n");
    QString problem;
    const UpdateSite site = ReadUpdateSite(path(), me, &problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(site.server.host, QStringLiteral("aktualizacje.szkola.example:8443"));
    EXPECT_EQ(site.server.folder, QStringLiteral("/lustro/Werdana/4/"));
    EXPECT_TRUE(site.server.plainHttp);
    EXPECT_EQ(site.keys, (QStringList {QStringLiteral("AAAA"), QStringLiteral("BBBB")}));
}

TEST_F(UpdateSiteFile, WithoutTheFileTheBuildsSiteStandsOverHttps)
{
    const UpdateSite site = ReadUpdateSite(path(), me);
    const UpdateSite built = BuiltInUpdateSite();
    EXPECT_EQ(site.server.host, built.server.host);
    // With no file, the folder is the build's /Werdana/4/, HTTPS is used and no keys are added.
    EXPECT_EQ(site.server.folder, QStringLiteral("/Werdana/4/"));
    EXPECT_FALSE(site.server.plainHttp);
    EXPECT_TRUE(site.keys.isEmpty());
}

// A file someone other than its owner could have written is not read at
// all: the build's site stands and the reason is given.
TEST_F(UpdateSiteFile, AFileOthersCanWriteIsNotRead)
{
    const QByteArray content = "Serwer aktualizacji=zly.example\nKlucz aktualizacji=AAAA\n";
    // Sets the file mode, then the folder mode, and reads with the given owner. Each case must
    // report a problem, keep no keys and not take the file's host.
    const auto readWith = [&](QFile::Permissions file, QFile::Permissions folderPermissions, uid_t owner) {
        write(content, file);
        QFile::setPermissions(folder(), folderPermissions);
        QString problem;
        const UpdateSite site = ReadUpdateSite(path(), owner, &problem);
        EXPECT_FALSE(problem.isEmpty());
        EXPECT_TRUE(site.keys.isEmpty());
        EXPECT_NE(site.server.host, QStringLiteral("zly.example"));
    };
    const QFile::Permissions safe = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
        | QFile::ExeOther;
    // The cases are a group-writable file, a world-writable file, a world-writable folder, and an
    // owner id other than the file's real owner.
    readWith(QFile::ReadOwner | QFile::WriteOwner | QFile::WriteGroup, safe, me);
    readWith(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther, safe, me);
    readWith(QFile::ReadOwner | QFile::WriteOwner, safe | QFile::WriteOther, me);
    readWith(QFile::ReadOwner | QFile::WriteOwner, safe, me + 1);
}

TEST_F(UpdateSiteFile, ValuesThatWouldChangeTheAddressAreSkipped)
{
    // Six lines are rejected here: a host with a path, a host with a user part, a folder without a
    // leading slash, a folder with '..', an unknown protocol and an unknown key.
    write("Serwer aktualizacji=zly.example/inna/ścieżka\n"
          "Serwer aktualizacji=uzytkownik@zly.example\n"
          "Podkatalog aktualizacji=bez/ukośnika\n"
          "Podkatalog aktualizacji=/../etc/\n"
          "Protokół aktualizacji=ftp\n"
          "Nieznane=1\n");
    QString problem;
    const UpdateSite site = ReadUpdateSite(path(), me, &problem);
    EXPECT_EQ(site.server.host, BuiltInUpdateSite().server.host);
    EXPECT_EQ(site.server.folder, QStringLiteral("/Werdana/4/"));
    EXPECT_FALSE(site.server.plainHttp);
    // The problem text is expected to name each skipped line once, so six lines give a count of
    // six.
    EXPECT_EQ(problem.count(QStringLiteral("pominięto wiersz")), 6);
}

} // namespace

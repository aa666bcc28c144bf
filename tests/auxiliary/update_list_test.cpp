/*
 * Checks the update list logic through its free functions and the server description. The
 * parameterised PickingTheEntry cases feed an update list and the program's version key to
 * ZnajdzAktualizacje and expect the chosen installer. WersjaZTekstu and UpdateVersionKey are
 * checked on the version triple they read. ReadingAnEntry cases check which four-field entries
 * ParseUpdateEntry accepts. The remaining tests cover release ordering, the addresses and agent
 * text UpdateServer builds, and which redirects are allowed.
 */
#include "update/models/UpdateList.h"
#include "update/models/UpdateServer.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

// One list lookup: the program's key, the raw list text with its line endings, and the entry
// expected back, where an empty string means nothing is offered.
struct PickCase
{
    const char *name;
    const char *key;
    const char *list;
    const char *entry;
};

class PickingTheEntry : public ::testing::TestWithParam<PickCase>
{
};

TEST_P(PickingTheEntry, OffersTheRightInstaller)
{
    const PickCase &c = GetParam();
    EXPECT_EQ(ZnajdzAktualizacje(QString::fromUtf8(c.key), UpdateListLines(c.list)), QString::fromUtf8(c.entry));
}

INSTANTIATE_TEST_SUITE_P(UpdateList, PickingTheEntry,
    ::testing::Values(PickCase {"SmallestNewerVersion", "2.1.0", "2.0.5=a.deb\n2.2.0=c.deb\n2.1.3=b.deb\n", "b.deb"},
        PickCase {"ExactLineWinsOverNewer", "2.1.0", "2.2.0=new.deb\r\n2.1.0=exact.deb\r\n", "exact.deb"},
        PickCase {"ExactNameIgnoresLetterCase", "2.1.0b", "2.1.0B=fix.deb\r", "fix.deb"},
        PickCase {"FirstExactLineCounts", "2.1.0", "2.1.0=first.deb\n2.1.0=second.deb", "first.deb"},
        PickCase {"EmptyExactValueFallsThrough", "2.1.0", "2.1.0=\n2.3=later.deb\n", "later.deb"},
        PickCase {"NoNewerVersion", "2.1.0", "2.0.9=old.deb\n2.1.0.5=same.deb\n", ""},
        PickCase {"EqualNewerTriplesKeepTheFirst", "1.0.0", "1.2=a.deb\n1.2.0=b.deb\n", "a.deb"},
        PickCase {"ZeroOrWordNamesAreNeverOffered", "1.0.0", "0.9.9=zero.deb\nwersja=word.deb\nnowa\n", ""},
        PickCase {"PartNumberPieceEndsTheVersion", "2.1.0", "2.1x.9=partial.deb\n2.1.1rc=rc.deb\n", "rc.deb"},
        PickCase {"NewerLineWithEmptyValueIsNoEntry", "2.1.0", "2.2.0=\n", ""},
        PickCase {"KeyThatIsNoVersionOnlyMatchesExactly", "beta", "3.0.0=new.deb\nBETA=b.deb", "b.deb"},
        PickCase {"KeyThatIsNoVersionFindsNothingNewer", "beta", "3.0.0=new.deb\n", ""},
        PickCase {"HugeNumbersDoNotOverflow", "2.1.0", "99999999999999999999=big.deb\n", "big.deb"}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the first three numbers count, and a non-digit ends the current number and the reading, so
// 3.4b.7 gives 3.4.0. A leading zero or a leading letter is refused.
TEST(UpdateList, VersionTripleReadsLeadingDigitsAndStops)
{
    UpdateVersion v;
    EXPECT_TRUE(WersjaZTekstu(QStringLiteral("2.1.0.17"), v));
    EXPECT_EQ(v, (UpdateVersion {2, 1, 0}));
    EXPECT_TRUE(WersjaZTekstu(QStringLiteral("3.4b.7"), v));
    EXPECT_EQ(v, (UpdateVersion {3, 4, 0}));
    EXPECT_FALSE(WersjaZTekstu(QStringLiteral("0.5.1"), v));
    EXPECT_FALSE(WersjaZTekstu(QStringLiteral("v2.0"), v));
    // The failed reads leave the output at all zeros.
    EXPECT_EQ(v, (UpdateVersion {0, 0, 0}));
}

TEST(UpdateList, VersionKeyDropsTheBuildNumber)
{
    EXPECT_EQ(UpdateVersionKey(QStringLiteral("2.1.0.17")), QStringLiteral("2.1.0"));
    // A version with a single part yields an empty key rather than a padded triple.
    EXPECT_EQ(UpdateVersionKey(QStringLiteral("4")), QString());
}

// An entry value and whether ParseUpdateEntry should accept it. The accepted rows all describe the
// same package.
struct EntryCase
{
    const char *name;
    const char *value;
    bool valid;
};

class ReadingAnEntry : public ::testing::TestWithParam<EntryCase>
{
};

// Sixty-four hex characters, which is the text form of a 32-byte SHA-256 digest. The {hash}
// placeholder is replaced by it.
const QByteArray EntryHash(64, 'a');

TEST_P(ReadingAnEntry, TakesOnlyAPlainPackageWithItsVersionSizeAndHash)
{
    const EntryCase &c = GetParam();
    // The hash is substituted at run time so that the case table stays readable.
    const QString value = QString::fromUtf8(c.value).replace(QStringLiteral("{hash}"), QString::fromLatin1(EntryHash));
    const std::optional<UpdateEntry> entry = ParseUpdateEntry(value);
    ASSERT_EQ(entry.has_value(), c.valid);
    if (c.valid) {
        EXPECT_EQ(entry->file, QStringLiteral("werdana_4.1.0.3-1_amd64.deb"));
        EXPECT_EQ(entry->version, QStringLiteral("4.1.0.3-1"));
        EXPECT_EQ(entry->size, 48213344);
        EXPECT_EQ(entry->sha256, QByteArray::fromHex(EntryHash));
    }
}

// An entry is exactly four blank-separated fields: a bare .deb file name with no folder, address
// or leading dot, a version without an epoch colon, a positive size that fits a number, and a
// 64-character hash. Extra blanks around the fields are tolerated.
INSTANTIATE_TEST_SUITE_P(UpdateList, ReadingAnEntry,
    ::testing::Values(EntryCase {"Plain", "werdana_4.1.0.3-1_amd64.deb 4.1.0.3-1 48213344 {hash}", true},
        EntryCase {"ExtraBlanks", "  werdana_4.1.0.3-1_amd64.deb  4.1.0.3-1 48213344   {hash} ", true},
        EntryCase {"OnlyAFileName", "werdana_4.1.0.3-1_amd64.deb", false},
        EntryCase {"AFolder", "pakiety/werdana.deb 4.1.0.3-1 48213344 {hash}", false},
        EntryCase {"UpAFolder", "../werdana.deb 4.1.0.3-1 48213344 {hash}", false},
        EntryCase {"AnAddress", "http://inny.example/w.deb 4.1.0.3-1 48213344 {hash}", false},
        EntryCase {"NotADebianPackage", "setup.exe 4.1.0.3-1 48213344 {hash}", false},
        EntryCase {"HiddenFile", ".werdana.deb 4.1.0.3-1 48213344 {hash}", false},
        EntryCase {"VersionWithEpoch", "w.deb 1:4.1.0.3-1 48213344 {hash}", false},
        EntryCase {"NegativeSize", "w.deb 4.1.0.3-1 -5 {hash}", false},
        EntryCase {"ZeroSize", "w.deb 4.1.0.3-1 0 {hash}", false},
        EntryCase {"SizeBeyondAnyNumber", "w.deb 4.1.0.3-1 99999999999999999999999 {hash}", false},
        EntryCase {"ShortHash", "w.deb 4.1.0.3-1 48213344 abcdef", false},
        EntryCase {"FifthField", "w.deb 4.1.0.3-1 48213344 {hash} x", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UpdateList, OnlyAStrictlyNewerReleaseIsNewer)
{
    EXPECT_TRUE(IsNewerRelease(QStringLiteral("4.0.0.2-1"), QStringLiteral("4.0.0.1")));
    EXPECT_TRUE(IsNewerRelease(QStringLiteral("4.0.0.10"), QStringLiteral("4.0.0.9")));
    EXPECT_TRUE(IsNewerRelease(QStringLiteral("4.1"), QStringLiteral("4.0.0.9")));
    EXPECT_FALSE(IsNewerRelease(QStringLiteral("4.0.0.1-2"), QStringLiteral("4.0.0.1")));
    EXPECT_FALSE(IsNewerRelease(QStringLiteral("4.0.0.1"), QStringLiteral("4.0.0.1")));
    EXPECT_FALSE(IsNewerRelease(QStringLiteral("4.0.0"), QStringLiteral("4.0.0.1")));
    EXPECT_FALSE(IsNewerRelease(QStringLiteral("3.9.9.9"), QStringLiteral("4.0.0.1")));
    EXPECT_FALSE(IsNewerRelease(QStringLiteral("5.0beta"), QStringLiteral("4.0.0.1")));
}

TEST(UpdateServer, AddressesAndAgentText)
{
    // The server is a host plus a path that already carries its slashes. The list, its signature
    // and installers all hang off that path.
    UpdateServer server {QStringLiteral("serwer.example"), QStringLiteral("/Werdana/4/")};
    EXPECT_EQ(server.listAddress(), QStringLiteral("https://serwer.example/Werdana/4/update.ini"));
    EXPECT_EQ(server.listSignatureAddress(), QStringLiteral("https://serwer.example/Werdana/4/update.ini.sig"));
    EXPECT_EQ(server.installerAddress(QStringLiteral("w.deb")), QStringLiteral("https://serwer.example/Werdana/4/w.deb"));
    server.plainHttp = true;
    EXPECT_EQ(server.listAddress(), QStringLiteral("http://serwer.example/Werdana/4/update.ini"));
    // A host of only blanks counts as not set.
    EXPECT_FALSE((UpdateServer {QStringLiteral("  "), QStringLiteral("/")}).isSet());

    EXPECT_EQ(UpdateUserAgent(QStringLiteral("2.1.0.17")),
        QStringLiteral("Mozilla/3.0 (compatible; Indy Library; Aktualizacja programu Werdana 2.1.0.17)"));
    // Passing an agent replaces the default prefix, and the bracketed wrapper is dropped.
    EXPECT_EQ(UpdateUserAgent(QStringLiteral("1.0"), QStringLiteral("Klient")),
        QStringLiteral("Klient Aktualizacja programu Werdana 1.0"));
}

// Starting from https, only https targets are allowed, even with plainHttp set. Starting from http
// with plainHttp, either web scheme is allowed. File and ftp targets are refused. A different host
// is accepted in every allowed case.
TEST(UpdateServer, RedirectsNeverLeaveHttpsOrGoElsewhere)
{
    const UpdateServer secure {QStringLiteral("s.example"), QStringLiteral("/")};
    UpdateServer plain = secure;
    plain.plainHttp = true;
    const QUrl https(QStringLiteral("https://s.example/update.ini"));
    const QUrl http(QStringLiteral("http://s.example/update.ini"));
    EXPECT_TRUE(RedirectAllowed(https, QUrl(QStringLiteral("https://lustro.example/u.ini")), secure));
    EXPECT_FALSE(RedirectAllowed(https, QUrl(QStringLiteral("http://lustro.example/u.ini")), secure));
    EXPECT_FALSE(RedirectAllowed(https, QUrl(QStringLiteral("http://lustro.example/u.ini")), plain));
    EXPECT_TRUE(RedirectAllowed(http, QUrl(QStringLiteral("http://lustro.example/u.ini")), plain));
    EXPECT_TRUE(RedirectAllowed(http, QUrl(QStringLiteral("https://lustro.example/u.ini")), plain));
    EXPECT_FALSE(RedirectAllowed(http, QUrl(QStringLiteral("file:///etc/passwd")), plain));
    EXPECT_FALSE(RedirectAllowed(http, QUrl(QStringLiteral("ftp://lustro.example/u.ini")), plain));
}

} // namespace

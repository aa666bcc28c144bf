/*
 * Runs TUpdateThread, the background update check, against a local HTTP server. In each case the
 * server publishes an update.ini, a signature for it, both, or neither. The signature comes from
 * the trusted key, from another key, or is missing. The thread trusts only the maker's public key
 * and runs as version 2.1.0.17. It must emit updateFound only for a properly signed list that
 * names a release newer than that, and it must fetch only the list and its signature. Without a
 * server host, the thread ends at once and makes no request.
 */
#include "AuxiliaryTestApp.h"
#include "LocalHttpServer.h"
#include "TestSigningKey.h"
#include "TestUpdatePackage.h"

#include "update/models/TUpdateThread.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace werdana;

namespace {

// Who signs the list: the trusted key, a key the thread does not know, or nobody, in which case no
// .sig file is served.
enum class Signer { Maker, Stranger, Nobody };

struct BackgroundCase
{
    const char *name;
    QByteArray list; // empty: no list on the server (404)
    bool found;
    Signer signer = Signer::Maker;
};

QByteArray BackgroundLine(const char *key, const char *version)
{
    // One update.ini line, "key=value", naming the package w.deb at the given version.
    return QByteArray(key) + '=' + TestListValue("w.deb", version, "pakiet") + '\n';
}

class BackgroundCheck : public ::testing::TestWithParam<BackgroundCase>
{
protected:
    // A member initialiser placed before the server, so the application exists before the server's
    // socket is made.
    QApplication &app = AuxiliaryTestApp(); // before the server's socket
    LocalHttpServer server;
};

TEST_P(BackgroundCheck, TellsOnlyWhenANewerPackageIsListed)
{
    const BackgroundCase &c = GetParam();
    const TestSigningKey maker;
    // With an empty list nothing is served at that path, so the thread gets a 404.
    if (!c.list.isEmpty())
        server.serve("/Werdana/4/update.ini", {200, "OK", c.list});
    const TestSigningKey stranger;
    if (c.signer != Signer::Nobody)
        server.serve("/Werdana/4/update.ini.sig", {200, "OK", (c.signer == Signer::Maker ? maker : stranger).signList(c.list)});
    QPointer<TUpdateThread> check = new TUpdateThread(
        {{server.host(), QStringLiteral("/Werdana/4/"), true}, {maker.publicKey()}}, QStringLiteral("2.1.0.17"));
    QSignalSpy found(check.data(), &TUpdateThread::updateFound);
    check->start();
    // The thread deletes itself when it finishes, so the QPointer going null marks the end of its
    // run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return check.isNull(); }, 10000)); // it deletes itself
    EXPECT_EQ(found.size(), c.found ? 1 : 0);
    QList<QByteArray> paths; // only the list and its signature, never a package
    for (const LocalHttpServer::Request &request : server.requests)
        paths.append(request.path);
    // Sorted because the order of requests is not checked. Both paths appear even when the list or
    // its signature is missing: the thread asks for both before giving up.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (QList<QByteArray> {"/Werdana/4/update.ini", "/Werdana/4/update.ini.sig"}));
}

INSTANTIATE_TEST_SUITE_P(UpdateBackground, BackgroundCheck,
    ::testing::Values(BackgroundCase {"NewerVersion", BackgroundLine("2.0.0", "2.0.0.5") + BackgroundLine("2.2.0", "2.2.0.1"), true},
        BackgroundCase {"ExactVersion", BackgroundLine("2.1.0", "2.1.0.18"), true},
        BackgroundCase {"NothingNewer", BackgroundLine("2.0.0", "2.0.0.5") + "2.1.0=\n", false},
        BackgroundCase {"OlderReleaseUnderTheKey", BackgroundLine("2.1.0", "2.1.0.16"), false},
        BackgroundCase {"ListNotSigned", BackgroundLine("2.2.0", "2.2.0.1"), false, Signer::Nobody},
        BackgroundCase {"ListSignedByAnother", BackgroundLine("2.2.0", "2.2.0.1"), false, Signer::Stranger},
        BackgroundCase {"NoList", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UpdateBackground, WithoutAServerItEndsWithoutARequest)
{
    AuxiliaryTestApp();
    LocalHttpServer server;
    QPointer<TUpdateThread> check = new TUpdateThread({{QString(), QStringLiteral("/Werdana/4/"), true}, {}}, QStringLiteral("2.1.0.17"));
    QSignalSpy done(check.data(), &TUpdateThread::done);
    check->start();
    // Counted straight after start() returns, so with no host the done signal is emitted before
    // start() returns.
    EXPECT_EQ(done.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return check.isNull(); }, 1000));
    EXPECT_TRUE(server.requests.isEmpty());
}

} // namespace

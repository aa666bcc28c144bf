#include "AuxiliaryTestApp.h"
#include "LocalHttpServer.h"

#include "update/models/TUpdateThread.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

struct BackgroundCase
{
    const char *name;
    QByteArray list; // empty: no list on the server (404)
    bool found;
};

class BackgroundCheck : public ::testing::TestWithParam<BackgroundCase>
{
protected:
    QApplication &app = AuxiliaryTestApp(); // before the server's socket
    LocalHttpServer server;
};

TEST_P(BackgroundCheck, TellsOnlyWhenANewerPackageIsListed)
{
    const BackgroundCase &c = GetParam();
    if (!c.list.isEmpty())
        server.serve("/Werdana/4/update.ini", {200, "OK", c.list});
    QPointer<TUpdateThread> check = new TUpdateThread({server.host(), QStringLiteral("/Werdana/4/")},
        QStringLiteral("2.1.0.17"));
    QSignalSpy found(check.data(), &TUpdateThread::updateFound);
    check->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return check.isNull(); }, 10000)); // it deletes itself
    EXPECT_EQ(found.size(), c.found ? 1 : 0);
    ASSERT_EQ(server.requests.size(), 1); // only the list, never a package
    EXPECT_EQ(server.requests[0].path, "/Werdana/4/update.ini");
}

INSTANTIATE_TEST_SUITE_P(UpdateBackground, BackgroundCheck,
    ::testing::Values(BackgroundCase {"NewerVersion", "2.0.0=a.deb\n2.2.0=b.deb\n", true},
        BackgroundCase {"ExactVersion", "2.1.0=a.deb\n", true},
        BackgroundCase {"NothingNewer", "2.0.0=a.deb\n2.1.0=\n", false},
        BackgroundCase {"NoList", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UpdateBackground, WithoutAServerItEndsWithoutARequest)
{
    AuxiliaryTestApp();
    LocalHttpServer server;
    QPointer<TUpdateThread> check = new TUpdateThread({QString(), QStringLiteral("/Werdana/4/")}, QStringLiteral("2.1.0.17"));
    QSignalSpy done(check.data(), &TUpdateThread::done);
    check->start();
    EXPECT_EQ(done.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return check.isNull(); }, 1000));
    EXPECT_TRUE(server.requests.isEmpty());
}

} // namespace

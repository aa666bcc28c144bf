// A test's temporary environment, once it ends, leaves the folders and the
// log as they were before it: a later test of the same program that writes
// to the log must not find it in a removed folder (and be told so).

#include "MessageRecorder.h"
#include "TempEnv.h"

#include "core/FileIO.h"
#include "core/Support.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

QString LogText()
{
    return QString::fromStdString(ReadWholeFile(LogFileName()));
}

} // namespace

TEST(TempEnvTest, LogMovedIntoAnEndedEnvironmentIsPutBack)
{
    {
        TempEnv env;
        InitSupport();
        ASSERT_TRUE(LogFileName().startsWith(env.path() + '/'));
        Log(LogLevel::Information, QStringLiteral("inside"));
    }
    MessageRecorder messages;
    Log(LogLevel::Error, QStringLiteral("after the first"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo(DataFolder()).isDir()) << DataFolder().toStdString();
    EXPECT_TRUE(LogText().contains(QStringLiteral("after the first")));

    // Nested: the inner one's end gives the outer one's log back.
    TempEnv outer;
    InitSupport();
    const QString outerLog = LogFileName();
    const QByteArray outerHome = qgetenv("HOME");
    {
        TempEnv inner;
        InitSupport();
        EXPECT_NE(LogFileName(), outerLog);
    }
    EXPECT_EQ(LogFileName(), outerLog);
    EXPECT_EQ(qgetenv("HOME"), outerHome);
    Log(LogLevel::Error, QStringLiteral("after the inner"));
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(LogText().contains(QStringLiteral("after the inner")));
}

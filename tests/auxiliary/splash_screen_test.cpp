#include "AuxiliaryTestApp.h"

#include "auxiliary/SplashScreen.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace werdana;

namespace {

// The minimum time of these tests: short, but long enough that the event
// loop of a loaded machine does not blur the two cases.
constexpr auto Minimum = 1500ms;

class SplashTest : public ::testing::Test
{
protected:
    SplashTest() { AuxiliaryTestApp(); }

    static bool gone(const QPointer<TSplashScreen> &splash, int timeoutMs)
    {
        return QTest::qWaitFor([&splash] { return splash.isNull(); }, timeoutMs);
    }
};

} // namespace

TEST_F(SplashTest, AnEarlyCloseRequestWaitsForTheMinimumTime)
{
    QElapsedTimer clock;
    clock.start();
    QPointer<TSplashScreen> splash = new TSplashScreen(TSplashScreen::DefaultPicturePath(), Minimum);
    ASSERT_TRUE(splash->hasPicture()) << TSplashScreen::DefaultPicturePath().toStdString();
    splash->show();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);

    // The main window appears at once: the request is noted, the splash stays.
    splash->requestClose();
    EXPECT_TRUE(splash->closeRequested());
    EXPECT_TRUE(splash->isVisible());
    QTest::qWait(50);
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());

    ASSERT_TRUE(gone(splash, 5000));
    EXPECT_GE(clock.elapsed(), qint64(Minimum.count()));
}

TEST_F(SplashTest, ALateCloseRequestClosesAtOnce)
{
    QPointer<TSplashScreen> splash = new TSplashScreen(TSplashScreen::DefaultPicturePath(), Minimum);
    splash->show();
    ASSERT_TRUE(QTest::qWaitFor([&splash] { return splash->minimumTimeOver(); }, 5000));
    // Nobody asked: it stays past its minimum time.
    EXPECT_TRUE(splash->isVisible());
    splash->requestClose();
    ASSERT_FALSE(splash.isNull());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(gone(splash, 1000));
}

TEST_F(SplashTest, TheWindowShowsThePictureAtItsSizeAndWithoutOneShowsNothing)
{
    QTemporaryDir dir;
    QImage picture(300, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString path = dir.filePath(QStringLiteral("splash.bmp"));
    ASSERT_TRUE(picture.save(path));
    {
        TSplashScreen splash(path, Minimum);
        EXPECT_EQ(splash.size(), QSize(300, 120));
        EXPECT_EQ(splash.grab().toImage().pixelColor(299, 119), QColor(Qt::darkGreen));
    }

    QPointer<TSplashScreen> missing = new TSplashScreen(dir.filePath(QStringLiteral("brak.bmp")), Minimum);
    EXPECT_FALSE(missing->hasPicture());
    missing->show();
    EXPECT_FALSE(missing->isVisible());
    EXPECT_EQ(missing->size(), QSize(0, 0));
    // It still goes away by the same rule.
    missing->requestClose();
    EXPECT_TRUE(gone(missing, 5000));
}

#include "MainWindowTestSupport.h"

#include "mainwindow/StartWarmUp.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

using namespace werdana;

// The warm-up ends with the start either way: told that the application
// exists (it then reads with it, and the fonts are waited for) or never
// told, as when the start fails before the application is made. A hang here
// is a program that never ends.
TEST(StartWarmUp, EndsWhetherTheApplicationWasMadeOrNot)
{
    TestApp();
    {
        StartWarmUp warmUp;
        const StartWarmUp::Running running = warmUp.applicationMade();
        running.waitForFonts();
        EXPECT_FALSE(QFontDatabase::families().isEmpty());
    }
    {
        StartWarmUp never;
    }
    SUCCEED();
}

#include "MainWindowTestSupport.h"

#include "mainwindow/FontWarmUp.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

using namespace werdana;

// The warm-up reads Qt's font database once told the application exists,
// and ends in either case.
TEST(FontWarmUp, ReadsTheFontsOnceTheApplicationExistsAndEndsEitherWay)
{
    TestApp();
    {
        FontWarmUp fonts;
        const FontWarmUp::Reading reading = fonts.applicationMade();
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());

    // A start that fails before the application exists still ends.
    FontWarmUp never;
    never.finish();
}

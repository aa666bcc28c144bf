// The program style draws the bars' extension arrows itself: a new window
// with a menu bar and a tool bar reads no picture file, so no image format
// plugin is loaded before the teacher sees the window.

#include "WidgetTestApp.h"

#include "widgets/ProgramSetup.h"
#include "widgets/ProgramStyle.h"

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace werdana;

namespace {

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

TEST(ProgramStyle, ANewWindowWithBarsLoadsNoImagePlugin)
{
    PrepareWindowProgram(WidgetTestApp());
    ASSERT_NE(dynamic_cast<ProgramStyle *>(QApplication::style()), nullptr);

    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Plik"))->addAction(QStringLiteral("&Nowy"));
    QToolBar *bar = window.addToolBar(QStringLiteral("Pasek narzędzi"));
    for (int i = 0; i < 40; ++i)
        bar->addAction(QStringLiteral("Polecenie %1").arg(i));
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_FALSE(imagePluginLoaded());

    // The arrows are there for a bar too short for its commands.
    const QIcon arrows = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(arrows.pixmap(16, 16).isNull());
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).isNull());
}

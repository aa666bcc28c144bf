// The program style draws the bars' extension arrows itself: a new window
// with a menu bar and a tool bar reads no picture file, so no image format
// plugin is loaded before the teacher sees the window. Windows draw their
// text unshaped, paper keeps its shaping.

#include "WidgetTestApp.h"

#include "core/PaperText.h"
#include "widgets/ProgramSetup.h"
#include "widgets/ProgramStyle.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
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
    if (imagePluginLoaded() && !qEnvironmentVariableIsSet("WERDANA_FRESH_TEST_PROCESS")) {
        // An earlier test of this run loaded them (a file dialog does): the
        // window is tried in a process of its own.
        QProcess fresh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WERDANA_FRESH_TEST_PROCESS"), QStringLiteral("1"));
        fresh.setProcessEnvironment(env);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        fresh.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=ProgramStyle.ANewWindowWithBarsLoadsNoImagePlugin")});
        ASSERT_TRUE(fresh.waitForFinished(60000));
        EXPECT_EQ(fresh.exitCode(), 0) << fresh.readAll().toStdString();
        return;
    }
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

TEST(ProgramStyle, WindowsDrawTheirTextUnshapedPaperKeepsItsShaping)
{
    PrepareWindowProgram(WidgetTestApp());
    const auto unshaped = [](const QFont &font) { return bool(font.styleStrategy() & QFont::PreferNoShaping); };

    QMainWindow window;
    auto *label = new QLabel(QStringLiteral("Wymagania – oczekiwania"), &window);
    auto *box = new QPlainTextEdit(&window);
    QDialog dialog;
    const auto *question = new QLabel(QStringLiteral("Czy zachować zmiany?"), &dialog);
    EXPECT_TRUE(unshaped(label->font()));
    EXPECT_TRUE(unshaped(box->document()->defaultFont()));
    EXPECT_TRUE(unshaped(question->font()));

    // A painter on paper starts from the application's font too: a paper font
    // asks for the shaping back.
    QImage page(8, 8, QImage::Format_RGB32);
    QPainter painter(&page);
    painter.setFont(QFont(QStringLiteral("Liberation Serif"), 12));
    EXPECT_TRUE(unshaped(painter.font()));
    painter.setFont(PaperTextFont(QFont(QStringLiteral("Liberation Serif"), 12)));
    EXPECT_FALSE(unshaped(painter.font()));
}

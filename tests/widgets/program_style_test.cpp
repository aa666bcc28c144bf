// The program style draws the bars' extension arrows itself: a new window
// with a menu bar and a tool bar reads no picture file, so no image format
// plugin is loaded before the teacher sees the window. Windows draw their
// text unshaped, paper keeps its shaping. Tool bars, scroll bars and tab
// frames paint Fusion's own pixels without Qt's fill threads.

#include "WidgetTestApp.h"

#include "core/PaperText.h"
#include "widgets/ProgramSetup.h"
#include "widgets/ProgramStyle.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QThread>
#include <QThreadPool>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using namespace werdana;

namespace {

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Ends the idle threads of Qt's global pool and waits until they are gone;
// the pool starts new ones for its next task.
int threadCountWithoutPool()
{
    QThreadPool::globalInstance()->waitForDone();
    int count = threadCount();
    for (int i = 0; i < 200 && count > 1; ++i) {
        QThread::msleep(5);
        const int now = threadCount();
        if (now == count)
            break;
        count = now;
    }
    return count;
}

// A main window's tool bar, scroll bars of both orientations with long
// sliders somewhere in the middle and tab widgets with their tabs above and
// below, all longer than many serial fills, in one palette.
class WindowParts
{
public:
    WindowParts(QStyle *style, const QPalette &palette)
    {
        m_window.resize(1100, 120);
        QToolBar *bar = m_window.addToolBar(QStringLiteral("Pasek narzędzi"));
        bar->addAction(QStringLiteral("Nowy"));
        bar->addAction(QStringLiteral("Otwórz"));
        bar->setStyle(style);
        m_window.setStyle(style);
        m_window.setPalette(palette);
        for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
            auto scroll = std::make_unique<QScrollBar>(orientation);
            scroll->setRange(0, 400);
            scroll->setPageStep(300);
            scroll->setValue(170);
            scroll->resize(orientation == Qt::Vertical ? QSize(16, 530) : QSize(530, 16));
            m_parts.push_back(std::move(scroll));
        }
        for (const QTabWidget::TabPosition position : {QTabWidget::North, QTabWidget::South}) {
            auto tabs = std::make_unique<QTabWidget>();
            tabs->setTabPosition(position);
            tabs->addTab(new QWidget, QStringLiteral("&Oceny"));
            tabs->addTab(new QWidget, QStringLiteral("Ś&wiadectwo"));
            tabs->resize(870, 650);
            m_parts.push_back(std::move(tabs));
        }
        for (const auto &part : m_parts) {
            part->setStyle(style);
            for (QWidget *child : part->findChildren<QWidget *>())
                child->setStyle(style);
            part->setPalette(palette);
            // Laid out as on screen: a hidden tab widget has not placed its
            // tab bar.
            part->setAttribute(Qt::WA_DontShowOnScreen);
            part->show();
        }
    }

    // Each of them drawn on its own page, of ratio device pixels a point.
    std::vector<QImage> paint(int ratio)
    {
        std::vector<QImage> pages;
        const auto draw = [&pages, ratio](QWidget &widget) {
            QImage page(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            page.setDevicePixelRatio(ratio);
            page.fill(Qt::transparent);
            widget.render(&page);
            pages.push_back(page);
        };
        draw(m_window);
        for (const auto &part : m_parts)
            draw(*part);
        return pages;
    }

private:
    QMainWindow m_window;
    std::vector<std::unique_ptr<QWidget>> m_parts;
};

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    return dark;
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

TEST(ProgramStyle, WindowPartsPaintFusionsPixelsOnThePaintingThreadAlone)
{
    PrepareWindowProgram(WidgetTestApp());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ProgramStyle program(QStyleFactory::create(QStringLiteral("Fusion")));
    bool fusionStartedThreads = false;
    for (const QPalette &palette : {fusion->standardPalette(), darkPalette()}) {
        WindowParts fusionParts(fusion.get(), palette);
        WindowParts programParts(&program, palette);

        int threadsBefore = threadCountWithoutPool();
        const std::vector<QImage> expected = fusionParts.paint(1);
        fusionStartedThreads = fusionStartedThreads || threadCount() > threadsBefore;

        threadsBefore = threadCountWithoutPool();
        const std::vector<QImage> painted = programParts.paint(1);
        EXPECT_EQ(threadCount(), threadsBefore);
        EXPECT_TRUE(painted == expected);

        // Where a point is two pixels, Fusion's own pixels (some of them with
        // its fill threads).
        EXPECT_TRUE(programParts.paint(2) == fusionParts.paint(2));
    }
    if (!fusionStartedThreads)
        GTEST_SKIP() << "this Qt fills these parts on the painting thread anyway";
}

#include "SplashScreen.h"

#include "core/Support.h"
#include "widgets/BmpPicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace werdana {

QString TSplashScreen::DefaultPicturePath()
{
    return ProgramDataFolder() + QStringLiteral("splash_%1.bmp").arg(WERDANA_VERSION_MAJOR);
}

TSplashScreen::TSplashScreen(const QString &picturePath, std::chrono::milliseconds minimumTime)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TSplashScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    // It never keeps the program running: closing the main window ends it
    // even while the splash is still up.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QGuiApplication::applicationDisplayName());

    // The picture is painted directly: a label would first wait for the
    // fonts, which are still being read while the splash appears.
    m_picture = QPixmap::fromImage(ReadBmpPicture(picturePath));
    if (!m_picture.isNull()) {
        setAccessibleName(QStringLiteral("Werdana"));
        // The picture covers the whole window.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(m_picture.deviceIndependentSize().toSize());
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    } else {
        setFixedSize(0, 0);
    }

    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the splash stays its full time.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(minimumTime);
    connect(&m_timer, &QTimer::timeout, this, &TSplashScreen::timerFired);
    m_timer.start();
}

void TSplashScreen::setVisible(bool visible)
{
    QWidget::setVisible(visible && hasPicture());
}

void TSplashScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_picture);
}

void TSplashScreen::requestClose()
{
    m_closeRequested = true;
    if (m_timerFired)
        close();
}

void TSplashScreen::timerFired()
{
    m_timer.stop();
    m_timerFired = true;
    if (m_closeRequested)
        close();
}

} // namespace werdana

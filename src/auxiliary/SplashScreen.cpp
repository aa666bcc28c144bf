#include "SplashScreen.h"

#include "core/Support.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace werdana {

QString TSplashScreen::DefaultPicturePath()
{
    return ProgramFolder() + QStringLiteral("splash_%1.png").arg(WERDANA_VERSION_MAJOR);
}

TSplashScreen::TSplashScreen(const QString &picturePath, std::chrono::milliseconds minimumTime)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TSplashScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QGuiApplication::applicationDisplayName());

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);

    if (m_picture.load(picturePath)) {
        m_image->setPixmap(m_picture);
        m_image->setAccessibleName(QStringLiteral("Werdana"));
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

void TSplashScreen::requestClose()
{
    close();
}

void TSplashScreen::closeEvent(QCloseEvent *event)
{
    m_closeRequested = true;
    if (!m_timerFired) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TSplashScreen::timerFired()
{
    m_timer.stop();
    m_timerFired = true;
    if (m_closeRequested)
        close();
}

} // namespace werdana

#include "SplashScreen.h"

#include "core/Support.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace werdana {

namespace {

// The picture is a BMP of our own. Named so, Qt reads it with its built-in
// reader; left to guess, it first loads every image format plugin, which
// the teacher would wait for before anything appears.
QImage readBmp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QString TSplashScreen::DefaultPicturePath()
{
    return ProgramFolder() + QStringLiteral("splash_%1.bmp").arg(WERDANA_VERSION_MAJOR);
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

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image);

    if (m_picture.convertFromImage(readBmp(picturePath))) {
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

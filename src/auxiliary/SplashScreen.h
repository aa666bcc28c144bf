#pragma once

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace werdana {

// The picture shown while the program starts: no frame, on top, centred on
// the screen. It stays at least minimumTime and after that until it is asked
// to close (when the main window first shows); then it destroys itself.
class TSplashScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds MinimumTime {1500};

    // "splash_<major version>.bmp" beside the program.
    static QString DefaultPicturePath();

    explicit TSplashScreen(const QString &picturePath = DefaultPicturePath(),
        std::chrono::milliseconds minimumTime = MinimumTime);

    bool hasPicture() const { return !m_picture.isNull(); }
    bool closeRequested() const { return m_closeRequested; }
    bool minimumTimeOver() const { return m_timerFired; }

    // Without a picture the window stays hidden: there is nothing to show.
    void setVisible(bool visible) override;

public slots:
    // The program start asks it to close: the window closes now when the
    // minimum time is over, else as soon as it is. A plain close() is never
    // refused, so that the program can always end.
    void requestClose();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void timerFired();

    QPixmap m_picture;
    QTimer m_timer;
    bool m_timerFired = false;
    bool m_closeRequested = false;
};

} // namespace werdana

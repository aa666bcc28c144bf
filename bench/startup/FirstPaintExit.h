#pragma once

// Ends a start-measuring program as soon as the watched window has painted
// for the first time: what comes after (work deferred past the first paint,
// closing, saving the settings) is not part of the start. On its way out it
// writes how many widgets the program had made, for the benchmark's figures
// of what each widget costs.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

// Writes the count of widgets and ends the program at once.
[[noreturn]] inline void ExitWithWidgetCount()
{
    std::printf("widgets %lld\n", static_cast<long long>(QApplication::allWidgets().size()));
    std::fflush(stdout);
    std::_Exit(0);
}

class FirstPaintExit : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Once the paint (children included) is done.
            QTimer::singleShot(0, qApp, [] { ExitWithWidgetCount(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

#pragma once

// One QApplication for a suite of window tests (offscreen platform, the
// program's Polish locale), made on first use, and a way to show a window and wait until it may take the focus.

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QWidget>

inline QApplication &WidgetTestApp()
{
    static int argc = 1;
    static char name[] = "werdana_widget_tests";
    static char *argv[] = {name, nullptr};
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance()))
        return *existing;
    static QApplication *app = [] {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Shows the window and makes it the active one, so that setFocus works.
inline bool ShowActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

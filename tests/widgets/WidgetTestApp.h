#pragma once

// One QApplication (offscreen) for the suite, the program's Polish locale as
// its default.

#include <QApplication>
#include <QLocale>

inline QApplication &WidgetTestApp()
{
    static int argc = 1;
    static char name[] = "werdana_widgets_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        return new QApplication(argc, argv);
    }();
    return *app;
}

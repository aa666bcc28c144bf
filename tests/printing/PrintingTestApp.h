#pragma once

// One QApplication for the printing tests (fonts, pictures, printers and the
// windows all need it), created on first use on the offscreen platform.

#include <QApplication>

inline QApplication &PrintingTestApp()
{
    static int argc = 1;
    static char name[] = "werdana_printing_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance())
        ? qobject_cast<QApplication *>(QCoreApplication::instance())
        : new QApplication(argc, argv);
    return *app;
}

#pragma once

// Font metrics and painting need a GUI application object; tests create one
// (offscreen platform) on first use.

#include <QGuiApplication>

inline void EnsureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "werdana_certificate_tests";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

#pragma once

// Shared pieces of the main program's tests: one QApplication for the suite
// and a private folder with the settings store, the user's folders and the
// log inside it.

#include "MessageRecorder.h"
#include "TempEnv.h"

#include "core/Config.h"
#include "core/Support.h"

#include "mainwindow/GuardedApplication.h"

#include <QApplication>

// The program's own application class, so that exceptions escaping a
// command reach its handler as they would in the program.
inline QApplication &TestApp()
{
    static int argc = 1;
    static char name[] = "werdana_mainwindow_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance())
        ? qobject_cast<QApplication *>(QCoreApplication::instance())
        : new werdana::GuardedApplication(argc, argv);
    return *app;
}

// The example class beside the test program.
inline QString ExampleClassPath()
{
    return werdana::ProgramFolder() + QStringLiteral("examples/Przykładowa klasa 2b.wdn");
}

// A private environment with fresh settings; declare it first in a fixture.
struct MainWindowEnv
{
    MainWindowEnv()
    {
        TestApp();
        werdana::InitSupport();
        werdana::Cfg() = werdana::ConfigVariables();
        werdana::Cfg().pierwszaKonfiguracja = false;
        werdana::Cfg().poradaDnia = false;
        werdana::Cfg().autoUpdate = false;
        werdana::Cfg().instalujDomyslnySchemat = false;
    }
    ~MainWindowEnv() { werdana::Cfg() = werdana::ConfigVariables(); }

    TempEnv env;
};

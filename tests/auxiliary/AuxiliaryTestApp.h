/*
 * Returns the process's QApplication, reusing one that exists or creating one once; the static
 * argc and argv outlive it, as QApplication requires.
 */
#pragma once

#include <QApplication>

inline QApplication &AuxiliaryTestApp()
{
    static int argc = 1;
    static char name[] = "werdana_auxiliary_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance())
        ? qobject_cast<QApplication *>(QCoreApplication::instance())
        : new QApplication(argc, argv);
    return *app;
}

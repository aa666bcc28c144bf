// The yardstick of the start benchmark: a bare QMainWindow program of
// werdana's window size, linked with Qt Widgets alone, so that it loads what
// any Qt program loads and nothing of werdana's. It ends after its first
// paint.

#include "FirstPaintExit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1100, 760);
    FirstPaintExit watcher;
    window.installEventFilter(&watcher);
    window.show();
    return app.exec();
}

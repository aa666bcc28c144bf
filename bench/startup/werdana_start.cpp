// werdana started as its main() starts it, splash included, with the example
// class, linked as werdana is; it ends after the main window's first paint.

#include "FirstPaintExit.h"

#include "core/Config.h"
#include "core/Heap.h"
#include "core/Support.h"
#include "mainwindow/GuardedApplication.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/StartWarmUp.h"

int main(int argc, char **argv)
{
    using namespace werdana;
    ConfigureHeap();
    StartWarmUp warmUp;
    GuardedApplication app(argc, argv);
    const StartWarmUp::Running warmingUp = warmUp.applicationMade();
    FirstPaintExit watcher;
    return RunWerdana(app, &warmingUp, ProgramFolder() + QStringLiteral("examples/Przykładowa klasa 2b.wdn"),
        [&watcher](MainWindow &window) {
            // Neither the first start's configuration nor the tip of the
            // day: the window is measured, not the teacher.
            Cfg().pierwszaKonfiguracja = false;
            Cfg().poradaDnia = false;
            window.installEventFilter(&watcher);
        });
}

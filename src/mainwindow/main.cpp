// werdana: the main program. One optional argument: a group, UCZ or SOU file
// to open.

#include "core/Heap.h"
#include "core/Support.h"
#include "mainwindow/GuardedApplication.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/StartWarmUp.h"
#include "widgets/ProgramSetup.h"

#include <QFileInfo>

int main(int argc, char *argv[])
{
    using namespace werdana;

    ConfigureHeap();
    UsePolishSystemLocale();
    StartWarmUp warmUp;
    GuardedApplication app(argc, argv);
    const StartWarmUp::Running warmingUp = warmUp.applicationMade();

    const QStringList arguments = QApplication::arguments();
    const QString file =
        arguments.size() == 2 ? FullFileName(QFileInfo(arguments[1]).absoluteFilePath()) : QString();
    return RunWerdana(app, &warmingUp, file);
}

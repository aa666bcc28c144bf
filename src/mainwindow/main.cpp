// werdana: the main program. One optional argument: a group, UCZ or SOU file
// to open.

#include "core/Config.h"
#include "core/Heap.h"
#include "core/Support.h"
#include "auxiliary/ConfigChanges.h"
#include "auxiliary/KonfiguracjaForm.h"
#include "auxiliary/SplashScreen.h"
#include "mainwindow/GuardedApplication.h"
#include "mainwindow/MainWindow.h"
#include "widgets/MessageBoxHook.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    using namespace werdana;

    ConfigureHeap();
    GuardedApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmor"));

    // Qt's own dialogs speak Polish like the rest of the program.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    InstallWidgetHooks();

    InitSupport();
    LoadAll();
    QApplication::setApplicationName(QStringLiteral("Werdana"));

    // It closes itself once the main window has appeared and its minimum
    // time is over.
    QPointer<TSplashScreen> splash = new TSplashScreen();
    splash->show();
    QApplication::processEvents();

    int result = 0;
    {
        MainWindow window;
        window.onFirstShown = [&window, splash] {
            ConfigChanges changes;
            if (TKonfiguracjaForm::RunIfFirstStart(&window, &changes))
                window.applyConfigChanges(changes);
            if (splash)
                splash->requestClose();
            if (Cfg().poradaDnia)
                QTimer::singleShot(1, &window, &MainWindow::showTipOfTheDay);
        };
        if (window.currentLayout().state == MainWindowLayout::WindowState::Maximized)
            window.showMaximized();
        else
            window.show();

        const QStringList arguments = QApplication::arguments();
        if (arguments.size() == 2)
            window.openFile(FullFileName(QFileInfo(arguments[1]).absoluteFilePath()));

        result = app.exec();
    }
    SaveAll();
    return result;
}

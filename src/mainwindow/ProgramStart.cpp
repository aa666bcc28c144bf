/*
 * Runs one session in order: settings prepared, splash shown, fonts awaited, window built and
 * shown, event loop, settings saved. The window and its recovery copy live in an inner scope, so
 * both are destroyed before SaveAll runs. The work that needs a painted window sits in
 * onFirstShown.
 */
#include "mainwindow/ProgramStart.h"

#include "auxiliary/ConfigChanges.h"
#include "auxiliary/KonfiguracjaForm.h"
#include "auxiliary/SplashScreen.h"
#include "core/Config.h"
#include "core/Support.h"
#include "group/RecoveryCopy.h"
#include "group/RecoveryStore.h"
#include "mainwindow/GuardedApplication.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/RecoveryOffer.h"
#include "widgets/ProgramSetup.h"

#include <QPointer>
#include <QTimer>

namespace werdana {

namespace {

void prepare(GuardedApplication &app)
{
    PrepareWindowProgram(app);
    InitSupport();
    LoadAll();
    QApplication::setApplicationName(QStringLiteral("Werdana"));
}

} // namespace

int RunWerdana(GuardedApplication &app, const StartWarmUp::Running *warmingUp, const QString &file,
    const std::function<void(MainWindow &)> &windowMade)
{
    prepare(app);

    // It closes itself once the main window has appeared and its minimum
    // time is over.
    QPointer<TSplashScreen> splash = new TSplashScreen();
    splash->show();
    // Lets the splash paint before the slower work that follows.
    QApplication::processEvents();

    // The window has text, so it is made only once the warm-up thread has read the fonts.
    if (warmingUp)
        warmingUp->waitForFonts();
    int result = 0;
    {
        MainWindow window;
        // Unsaved changes live on in the user's state folder until saved.
        RecoveryCopy recovery(window.document(), RecoveryStore::DefaultFolder());
        // Capturing window and recovery by reference holds because both live until app.exec
        // returns in this scope; the splash is a QPointer, so one already gone reads as null.
        window.onFirstShown = [&window, &recovery, splash] {
            ConfigChanges changes;
            if (TKonfiguracjaForm::RunIfFirstStart(&window, &changes))
                window.applyConfigChanges(changes);
            if (splash)
                splash->requestClose();
            // What a crash left behind is asked about before the tip appears.
            QTimer::singleShot(1, &window, [&window, &recovery] {
                RecoveryOffer(window, RecoveryStore(RecoveryStore::DefaultFolder()), &recovery).run();
                if (Cfg().poradaDnia)
                    window.showTipOfTheDay();
            });
            if (Cfg().autoUpdate)
                window.startUpdateCheck();
        };
        if (windowMade)
            windowMade(window);
        if (window.opensMaximized())
            window.showMaximized();
        else
            window.show();

        if (!file.isEmpty())
            window.openFile(file);

        result = app.exec();
    }
    // Runs after the window has been destroyed, so the settings are saved after the session has
    // closed.
    SaveAll();
    return result;
}

} // namespace werdana

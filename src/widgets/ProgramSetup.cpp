#include "widgets/ProgramSetup.h"

#include "core/SpeedUps.h"
#include "widgets/MessageBoxHook.h"
#include "widgets/ProgramStyle.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace werdana {

void UseUnshapedInterfaceText()
{
    // Polish and the other Latin scripts need no OpenType shaping to be
    // legible, and shaping the captions, lists and sentences of a window was
    // the largest part of drawing its text; scripts that need shaping still
    // get it. Paper fonts ask for shaping themselves (PaperTextFont). Set on
    // the application's font itself, not as QApplication's, which would drop
    // the desktop theme's fonts for menus and tool buttons.
    if (SpeedUpTurnedOff("unshaped-text"))
        return;
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    QGuiApplication::setFont(font);
}

void UsePolishSystemLocale()
{
    // A file dialog writes its dates and sizes in the system locale, not in
    // the program's default one: under an English desktop a Polish window
    // said "17 Dec 2026". Qt takes the system locale from the variables
    // below when it is first asked for, so it is asked once while they say
    // Polish; then they are put back, and the C library, which
    // QCoreApplication sets up from them, keeps the desktop's own locale (a
    // Polish one need not even be installed). A Polish desktop keeps its
    // own formats.
    const char *const variable = "LC_ALL";
    QByteArray timeLocale = qgetenv(variable);
    if (timeLocale.isEmpty())
        timeLocale = qgetenv("LC_TIME");
    if (timeLocale.isEmpty())
        timeLocale = qgetenv("LANG");
    if (timeLocale.startsWith("pl"))
        return;
    const bool wasSet = qEnvironmentVariableIsSet(variable);
    const QByteArray previous = qgetenv(variable);
    qputenv(variable, "pl_PL.UTF-8");
    (void)QLocale::system();
    if (wasSet)
        qputenv(variable, previous);
    else
        qunsetenv(variable);
}

void PrepareWindowProgram(QApplication &app)
{
    QApplication::setOrganizationName(QStringLiteral("Velmor"));

    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto *qtTranslator = new QTranslator(&app);
    if (qtTranslator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);

    InstallWidgetHooks();

    // Keeps the style Qt chose (or -style asked for) under the program's own.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
    UseUnshapedInterfaceText();
}

} // namespace werdana

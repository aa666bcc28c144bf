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

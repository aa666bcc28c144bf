#include "widgets/ProgramSetup.h"

#include "widgets/MessageBoxHook.h"
#include "widgets/ProgramStyle.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace werdana {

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
}

} // namespace werdana

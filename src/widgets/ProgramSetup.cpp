#include "widgets/ProgramSetup.h"

#include "widgets/MessageBoxHook.h"
#include "widgets/ProgramStyle.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

namespace werdana {

void UseUnshapedInterfaceText()
{
    // Polish and the other Latin scripts need no OpenType shaping to be
    // legible, and shaping the captions, lists and sentences of a window was
    // the largest part of drawing its text. Only widgets get the font: text
    // drawn on paper and on page images resolves against the application
    // font and keeps its kerning; scripts that need shaping still get it.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    QApplication::setFont(font, "QWidget");
}

QFont PaperTextFont(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping));
    return font;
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
    // After the style: setting one refills the widget fonts from the theme.
    UseUnshapedInterfaceText();
}

} // namespace werdana

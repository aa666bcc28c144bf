// rubrika: the scheme editor. One optional argument: a scheme file to open.

#include "EditorForm.h"
#include "core/Heap.h"
#include "core/TConfig.h"
#include "rubrika/EditorSettings.h"
#include "widgets/MessageBoxHook.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    using namespace werdana;

    ConfigureHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(TEdytorSchematowForm::AppTitle());
    QApplication::setOrganizationName(QStringLiteral("Velmor"));

    // Qt's own dialogs (the file dialogs) speak Polish like the rest, dates included.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    InstallWidgetHooks();

    TConfig config(SchemeEditorProgramKey());
    const TEditorSettings settings = LoadEditorSettings(config, TEdytorSchematowForm::DesignedPlacement(),
        TEdytorSchematowForm::DesignedSplit(), [](const QString &path) { return QFileInfo(path).isFile(); });

    TEdytorSchematowForm form;
    form.applySettings(settings);
    form.onSaveSettings = [&config](const TEditorSettings &current) { SaveEditorSettings(config, current); };
    if (settings.windowState == TEditorSettings::WindowState::Maximized)
        form.showMaximized();
    else
        form.show();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2)
        form.openFile(QFileInfo(arguments[1]).absoluteFilePath());

    return app.exec();
}

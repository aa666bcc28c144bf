// rubrika: the scheme editor. One optional argument: a scheme file to open.

#include "EditorForm.h"
#include "core/Heap.h"
#include "core/TConfig.h"
#include "rubrika/EditorSettings.h"
#include "widgets/ProgramSetup.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    using namespace werdana;

    ConfigureHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(TEdytorSchematowForm::AppTitle());
    PrepareWindowProgram(app);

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

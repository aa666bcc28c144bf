// rubrika: the scheme editor. One optional argument: a scheme file to open.

#include "EditorForm.h"
#include "core/Heap.h"
#include "core/TConfig.h"
#include "rubrika/EditorSettings.h"
#include "spelling/SpellingSetup.h"
#include "widgets/ProgramSetup.h"

#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>

int main(int argc, char *argv[])
{
    using namespace werdana;

    ConfigureHeap();
    UsePolishSystemLocale();
    QApplication app(argc, argv);
    QApplication::setApplicationName(TEdytorSchematowForm::AppTitle());
    PrepareWindowProgram(app);

    // The settings' last callback lets the loader check whether a stored path still names an
    // existing file.
    TConfig config(SchemeEditorProgramKey());
    const TEditorSettings settings = LoadEditorSettings(config, TEdytorSchematowForm::DesignedPlacement(),
        TEdytorSchematowForm::DesignedSplit(), [](const QString &path) { return QFileInfo(path).isFile(); });

    // Before the form: its editors find the checker when they are made.
    const QString spellingProblem = StartSpellChecking(&app);
    TEdytorSchematowForm form;
    // A non-empty problem text from the spelling start-up is only shown in the status bar; the
    // editor still opens.
    if (!spellingProblem.isEmpty())
        form.statusBar()->showMessage(spellingProblem);
    form.applySettings(settings);
    // The callback holds config by reference; config is declared before the form in main, so it
    // outlives the form and stays valid for every save.
    form.onSaveSettings = [&config](const TEditorSettings &current) { SaveEditorSettings(config, current); };
    if (settings.windowState == TEditorSettings::WindowState::Maximized)
        form.showMaximized();
    else
        form.show();

    const QStringList arguments = QApplication::arguments();
    // Only exactly one argument opens a file; a relative path is made absolute against the current
    // directory before the form sees it.
    if (arguments.size() == 2)
        form.openFile(QFileInfo(arguments[1]).absoluteFilePath());

    return app.exec();
}

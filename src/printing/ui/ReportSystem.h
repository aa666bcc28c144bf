#pragma once

// The main window's report engine in one object: the engine (RvSystem) with
// the program's windows, the printer and the PDF renderer joined to it, the
// two projects the main window holds from the start ("raporty.rav",
// "arkusze.rav"), and the window commands that belong to printing
// ("Okno pod&glądu wydruku", the paper warning at start).

#include "printing/PdfRenderer.h"
#include "printing/TRvProject.h"
#include "printing/TRvSystem.h"
#include "printing/ui/PrinterOutput.h"
#include "printing/ui/ReportWindowsUi.h"

#include <QObject>

class QAction;
class QWidget;

namespace werdana {

class ReportSystem : public QObject
{
    Q_OBJECT

public:
    // window: the main window (parent of the engine's windows).
    explicit ReportSystem(QWidget *window);

    TRvSystem &engine() { return m_engine; }
    TRvProject &summaryProject() { return m_raporty; }     // "raporty.rav"
    TRvProject &gradeSheetProject() { return m_arkusze; }  // "arkusze.rav"

    // Opens "raporty.rav" and "arkusze.rav" beside the program (each failure
    // told to the user once); true when both opened.
    bool openStartupProjects(const QString &folder = QString());

    // Opens another project on this engine, for a window that holds its own
    // ("dane_osobowe.rav", "dane_uczniów.rav", "statystyka.rav", ...).
    bool openProject(TRvProject &project, const QString &folder = QString());

    // "Okno pod&glądu wydruku": owned by this object, added to the main
    // window's menu by the main window.
    QAction *previewWindowAction() const { return m_previewAction; }
    // Shows the preview with no output; the user can open a page file there.
    void showPreviewWindow();

    // With "Nie ustawiaj papieru" on: the warning the main window shows at
    // start (empty when the setting is off).
    static QString paperWarningText();
    // Shows that warning when the setting is on.
    void warnAboutPaper();

private:
    QWidget *m_window;
    TRvSystem m_engine;
    PdfRenderer m_pdf;
    PrinterOutput m_printer;
    ReportWindowsUi m_windows;
    TRvProject m_raporty{QStringLiteral("raporty.rav")};
    TRvProject m_arkusze{QStringLiteral("arkusze.rav")};
    QAction *m_previewAction;
};

} // namespace werdana

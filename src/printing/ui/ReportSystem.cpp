/*
 * Builds the main window's report engine and joins its parts to it once, in the constructor: the
 * PDF renderer, the printer output and the window protocol object are members handed to the engine
 * by address, so they live as long as this object. The two startup projects, and any project
 * opened through openProject, run on that one engine. The preview command opens an empty preview
 * on the same engine. The paper warning is a static text read from the configuration and is shown
 * only when the manual-paper setting is on.
 */
#include "printing/ui/ReportSystem.h"

#include "core/Config.h"
#include "core/Messages.h"
#include "printing/OtworzProjektRaportow.h"
#include "printing/ui/TMyRavePreviewForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace werdana {

// The main window is the QObject parent, so Qt destroys this object and its action with it; the
// same window is the parent of the engine's dialogs through m_windows.
ReportSystem::ReportSystem(QWidget *window) : QObject(window), m_window(window), m_windows(window)
{
    m_engine.jobTitle = QStringLiteral("Wydruk programu Werdana");
    m_engine.registerRenderer(&m_pdf);
    m_engine.setPrinter(&m_printer);
    m_engine.setWindows(&m_windows);
    m_raporty.setSystem(&m_engine);
    m_arkusze.setSystem(&m_engine);

    m_previewAction = new QAction(QStringLiteral("Okno pod&glądu wydruku"), this);
    m_previewAction->setObjectName(QStringLiteral("PodgladWydruku"));
    m_previewAction->setStatusTip(QStringLiteral("Otwiera okno podglądu wydruku, w którym można otworzyć zapisany wcześniej wydruk"));
    m_previewAction->setToolTip(m_previewAction->statusTip());
    connect(m_previewAction, &QAction::triggered, this, &ReportSystem::showPreviewWindow);
}

bool ReportSystem::openStartupProjects(const QString &folder)
{
    // Both projects are opened before the results are combined, so a failure of the first still
    // lets the second open and report its own failure; writing the calls inside one && would skip
    // the second.
    const bool summary = OtworzProjektRaportow(m_raporty, folder);
    const bool sheets = OtworzProjektRaportow(m_arkusze, folder);
    return summary && sheets;
}

bool ReportSystem::openProject(TRvProject &project, const QString &folder)
{
    // The engine is set before opening, so the project runs on the same engine, renderers and
    // windows as the startup projects.
    project.setSystem(&m_engine);
    return OtworzProjektRaportow(project, folder);
}

void ReportSystem::showPreviewWindow()
{
    // The form lives on the stack and exec blocks until it is closed; no output is set, so it
    // shows only what the user opens from a file inside it.
    TMyRavePreviewForm form(m_engine, m_window);
    form.setWindowTitle(m_engine.titlePreview);
    form.exec();
}

QString ReportSystem::paperWarningText()
{
    // An empty string means "no warning", which is what warnAboutPaper tests for.
    if (!Cfg().nieUstawiajPapieru)
        return QString();
    return QStringLiteral(
        "Program pracuje w trybie ręcznego ustawiania papieru w drukarce.\r\nPrzed każdym wydrukiem konieczne "
        "będzie otwarcie okna właściwości drukarki i ustawienie rozmiaru papieru, jego orientacji, parametrów "
        "dupleksu oraz innych ustawień.\r\nAby przywrócić normalny tryb działania, odznacz opcję \"Nie ustawiaj "
        "parametrów drukarki...\" w oknie konfiguracji na zakładce \"Inne\".");
}

void ReportSystem::warnAboutPaper()
{
    const QString text = paperWarningText();
    if (!text.isEmpty())
        ShowMessage(text, QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
}

} // namespace werdana

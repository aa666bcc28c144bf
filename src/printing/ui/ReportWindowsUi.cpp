/*
 * Answers the engine's window callbacks with dialogs parented to m_parent. A job calls
 * statusBegin, then statusText and statusWarnings while pages are made, then statusEnd, which
 * shows the gathered warnings once more after the status window has gone. preview ends the status
 * window itself before showing the result. The status window is held through a QPointer, so it
 * reads as null if Qt destroys it elsewhere, and the text and warning calls then do nothing.
 */
#include "printing/ui/ReportWindowsUi.h"

#include "core/Messages.h"
#include "printing/ReportDocument.h"
#include "printing/TRvSystem.h"
#include "printing/ui/TMyRavePreviewForm.h"
#include "printing/ui/TMyRaveSetupForm.h"
#include "printing/ui/TProgressForm.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <utility>

namespace werdana {

ReportWindowsUi::~ReportWindowsUi()
{
    delete m_status;
}

bool ReportWindowsUi::setup(TRvSystem &system)
{
    TMyRaveSetupForm form(system, SetupMode::Job, 0, m_parent);
    form.setWindowTitle(system.titleSetup);
    return form.exec() == QDialog::Accepted;
}

void ReportWindowsUi::statusBegin(TRvSystem &system)
{
    m_warnings.clear();
    // A status window left over from a job that never reached statusEnd is destroyed before the
    // new one is made.
    delete m_status;
    m_status = new TProgressForm(&system, m_parent);
    m_status->setWindowTitle(system.titleStatus);
    QFont bold = m_status->label()->font();
    bold.setBold(true);
    m_status->label()->setFont(bold);
    m_status->progressBar()->hide();
    m_status->cancelButton()->show();
    m_status->show();
    // Lets the new window paint before the engine goes on with its work.
    QApplication::processEvents();
}

void ReportWindowsUi::statusText(const QString &text)
{
    if (m_status)
        m_status->setStatusText(text);
}

void ReportWindowsUi::statusWarnings(const QStringList &texts)
{
    m_warnings = texts;
    if (m_status)
        m_status->setWarnings(texts);
}

void ReportWindowsUi::statusEnd()
{
    if (!m_status)
        return;
    m_status->release();
    m_status->hide();
    // Destruction is left to the event loop; m_status is cleared at once, so later statusText
    // calls are ignored.
    m_status->deleteLater();
    m_status = nullptr;
    // Taking the list and emptying it means each job's warnings are shown at most once.
    const QStringList warnings = std::exchange(m_warnings, {});
    if (!warnings.isEmpty())
        ShowMessage(warnings.join(QLatin1Char('\n')), QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
}

void ReportWindowsUi::preview(TRvSystem &system, std::shared_ptr<ReportDocument> document)
{
    // The status window is done once the preview shows.
    statusEnd();
    TMyRavePreviewForm form(system, m_parent);
    form.setWindowTitle(system.titlePreview);
    form.setOutput(std::move(document));
    if (system.previewModal) {
        form.exec();
        return;
    }
    form.show();
    // A non-modal preview still blocks its caller: events are handled in slices of up to 250 ms,
    // with a 20 ms sleep between, until the form reports it was closed or is hidden.
    while (!form.isClosed() && form.isVisible()) {
        QApplication::processEvents(QEventLoop::AllEvents, 250);
        QThread::msleep(20);
    }
}

} // namespace werdana

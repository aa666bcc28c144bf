/*
 * Prints one student's personal data sheet. The action's enabled state follows the document at
 * construction and after each group reset. On its first successful call print opens the report
 * project, then points both connections at the current student for one execute and clears them
 * again.
 */
#include "mainwindow/students/PersonalDataReport.h"

#include "core/Messages.h"
#include "group/GroupDocument.h"
#include "printing/PrintFailureMessage.h"
#include "printing/TRvSystem.h"
#include "printing/ui/ReportSystem.h"

#include <QAction>

namespace werdana {

PersonalDataReport::PersonalDataReport(GroupDocument &document, ReportSystem &reports, QObject *parent)
    : QObject(parent), m_document(document), m_reports(reports)
{
    m_action = new QAction(QStringLiteral("Drukuj raport danych osobowych"), this);
    m_action->setObjectName(QStringLiteral("actDrukujRaportDanychOsobowych"));
    m_action->setStatusTip(QStringLiteral("Drukuje wszystkie dane osobowe zaznaczonego ucznia"));
    m_action->setEnabled(m_document.isOpen());
    connect(m_action, &QAction::triggered, this, &PersonalDataReport::print);
    connect(&m_document, &GroupDocument::groupReset, this, [this] { m_action->setEnabled(m_document.isOpen()); });
    // Both connections are registered with the project once, here; print only changes the student
    // they serve.
    m_project.setConnection(&m_personalA);
    m_project.setConnection(&m_personalB);
}

bool PersonalDataReport::print()
{
    const TUczen *student = m_document.isOpen() ? m_document.currentStudent() : nullptr;
    if (!student) {
        ShowMessage(QStringLiteral("Należy zaznaczyć ucznia."), QStringLiteral("Nie można drukować"), MessageKind::Warning);
        return false;
    }
    // A failure is told every time the command is used.
    if (!m_project.isOpen() && !m_reports.openProject(m_project, m_folder))
        return false;
    m_personalA.setStudent(student);
    m_personalB.setStudent(student);
    const bool printed = m_project.execute();
    // The connections hold the student only for the length of the run.
    m_personalA.setStudent(nullptr);
    m_personalB.setStudent(nullptr);
    // A failure is described only when the project has a print system to ask.
    if (!printed && m_project.system())
        ReportPrintFailure(*m_project.system(), QStringLiteral("personal data sheet"));
    return printed;
}

} // namespace werdana

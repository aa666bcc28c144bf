/*
 * Builds two menu actions, keeps each one enabled from the document's state, and opens the
 * matching print window on the shared report engine. The enable state is checked again on
 * groupReset and currentAssessmentChanged. Statistics need a group and a current assessment, while
 * student data needs only a group.
 */
#include "mainwindow/GroupPrintCommands.h"

#include "group/GroupDocument.h"
#include "printing/ui/TDrukStatystyk.h"
#include "printing/ui/TDrukujDaneUcz.h"

#include <QAction>
#include <QWidget>

namespace werdana {

namespace {

// The hint serves both as status tip and tooltip. The object name makes the action findable by
// name.
QAction *MakeAction(QObject *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    action->setToolTip(hint);
    return action;
}

} // namespace

GroupPrintCommands::GroupPrintCommands(GroupDocument &document, TRvSystem &engine, QWidget *window)
    : QObject(window), m_document(document), m_engine(engine), m_window(window)
{
    m_statistics = MakeAction(this, "DrukujStatystyki", QStringLiteral("D&rukuj statystyki..."),
        QStringLiteral("Drukuje zestawienie ocen dla grupy"));
    m_studentData = MakeAction(this, "DrukujDaneUczniow", QStringLiteral("Drukuj dane &uczniów..."),
        QStringLiteral("Drukuje zbiorczo dane uczniów grupy"));
    connect(m_statistics, &QAction::triggered, this, &GroupPrintCommands::printStatistics);
    connect(m_studentData, &QAction::triggered, this, &GroupPrintCommands::printStudentData);
    connect(&document, &GroupDocument::groupReset, this, &GroupPrintCommands::updateEnabled);
    connect(&document, &GroupDocument::currentAssessmentChanged, this, &GroupPrintCommands::updateEnabled);
    // No signal has come yet, so the initial state is set here.
    updateEnabled();
}

void GroupPrintCommands::updateEnabled()
{
    m_statistics->setEnabled(m_document.isOpen() && m_document.currentAssessment());
    m_studentData->setEnabled(m_document.isOpen());
}

void GroupPrintCommands::printStatistics()
{
    // The print methods are public and can be called without the action, so the same conditions
    // are checked again here.
    if (!m_document.isOpen() || !m_document.currentAssessment())
        return;
    TDrukStatystyk::Run(m_engine, *m_document.group(), m_document.currentStudent(), *m_document.currentAssessment(), m_window);
}

void GroupPrintCommands::printStudentData()
{
    if (!m_document.isOpen())
        return;
    TDrukujDaneUcz::Run(m_engine, *m_document.group(), m_window);
}

} // namespace werdana

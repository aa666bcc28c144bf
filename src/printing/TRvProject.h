#pragma once

// A report project (.rav) as the program uses it: the list of its reports,
// the selected report, its parameters, its named components (which the
// program may move, resize, re-font or hide before printing), the data
// connections its bands read, and executing the selected report on the
// engine.

#include "printing/ReportLayout.h"
#include "printing/ReportProjectData.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace werdana {

class TRvCustomConnection;
class TRvSystem;

class TRvProject
{
public:
    // fileName: the project's file name, completed with a folder at opening.
    explicit TRvProject(QString fileName = QString(), TRvSystem *system = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    TRvSystem *system() const { return m_system; }
    void setSystem(TRvSystem *system) { m_system = system; }

    // Reads the project file; throws StreamReadError or XmlError and stays
    // closed then. The first report becomes the selected one.
    void open(const QString &path);
    void close();
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }

    const std::vector<ReportDefinition> &reports() const { return m_data.reports; }
    // Full names of the reports, in project order; of one category only when
    // category is given.
    QStringList reportFullNames(const QString &category = QString()) const;

    // Selects the report with exactly that full name; false (selection
    // unchanged) when there is none. Opens the project first when it is
    // closed and has been opened before (false when it still cannot be).
    bool selectReport(const QString &fullName);
    const ReportDefinition *currentReport() const;
    QString reportName() const;
    QString reportFullName() const;
    QString reportDescription() const;
    // The declared parameters of the selected report.
    QStringList parameterNames() const;

    void clearParameters() { m_parameters.clear(); }
    void setParameter(const QString &name, const QString &value) { m_parameters.insert(name, value); }
    QString parameter(const QString &name) const { return m_parameters.value(name); }
    const QHash<QString, QString> &parameters() const { return m_parameters; }

    // A page of the selected report or a global page, by name; null when
    // there is none.
    ReportPage *findPage(const QString &name);
    // A component by full name, "<page>.<component>" ("GPgFonty.UserFont"),
    // or by its own name on any page of the selected report; null when the
    // report lacks it (the caller skips what needed it).
    ReportComponent *findComponent(const QString &fullName);

    // Connections are not owned; one per name.
    void setConnection(TRvCustomConnection *connection);
    void removeConnection(const QString &name) { m_connections.remove(name); }

    // Lays the selected report out into the document (appending sheets).
    bool layoutInto(ReportDocument &document, const ReportLayout::SheetStarted &sheetStarted = {}) const;

    // Runs the selected report as one print job on the engine. False when
    // there is no report or engine, or the job did not complete.
    bool execute();

private:
    QString m_fileName;
    QString m_path;
    TRvSystem *m_system = nullptr;
    bool m_open = false;
    ReportProjectData m_data;
    int m_current = -1;
    QHash<QString, QString> m_parameters;
    QHash<QString, TRvCustomConnection *> m_connections;
};

} // namespace werdana

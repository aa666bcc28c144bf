/*
 * Holds one loaded report project together with the selected report's index, the parameters, and
 * the connections set by the program, and runs the selected report. open() fills m_data from the
 * file. currentReport, findPage and findComponent all work through m_current. layoutInto gives
 * ReportLayout copies of the parameters and connections plus the project's folder, and execute
 * runs that layout as one job on the TRvSystem engine.
 */
#include "printing/TRvProject.h"

#include "core/Errors.h"
#include "printing/ReportReader.h"
#include "printing/TRvCustomConnection.h"
#include "printing/TRvSystem.h"

#include <QFileInfo>

namespace werdana {

TRvProject::TRvProject(QString fileName, TRvSystem *system) : m_fileName(std::move(fileName)), m_system(system) {}

void TRvProject::open(const QString &path)
{
    // Closing first means a failed load leaves the project closed with empty data while m_path
    // already names the new file, which selectReport later tries again.
    close();
    m_path = path;
    m_data = LoadReportProjectFile(path);
    m_open = true;
    // -1 stands for no selection when the file holds no reports.
    m_current = m_data.reports.empty() ? -1 : 0;
}

void TRvProject::close()
{
    m_open = false;
    // Replacing the data drops every page and component, so pointers from findPage or
    // findComponent must not be used after close or a reopen.
    m_data = ReportProjectData();
    m_current = -1;
}

QStringList TRvProject::reportFullNames(const QString &category) const
{
    QStringList names;
    for (const ReportDefinition &report : m_data.reports)
        if (category.isEmpty() || report.inCategory(category))
            names.append(report.fullName);
    return names;
}

bool TRvProject::selectReport(const QString &fullName)
{
    // Only a project that has a path but is closed is reopened; reopening selects the first report
    // again before the search below.
    if (!m_open && !m_path.isEmpty()) {
        try {
            open(m_path);
        } catch (const WerdanaError &) {
            return false; // told when it failed to open at first
        }
    }
    for (std::size_t i = 0; i < m_data.reports.size(); ++i) {
        // Matching is exact and case-sensitive; of duplicate full names the first wins.
        if (m_data.reports[i].fullName == fullName) {
            m_current = int(i);
            return true;
        }
    }
    return false;
}

const ReportDefinition *TRvProject::currentReport() const
{
    // The bounds check covers both -1 and an index past the end.
    return m_current >= 0 && m_current < int(m_data.reports.size()) ? &m_data.reports[std::size_t(m_current)] : nullptr;
}

QString TRvProject::reportName() const
{
    const ReportDefinition *report = currentReport();
    return report ? report->name : QString();
}

QString TRvProject::reportFullName() const
{
    const ReportDefinition *report = currentReport();
    return report ? report->fullName : QString();
}

QString TRvProject::reportDescription() const
{
    const ReportDefinition *report = currentReport();
    return report ? report->description : QString();
}

QStringList TRvProject::parameterNames() const
{
    const ReportDefinition *report = currentReport();
    return report ? report->parameters : QStringList();
}

ReportPage *TRvProject::findPage(const QString &name)
{
    // The selected report's pages are searched before the global pages, so a report page hides a
    // global page of the same name.
    if (m_current >= 0)
        for (ReportPage &page : m_data.reports[std::size_t(m_current)].pages)
            if (page.name == name)
                return &page;
    for (ReportPage &page : m_data.globalPages)
        if (page.name == name)
            return &page;
    return nullptr;
}

ReportComponent *TRvProject::findComponent(const QString &fullName)
{
    // Only the last dot separates, e.g. "GPgFonty.UserFont" gives page "GPgFonty" and component
    // "UserFont"; a dot at index 0 skips this step.
    const qsizetype dot = fullName.lastIndexOf('.');
    if (dot > 0) {
        if (ReportPage *page = findPage(fullName.left(dot)))
            if (ReportComponent *component = page->findComponent(fullName.mid(dot + 1)))
                return component;
    }
    // Fallback: the whole string as a component name on each page of the selected report, also
    // used when the named page or its component is absent; global pages are not searched here.
    if (m_current >= 0)
        for (ReportPage &page : m_data.reports[std::size_t(m_current)].pages)
            if (ReportComponent *component = page.findComponent(fullName))
                return component;
    return nullptr;
}

void TRvProject::setConnection(TRvCustomConnection *connection)
{
    // A null connection is ignored; a later connection with the same name replaces the earlier
    // one.
    if (connection)
        m_connections.insert(connection->name(), connection);
}

bool TRvProject::layoutInto(ReportDocument &document, const ReportLayout::SheetStarted &sheetStarted) const
{
    const ReportDefinition *report = currentReport();
    if (!report)
        return false;
    LayoutInputs inputs;
    inputs.parameters = m_parameters;
    inputs.connections = m_connections;
    // Pictures are looked up in the project file's folder, with a trailing slash; without a path
    // the folder is empty.
    inputs.pictureFolder = m_path.isEmpty() ? QString() : QFileInfo(m_path).absolutePath() + '/';
    ReportLayout layout(*report, m_data, std::move(inputs));
    return layout.run(document, sheetStarted);
}

bool TRvProject::execute()
{
    // Returning here starts no job, so no setup or status window appears.
    if (!m_system || !currentReport())
        return false;
    return m_system->execute([this](ReportDocument &document, const std::function<bool(int)> &sheetStarted) {
        // The engine has already set the title to jobTitle; this overwrites it with the report's
        // full name appended, e.g. "Oceny: Raport A".
        document.title = m_system->jobTitle + QStringLiteral(": ") + reportFullName();
        return layoutInto(document, sheetStarted);
    });
}

} // namespace werdana

#pragma once

// Feeds any of the program's report projects from an open group as the
// program's windows do: the data connections (student lists, personal-data
// sheet, statistics) over the group, and the parameters each project reads
// (list titles, group and assessment names, the grade sheet's values, the
// summary report's text, placed as the summary page says).

#include "printing/connections/PersonalDataConnection.h"
#include "printing/connections/StatisticsConnection.h"
#include "printing/connections/StudentFieldsConnection.h"
#include "printing/connections/StudentListConnection.h"
#include "printing/connections/StudentRows.h"

#include <QRectF>

namespace werdana {

class TOcena;
class TRvProject;
class TUczen;
class TWerdana;

class GroupReportFeed
{
public:
    // The summary text's place on the page (mm), as the main window's
    // settings "Raport lewo", "Raport góra", "Raport prawo", "Raport dół"
    // hold it by default.
    static QRectF defaultSummaryArea() { return QRectF(QPointF(20, 20), QPointF(190, 277)); }

    // None of them is owned; assessment and student may be null.
    GroupReportFeed(const TWerdana &group, const TOcena *assessment, const TUczen *student);

    // Registers the connections with the project and sets its parameters
    // for the selected report.
    void feed(TRvProject &project);

    QString listTitle = QStringLiteral("Lista uczniów");
    QRectF summaryArea = defaultSummaryArea();
    bool summaryFrame = false;

    StudentRows &rows() { return m_rows; }

private:
    void placeSummary(TRvProject &project) const;

    const TWerdana &m_group;
    const TOcena *m_assessment;
    const TUczen *m_student;
    StudentRows m_rows;
    StudentListConnection m_students{m_rows};
    StudentFieldsConnection m_studentFields{m_rows};
    PersonalDataConnection m_personalA{QStringLiteral("RvDaneOsoboweA"), 1};
    PersonalDataConnection m_personalB{QStringLiteral("RvDaneOsoboweB"), 2};
    StatisticsConnection m_statistics;
};

} // namespace werdana

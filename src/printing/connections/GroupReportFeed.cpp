/*
 * Prepares any report project from one group. The constructor fills the shared student rows with
 * every student in alphabetical order and points the personal-data and statistics connections at
 * the given student and assessment. feed() then registers the five connections and sets the name
 * parameters. It also copies the grade sheet's values into the parameters the project declares,
 * sets the summary text and places the summary. The group, assessment and student are only
 * referenced, so they must outlive the feed.
 */
#include "printing/connections/GroupReportFeed.h"

#include "core/Config.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/Group.h"
#include "printing/GradeSheetValues.h"
#include "printing/SummaryPlacement.h"
#include "printing/TRvProject.h"

namespace werdana {

GroupReportFeed::GroupReportFeed(const TWerdana &group, const TOcena *assessment, const TUczen *student)
    : m_group(group), m_assessment(assessment), m_student(student)
{
    m_rows.setEntries(AllStudentsAlphabetically(group));
    m_personalA.setStudent(student);
    m_personalB.setStudent(student);
    m_statistics.setAssessment(assessment);
    // With no student the statistics cover the whole group (scope 0); otherwise they cover that
    // student's number.
    m_statistics.setScope(student ? student->Numer : 0);
}

void GroupReportFeed::feed(TRvProject &project)
{
    for (TRvCustomConnection *connection : std::initializer_list<TRvCustomConnection *>{
             &m_students, &m_studentFields, &m_personalA, &m_personalB, &m_statistics})
        project.setConnection(connection);

    const QString groupName = FromWin1250(m_group.name);
    project.setParameter(QStringLiteral("Nazwa grupy"), groupName);
    project.setParameter(QStringLiteral("Tytuł listy"), listTitle);
    // "Oceniany" is the student's first name and surname when a student is given; otherwise it is
    // the group's name.
    project.setParameter(QStringLiteral("Oceniany"),
        m_student ? FromWin1250(m_student->pd(PdImie)) + QLatin1Char(' ') + FromWin1250(m_student->pd(PdNazwisko)) : groupName);
    project.setParameter(QStringLiteral("Oceniający"), FromWin1250(m_group.assessor));
    project.setParameter(QStringLiteral("Ocena"), m_assessment ? FromWin1250(m_assessment->name) : QString());

    // The grade sheet: every parameter of the report that the sheet has a
    // value for.
    GradeSheetOptions options;
    options.automaticResolutionDate = Cfg().automatycznaDataUchwaly;
    const QHash<QString, QString> sheet = GradeSheetValues(m_assessment, m_student, QString(), options);
    // Only parameters the project already names are set, so sheet values with no matching
    // parameter are dropped.
    for (const QString &name : project.parameterNames())
        if (sheet.contains(name))
            project.setParameter(name, sheet.value(name));

    // "tresc" is set only when there is both an assessment and a student, and the student has
    // certificate data for that assessment's number; otherwise the project keeps its own value.
    if (m_assessment && m_student)
        if (const TUczenWypDok *data = StudentCertificateData(*m_student, m_assessment->Numer))
            project.setParameter(QStringLiteral("tresc"), FromWin1250(GetValue(data->values, "tresc_raportu")));
    placeSummary(project);
}

void GroupReportFeed::placeSummary(TRvProject &project) const
{
    PlaceSummaryReport(project, summaryArea, summaryFrame);
}

} // namespace werdana

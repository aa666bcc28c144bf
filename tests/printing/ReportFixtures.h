#pragma once

// Small report projects for the engine's tests, written as their XML.

#include "printing/ReportReader.h"

#include <QString>

#include <string>

// A whole project file around the given reports (and global pages).
inline std::string ProjectXml(const QString &body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><report-project version=\"1\">") + body +
        QStringLiteral("</report-project>"))
        .toStdString();
}

// A report with one A4 page holding the given components.
inline QString ReportXml(const QString &name, const QString &pageBody, const QString &extra = QString())
{
    return QStringLiteral("<report name=\"%1\" full-name=\"%1 pełna\"><category>Testy</category>%3"
                          "<page name=\"%1.Page1\" width=\"210\" height=\"297\">%2</page></report>")
        .arg(name, pageBody, extra);
}

inline werdana::ReportProjectData ReadProject(const QString &body)
{
    return werdana::ReadReportProject(ProjectXml(body));
}

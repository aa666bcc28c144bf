#pragma once

// Reading report project files (.rav, XML; the format is described in
// data/report-projects.md). A project file comes from outside: the bytes go
// through the safe XML loader, every count and measure is bounded, and
// pictures are named only as files beside the project.

#include "printing/ReportProjectData.h"

#include <QString>

#include <string>

namespace werdana {

// The largest project file we read; ours are a few tens of kilobytes.
inline constexpr qint64 MaxReportProjectFileSize = 4 * 1024 * 1024;

// Builds the project from the bytes of a project file. Throws XmlError when
// the bytes are not a well-formed project: another root, a missing or
// malformed required attribute, a measure out of range, too many parts.
ReportProjectData ReadReportProject(const std::string &xmlBytes);

// Reads a project file; throws StreamReadError when it cannot be read or is
// too large, and XmlError as ReadReportProject.
ReportProjectData LoadReportProjectFile(const QString &path);

} // namespace werdana

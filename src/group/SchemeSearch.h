#pragma once

// Looking for the scheme file of a group that needs its grading scales.

#include "group/Group.h"

#include <QString>

#include <memory>

namespace werdana {

struct SchemeSearchResult
{
    // The scheme found and read, or null.
    std::unique_ptr<TSchematOceniania> scheme;
    // The path it was read from, when found.
    QString path;
    // The file the scheme dialog should propose when nothing was found:
    // the documents folder plus the scheme's name, or empty without a name.
    QString dialogFileName;
};

// The scheme name stored in a group, reduced to a bare file name (any folder
// part a damaged or crafted file may carry is dropped); empty when there is
// no usable name.
QString StoredSchemeFileName(const TWerdana &group);

// Tries, silently, the group's scheme file in the group file's folder; then
// (with the stand-in name for the old default scheme) in the documents
// folder when "Nie pytaj o schemat" is on, logging the outcome. The window
// shows its file dialog when the result has no scheme.
SchemeSearchResult FindGroupScheme(const TWerdana &group, const QString &groupFilePath);

// The scheme file name a new assessment starts from: the group's remembered
// name when the group has a path and a name (with the stand-in for the old
// default scheme when no file of that name lies in the documents folder, the
// last scheme folder or the group's folder), otherwise the newest default
// scheme.
QString SchemeNameForNewAssessment(const TWerdana &group, const QString &groupFilePath);

// Looks for the scheme of a new assessment. With "Nie pytaj o schemat" on,
// tries silently the group's folder (when it has a path), the last scheme
// folder and the documents folder, logging the outcome. The result proposes
// the documents folder plus the name to the scheme dialog.
SchemeSearchResult FindSchemeForNewAssessment(const TWerdana &group, const QString &groupFilePath);

} // namespace werdana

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

} // namespace werdana

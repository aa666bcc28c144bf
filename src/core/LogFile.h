#pragma once

// Housekeeping of the log file, run by InitSupport.

#include <QString>

namespace werdana {

// A log larger than this is moved aside when the program starts.
inline constexpr qint64 LogRotationSize = 262144;

// When the log is larger than LogRotationSize, replaces "<name>.old.log" with
// it. A log whose size cannot be read counts as empty.
void RotateLogFile(const QString &logFile);

// The first failure to write the log is shown to the user again.
void RearmLogWarning();

} // namespace werdana

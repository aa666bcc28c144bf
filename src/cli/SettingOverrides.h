#pragma once

#include <QString>

namespace werdana {

// Loads the configuration variables from the settings store (machine-wide,
// then the user's) without ever writing it; an empty word list gets the
// words of "wyrazy.txt".
void LoadProgramSettings();

// Applies "NAME=VALUE" to the configuration variable stored under NAME, for
// this run only. Returns an error message, or an empty string on success.
QString ApplySettingOverride(const QString &setting);

} // namespace werdana

#pragma once

// The two template sets that ship beside the program, chosen by the setting
// "Zestaw wzorów".

#include <QString>

namespace werdana {

inline constexpr int TemplateSetCount = 2;

// "MENiS_I_1_2.xml" for 0, "wzór_szkolny.xml" for 1, empty otherwise.
QString TemplateFileName(int set);
// "Wzór MENiS-I/1/2" for 0, "Wzór szkolny" for 1, empty otherwise.
QString TemplateDisplayName(int set);

// The set to load from a folder (with a trailing separator): the given one
// when it is 0 or 1 and its file exists there, otherwise 0.
int ChooseTemplateSet(const QString &folder, int set);

} // namespace werdana

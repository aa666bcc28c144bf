#pragma once

// Named certificate values: lists of TOcenaWypPola used as maps from the
// field name to its value.

#include "group/Group.h"

#include <string>

namespace werdana {

using TValueList = TList<TOcenaWypPola>;

// The entry with that name; when missing and create is set, a new entry with
// an empty value is appended and returned, otherwise nullptr.
TOcenaWypPola *FindValue(TValueList &list, const std::string &name, bool create);
const TOcenaWypPola *FindValue(const TValueList &list, const std::string &name);

// Stores the value (creating the entry); true only when the stored value
// changed.
bool SetValue(TValueList &list, const std::string &name, const std::string &value);

// The value, or empty when there is no such entry.
std::string GetValue(const TValueList &list, const std::string &name);

// "adnotacja_1" and "adnotacja_2" from the settings "Adnotacja 1" and "Adnotacja 2".
void SetAnnotationDefaults(TValueList &list);
// "promocje" = "ę", then the annotation defaults.
void SetStudentDefaults(TValueList &list);
// "sp_przed", "sp_po", "sp_nr", "im_1", "im_2", "szkola_w", "szkola_woj" from
// the school data settings.
void SetSchoolDefaults(TValueList &list);

// The student's certificate data for the assessment; when missing and create
// is set, a new one is appended with the student defaults, otherwise nullptr.
TUczenWypDok *StudentCertificateData(TUczen &student, std::int32_t assessmentNumer, bool create);
const TUczenWypDok *StudentCertificateData(const TUczen &student, std::int32_t assessmentNumer);

} // namespace werdana

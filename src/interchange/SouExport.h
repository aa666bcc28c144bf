#pragma once

// Writing students of a group to an SOU file.

#include "core/Xml.h"
#include "group/Group.h"
#include "group/StudentChooser.h"
#include "interchange/InterchangeResult.h"

#include <QString>

#include <functional>

namespace werdana {

// Tells whether the group's student with that index (in group order) is
// chosen. An empty filter chooses every student.
using SouStudentFilter = std::function<bool(int studentIndex)>;

// The SOU document of the chosen students: a ZRODLO_DANYCH, then one UCZEN
// with one ADRES_U per student. *count receives the number of students.
XmlDocument BuildSouDocument(const TWerdana &group, const SouStudentFilter &chosen, int *count = nullptr);

// "Wyeksportowano pusty plik SOU." / "... jednego ucznia." / "... N uczniów."
QString SouExportOutcomeText(int count);

// Writes the students ticked in the chooser (every student without one) to
// the file; the chooser has already been shown, filled with
// StudentChooserEntries, and confirmed. The result
// holds the number written and the outcome message, or the write failure
// (an existing file of that name is then left as it was).
InterchangeResult EksportujSou(const QString &path, const TWerdana &group, const StudentChooser *chosen = nullptr);

} // namespace werdana

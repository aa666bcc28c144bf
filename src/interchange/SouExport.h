#pragma once

// Writing students of a group to an SOU file.

#include "core/Xml.h"
#include "group/Group.h"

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

// Writes the chosen students to the file and tells the user the outcome
// (or the failure). Returns the number of students written, or -1 when the
// file could not be written.
int EksportujSou(const QString &path, const TWerdana &group, const SouStudentFilter &chosen = {});

} // namespace werdana

#pragma once

// Reading students from an SOU file into a group: personal data, address,
// and from the school part an assessment of the student's class with its
// certificate values.

#include "core/Xml.h"
#include "group/Group.h"
#include "group/StudentChooser.h"
#include "interchange/InterchangeResult.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace werdana {

// The UCZEN elements of the document, in document order.
std::vector<const xercesc::DOMElement *> SouStudentElements(const XmlDocument &document);
// Each element as the chooser lists it: "nazwisko imie", carrying its index.
std::vector<ChooserEntry> ListSouStudents(const std::vector<const xercesc::DOMElement *> &students);

// Loads the file validated against sou1_00.xsd from schemaFolder (default:
// the program's folder), whatever schema the file itself names or whether it
// names one. Throws XmlError or StreamReadError.
XmlDocument LoadSouDocument(const QString &path, const QString &schemaFolder = QString());

// The school and grade-sheet part of one student: the assessment of the
// student's class (found by name and stage, or created), its class-level
// certificate values and the student's own. Stops silently at the first
// piece the element lacks.
void ImportujArkuszSou(TWerdana &group, TUczen &student, const xercesc::DOMElement *studentElement);

// Reads the file and appends its students to the group: the ones ticked in
// the chooser, or all of them without one. The result holds the number
// added and the message for the user; it is cancelled when the chooser was,
// and failed when the file does not load, holds no students, or breaks
// midway (the students added before stay in the group). A file that does
// not load leaves the group untouched.
InterchangeResult ImportujSou(const QString &path, TWerdana &group, StudentChooser *chooser = nullptr,
    const QString &schemaFolder = QString());

// "Zaimportowano dane jednego ucznia." / "Zaimportowano dane N uczniów."
QString SouImportOutcomeText(int count);

// The name of a group opened from an SOU file: the file name without its
// last extension.
std::string SouGroupName(const QString &path);

} // namespace werdana

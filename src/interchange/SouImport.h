#pragma once

// Reading students from an SOU file into a group: personal data, address,
// and from the school part an assessment of the student's class with its
// certificate values.

#include "core/Xml.h"
#include "group/Group.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace werdana {

// One student of an SOU file as a chooser lists it.
struct SouListedStudent
{
    int index = 0;    // position among the file's UCZEN elements
    std::string text; // "nazwisko imie", Windows-1250
};

// What the import asks of the student chooser. The window fills its list,
// shows itself modally and answers for each listed student.
class SouStudentChooser
{
public:
    virtual ~SouStudentChooser() = default;
    virtual void DodajUczniowSou(const std::vector<SouListedStudent> &students) = 0;
    // True when the user confirmed the choice.
    virtual bool Execute() = 0;
    // Whether the file's student with that index is ticked; false for a
    // student that was not listed.
    virtual bool CzyWybrany(int index) const = 0;
};

// The UCZEN elements of the document, in document order.
std::vector<const xercesc::DOMElement *> SouStudentElements(const XmlDocument &document);
std::vector<SouListedStudent> ListSouStudents(const std::vector<const xercesc::DOMElement *> &students);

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
// the chooser, or all of them without one. Tells the user the outcome.
// Returns the number added; 0 when the chooser was cancelled; -1 when the
// file does not load or holds no students.
int ImportujSou(const QString &path, TWerdana &group, SouStudentChooser *chooser = nullptr,
    const QString &schemaFolder = QString());

// "Zaimportowano dane jednego ucznia." / "Zaimportowano dane N uczniów."
QString SouImportOutcomeText(int count);

// The name of a group opened from an SOU file: the file name without its
// last extension.
std::string SouGroupName(const QString &path);

} // namespace werdana

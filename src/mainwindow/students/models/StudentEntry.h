#pragma once

// What the student data dialog edits, as plain values, and the checks run
// when it is confirmed. Kept below the window so that the rules can be
// tested without one.

#include "core/Messages.h"
#include "group/Group.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace werdana {

struct StudentEntry
{
    std::array<QString, PersonalDataCount> fields;
    int sex = SexUnknown;   // the sex list's index: 0 "K", 1 "M", -1 none
    int voivodeship = 0;    // the voivodeship list's index, 0 when none
    bool annotation = false;

    static StudentEntry FromStudent(const TUczen &student);
    // Writes every field back; the voivodeship is never stored below 0.
    void writeTo(TUczen &student) const;

    const QString &field(PersonalField f) const { return fields[std::size_t(f)]; }
    QString &field(PersonalField f) { return fields[std::size_t(f)]; }
};

// The first rule a confirmed entry breaks, with what to tell the user.
struct StudentProblem
{
    enum Kind {
        None,
        RegisterNumberTaken, // another student has the register number
        EvidenceNumberTaken, // another student has the evidence number
        MissingFirstName,
        MissingSurname,
        MissingSex,
        MissingBirthplace,
        InvalidBirthDate,    // typed in part, or a day no calendar has
        InvalidPesel,
        IncompletePostalCode,
    };

    Kind kind = None;
    // The field to focus; PdNazwisko for the sex list (MissingSex).
    PersonalField field = PdNazwisko;
    QString text;
    QString caption;
    MessageKind icon = MessageKind::Information;

    explicit operator bool() const { return kind != None; }
};

// The checks of the OK buttons, in order: register and evidence numbers of
// the other students (every student of the group except self, in group
// order; the first conflict stops), the required fields, the PESEL when
// checkPesel is set, the postal code typed in part.
StudentProblem CheckStudentEntry(
    const StudentEntry &entry, const TWerdana &group, const TUczen *self, bool checkPesel);

// A valid PESEL that disagrees with the birth date or sex entered: the
// question to ask and the value the PESEL holds.
struct PeselMismatch
{
    enum Kind { BirthDate, Sex };
    Kind kind;
    QString question;
    QDate birthDate; // BirthDate: the date in the PESEL
    int sex = -1;    // Sex: the sex in the PESEL
};

// The disagreements of a non-empty valid PESEL with the entry's birth date
// and sex, date first; none when checkPesel is off.
std::vector<PeselMismatch> PeselMismatches(const StudentEntry &entry, bool checkPesel);

// The text of the sex list's entries.
QString SexText(int sex);

} // namespace werdana

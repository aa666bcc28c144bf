/*
 * Converts between a stored TUczen and the plain StudentEntry the student dialog edits, and runs
 * the confirmation checks on it. FromStudent decodes every Win1250 field to QString and normalises
 * sex and voivodeship, and writeTo encodes them back. CheckStudentEntry returns the first broken
 * rule as a StudentProblem built by the local problem helper. PeselMismatches lists what a valid
 * PESEL contradicts, for the dialog to ask about.
 */
#include "mainwindow/students/models/StudentEntry.h"

#include "mainwindow/students/models/PeselFacts.h"
#include "mainwindow/students/models/TypedDate.h"

#include "core/Support.h"
#include "core/Win1250.h"

#include <stdexcept>

namespace werdana {

namespace {

// Fills a StudentProblem field by field; icon keeps its Information default.
StudentProblem problem(StudentProblem::Kind kind, PersonalField field, const QString &text, const QString &caption)
{
    StudentProblem p;
    p.kind = kind;
    p.field = field;
    p.text = text;
    p.caption = caption;
    return p;
}

// First name, a space, then surname, decoded from Win1250, as quoted in the number-taken messages.
QString studentName(const TUczen &student)
{
    return FromWin1250(student.pd(PdImie)) + QLatin1Char(' ') + FromWin1250(student.pd(PdNazwisko));
}

} // namespace

StudentEntry StudentEntry::FromStudent(const TUczen &student)
{
    StudentEntry entry;
    for (int f = 0; f < PersonalDataCount; ++f)
        entry.fields[std::size_t(f)] = FromWin1250(student.personal[std::size_t(f)]);
    // Any stored sex other than female or male, e.g. a damaged value 7, is read as SexUnknown, so
    // the sex list shows no choice.
    entry.sex = student.sex == SexFemale || student.sex == SexMale ? student.sex : SexUnknown;
    // A voivodeship index outside 0..16 is read as 0, the "none" entry.
    entry.voivodeship = student.voivodeship >= 0 && student.voivodeship <= 16 ? student.voivodeship : 0;
    entry.annotation = student.annotation;
    return entry;
}

void StudentEntry::writeTo(TUczen &student) const
{
    for (int f = 0; f < PersonalDataCount; ++f)
        student.personal[std::size_t(f)] = ToWin1250(fields[std::size_t(f)]);
    student.sex = sex;
    // Sex is written as it stands, so an entry with no sex chosen stores SexUnknown.
    student.voivodeship = voivodeship < 0 ? 0 : voivodeship;
    student.annotation = annotation;
}

StudentProblem CheckStudentEntry(
    const StudentEntry &entry, const TWerdana &group, const TUczen *self, bool checkPesel)
{
    // Numbers are compared as typed, blanks and all.
    const std::string registerNumber = ToWin1250(entry.field(PdNrWDzienniku));
    // Both numbers are encoded to Win1250 once, so they compare byte for byte with the stored pd()
    // values.
    const std::string evidenceNumber = ToWin1250(entry.field(PdNrEwidencyjny));
    for (const auto &other : group.students) {
        // Self is skipped by pointer identity, so a student being edited never conflicts with its
        // own numbers; passing null compares the entry with every student.
        if (other.get() == self)
            continue;
        // An empty number never conflicts. For each other student the register number is checked
        // before the evidence number, so the earliest conflicting student in group order decides
        // which problem is reported.
        if (!registerNumber.empty() && registerNumber == other->pd(PdNrWDzienniku))
            return problem(StudentProblem::RegisterNumberTaken, PdNrWDzienniku,
                QStringLiteral("Podany numer w dzienniku jest już używany przez poniższego ucznia:\r\n") +
                    studentName(*other),
                QStringLiteral("Informacja"));
        if (!evidenceNumber.empty() && evidenceNumber == other->pd(PdNrEwidencyjny))
            return problem(StudentProblem::EvidenceNumberTaken, PdNrEwidencyjny,
                QStringLiteral("Podany numer ewidencyjny jest już używany przez poniższego ucznia:\r\n") +
                    studentName(*other),
                QStringLiteral("Informacja"));
    }

    const QString missing = QStringLiteral("Brak wymaganej informacji");
    if (entry.field(PdImie).isEmpty())
        return problem(StudentProblem::MissingFirstName, PdImie, QStringLiteral("Należy podać imię ucznia."), missing);
    if (entry.field(PdNazwisko).isEmpty())
        return problem(
            StudentProblem::MissingSurname, PdNazwisko, QStringLiteral("Należy podać nazwisko ucznia."), missing);
    // The sex list has no field of its own, so focus goes to the surname field.
    if (entry.sex != SexFemale && entry.sex != SexMale)
        return problem(StudentProblem::MissingSex, PdNazwisko, QStringLiteral("Należy podać płeć ucznia."), missing);
    if (entry.field(PdMiejsceUrodzenia).isEmpty())
        return problem(StudentProblem::MissingBirthplace, PdMiejsceUrodzenia,
            QStringLiteral("Należy podać miejsce urodzenia ucznia."), missing);

    // The dialog hands a whole date on as yyyy-MM-dd; anything else in the
    // field is what the teacher typed and did not finish.
    const QString &born = entry.field(PdDataUrodzenia);
    if (!born.isEmpty()) {
        const TypedDate typed = ReadTypedDate(born);
        // Besides an impossible or unfinished date, any text that DateToText would write
        // differently is rejected, so only the exact stored form passes.
        if (typed.state != TypedDate::State::Valid || DateToText(typed.date) != born)
            return problem(StudentProblem::InvalidBirthDate, PdDataUrodzenia,
                QStringLiteral("Nieprawidłowa data urodzenia: „%1”.\r\nWpisz datę w postaci rrrr-mm-dd "
                               "(np. 2018-05-14) lub dd.mm.rrrr (np. 14.05.2018).")
                    .arg(born),
                QStringLiteral("Informacja"));
    }

    const QString &pesel = entry.field(PdPesel);
    // With checkPesel off, any text in the PESEL field is accepted. This problem carries an empty
    // caption.
    if (checkPesel && !pesel.isEmpty() && !CheckPesel(pesel))
        return problem(StudentProblem::InvalidPesel, PdPesel, QStringLiteral("Nieprawidłowy numer PESEL."), QString());

    // A postal code typed in part would be stored as it is and printed so.
    const QString &code = entry.field(PdKodPocztowy);
    // Only the length and the dash at index 2 are checked: "00-950" passes, "00950" and "00-95"
    // fail.
    if (!code.isEmpty() && (code.size() != 6 || code.at(2) != QLatin1Char('-')))
        return problem(StudentProblem::IncompletePostalCode, PdKodPocztowy,
            QStringLiteral("Kod pocztowy należy podać w całości, w postaci 00-000."), QStringLiteral("Informacja"));
    // A default StudentProblem has kind None, so it tests false.
    return {};
}

std::vector<PeselMismatch> PeselMismatches(const StudentEntry &entry, bool checkPesel)
{
    std::vector<PeselMismatch> out;
    const QString &pesel = entry.field(PdPesel);
    // Nothing is reported for an unchecked, empty or invalid PESEL; CheckStudentEntry is what
    // reports the invalid one.
    if (!checkPesel || pesel.isEmpty() || !CheckPesel(pesel))
        return out;
    const QDate peselDate = PeselBirthDate(pesel);
    QDate entered;
    try {
        // When the entered text does not convert, entered stays a null QDate, so any valid date in
        // the PESEL counts as different and the question is asked.
        entered = TextToDate(entry.field(PdDataUrodzenia));
    } catch (const std::invalid_argument &) {
    }
    if (peselDate.isValid() && peselDate != entered) {
        // The PESEL's date rides in birthDate; sex stays -1 for this kind.
        PeselMismatch m{PeselMismatch::BirthDate, {}, peselDate, -1};
        m.question = QStringLiteral("Data urodzenia zapisana w numerze PESEL (%1) różni się od podanej daty "
                                    "urodzenia (%2).\r\nCzy poprawić datę urodzenia według numeru PESEL?")
                         .arg(DateToText(peselDate), entry.field(PdDataUrodzenia));
        out.push_back(m);
    }
    const int peselSex = PeselSex(pesel);
    // The sex is compared only when one was chosen; with no choice nothing is asked.
    if ((entry.sex == SexFemale || entry.sex == SexMale) && peselSex != entry.sex) {
        PeselMismatch m{PeselMismatch::Sex, {}, {}, peselSex};
        m.question = QStringLiteral("Płeć zapisana w numerze PESEL (%1) różni się od wybranej płci (%2).\r\n"
                                    "Czy poprawić płeć według numeru PESEL?")
                         .arg(SexText(peselSex), SexText(entry.sex));
        out.push_back(m);
    }
    return out;
}

QString SexText(int sex)
{
    // Maps the female and male indexes to the list texts; any other value gives an empty string.
    switch (sex) {
    case SexFemale: return QStringLiteral("K");
    case SexMale: return QStringLiteral("M");
    default: return QString();
    }
}

} // namespace werdana

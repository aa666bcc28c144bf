/*
 * Reads students from an SOU XML file into a group. ImportujSou first has LoadSouDocument check
 * the element nesting and load the file against the schema. It then collects the UCZEN children of
 * the root and lets an optional chooser pick among them. Each picked student is appended to the
 * group and filled with personal data, address and a stamp shared by the whole import. Last comes
 * the school part: the student's class assessment is found or created, class-level certificate
 * values are written onto it, and the student's own values and grades are set. Inside a step, a
 * missing or non-numeric piece throws MissingPart, which ends only that step.
 */
#include "SouImport.h"

#include "SouTables.h"

#include "core/Config.h"
#include "core/Errors.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"
#include "group/GroupOperations.h"

#include <QFileInfo>
#include <QStringList>

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <limits>

using namespace xercesc;

namespace werdana {

namespace {

// A piece of the school part that the file lacks or that is not a number;
// ends the step that needs it.
struct MissingPart
{
};

// Reads the attribute by a name given as a Latin-1 C string.
QString text(const DOMElement *element, const char *name)
{
    return Attribute(element, QString::fromLatin1(name));
}

// The same attribute converted to the Windows-1250 bytes that student fields and certificate
// values hold.
std::string bytes(const DOMElement *element, const char *name)
{
    return ToWin1250(text(element, name));
}

// A null parent gives null, so lookups can be chained without checks in between; requireChild
// turns the null into MissingPart.
const DOMElement *child(const DOMElement *parent, const char *name)
{
    return parent ? FirstChildElement(parent, QString::fromLatin1(name)) : nullptr;
}

const DOMElement *requireChild(const DOMElement *parent, const char *name)
{
    const DOMElement *element = child(parent, name);
    if (!element)
        throw MissingPart();
    return element;
}

// The attribute as a whole number within [low, high].
long long requireNumber(const DOMElement *element, const char *name, long long low, long long high)
{
    // The text is trimmed before conversion, so " 12 " gives 12. A missing attribute, "1.5", "abc"
    // or a value outside the range all throw. For example, nr_dz "300" is above ByteMax (255) and
    // throws.
    if (!element || !HasAttribute(element, QString::fromLatin1(name)))
        throw MissingPart();
    bool ok = false;
    const long long value = text(element, name).trimmed().toLongLong(&ok);
    if (!ok || value < low || value > high)
        throw MissingPart();
    return value;
}

// The ranges are those of unsigned 8-bit, signed 16-bit and signed 32-bit integers.
constexpr long long ByteMax = 255;
constexpr long long ShortMin = std::numeric_limits<std::int16_t>::min();
constexpr long long ShortMax = std::numeric_limits<std::int16_t>::max();
constexpr long long IntMin = std::numeric_limits<std::int32_t>::min();
constexpr long long IntMax = std::numeric_limits<std::int32_t>::max();

std::string decimal(long long value)
{
    return std::to_string(value);
}

void setValue(TValueList &values, const char *name, const QString &value)
{
    SetValue(values, name, ToWin1250(value));
}

int voivodeshipIndex(const QString &name)
{
    // The list is built once, on the first call, and reused afterwards. indexOf compares exactly
    // and returns -1 for a name that is not in the list.
    static const QStringList names = [] {
        QStringList list;
        FillVoivodeships(list);
        return list;
    }();
    return int(names.indexOf(name));
}

// "Nr w dzienniku" and "Nr ewidencyjny" from the student's place in the
// school; the first missing piece ends the step.
void importRegisterNumbers(TUczen &student, const DOMElement *studentElement)
{
    try {
        // Both numbers share one try. A missing nr_dz skips nr_ku as well, while a valid nr_dz
        // stays set even when nr_ku then fails.
        const DOMElement *place = requireChild(requireChild(studentElement, "SZKOLA"), "MIEJSCE");
        student.pd(PdNrWDzienniku) = decimal(requireNumber(place, "nr_dz", 0, ByteMax));
        student.pd(PdNrEwidencyjny) = decimal(requireNumber(place, "nr_ku", IntMin, IntMax));
    } catch (const MissingPart &) {
    }
}

void importAddress(TUczen &student, const DOMElement *studentElement)
{
    const DOMElement *address = child(studentElement, "ADRES_U");
    // Without ADRES_U, all address fields keep the values the new student started with.
    if (!address)
        return;
    student.pd(PdMiejscowosc) = bytes(address, "miejscowosc");
    student.pd(PdUlica) = bytes(address, "ulica");
    student.pd(PdNrDomu) = bytes(address, "nr_domu");
    student.pd(PdNrLokalu) = bytes(address, "nr_lok");
    student.pd(PdKodPocztowy) = bytes(address, "kod");
    student.pd(PdTelefon) = bytes(address, "tel");
}

struct ImportStamp
{
    std::string source; // the source program's label
    std::string time;
    std::string user;
};

TUczen &appendNewStudent(TWerdana &group)
{
    // The student is placed in the group before any field is read, so it stays there even if
    // reading its fields throws later.
    group.students.push_back(AddStudent(group));
    return *group.students.back();
}

void importStudent(TWerdana &group, TUczen &student, const DOMElement *element, const ImportStamp &stamp)
{
    student.pd(PdNazwisko) = bytes(element, "nazwisko");
    student.pd(PdImie) = bytes(element, "imie");
    student.pd(PdDrugieImie) = bytes(element, "imie2");
    // An unrecognised plec word, or an unknown woj_ur, leaves sex or voivodeship as AddStudent set
    // them.
    if (const std::optional<std::int32_t> sex = SouSexFromWord(text(element, "plec")))
        student.sex = *sex;
    student.pd(PdDataUrodzenia) = bytes(element, "data_ur");
    student.pd(PdMiejsceUrodzenia) = bytes(element, "msc_ur_m");
    const int voivodeship = voivodeshipIndex(text(element, "woj_ur"));
    if (voivodeship >= 0)
        student.voivodeship = voivodeship;
    student.pd(PdPesel) = bytes(element, "pesel");
    importRegisterNumbers(student, element);
    importAddress(student, element);
    // Every student of one import gets the same time, user and source from the stamp.
    student.pd(PdDataWprowadzenia) = stamp.time;
    student.pd(PdIdentyfikatorUzytkownika) = stamp.user;
    student.pd(PdZrodloDanych) = stamp.source;

    // The school part runs last; a failure inside it cannot undo the personal data set above.
    ImportujArkuszSou(group, student, element);
}

// The class designation: the class level, followed by the class symbol when
// the student's place is on that level ("2b").
QString classDesignation(long long classLevel, const DOMElement *school)
{
    // Example: with level 2 and a MIEJSCE whose poziom is 2 and symbol is "b", the result is "2b".
    // If poziom is 3, or MIEJSCE or poziom is missing, the result is just "2".
    const QString bare = QString::number(classLevel);
    try {
        const DOMElement *place = requireChild(school, "MIEJSCE");
        if (requireNumber(place, "poziom", 0, ByteMax) == classLevel)
            return bare + text(place, "symbol");
    } catch (const MissingPart &) {
    }
    return bare;
}

TOcena &classAssessment(TWerdana &group, long long classLevel, const DOMElement *school)
{
    const std::string designation = ToWin1250(classDesignation(classLevel, school));
    // Example: level 2 with skrot "SP" and numer "5" gives "Klasa 2 SP5 (import)". Students from
    // the same school and level therefore produce the same name.
    const std::string name = ToWin1250(QStringLiteral("Klasa %1 %2%3 (import)")
                                           .arg(classLevel)
                                           .arg(text(school, "skrot"), text(school, "numer")));
    const auto stage = std::int32_t(classLevel);

    for (const auto &assessment : group.assessments) {
        // An assessment is reused only when both the name and the stage match.
        if (assessment->name != name || assessment->stage != stage)
            continue;
        // Students of different divisions of one level share the assessment;
        // its stage name then keeps only what they have in common.
        std::string &stageName = assessment->stageName;
        // Example: the stored "2a" meets "2b". The sizes are equal, so the stage name becomes "2
        // ". A later "2c" also has size 2, so it stays "2 ". A stored "2" meeting "2a" is replaced
        // by the longer "2a". An empty stage name is never changed.
        if (!stageName.empty() && stageName != designation) {
            if (designation.size() > stageName.size())
                stageName = designation;
            else if (designation.size() == stageName.size())
                stageName = decimal(classLevel) + ' ';
        }
        return *assessment;
    }

    // With no match, a new assessment is appended, with the designation of the first student as
    // its stage name.
    group.assessments.push_back(NewAssessment(group, name, stage, designation));
    return *group.assessments.back();
}

void importClassValues(TValueList &values, long long classLevel, long long schoolYear)
{
    // These values sit on the shared assessment, so every student of the level writes them again
    // and the last one read wins.
    SetValue(values, "rokuszkolnym", decimal(schoolYear));
    // The certificate names both calendar years of the school year.
    SetValue(values, "rokuszkolnym2", decimal(schoolYear + 1));
    // Example: level 2 with year 2023 gives rokuszkolnym 2023, rokuszkolnym2 2024, do_klasy
    // "drugiej" and promocja_do_klasy "trzeciej". Level 3 gives do_klasy "trzeciej" and
    // promocja_do_klasy "czwartej". Level 0 sets only promocja_do_klasy "pierwszej". Levels above
    // 3 set only the years.
    if (classLevel == 3)
        setValue(values, "promocja_do_klasy", ClassOrdinal(4));
    for (int n = 1; n <= 3; ++n) {
        if (n == classLevel)
            setValue(values, "do_klasy", ClassOrdinal(n));
        else if (n == classLevel + 1)
            setValue(values, "promocja_do_klasy", ClassOrdinal(n));
    }
}

bool isDigit(QChar c)
{
    // Accepts ASCII digits only; QChar::isDigit would also accept digits from other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// From "YYYY-MM-DD": the day with the month's genitive name, and the year.
// A date whose month is not 1 to 12 changes nothing.
void importResolutionDate(TValueList &values, const QString &date)
{
    // Example: "2024-06-21" gives month 6, so uchwala_rady_dnia is "21 czerwca" and
    // uchwala_rady_rok is "2024".
    const QString monthText = date.mid(5, 2);
    if (monthText.size() != 2 || !isDigit(monthText[0]) || !isDigit(monthText[1]))
        return;
    const int month = monthText.toInt();
    if (month < 1 || month > 12)
        return;
    // With wiodaceZero off, "2024-06-05" gives "5 czerwca". The day runs from that position to the
    // end of the text, so anything after the day is kept. The year is the first four characters
    // and is not checked.
    const bool dropLeadingZero = date.mid(8, 1) == QLatin1String("0") && !Cfg().wiodaceZero;
    const QString day = date.mid(dropLeadingZero ? 9 : 8);
    setValue(values, "uchwala_rady_dnia", day + QLatin1Char(' ') + GenitiveMonthName(month));
    setValue(values, "uchwala_rady_rok", date.left(4));
}

void importGrades(TValueList &values, const DOMElement *sheet)
{
    // Each OCENA is checked against every table row. A later OCENA that matches the same row
    // overwrites the field set by an earlier one.
    for (const DOMElement *grade = child(sheet, "OCENA"); grade;
         grade = NextSiblingElement(grade, QStringLiteral("OCENA"))) {
        const QString category = text(grade, "ktg_zaj");
        const QString classification = text(grade, "sposob_klas");
        for (const SouGradeRow &row : TabelaOcenSou())
            if (category == QString::fromUtf8(row.category) && classification == QString::fromUtf8(row.classification))
                SetValue(values, row.field, bytes(grade, "nazwa_oceny"));
    }
}

void importSchoolPart(TWerdana &group, TUczen &student, const DOMElement *studentElement)
{
    // Any missing piece throws MissingPart up to ImportujArkuszSou. The assessment is found or
    // created before rok_szk is checked, so a bad rok_szk leaves the assessment without class
    // values.
    const DOMElement *school = requireChild(studentElement, "SZKOLA");
    const DOMElement *sheet = requireChild(school, "ARKUSZ_OCEN");
    const long long classLevel = requireNumber(sheet, "klasa", 0, ByteMax);
    TOcena &assessment = classAssessment(group, classLevel, school);

    importClassValues(assessment.values, classLevel, requireNumber(sheet, "rok_szk", ShortMin, ShortMax));
    importResolutionDate(assessment.values, text(sheet, "data_rady"));

    TValueList &studentValues = StudentCertificateData(student, assessment.Numer, true)->values;
    // Only wskaznik_prom exactly "-" counts as not promoted, giving nie_otrzymal "nie" and
    // promocje "i". Anything else, absent included, gives an empty nie_otrzymal and "ę".
    const bool notPromoted = text(sheet, "wskaznik_prom") == QLatin1String("-");
    SetValue(studentValues, "nie_otrzymal", notPromoted ? "nie" : "");
    setValue(studentValues, "promocje", notPromoted ? QStringLiteral("i") : QStringLiteral("ę"));
    importGrades(studentValues, sheet);
}

// DANE / UCZEN / SRODOWISKO / OPIEKUN / ADRES_O is the deepest path of the
// schema.
constexpr int SouMaxDepth = 5;

// How deep elements nest, the root counting as 1; walked without recursion
// and given up once past limit.
int ElementDepth(const DOMElement *root, int limit)
{
    // Walks depth-first by first child and next sibling. Example: DANE > UCZEN > SZKOLA gives 3.
    // Once the depth passes the limit, it returns straight away with limit + 1.
    if (!root)
        return 0;
    int deepest = 1;
    int depth = 1;
    const DOMElement *element = root;
    for (;;) {
        if (const DOMElement *child = element->getFirstElementChild()) {
            element = child;
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
            continue;
        }
        // Climbs until some ancestor has a next sibling. The climb stops at the root, so the
        // root's own siblings are never visited.
        while (element != root && !element->getNextElementSibling()) {
            element = static_cast<const DOMElement *>(element->getParentNode());
            --depth;
        }
        if (element == root)
            return deepest;
        element = element->getNextElementSibling();
    }
}

QString damagedFileText()
{
    return QStringLiteral("Plik nie jest zgodny z formatem SOU lub jest uszkodzony.");
}

} // namespace

std::vector<const DOMElement *> SouStudentElements(const XmlDocument &document)
{
    std::vector<const DOMElement *> students;
    const QString name = QStringLiteral("UCZEN");
    // Only direct children of the root named UCZEN are collected; deeper UCZEN elements are
    // ignored.
    for (const DOMElement *e = FirstChildElement(document.Root(), name); e; e = NextSiblingElement(e, name))
        students.push_back(e);
    return students;
}

std::vector<ChooserEntry> ListSouStudents(const std::vector<const DOMElement *> &students)
{
    std::vector<ChooserEntry> listed;
    listed.reserve(students.size());
    for (std::size_t i = 0; i < students.size(); ++i)
        listed.push_back({int(i), bytes(students[i], "nazwisko") + ' ' + bytes(students[i], "imie")});
    return listed;
}

XmlDocument LoadSouDocument(const QString &path, const QString &schemaFolder)
{
    // No valid file is deeper than SouMaxDepth; a deeper one is turned away
    // before the validated load writes it out again. Every load already
    // stops at the first element nested past XmlMaxNesting.
    if (ElementDepth(LoadXml(path).Root(), SouMaxDepth) > SouMaxDepth)
        throw XmlError(path.toStdString() + ": elements nested deeper than an SOU file allows");
    // Validation always uses our own schema and never one the file names, so
    // a file with the reference and one without load alike: one validated
    // load with the reference set covers both.
    return LoadXmlValidated(path, QStringLiteral("DANE"), schemaFolder);
}

void ImportujArkuszSou(TWerdana &group, TUczen &student, const DOMElement *studentElement)
{
    // Any std::exception is swallowed as well, so a failing school part never ends the import.
    // Values written before the failure stay.
    try {
        importSchoolPart(group, student, studentElement);
    } catch (const MissingPart &) {
    } catch (const std::exception &) {
        // The school part is extra: the student stays imported without it.
    }
}

QString SouImportOutcomeText(int count)
{
    // Only 1 gets the singular sentence; 0 and every other count use the plural one with the
    // number.
    if (count == 1)
        return QStringLiteral("Zaimportowano dane jednego ucznia.");
    return QStringLiteral("Zaimportowano dane %1 uczniów.").arg(count);
}

InterchangeResult ImportujSou(const QString &path, TWerdana &group, StudentChooser *chooser, const QString &schemaFolder)
{
    XmlDocument document;
    try {
        // Only WerdanaError is caught here. The return happens before the group is touched.
        document = LoadSouDocument(path, schemaFolder);
    } catch (const WerdanaError &e) {
        return LoggedFailure(0, e, GroupReadErrorCaption(), damagedFileText());
    }

    int count = 0;
    try {
        const std::vector<const DOMElement *> students = SouStudentElements(document);
        // An empty file is reported as failed, with a count of 0.
        if (students.empty()) {
            InterchangeResult none = InterchangeResult::Information(0, QStringLiteral("Plik nie zawiera danych uczniów."));
            none.failed = true;
            return none;
        }
        // Returning false from choose cancels the import before any student is added.
        if (chooser && !chooser->choose(ListSouStudents(students)))
            return InterchangeResult::Cancelled();

        ImportStamp stamp;
        stamp.source = bytes(child(document.Root(), "ZRODLO_DANYCH"), "ktg");
        stamp.time = ToWin1250(NowText());
        stamp.user = ToWin1250(WindowsUserName());
        for (std::size_t i = 0; i < students.size(); ++i) {
            if (chooser && !chooser->isChosen(int(i)))
                continue;
            // The student is counted before its fields are read. If importStudent throws, the
            // count passed to LoggedFailure already includes that student, which stays in the
            // group.
            TUczen &student = appendNewStudent(group);
            ++count;
            importStudent(group, student, students[i], stamp);
        }
    } catch (const std::exception &e) {
        return LoggedFailure(count, e, GroupReadErrorCaption(), GroupReadErrorText());
    }
    return InterchangeResult::Information(count, SouImportOutcomeText(count));
}

std::string SouGroupName(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString name = NameWithoutExtension(fileName);
    // When the stripped name is empty, the whole file name is used instead.
    return ToWin1250(name.isEmpty() ? fileName : name);
}

} // namespace werdana

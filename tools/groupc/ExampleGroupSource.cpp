/*
 * Turns a UTF-8 text of "keyword: value" lines, together with a grading scheme, into a group with
 * one assessment and its students. run strips a byte order mark, then decodes and trims each line,
 * skips blank and '#' lines, and hands keyword and value to parseLine. Lines before the first
 * "uczeń:" describe the group, and every later line goes through studentLine to the latest
 * student. build then checks the collected data, creates the assessment, moves the students into
 * the group, ticks them through tickStudent and fills their certificate fields. Errors are
 * gathered with line numbers, and the group is handed out only when there are none.
 */
#include "ExampleGroupSource.h"

#include "core/Support.h"
#include "core/Win1250.h"
#include "group/CertificateFill.h"
#include "group/CertificateValues.h"
#include "group/Formatter.h"
#include "group/GroupOperations.h"

#include <QDate>
#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <functional>
#include <map>

namespace werdana {

namespace {

// Thrown only by errorAt once the error limit is reached, to leave parsing or building at once;
// run catches it.
class TooManyErrors
{
};

// A student as the source describes it, with the line of each level so that
// a level that does not fit is reported where it was written.
struct StudentSource
{
    // Line of the student's "uczeń:" entry, used for errors that build reports later.
    int line = 0;
    std::unique_ptr<TUczen> student;
    // Set only by a valid "płeć:" line; both build and checkPesel depend on it.
    bool sexGiven = false;
    struct Level
    {
        int line = 0;
        QString element;
        QString grade; // "-" = not subject to assessment
    };
    std::vector<Level> levels;
    // This student's own "pole ucznia" pairs, written after the group-wide ones.
    std::vector<std::pair<std::string, std::string>> certificateValues;
};

class ExampleGroupBuilder
{
public:
    ExampleGroupBuilder(std::unique_ptr<TSchematOceniania> scheme, std::string schemeFileName)
        : m_scheme(std::move(scheme)), m_schemeFileName(std::move(schemeFileName))
    {
    }

    ExampleGroupResult run(const QByteArray &utf8);

private:
    void parseLine(const QString &keyword, const QString &value);
    void studentLine(const QString &keyword, const QString &value);
    bool namedValue(const QString &keyword, const QString &value, std::vector<std::pair<std::string, std::string>> &into);
    void startStudent(const QString &value);
    void build();
    void checkPesel(const StudentSource &s);
    void tickStudent(TOcena &assessment, const StudentSource &s, int studentIndex);
    bool encode(const QString &text, std::string &out);
    void error(const QString &message) { errorAt(m_line, message); }
    void errorAt(int line, const QString &message);

    ExampleGroupResult m_result;
    std::unique_ptr<TSchematOceniania> m_scheme;
    std::string m_schemeFileName;
    std::unique_ptr<TWerdana> m_group = NewGroup();
    int m_line = 0;
    QString m_assessmentName;
    QString m_stageName;
    std::vector<std::pair<std::string, std::string>> m_classValues;
    std::vector<std::pair<std::string, std::string>> m_studentValues; // every student's, unless the student's own differ
    std::vector<StudentSource> m_students;
};

void ExampleGroupBuilder::errorAt(int line, const QString &message)
{
    // The error that reaches MaxReportedErrors is kept before the throw, and run appends one more
    // note, so the list ends one entry above the limit.
    m_result.errors.push_back({line, message});
    if (m_result.errors.size() >= MaxReportedErrors)
        throw TooManyErrors();
}

bool ExampleGroupBuilder::encode(const QString &text, std::string &out)
{
    // Converts, then converts back: text with a character outside Windows-1250 does not come back
    // equal. On failure, out still holds the lossy conversion, and callers carry on once the error
    // is recorded.
    out = ToWin1250(text);
    if (FromWin1250(out) == text)
        return true;
    error(QStringLiteral("tekstu „%1” nie da się zapisać w kodowaniu Windows-1250").arg(text));
    return false;
}

ExampleGroupResult ExampleGroupBuilder::run(const QByteArray &utf8)
{
    try {
        if (!m_scheme) {
            error(QStringLiteral("brak schematu oceniania"));
        } else if (utf8.size() > MaxSchemeSourceSize) {
            error(QStringLiteral("plik jest zbyt duży"));
        } else {
            QByteArray bytes = utf8;
            // A UTF-8 byte order mark is dropped so it does not become part of the first keyword.
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes.remove(0, 3);
            // Lines are split on '\n' alone; a trailing '\r' is removed by trimmed below.
            for (const QByteArray &raw : bytes.split('\n')) {
                ++m_line;
                // A new decoder for each line keeps a bad sequence in one line from affecting the
                // next, and lets that line be skipped with its own error.
                QStringDecoder decoder(QStringDecoder::Utf8);
                const QString line = QString(decoder.decode(raw)).trimmed();
                if (decoder.hasError()) {
                    error(QStringLiteral("nieprawidłowy zapis UTF-8"));
                    continue;
                }
                if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                    continue;
                const qsizetype colon = line.indexOf(QLatin1Char(':'));
                // colon is -1 when there is no colon and 0 when the keyword is empty; both are
                // rejected.
                if (colon <= 0) {
                    error(QStringLiteral("nie rozpoznano wiersza (oczekiwano „słowo: treść”)"));
                    continue;
                }
                parseLine(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
            }
            m_line = 0;
            build();
        }
    } catch (const TooManyErrors &) {
        m_result.errors.push_back({0, QStringLiteral("zbyt wiele błędów; dalsze pominięto")});
    }
    // On any error, the group stays in the builder and the result carries only the errors.
    if (m_result.errors.empty())
        m_result.group = std::move(m_group);
    return std::move(m_result);
}

void ExampleGroupBuilder::parseLine(const QString &keyword, const QString &value)
{
    const QString key = keyword.toLower();
    // "uczeń:" always starts a new student. Once a student exists, every other line goes to
    // studentLine, so group keywords written after a student are treated as student data. Keywords
    // with Polish letters use QStringLiteral because QLatin1String cannot hold them.
    if (key == QStringLiteral("uczeń")) {
        startStudent(value);
        return;
    }
    if (!m_students.empty()) {
        studentLine(keyword, value);
        return;
    }
    if (key == QLatin1String("grupa"))
        encode(value, m_group->name);
    else if (key == QStringLiteral("oceniający"))
        encode(value, m_group->assessor);
    else if (key == QLatin1String("ocena"))
        m_assessmentName = value;
    else if (key == QLatin1String("etap"))
        m_stageName = value;
    else if (key == QLatin1String("pole klasy"))
        namedValue(key, value, m_classValues);
    else if (key == QLatin1String("pole ucznia"))
        namedValue(key, value, m_studentValues);
    else
        error(QStringLiteral("nieznane słowo „%1:” (dane ucznia stoją pod wierszem „uczeń:”)").arg(keyword));
}

bool ExampleGroupBuilder::namedValue(
    const QString &keyword, const QString &value, std::vector<std::pair<std::string, std::string>> &into)
{
    // For "ocena = 5" the name is "ocena" and the value "5". Without '=' eq is -1, and for "= 5"
    // it is 0; both are rejected. An empty value is accepted.
    const qsizetype eq = value.indexOf(QLatin1Char('='));
    const QString name = value.left(eq).trimmed();
    if (eq <= 0 || name.isEmpty()) {
        error(QStringLiteral("oczekiwano „%1: nazwa = wartość”").arg(keyword));
        return false;
    }
    std::string n, v;
    // Nothing is stored when either part cannot be encoded.
    if (!encode(name, n) || !encode(value.mid(eq + 1).trimmed(), v))
        return false;
    into.emplace_back(n, v);
    return true;
}

void ExampleGroupBuilder::startStudent(const QString &value)
{
    StudentSource s;
    s.line = m_line;
    s.student = AddStudent(*m_group);
    // The students join the group together once all are read; until then
    // AddStudent cannot see the ones before.
    s.student->Numer = std::int32_t(m_students.size()) + 1;
    // The value is already trimmed, so space <= 0 means a single word. "Nowak Anna Maria" gives
    // surname "Nowak" and first name "Anna Maria". A student with a bad line is still added, with
    // empty names.
    const qsizetype space = value.indexOf(QLatin1Char(' '));
    if (space <= 0)
        error(QStringLiteral("oczekiwano „uczeń: Nazwisko Imię”"));
    else {
        encode(value.left(space), s.student->pd(PdNazwisko));
        encode(value.mid(space + 1).trimmed(), s.student->pd(PdImie));
    }
    m_students.push_back(std::move(s));
}

void ExampleGroupBuilder::studentLine(const QString &keyword, const QString &value)
{
    StudentSource &s = m_students.back();
    TUczen &student = *s.student;
    const QString key = keyword.toLower();
    // Only "K" and "M" are accepted, and case matters; anything else leaves both sex and sexGiven
    // unchanged.
    if (key == QStringLiteral("płeć")) {
        if (value == QLatin1String("K"))
            student.sex = SexFemale;
        else if (value == QLatin1String("M"))
            student.sex = SexMale;
        else {
            error(QStringLiteral("płeć to „K” albo „M”"));
            return;
        }
        s.sexGiven = true;
    } else if (key == QStringLiteral("województwo")) {
        QStringList names;
        FillVoivodeships(names);
        const qsizetype index = names.indexOf(value);
        // indexOf gives -1 for an unknown name. The list's first entry, at 0, is refused as well,
        // so voivodeship is never set to 0 here.
        if (index <= 0)
            error(QStringLiteral("nieznane województwo „%1”").arg(value));
        else
            student.voivodeship = std::int32_t(index);
    } else if (key == QLatin1String("odmiana")) {
        const QStringList forms = value.split(QLatin1Char(';'));
        // Exactly NameCaseCount forms are required. A later "odmiana:" line replaces the earlier
        // forms instead of adding to them.
        if (forms.size() != NameCaseCount) {
            error(QStringLiteral("odmiana imienia wymaga sześciu form rozdzielonych średnikami"));
            return;
        }
        student.nameForms.clear();
        for (const QString &form : forms) {
            auto item = std::make_unique<TSerialString>();
            encode(form.trimmed(), item->Tekst);
            student.nameForms.push_back(std::move(item));
        }
    } else if (key == QLatin1String("pole ucznia")) {
        namedValue(key, value, s.certificateValues);
    } else if (key == QLatin1String("oceny")) {
        // Each part is "element = grade". A bad part is reported and skipped while the others are
        // kept, all with this line's number.
        for (const QString &part : value.split(QLatin1Char(';'))) {
            const qsizetype eq = part.indexOf(QLatin1Char('='));
            const QString element = part.left(eq).trimmed();
            const QString grade = part.mid(eq + 1).trimmed();
            if (eq <= 0 || element.isEmpty() || grade.isEmpty()) {
                error(QStringLiteral("oczekiwano „oceny: element = stopień; …”"));
                continue;
            }
            s.levels.push_back({m_line, element, grade});
        }
    } else {
        // Any other keyword is looked up among the personal data labels, ignoring case. The value
        // is stored even when the date check below fails.
        const auto &labels = PersonalDataLabels();
        for (int field = 0; field < PersonalDataCount; ++field)
            if (labels[std::size_t(field)].compare(keyword, Qt::CaseInsensitive) == 0) {
                encode(value, student.pd(PersonalField(field)));
                if (field == PdDataUrodzenia && !QDate::fromString(value, QStringLiteral("yyyy-MM-dd")).isValid())
                    error(QStringLiteral("data urodzenia w postaci rrrr-mm-dd"));
                // The PESEL is checked as soon as it is read, against the birth date and sex
                // already given, so those lines must come before it.
                if (field == PdPesel)
                    checkPesel(s);
                return;
            }
        error(QStringLiteral("nieznana dana ucznia „%1:”").arg(keyword));
    }
}

// A PESEL must be valid and tell the birth date given above it; its tenth
// digit is even for girls and odd for boys.
void ExampleGroupBuilder::checkPesel(const StudentSource &s)
{
    const QString pesel = FromWin1250(s.student->pd(PdPesel));
    if (!CheckPesel(pesel)) {
        error(QStringLiteral("nieprawidłowy numer PESEL „%1”").arg(pesel));
        return;
    }
    const QDate birth = QDate::fromString(FromWin1250(s.student->pd(PdDataUrodzenia)), QStringLiteral("yyyy-MM-dd"));
    if (!birth.isValid() || !s.sexGiven) {
        error(QStringLiteral("PESEL należy podać po dacie urodzenia i płci"));
        return;
    }
    // For a birth on 2012-03-07, century 2000 gives offset 20, so the expected start is "122307".
    // A 1987 birth uses offset 0 and a 2105 birth uses 40; any other century cannot match.
    const int century = birth.year() / 100 * 100;
    const int monthOffset = century == 1900 ? 0 : century == 2000 ? 20 : century == 2100 ? 40 : -1;
    const QString expected = QStringLiteral("%1%2%3")
                                 .arg(birth.year() % 100, 2, 10, QLatin1Char('0'))
                                 .arg(birth.month() + monthOffset, 2, 10, QLatin1Char('0'))
                                 .arg(birth.day(), 2, 10, QLatin1Char('0'));
    if (monthOffset < 0 || !pesel.startsWith(expected))
        error(QStringLiteral("PESEL nie zgadza się z datą urodzenia"));
    else if ((pesel[9].digitValue() % 2 == 0) != (s.student->sex == SexFemale))
        error(QStringLiteral("PESEL nie zgadza się z płcią"));
}

// Every element, with its ancestors, in pre-order.
void ForEachElement(TList<TOcenaElementSch> &elements, std::vector<TOcenaElementSch *> &path,
    const std::function<void(TOcenaElementSch &, const std::vector<TOcenaElementSch *> &)> &visit)
{
    // path holds the element and its ancestors, with the element last, while the element and its
    // subtree are visited.
    for (auto &e : elements) {
        path.push_back(e.get());
        visit(*e, path);
        ForEachElement(e->children, path, visit);
        path.pop_back();
    }
}

void ExampleGroupBuilder::build()
{
    // A group without a name, an assessment line or students are all reported before the stage
    // lookup; only an unknown stage stops build at that point.
    if (m_group->name.empty())
        error(QStringLiteral("brak wiersza „grupa:”"));
    if (m_assessmentName.isEmpty())
        error(QStringLiteral("brak wiersza „ocena:”"));
    if (m_students.empty())
        error(QStringLiteral("grupa nie ma uczniów"));
    const TEtapKsztal *stage = nullptr;
    // When several stages share the name, the last one wins. Without an "etap:" line, the name
    // sought is empty.
    for (const auto &candidate : m_scheme->stages)
        if (FromWin1250(candidate->name) == m_stageName)
            stage = candidate.get();
    if (!stage) {
        error(QStringLiteral("schemat nie ma etapu „%1” (wiersz „etap:”)").arg(m_stageName));
        return;
    }
    for (const StudentSource &s : m_students) {
        if (s.student->pd(PdNazwisko).empty() || s.student->pd(PdImie).empty())
            continue; // reported at the "uczeń:" line
        if (!s.sexGiven)
            errorAt(s.line, QStringLiteral("brak płci ucznia"));
    }
    // Nothing is created unless everything checked so far is free of errors.
    if (!m_result.errors.empty())
        return;

    std::string name;
    encode(m_assessmentName, name);
    // Stage number and name are copied out before the scheme is moved into AddAssessment.
    const std::int32_t stageNumer = stage->Numer;
    const std::string stageName = stage->name;
    TOcena *assessment = AddAssessment(*m_group, std::move(m_scheme), m_schemeFileName, name, stageNumer, stageName);
    for (const auto &[field, value] : m_classValues)
        SetValue(assessment->values, field, value);
    m_group->currentAssessment = assessment->Numer;

    // Students enter the group in source order, so m_group->students[i] is the student of
    // m_students[i], as tickStudent expects.
    for (StudentSource &s : m_students)
        m_group->students.push_back(std::move(s.student));
    for (std::size_t i = 0; i < m_students.size(); ++i)
        tickStudent(*assessment, m_students[i], int(i));
    // A grade or element that cannot be matched while ticking stops build before any certificate
    // field is filled.
    if (!m_result.errors.empty())
        return;
    for (std::size_t i = 0; i < m_students.size(); ++i) {
        TUczen &student = *m_group->students[i];
        FillFields(&student, assessment, FillMode::Write, true);
        TUczenWypDok *data = StudentCertificateData(student, assessment->Numer, true);
        // Group-wide values are set first and the student's own afterwards, so for the same field
        // the student's value is set last.
        for (const auto *values : {&m_studentValues, &m_students[i].certificateValues})
            for (const auto &[field, value] : *values)
                SetValue(data->values, field, value);
    }
}

// Each element with expressions gets one tick at the level the student has
// there: the level given for the element itself or its nearest ancestor.
// Which of the sentences of that grade is ticked rotates from student to
// student, so that the certificates of a class do not read alike.
void ExampleGroupBuilder::tickStudent(TOcena &assessment, const StudentSource &s, int studentIndex)
{
    const TUczen &student = *m_group->students[std::size_t(studentIndex)];
    std::map<QString, const StudentSource::Level *> levels;
    std::map<QString, bool> used;
    for (const auto &level : s.levels) {
        // An element named on several lines keeps the last level given.
        levels[level.element] = &level;
        used[level.element] = false;
    }
    int elementIndex = 0;
    std::vector<TOcenaElementSch *> path;
    ForEachElement(assessment.elements, path, [&](TOcenaElementSch &element, const std::vector<TOcenaElementSch *> &p) {
        const StudentSource::Level *level = nullptr;
        // Walks from the element up through its ancestors. The nearest one with a level wins, and
        // that level is marked used.
        for (auto it = p.rbegin(); it != p.rend() && !level; ++it) {
            const auto found = levels.find(FromWin1250((*it)->name));
            if (found != levels.end()) {
                level = found->second;
                used[found->first] = true;
            }
        }
        // Elements without a level or without expressions are skipped and do not advance
        // elementIndex.
        if (!level || element.expressions.empty())
            return;
        ++elementIndex;
        // A grade of "-" turns the element's state off instead of ticking a sentence.
        if (level->grade == QLatin1String("-")) {
            SetState(element, student, false);
            return;
        }
        const TSkalaOcen *scale = ElementScale(assessment, element);
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < element.expressions.size(); ++i) {
            const std::string *grade = scale ? scale->gradeName(element.expressions[i]->grade) : nullptr;
            if (grade && FromWin1250(*grade) == level->grade)
                candidates.push_back(i);
        }
        if (candidates.empty()) {
            errorAt(level->line, QStringLiteral("element „%1” nie ma wyrażeń o ocenie „%2”")
                                     .arg(FromWin1250(element.name), level->grade));
            return;
        }
        std::vector<bool> ticked(element.expressions.size(), false);
        // With three candidates, student 0 at the first counted element (elementIndex 1) gets
        // candidate 1, student 1 gets candidate 2 and student 2 gets candidate 0.
        ticked[candidates[std::size_t(studentIndex + elementIndex) % candidates.size()]] = true;
        SetTicks(element, student, ticked);
    });
    // Each level whose element never matched is reported at the line that gave it.
    for (const auto &[element, wasUsed] : used)
        if (!wasUsed)
            errorAt(levels[element]->line, QStringLiteral("w ocenie nie ma elementu „%1”").arg(element));
}

} // namespace

ExampleGroupResult BuildExampleGroup(const QByteArray &utf8, std::unique_ptr<TSchematOceniania> scheme,
    const std::string &schemeFileName)
{
    // A builder serves a single run, since run moves its result and group out.
    ExampleGroupBuilder builder(std::move(scheme), schemeFileName);
    return builder.run(utf8);
}

} // namespace werdana

#pragma once

// The group model: one school class with its students and assessments, read
// from and written to a group file (.wdn). Texts are Windows-1250 bytes.

#include "core/SerialObject.h"
#include "group/GroupFormat.h"
#include "schemes/Scheme.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace werdana {

// Student sex.
constexpr std::int32_t SexFemale = 0; // "K"
constexpr std::int32_t SexMale = 1;   // "M"
constexpr std::int32_t SexUnknown = -1;
constexpr std::int32_t VoivodeshipUnknown = -1;

// Assignment states.
constexpr std::int32_t StateAssessed = 1;
constexpr std::int32_t StateNotAssessed = 4;

// Default stage number of an assessment read without one.
constexpr std::int32_t AssessmentNoStage = -1;

// The five certificate sections a top-level element can feed, in their order.
inline constexpr std::array<const char *, 5> CertificateSections = {
    "zachowanie", "obow_edukacyjne", "dod_edukacyjne", "ind_tok_nauki", "szczeg_osiag"};

// Positions (0-based) of the personal data strings of a student.
enum PersonalField : int {
    PdNazwisko = 0,           // "Nazwisko"
    PdImie,                   // "Imię"
    PdDrugieImie,             // "Drugie imię"
    PdMiejsceUrodzenia,       // "Urodzony/a w"
    PdDataUrodzenia,          // "Data urodzenia"
    PdNrEwidencyjny,          // "Nr ewidencyjny"
    PdNrWDzienniku,           // "Nr w dzienniku"
    PdUlica,                  // "Ulica"
    PdNrDomu,                 // "Nr domu"
    PdNrLokalu,               // "Nr lokalu"
    PdMiejscowosc,            // "Miejscowość"
    PdKodPocztowy,            // "Kod pocztowy"
    PdTelefon,                // "Telefon"
    PdImieOjca,               // "Imię ojca"
    PdImieMatki,              // "Imię matki"
    PdPesel,                  // "PESEL"
    PdTelefon2,               // "Telefon 2"
    PdNrPolisy,               // "Nr polisy ubezpieczeniowej"
    PdNrLegitymacji,          // "Nr legitymacji"
    PdPoradnia,               // "Poradnia"
    PdDataWprowadzenia,       // "Data pierwszego wprowadzenia danych do systemu"
    PdIdentyfikatorUzytkownika, // "Identyfikator użytkownika wprowadzającego dane"
    PdZrodloDanych,           // "Źródło danych"
    PersonalDataCount
};

// The program's label for each personal data string.
const std::array<QString, PersonalDataCount> &PersonalDataLabels();

// A named certificate value. Lists of these are maps from the field name
// (exact, case-sensitive) to its value, in insertion order.
class TOcenaWypPola : public TSerialObject
{
public:
    TOcenaWypPola() = default;
    TOcenaWypPola(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    std::string name;
    std::string value;
};

// A text format of the certificate template, as stored per student. Plain
// data; the certificate layer converts it from and to its own format.
struct TDokFormatData
{
    // Font style bits.
    static constexpr std::uint8_t Bold = 1;
    static constexpr std::uint8_t Italic = 2;
    static constexpr std::uint8_t Underline = 4;
    static constexpr std::uint8_t StrikeOut = 8;

    std::string name;
    std::string fontName;
    std::int32_t fontSize = 0;        // points
    std::uint8_t fontStyle = 0;       // bit set, see above
    std::int32_t fontCharset = 238;   // 0-255
    std::int32_t fontColor = 0;       // platform colour value, red in the lowest byte
    std::int32_t odstep = 0;          // baseline lift, 0.1 mm
    std::uint8_t alignment = 1;       // 1 left, 2 right, 3 centred
    std::uint8_t dots = 0;            // 0 none, 1 under the text, 2 after the text
    std::int32_t dotGap = 12;         // 0.1 mm
    std::int32_t dotDensity = 12;

    bool operator==(const TDokFormatData &) const = default;
};

// A student's own version of one text format, for one assessment: Numer is
// the assessment's Numer; (Numer, format.name) identifies it.
class TDokFormatWrapper : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    TDokFormatData format;
};

// One student's certificate data for one assessment.
class TUczenWypDok : public TSerialObject
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    std::int32_t assessment = 0; // the assessment's Numer
    TList<TOcenaWypPola> values;
};

// A student.
class TUczen : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    std::string &pd(PersonalField field) { return personal[field]; }
    const std::string &pd(PersonalField field) const { return personal[field]; }

    // The format of this student for (assessment, format name), or nullptr.
    TDokFormatWrapper *findTextFormat(std::int32_t assessment, const std::string &name) const;

    std::array<std::string, PersonalDataCount> personal;
    std::int32_t sex = SexUnknown;
    std::int32_t voivodeship = VoivodeshipUnknown;
    bool annotation = false;
    TList<TSerialString> nameForms; // nominative, genitive, dative, accusative, instrumental, locative
    TList<TUczenWypDok> certificateData;
    TList<TDokFormatWrapper> textFormats;
};

// One student's assessment in one element: the state and the ticked
// expressions, as 0-based positions in the element's expression list, in the
// order they were ticked.
class TPrzypisanieOcen : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    bool hasTick(std::int32_t position) const { return IndexOfNumer(ticks, position) >= 0; }

    std::int32_t reserved = 0;
    std::int32_t student = -1;
    std::int32_t state = StateAssessed;
    TNumberList ticks;
};

// An element of an assessment (a copy of a scheme element for one stage).
class TOcenaElementSch : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    std::string name;
    std::int32_t scale = NoScale;
    std::string scaleName;
    TList<TPrzypisanieOcen> assignments;
    TList<TWymaganieOczek> requirements;
    TList<TWyrazenieOcen> expressions;
    std::array<std::uint8_t, 8> reserved{};
    std::string section; // certificate section fed by a top-level element, or empty
    TList<TOcenaElementSch> children;
};

// An assessment of the group.
class TOcena : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    // "name (stage name)"
    QString displayName() const;
    // The scale of this assessment with that number, or nullptr (also when
    // the scale list is absent).
    TSkalaOcen *findScale(std::int32_t numer) const { return FindByNumer(scales.get(), numer); }
    bool hasScales() const { return scales != nullptr; }

    std::string name;
    std::int32_t stage = AssessmentNoStage;
    std::string stageName;
    // Absent (null) in files older than version 7 until scales are restored
    // from the scheme; written as an empty list when still absent.
    std::unique_ptr<TList<TSkalaOcen>> scales;
    TList<TOcenaWypPola> values; // class-level certificate values
    TList<TOcenaElementSch> elements;
};

// Root of a group file.
class TWerdana : public TSerialObject
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    // Reads the root fields and the students, then stops.
    void ReadStudentsOnly(TInputStream &stream);

    TUczen *findStudent(std::int32_t numer) const { return FindByNumer(students, numer); }
    TOcena *findAssessment(std::int32_t numer) const { return FindByNumer(assessments, numer); }

    std::int32_t currentAssessment = 0;
    std::int32_t reserved = 0;
    std::string name;           // "Nazwa grupy"
    std::string schemeFileName; // without folder
    std::string assessor;       // "Oceniający"
    std::array<std::string, 7> reservedStrings;
    bool reservedFlag = false;
    TList<TUczen> students;
    TList<TOcena> assessments;

    // Not stored: the format version the group was read with (its file's
    // first word negated); Current for a new group.
    int versionRead = GroupLayout::Current;

private:
    void readHead(TInputStream &stream);
};

// Reads a whole group. Throws StreamReadError on damaged data; nothing of the
// partly read tree survives the failure.
std::unique_ptr<TWerdana> LoadGroup(TInputStream &stream);
// The same, but stops after the student list (no assessments are read).
std::unique_ptr<TWerdana> LoadGroupStudents(TInputStream &stream);
// Writes the group in the newest layout.
void SaveGroup(const TWerdana &group, TOutputStream &stream);
// An empty group.
std::unique_ptr<TWerdana> NewGroup();

// Whole-file helpers. Reading throws StreamReadError (also when the file
// cannot be opened); writing sets the previous file aside first and throws
// StreamWriteError when the file cannot be written.
std::unique_ptr<TWerdana> LoadGroupFromBytes(const std::string &bytes);
std::string SaveGroupToBytes(const TWerdana &group);
std::unique_ptr<TWerdana> LoadGroupFile(const QString &path);
std::unique_ptr<TWerdana> LoadGroupStudentsFile(const QString &path);
void SaveGroupFile(const TWerdana &group, const QString &path);

// The user's messages for damaged files and failed writes, with captions.
QString GroupReadErrorText();  // "Plik jest uszkodzony lub ma nieprawidłowy format."
QString GroupReadErrorCaption(); // "Błąd otwarcia pliku"
QString GroupWriteErrorText();
QString GroupWriteErrorCaption(); // "Błąd zapisu pliku"

} // namespace werdana

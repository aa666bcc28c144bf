/*
 * Reads and writes the group tree: the root, its students with their formats and certificate data,
 * and the assessments with their nested elements and assignments. It also holds the whole-file
 * wrappers and the user's error texts. Reading depends on the layout. TWerdana::readHead turns the
 * file's first word into a version and stores it in FormatVersion. Every nested Read then asks
 * GroupLayout::OfFileBeingRead which fields that version has, so readHead must run before any
 * other Read. The Write methods write every optional field unconditionally, so a file read in an
 * old layout gains those fields when it is saved.
 */
#include "Group.h"

#include "core/FileIO.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"
#include "group/CertificateValues.h"

#include <climits>

namespace werdana {

namespace {

// Reads one raw byte, used for the single-byte fields of a text format. b starts at zero before
// the read.
std::uint8_t readByte(TInputStream &stream)
{
    std::uint8_t b = 0;
    stream.readBytes(&b, 1);
    return b;
}

void writeByte(TOutputStream &stream, std::uint8_t b)
{
    stream.writeBytes(&b, 1);
}

// A date of birth stored with a two-digit year ("98-05-12") gets its century.
void AddCenturyToBirthDate(std::string &date)
{
    // Needs a '-' at index 2 and a digit at each of the two places before it. Any other text is
    // left alone, including a date that already has a four-digit year, so the call does no harm on
    // every read. Years 60 to 99 get "19" and 00 to 59 get "20": "98-05-12" becomes "1998-05-12",
    // and "05-09-01" becomes "2005-09-01".
    if (date.size() < 3 || date[2] != '-')
        return;
    const unsigned char d0 = static_cast<unsigned char>(date[0]);
    const unsigned char d1 = static_cast<unsigned char>(date[1]);
    if (d0 < '0' || d0 > '9' || d1 < '0' || d1 > '9')
        return;
    const int year = (d0 - '0') * 10 + (d1 - '0');
    date.insert(0, year >= 60 ? "19" : "20");
}

// The fewest bytes a stored record can take (numbers, empty strings and
// lists), whatever the version.
constexpr std::size_t MinAssignmentBytes = 4 + 4 + 4 + 4;        // state absent before version 3
constexpr std::size_t MinRequirementBytes = 4 + 4 + 4;
constexpr std::size_t MinExpressionBytes = 4 + 4 + 4 + 4 + 1 + 4 + 4;

// Names of the class-level values that the six legacy date strings of old
// assessments become; the third string is read and dropped.
constexpr std::array<const char *, 6> LegacyDateValueNames = {
    "uchwala_rady_dnia", "uchwala_rady_rok", nullptr, "miejscowosc", "dnia", "dnia_rok"};

} // namespace

// The file stores the version negated, so marker -7 means version 7. INT_MIN has no positive
// counterpart in a 32-bit int, so negating it would overflow; it is mapped to INT_MAX instead.
int GroupLayout::VersionFromMarker(std::int32_t marker)
{
    if (marker == INT_MIN)
        return INT_MAX;
    return -marker;
}

// Follows FormatVersion as set by the latest readHead.
GroupLayout GroupLayout::OfFileBeingRead()
{
    return GroupLayout(FormatVersion);
}

// Built once, on the first call, and shared afterwards. There is one label per PersonalField
// value, in the enum's order, so personal[i] is labelled by labels[i].
const std::array<QString, PersonalDataCount> &PersonalDataLabels()
{
    static const std::array<QString, PersonalDataCount> labels = {
        QStringLiteral("Nazwisko"),
        QStringLiteral("Imię"),
        QStringLiteral("Drugie imię"),
        QStringLiteral("Urodzony/a w"),
        QStringLiteral("Data urodzenia"),
        QStringLiteral("Nr ewidencyjny"),
        QStringLiteral("Nr w dzienniku"),
        QStringLiteral("Ulica"),
        QStringLiteral("Nr domu"),
        QStringLiteral("Nr lokalu"),
        QStringLiteral("Miejscowość"),
        QStringLiteral("Kod pocztowy"),
        QStringLiteral("Telefon"),
        QStringLiteral("Imię ojca"),
        QStringLiteral("Imię matki"),
        QStringLiteral("PESEL"),
        QStringLiteral("Telefon 2"),
        QStringLiteral("Nr polisy ubezpieczeniowej"),
        QStringLiteral("Nr legitymacji"),
        QStringLiteral("Poradnia"),
        QStringLiteral("Data pierwszego wprowadzenia danych do systemu"),
        QStringLiteral("Identyfikator użytkownika wprowadzającego dane"),
        QStringLiteral("Źródło danych"),
    };
    return labels;
}

// --- TOcenaWypPola ----------------------------------------------------------

void TOcenaWypPola::Read(TInputStream &stream)
{
    name = stream.readString();
    value = stream.readString();
}

void TOcenaWypPola::Write(TOutputStream &stream) const
{
    stream.writeString(name);
    stream.writeString(value);
}

// --- TDokFormatWrapper ------------------------------------------------------

void TDokFormatWrapper::Read(TInputStream &stream)
{
    // The base Numer comes first. fontStyle, alignment and dots take one byte each and every other
    // number takes four, in exactly the order that Write uses.
    TSerialNumer::Read(stream);
    format.name = stream.readString();
    format.fontName = stream.readString();
    format.fontSize = stream.readInt32();
    format.fontStyle = readByte(stream);
    format.fontCharset = stream.readInt32();
    format.fontColor = stream.readInt32();
    format.odstep = stream.readInt32();
    format.alignment = readByte(stream);
    format.dots = readByte(stream);
    format.dotGap = stream.readInt32();
    format.dotDensity = stream.readInt32();
}

void TDokFormatWrapper::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeString(format.name);
    stream.writeString(format.fontName);
    stream.writeInt32(format.fontSize);
    writeByte(stream, format.fontStyle);
    stream.writeInt32(format.fontCharset);
    stream.writeInt32(format.fontColor);
    stream.writeInt32(format.odstep);
    writeByte(stream, format.alignment);
    writeByte(stream, format.dots);
    stream.writeInt32(format.dotGap);
    stream.writeInt32(format.dotDensity);
}

// --- TUczenWypDok -----------------------------------------------------------

void TUczenWypDok::Read(TInputStream &stream)
{
    assessment = stream.readInt32();
    ReadList(values, stream);
}

void TUczenWypDok::Write(TOutputStream &stream) const
{
    stream.writeInt32(assessment);
    WriteList(values, stream);
}

// --- TUczen -----------------------------------------------------------------

void TUczen::Read(TInputStream &stream)
{
    // The layout is fixed once per student from the file version. The first PdUlica strings come
    // before sex and voivodeship, and the rest follow them. Older layouts store fewer strings, so
    // the fields past layout.personalDataCount() are not read and keep their previous values. The
    // annotation flag sits before or after the name forms, depending on the layout.
    const GroupLayout layout = GroupLayout::OfFileBeingRead();
    TSerialNumer::Read(stream);
    for (int i = 0; i < PdUlica; ++i)
        personal[std::size_t(i)] = stream.readString();
    sex = stream.readInt32();
    voivodeship = stream.readInt32();
    for (int i = PdUlica; i < layout.personalDataCount(); ++i)
        personal[std::size_t(i)] = stream.readString();
    if (layout.annotationBeforeNameForms())
        annotation = stream.readFlag();
    if (layout.hasNameForms())
        ReadList(nameForms, stream);
    if (layout.annotationAfterNameForms())
        annotation = stream.readFlag();
    if (layout.hasStudentCertificateData()) {
        ReadList(certificateData, stream);
        ReadList(textFormats, stream);
    }
    // Runs after all the fields are read, whatever the layout, so two-digit birth years from any
    // version gain their century.
    AddCenturyToBirthDate(personal[PdDataUrodzenia]);
}

void TUczen::Write(TOutputStream &stream) const
{
    // The static_assert makes the build fail if the newest layout stops storing exactly
    // PersonalDataCount strings, which the loop bound below relies on. The flag always goes before
    // the name forms.
    constexpr GroupLayout layout = GroupLayout::Newest();
    static_assert(layout.personalDataCount() == PersonalDataCount);
    TSerialNumer::Write(stream);
    for (int i = 0; i < PdUlica; ++i)
        stream.writeString(personal[std::size_t(i)]);
    stream.writeInt32(sex);
    stream.writeInt32(voivodeship);
    for (int i = PdUlica; i < PersonalDataCount; ++i)
        stream.writeString(personal[std::size_t(i)]);
    stream.writeFlag(annotation);
    WriteList(nameForms, stream);
    WriteList(certificateData, stream);
    WriteList(textFormats, stream);
}

// A linear search that returns the first format whose Numer and exact name both match. The pointer
// stays owned by textFormats and is valid only while that entry stays in the list.
TDokFormatWrapper *TUczen::findTextFormat(std::int32_t assessmentNumer, const std::string &formatName) const
{
    for (const auto &f : textFormats)
        if (f->Numer == assessmentNumer && f->format.name == formatName)
            return f.get();
    return nullptr;
}

// --- TPrzypisanieOcen -------------------------------------------------------

void TPrzypisanieOcen::Read(TInputStream &stream)
{
    TSerialNumer::Read(stream);
    reserved = stream.readInt32();
    student = stream.readInt32();
    // Files without the state word leave state as it was, which is StateAssessed for a new record.
    if (GroupLayout::OfFileBeingRead().hasAssignmentState())
        state = stream.readInt32();
    ReadNumberList(ticks, stream);
}

void TPrzypisanieOcen::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeInt32(reserved);
    stream.writeInt32(student);
    stream.writeInt32(state);
    WriteNumberList(ticks, stream);
}

// --- TOcenaElementSch -------------------------------------------------------

void TOcenaElementSch::Read(TInputStream &stream)
{
    TInputStream::NestingGuard guard(stream);
    TSerialNumer::Read(stream);
    name = stream.readString();
    scale = stream.readInt32();
    scaleName = stream.readString();
    ReadList(assignments, stream, &MakeAndRead<TPrzypisanieOcen>, MinAssignmentBytes);
    ReadList(requirements, stream, &MakeAndRead<TWymaganieOczek>, MinRequirementBytes);
    ReadList(expressions, stream, &MakeAndRead<TWyrazenieOcen>, MinExpressionBytes);
    // Eight reserved bytes are read raw here and written back unchanged by Write, so they survive
    // a round trip.
    stream.readBytes(reserved.data(), reserved.size());
    if (GroupLayout::OfFileBeingRead().hasElementSection())
        section = stream.readString();
    // Children are read by this same method, so each element's own fields come before its
    // children's, depth first.
    ReadList(children, stream);
}

void TOcenaElementSch::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeString(name);
    stream.writeInt32(scale);
    stream.writeString(scaleName);
    WriteList(assignments, stream);
    WriteList(requirements, stream);
    WriteList(expressions, stream);
    stream.writeBytes(reserved.data(), reserved.size());
    stream.writeString(section);
    WriteList(children, stream);
}

// --- TOcena -----------------------------------------------------------------

void TOcena::Read(TInputStream &stream)
{
    const GroupLayout layout = GroupLayout::OfFileBeingRead();
    TSerialNumer::Read(stream);
    name = stream.readString();
    stage = stream.readInt32();
    stageName = stream.readString();
    // Without this part of the layout, scales stays null, which hasScales reports, and values
    // stays empty.
    if (layout.hasScalesAndClassValues()) {
        scales = std::make_unique<TList<TSkalaOcen>>();
        ReadList(*scales, stream);
        ReadList(values, stream);
    }
    ReadList(elements, stream);
    // All six legacy strings must be read to keep the stream aligned, including the unnamed third
    // one. Only named, non-empty strings become class values. Write never writes them back, so
    // after a save they live only in values.
    if (layout.hasLegacyCertificateDates()) {
        for (const char *valueName : LegacyDateValueNames) {
            const std::string text = stream.readString();
            if (valueName && !text.empty())
                SetValue(values, valueName, text);
        }
    }
    if (layout.hasSkippedAssessmentBytes())
        stream.skip(8);
}

void TOcena::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeString(name);
    stream.writeInt32(stage);
    stream.writeString(stageName);
    WriteList(scales.get(), stream);
    WriteList(values, stream);
    WriteList(elements, stream);
}

QString TOcena::displayName() const
{
    return FromWin1250(name) + QStringLiteral(" (") + FromWin1250(stageName) + QLatin1Char(')');
}

// --- TWerdana ---------------------------------------------------------------

void TWerdana::readHead(TInputStream &stream)
{
    // FormatVersion must be set before the layout is computed here and before any nested Read,
    // since all of them look it up. versionRead also keeps the version on the group itself.
    versionRead = GroupLayout::VersionFromMarker(stream.readInt32());
    FormatVersion = versionRead;
    const GroupLayout layout = GroupLayout::OfFileBeingRead();
    currentAssessment = stream.readInt32();
    reserved = stream.readInt32();
    name = stream.readString();
    schemeFileName = stream.readString();
    assessor = stream.readString();
    for (auto &s : reservedStrings)
        s = stream.readString();
    if (layout.hasRootReservedFlag())
        reservedFlag = stream.readFlag();
    ReadList(students, stream);
}

void TWerdana::Read(TInputStream &stream)
{
    readHead(stream);
    ReadList(assessments, stream);
}

void TWerdana::ReadStudentsOnly(TInputStream &stream)
{
    readHead(stream);
}

void TWerdana::Write(TOutputStream &stream) const
{
    // Mirrors readHead field for field, but always writes the current marker and the flag that
    // older layouts lack.
    stream.writeInt32(GroupLayout::MarkerForCurrent());
    stream.writeInt32(currentAssessment);
    stream.writeInt32(reserved);
    stream.writeString(name);
    stream.writeString(schemeFileName);
    stream.writeString(assessor);
    for (const auto &s : reservedStrings)
        stream.writeString(s);
    stream.writeFlag(reservedFlag);
    WriteList(students, stream);
    WriteList(assessments, stream);
}

// --- Files ------------------------------------------------------------------

std::unique_ptr<TWerdana> LoadGroup(TInputStream &stream)
{
    // If Read throws, the partly filled group is destroyed as the exception leaves, so no
    // half-read tree reaches the caller.
    auto group = std::make_unique<TWerdana>();
    group->Read(stream);
    return group;
}

std::unique_ptr<TWerdana> LoadGroupStudents(TInputStream &stream)
{
    auto group = std::make_unique<TWerdana>();
    group->ReadStudentsOnly(stream);
    return group;
}

void SaveGroup(const TWerdana &group, TOutputStream &stream)
{
    group.Write(stream);
}

std::unique_ptr<TWerdana> NewGroup()
{
    return std::make_unique<TWerdana>();
}

std::unique_ptr<TWerdana> LoadGroupFromBytes(const std::string &bytes)
{
    TInputStream stream(bytes);
    return LoadGroup(stream);
}

std::string SaveGroupToBytes(const TWerdana &group)
{
    TOutputStream stream;
    SaveGroup(group, stream);
    return stream.take();
}

std::unique_ptr<TWerdana> LoadGroupFile(const QString &path)
{
    // The wait object lives for the whole call, across both reading and parsing.
    WaitCursor wait;
    return LoadGroupFromBytes(ReadWholeFile(path));
}

std::unique_ptr<TWerdana> LoadGroupStudentsFile(const QString &path)
{
    WaitCursor wait;
    const std::string bytes = ReadWholeFile(path);
    TInputStream stream(bytes);
    return LoadGroupStudents(stream);
}

void SaveGroupFile(const TWerdana &group, const QString &path)
{
    WaitCursor wait;
    // The bytes are produced in full before SaveFileWithBackup is called, so an exception while
    // serialising happens before the file is touched.
    SaveFileWithBackup(path, SaveGroupToBytes(group));
}

QString GroupReadErrorText()
{
    return QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format.");
}

QString GroupReadErrorCaption()
{
    return QStringLiteral("Błąd otwarcia pliku");
}

QString GroupWriteErrorText()
{
    return QStringLiteral("Nie udało się zapisać pliku. Sprawdź, czy masz prawo zapisu w podane miejsce oraz czy "
                          "dysk nie jest przepełniony.");
}

QString GroupWriteErrorCaption()
{
    return QStringLiteral("Błąd zapisu pliku");
}

} // namespace werdana

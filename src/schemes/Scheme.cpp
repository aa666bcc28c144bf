/*
 * Reads and writes the assessment scheme and its parts. Each Read takes its fields in exactly the
 * order its Write puts them, so a change to one side must be made to the other. Elements recurse
 * through their children, and the scheme root holds the elements followed by the scales and stages
 * they refer to by number. Loading and saving pass through an in-memory byte string; the file
 * versions add a wait cursor, a message to the user on failure, and a backup of the previous file.
 */
#include "Scheme.h"

#include "core/FileIO.h"
#include "core/Messages.h"
#include "core/Support.h"
#include "core/Win1250.h"

namespace werdana {

void TEtapKsztal::Read(TInputStream &stream)
{
    // The inherited number comes before the type's own fields in every Read and Write here.
    TSerialNumer::Read(stream);
    name = stream.readString();
}

void TEtapKsztal::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeString(name);
}

void TSkalaOcen::Read(TInputStream &stream)
{
    TSerialNumer::Read(stream);
    name = stream.readString();
    // The reserved values are kept only so they are written back unchanged.
    reserved1 = stream.readInt32();
    reserved2 = stream.readInt32();
    ReadList(grades, stream);
}

void TSkalaOcen::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeString(name);
    stream.writeInt32(reserved1);
    stream.writeInt32(reserved2);
    WriteList(grades, stream);
}

std::unique_ptr<TSkalaOcen> TSkalaOcen::clone() const
{
    // grades holds unique pointers, so the scale cannot be copied whole; each field is set by hand
    // and each grade is rebuilt from its text.
    auto copy = std::make_unique<TSkalaOcen>();
    copy->Numer = Numer;
    copy->name = name;
    copy->reserved1 = reserved1;
    copy->reserved2 = reserved2;
    for (const auto &g : grades)
        copy->grades.push_back(std::make_unique<TSerialString>(g->Tekst));
    return copy;
}

const std::string *TSkalaOcen::gradeName(int position) const
{
    // Positions are 1-based: with five grades, 3 gives grades[2], while 0, -1 or 6 give null.
    if (position < 1 || std::size_t(position) > grades.size())
        return nullptr;
    return &grades[std::size_t(position - 1)]->Tekst;
}

void TWymaganieOczek::Read(TInputStream &stream)
{
    TSerialNumer::Read(stream);
    stage = stream.readInt32();
    text = stream.readString();
}

void TWymaganieOczek::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeInt32(stage);
    stream.writeString(text);
}

std::unique_ptr<TWymaganieOczek> TWymaganieOczek::clone() const
{
    return std::make_unique<TWymaganieOczek>(*this);
}

void TWyrazenieOcen::Read(TInputStream &stream)
{
    TSerialNumer::Read(stream);
    stage = stream.readInt32();
    text = stream.readString();
    grade = stream.readInt32();
    reserved = stream.readFlag();
    ReadOptionalString(stream, parentsAdvice);
    ReadOptionalString(stream, studentAdvice);
}

void TWyrazenieOcen::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeInt32(stage);
    stream.writeString(text);
    stream.writeInt32(grade);
    stream.writeFlag(reserved);
    WriteOptionalString(stream, parentsAdvice);
    WriteOptionalString(stream, studentAdvice);
}

std::unique_ptr<TWyrazenieOcen> TWyrazenieOcen::clone() const
{
    return std::make_unique<TWyrazenieOcen>(*this);
}

void TElementSch::Read(TInputStream &stream)
{
    // The guard counts this element's level on the stream while its children are read recursively,
    // so the reader refuses nesting beyond the stream's limit.
    TInputStream::NestingGuard guard(stream);
    TSerialNumer::Read(stream);
    name = stream.readString();
    // Only the scale's number is stored; the scheme's scale list resolves it through findScale.
    scale = stream.readInt32();
    ReadList(expressions, stream);
    ReadList(requirements, stream);
    ReadList(children, stream);
}

void TElementSch::Write(TOutputStream &stream) const
{
    TSerialNumer::Write(stream);
    stream.writeString(name);
    stream.writeInt32(scale);
    WriteList(expressions, stream);
    WriteList(requirements, stream);
    WriteList(children, stream);
}

void TSchematOceniania::Read(TInputStream &stream)
{
    reserved = stream.readInt32();
    name = stream.readString();
    ReadList(elements, stream);
    ReadList(scales, stream);
    ReadList(stages, stream);
}

void TSchematOceniania::Write(TOutputStream &stream) const
{
    stream.writeInt32(reserved);
    stream.writeString(name);
    WriteList(elements, stream);
    WriteList(scales, stream);
    WriteList(stages, stream);
}

std::unique_ptr<TSchematOceniania> LoadScheme(TInputStream &stream)
{
    auto scheme = std::make_unique<TSchematOceniania>();
    scheme->Read(stream);
    return scheme;
}

void SaveScheme(const TSchematOceniania &scheme, TOutputStream &stream)
{
    scheme.Write(stream);
}

std::unique_ptr<TSchematOceniania> LoadSchemeFromBytes(const std::string &bytes)
{
    TInputStream stream(bytes);
    return LoadScheme(stream);
}

std::string SaveSchemeToBytes(const TSchematOceniania &scheme)
{
    TOutputStream stream;
    SaveScheme(scheme, stream);
    return stream.take();
}

std::unique_ptr<TSchematOceniania> LoadSchemeFile(const QString &path, bool silent)
{
    WaitCursor wait;
    try {
        // The whole file is read into memory before parsing starts.
        return LoadSchemeFromBytes(ReadWholeFile(path));
    } catch (const WerdanaError &) {
        // Any WerdanaError from reading or parsing ends here; silent callers get only the null
        // result.
        if (!silent)
            ShowMessage(QStringLiteral("Plik jest uszkodzony lub ma nieprawidłowy format."),
                QStringLiteral("Błąd otwarcia pliku"), MessageKind::Warning);
        return nullptr;
    }
}

void SaveSchemeFile(const TSchematOceniania &scheme, const QString &path)
{
    WaitCursor wait;
    // The bytes are built before the file is touched, so a failure while serializing leaves the
    // previous file as it was.
    SaveFileWithBackup(path, SaveSchemeToBytes(scheme));
}

QString ExpressionDisplayText(const TWyrazenieOcen &expression, const TSkalaOcen *scale)
{
    const QString text = FromWin1250(expression.text);
    if (!scale)
        return text;
    const std::string *grade = scale->gradeName(expression.grade);
    // A grade of 0 or -1, or one past the scale's end such as 7 in a six-grade scale, shows the
    // text alone.
    if (!grade)
        return text;
    return QString::number(expression.grade) + QLatin1Char('-') + FromWin1250(*grade) + QStringLiteral(": ") + text;
}

} // namespace werdana

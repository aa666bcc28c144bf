#pragma once

#include "core/SerialObject.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

namespace werdana {

// Stage number meaning "every stage" and "none chosen".
constexpr std::int32_t AllStages = 0;
constexpr std::int32_t NoStage = -2;
// Scale number of an element that has no scale yet.
constexpr std::int32_t NoScale = -2;

// An education stage (for example a school year).
class TEtapKsztal : public TSerialNumer
{
public:
    TEtapKsztal() = default;
    TEtapKsztal(std::int32_t numer, std::string name) : TSerialNumer(numer), name(std::move(name)) {}

    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    std::string name;
};

// A grading scale: grade names addressed by 1-based position.
class TSkalaOcen : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;
    std::unique_ptr<TSkalaOcen> clone() const;

    // The grade name at 1-based position, or nullptr when out of range.
    const std::string *gradeName(int position) const;

    std::string name;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    TList<TSerialString> grades;
};

// A requirement and expectation of the curriculum.
class TWymaganieOczek : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;
    std::unique_ptr<TWymaganieOczek> clone() const;

    std::int32_t stage = AllStages;
    std::string text;
};

// An assessment expression: a ready sentence tied to one grade.
class TWyrazenieOcen : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;
    std::unique_ptr<TWyrazenieOcen> clone() const;

    std::int32_t stage = AllStages;
    std::string text;
    std::int32_t grade = 0; // 1-based position in the element's scale; 0 or -1 = none
    bool reserved = false;
    std::string parentsAdvice; // "Zalecenia dla rodziców"
    std::string studentAdvice; // "Zalecenia dla ucznia"
};

// A scheme element: an area of education with its own sub-elements.
class TElementSch : public TSerialNumer
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    std::string name;
    std::int32_t scale = NoScale;
    TList<TWyrazenieOcen> expressions;
    TList<TWymaganieOczek> requirements;
    TList<TElementSch> children;
};

// Root of a scheme file.
class TSchematOceniania : public TSerialObject
{
public:
    void Read(TInputStream &stream) override;
    void Write(TOutputStream &stream) const override;

    TEtapKsztal *findStage(std::int32_t numer) const { return FindByNumer(stages, numer); }
    TSkalaOcen *findScale(std::int32_t numer) const { return FindByNumer(scales, numer); }

    std::int32_t reserved = 0;
    std::string name;
    TList<TElementSch> elements;
    TList<TSkalaOcen> scales;
    TList<TEtapKsztal> stages;
};

// Reads a scheme from the stream; throws StreamReadError on damaged data.
std::unique_ptr<TSchematOceniania> LoadScheme(TInputStream &stream);
void SaveScheme(const TSchematOceniania &scheme, TOutputStream &stream);

// Reads a scheme from bytes held in memory (the whole file).
std::unique_ptr<TSchematOceniania> LoadSchemeFromBytes(const std::string &bytes);
std::string SaveSchemeToBytes(const TSchematOceniania &scheme);

// Reads a scheme file. On any failure returns nullptr, after telling the user
// "Plik jest uszkodzony lub ma nieprawidłowy format." unless silent.
std::unique_ptr<TSchematOceniania> LoadSchemeFile(const QString &path, bool silent);

// Writes a scheme file, setting the previous file aside first. Throws
// StreamWriteError when the file cannot be written.
void SaveSchemeFile(const TSchematOceniania &scheme, const QString &path);

// A requirement or expression belongs to stage s when its stage number is 0
// or s. Expressions of no stage (-2) belong to none.
inline bool BelongsToStage(std::int32_t itemStage, std::int32_t stage)
{
    return itemStage == AllStages || itemStage == stage;
}

// The expression as the editor lists it: "3-dobrze: text" when the scale is
// known and the grade is in it, otherwise the text alone.
QString ExpressionDisplayText(const TWyrazenieOcen &expression, const TSkalaOcen *scale);

} // namespace werdana

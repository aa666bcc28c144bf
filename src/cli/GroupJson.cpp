/*
 * Turns a loaded group into JSON for inspection, walking the model top-down: the group's own
 * fields, then each student, then each assessment with its element tree. Every object goes through
 * one shared JsonWriter, so each helper must close exactly the containers it opens, and keys come
 * out in the order written here. Texts stored as Windows-1250 bytes go through bytesField or
 * bytes, and numbers and flags go through field. Records that schemes also hold (requirements,
 * expressions, scales) reuse the writers from SchemeJson, so both dumps show them alike.
 */
#include "GroupJson.h"

#include "SchemeJson.h"

namespace werdana {

namespace {

// Each value becomes a two-item array [name, value] rather than an object. Two pairs come out as
// [["a","1"],["b","2"]], and duplicate names stay visible.
void writeValues(const TList<TOcenaWypPola> &values, JsonWriter &json)
{
    json.beginArray();
    for (const auto &v : values)
        json.beginArray().bytes(v->name).bytes(v->value).endArray();
    json.endArray();
}

// Writes each of the eight bytes as two lowercase hex digits, zero-padded, so the result is always
// 16 characters; bytes 0x0A then 0xFF start the text as "0aff".
QString hexBytes(const std::array<std::uint8_t, 8> &bytes)
{
    QString text;
    for (std::uint8_t b : bytes)
        text += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return text;
}

void writeTextFormat(const TDokFormatWrapper &wrapper, JsonWriter &json)
{
    const TDokFormatData &f = wrapper.format;
    json.beginObject();
    json.field("numer", wrapper.Numer);
    json.bytesField("name", f.name);
    json.bytesField("font", f.fontName);
    json.field("size", f.fontSize);
    json.field("style", int(f.fontStyle));
    json.field("charset", f.fontCharset);
    json.field("color", f.fontColor);
    json.field("odstep", f.odstep);
    json.field("alignment", int(f.alignment));
    json.field("dots", int(f.dots));
    json.field("dotGap", f.dotGap);
    json.field("dotDensity", f.dotDensity);
    json.endObject();
}

void writeStudent(const TUczen &s, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", s.Numer);
    json.key("personal").beginArray();
    for (const auto &text : s.personal)
        json.bytes(text);
    json.endArray();
    json.field("sex", s.sex);
    json.field("voivodeship", s.voivodeship);
    json.field("annotation", s.annotation);
    json.key("nameForms").beginArray();
    for (const auto &form : s.nameForms)
        json.bytes(form->Tekst);
    json.endArray();
    // Writes one object per stored certificate record, tagged with the number of the assessment it
    // belongs to.
    json.key("certificateData").beginArray();
    for (const auto &data : s.certificateData) {
        json.beginObject();
        json.field("assessment", data->assessment);
        json.key("values");
        writeValues(data->values, json);
        json.endObject();
    }
    json.endArray();
    json.key("textFormats").beginArray();
    for (const auto &f : s.textFormats)
        writeTextFormat(*f, json);
    json.endArray();
    json.endObject();
}

// Recurses through children, so nested elements appear nested in the JSON to any depth.
void writeElement(const TOcenaElementSch &e, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", e.Numer);
    json.bytesField("name", e.name);
    json.field("scale", e.scale);
    json.bytesField("scaleName", e.scaleName);
    json.key("assignments").beginArray();
    for (const auto &a : e.assignments) {
        json.beginObject();
        json.field("numer", a->Numer);
        json.field("reserved", a->reserved);
        json.field("student", a->student);
        json.field("state", a->state);
        json.key("ticks").beginArray();
        for (const std::int32_t t : a->ticks)
            json.value(t);
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.key("requirements").beginArray();
    for (const auto &r : e.requirements)
        WriteRequirementJson(*r, json);
    json.endArray();
    json.key("expressions").beginArray();
    for (const auto &x : e.expressions)
        WriteExpressionJson(*x, json);
    json.endArray();
    // The reserved bytes are written as hex text rather than as numbers, so they stay readable as
    // one field.
    json.field("reserved", hexBytes(e.reserved));
    json.bytesField("section", e.section);
    json.key("children").beginArray();
    for (const auto &child : e.children)
        writeElement(*child, json);
    json.endArray();
    json.endObject();
}

void writeAssessment(const TOcena &a, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", a.Numer);
    json.bytesField("name", a.name);
    json.field("stage", a.stage);
    json.bytesField("stageName", a.stageName);
    json.key("scales");
    // A missing scale list is written as null, which keeps it apart from a list that is present
    // but empty, written as [].
    if (a.scales) {
        json.beginArray();
        for (const auto &s : *a.scales)
            WriteScaleJson(*s, json);
        json.endArray();
    } else {
        json.null();
    }
    json.key("values");
    writeValues(a.values, json);
    json.key("elements").beginArray();
    for (const auto &e : a.elements)
        writeElement(*e, json);
    json.endArray();
    json.endObject();
}

} // namespace

// The caller passes versionRead instead of it being taken from the group, so the dump reports the
// version of the file the group was read from.
void DumpGroupJson(const TWerdana &group, int versionRead, JsonWriter &json)
{
    json.beginObject();
    json.field("kind", QStringLiteral("group"));
    json.field("version", versionRead);
    json.field("currentAssessment", group.currentAssessment);
    json.field("reserved", group.reserved);
    json.bytesField("name", group.name);
    json.bytesField("schemeFile", group.schemeFileName);
    json.bytesField("assessor", group.assessor);
    json.key("reservedStrings").beginArray();
    for (const auto &s : group.reservedStrings)
        json.bytes(s);
    json.endArray();
    json.field("reservedFlag", group.reservedFlag);
    json.key("students").beginArray();
    for (const auto &s : group.students)
        writeStudent(*s, json);
    json.endArray();
    json.key("assessments").beginArray();
    for (const auto &a : group.assessments)
        writeAssessment(*a, json);
    json.endArray();
    json.endObject();
}

} // namespace werdana

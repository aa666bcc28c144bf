/*
 * Writes an assessment scheme as JSON: its elements as a tree, then its scales and its stages,
 * each record as an object whose keys follow the order of the calls. The expression, requirement
 * and scale writers are public because the group dump writes the same records inside assessments.
 */
#include "SchemeJson.h"

namespace werdana {

namespace {

// Scheme elements hold expressions and requirements but no assignments, unlike the element writer
// of the same name in GroupJson.cpp. Children are written by recursion.
void writeElement(const TElementSch &element, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", element.Numer);
    json.bytesField("name", element.name);
    json.field("scale", element.scale);
    json.key("expressions").beginArray();
    for (const auto &x : element.expressions)
        WriteExpressionJson(*x, json);
    json.endArray();
    json.key("requirements").beginArray();
    for (const auto &r : element.requirements)
        WriteRequirementJson(*r, json);
    json.endArray();
    json.key("children").beginArray();
    for (const auto &child : element.children)
        writeElement(*child, json);
    json.endArray();
    json.endObject();
}

} // namespace

void WriteExpressionJson(const TWyrazenieOcen &x, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", x.Numer);
    json.field("stage", x.stage);
    json.bytesField("text", x.text);
    json.field("grade", x.grade);
    json.field("reserved", x.reserved);
    json.bytesField("parents", x.parentsAdvice);
    json.bytesField("student", x.studentAdvice);
    json.endObject();
}

void WriteRequirementJson(const TWymaganieOczek &r, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", r.Numer);
    json.field("stage", r.stage);
    json.bytesField("text", r.text);
    json.endObject();
}

void WriteScaleJson(const TSkalaOcen &s, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", s.Numer);
    json.bytesField("name", s.name);
    // The two reserved values share one key as a two-item array, reserved1 first and then
    // reserved2.
    json.key("reserved").beginArray().value(s.reserved1).value(s.reserved2).endArray();
    json.key("grades").beginArray();
    // Grades are written as texts only, in their stored order.
    for (const auto &g : s.grades)
        json.bytes(g->Tekst);
    json.endArray();
    json.endObject();
}

void WriteStageJson(const TEtapKsztal &stage, JsonWriter &json)
{
    json.beginObject();
    json.field("numer", stage.Numer);
    json.bytesField("name", stage.name);
    json.endObject();
}

void WriteSchemeJson(const TSchematOceniania &scheme, JsonWriter &json)
{
    json.beginObject();
    json.field("kind", QStringLiteral("scheme"));
    json.field("reserved", scheme.reserved);
    json.bytesField("name", scheme.name);
    json.key("elements").beginArray();
    for (const auto &e : scheme.elements)
        writeElement(*e, json);
    json.endArray();
    json.key("scales").beginArray();
    for (const auto &s : scheme.scales)
        WriteScaleJson(*s, json);
    json.endArray();
    json.key("stages").beginArray();
    for (const auto &s : scheme.stages)
        WriteStageJson(*s, json);
    json.endArray();
    json.endObject();
}

} // namespace werdana

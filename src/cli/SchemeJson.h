#pragma once

#include "JsonWriter.h"
#include "schemes/Scheme.h"

namespace werdana {

// The JSON form of a scheme and of the records that assessments share with it.
void WriteSchemeJson(const TSchematOceniania &scheme, JsonWriter &json);
void WriteExpressionJson(const TWyrazenieOcen &expression, JsonWriter &json);
void WriteRequirementJson(const TWymaganieOczek &requirement, JsonWriter &json);
void WriteScaleJson(const TSkalaOcen &scale, JsonWriter &json);
void WriteStageJson(const TEtapKsztal &stage, JsonWriter &json);

} // namespace werdana

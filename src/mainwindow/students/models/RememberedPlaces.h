#pragma once

#include <QString>
#include <QStringList>

namespace werdana {

class TConfig;

// The place names offered by the student dialog, kept as sets of names in
// the user's settings: "Miejscowości" for places of birth, "Miejsca zam" for
// places of residence.
inline constexpr char BirthplacesSection[] = "Miejscowości";
inline constexpr char ResidencesSection[] = "Miejsca zam";

// The names of the section, sorted for a drop-down list.
QStringList RememberedPlaces(TConfig &config, const QString &section);
// Adds the name to the section; an empty name is not added.
void RememberPlace(TConfig &config, const QString &section, const QString &name);

} // namespace werdana

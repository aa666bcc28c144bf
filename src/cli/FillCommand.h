#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli fill GROUP --assessment N --student N [--write OUT]
// Prints the five descriptive certificate fields composed from the student's
// ticks as a JSON object; with --write also stores them in the student's
// certificate data and saves the group to OUT.
int RunFill(const QStringList &args);

} // namespace werdana

#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli summary GROUP --assessment N --student N [--sections LIST]
// [--frame] --out FILE.pdf: the student's summary report composed from the
// chosen sections and printed from "raporty.rav" where the settings place
// it, as the "&Zestawienie" tab prints it.
int RunSummary(const QStringList &arguments);

} // namespace werdana

#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli statistics GROUP --assessment N --element PATH [--student N] --json
int RunStatistics(const QStringList &arguments);

} // namespace werdana

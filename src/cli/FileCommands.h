#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli dump FILE
int RunDump(const QStringList &args);
// werdana-cli resave IN OUT
int RunResave(const QStringList &args);

} // namespace werdana

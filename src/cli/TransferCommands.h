#pragma once

#include <QStringList>

namespace werdana {

// take-students GROUP.wdn OTHER.wdn [--students N,...] --out OUT.wdn
int RunTakeStudents(const QStringList &args);
// export-scheme GROUP.wdn --assessment N OUT.smt
int RunExportScheme(const QStringList &args);

} // namespace werdana

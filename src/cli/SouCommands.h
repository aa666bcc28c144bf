#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli export-sou GROUP OUT [--students N,N,...]
// Writes the group's students (those with the given record numbers, or all)
// to an SOU file.
int RunExportSou(const QStringList &args);

// werdana-cli import-sou IN [--into GROUP] --out OUT
// Adds every student of the SOU file to the group (or to a new group named
// after the file) and saves the result to OUT.
int RunImportSou(const QStringList &args);

} // namespace werdana

#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli report PROJECT --list
// werdana-cli report PROJECT --report "FULL NAME" GROUP [--assessment N]
//     [--student N] [--param "NAME=VALUE"]... --out FILE.pdf|FILE.ndr
// Lists the reports of a report project as JSON, or runs one with its data
// connections fed from the group as the program does and writes the pages
// as PDF or as a page file. PROJECT is a file name beside the program or a
// path.
int RunReport(const QStringList &args);

} // namespace werdana

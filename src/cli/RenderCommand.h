#pragma once

#include <QStringList>

namespace werdana {

// werdana-cli render GROUP --assessment N (--student N | --all) [--set 0|1]
//     [--blank] [--preprinted] (--out FILE.pdf | --png DIR [--dpi N])
// Draws the certificates of the chosen students as they are printed: every
// page of each, students in the order of the student list, into one PDF or
// into PNG pictures.
int RunRender(const QStringList &args);

} // namespace werdana

#pragma once

// The file name "Zapisz stronę jako PDF..." suggests: whose certificate and
// which page, so that a folder of saved pages reads like a class list.

#include <QString>

namespace werdana {

// "Nowak Ola - świadectwo, strona 2.pdf"; without a name
// "świadectwo, strona 2.pdf". page counts from 1. Characters a file name
// cannot hold on the teacher's disks (/ \ : * ? " < > | and control
// characters) become "_".
QString PagePdfFileName(const QString &studentName, int page);

} // namespace werdana

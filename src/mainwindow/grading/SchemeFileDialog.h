#pragma once

#include <QString>

class QWidget;

namespace werdana {

// "Wybierz schemat oceniania": asks for a scheme file, starting at the
// proposed file (or in "Ostatni katalog SMT" without one). The chosen path,
// or empty when cancelled.
QString ChooseSchemeFile(QWidget *parent, const QString &proposedFile);

} // namespace werdana

#pragma once

// A warning the teacher may read and close while she goes on working: a
// window that does not block the program (caption "Ostrzeżenie").

#include <QString>

class QMessageBox;
class QWidget;

namespace werdana {

QMessageBox *ShowNonBlockingWarning(QWidget *parent, const QString &text);

} // namespace werdana

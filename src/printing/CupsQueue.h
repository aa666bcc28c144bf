#pragma once

// Asking CUPS about a queue before a job goes to it. Qt hands a job to CUPS
// without asking whether it was taken, so a queue that rejects jobs would
// pass for printed.

#include <QString>

namespace werdana {

// Why CUPS will not take a job for the queue now (it rejects jobs), for the
// log; empty when it will, when it does not know the queue, or when the CUPS
// library cannot be loaded.
QString CupsRefusal(const QString &printerName);

} // namespace werdana

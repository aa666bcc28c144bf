#pragma once

// Telling the teacher that a print job ended without its output: the
// message with the reason in Polish, the technical detail in the log. A job
// she stopped herself (Cancel in the setup window, "Anuluj" while it runs)
// is not a failure and tells nothing.

#include <QString>

namespace werdana {

class TRvSystem;

// "Nie można wydrukować raportu." and the reason of the system's last job;
// null when that job did not fail.
QString PrintFailureMessage(const TRvSystem &system);

// Logs the last job's failure as an error, naming the document (what), and
// shows the message. False when there was nothing to tell.
bool ReportPrintFailure(const TRvSystem &system, const QString &what);

} // namespace werdana

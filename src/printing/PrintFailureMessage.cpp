/*
 * Turns the last job's PrintFailure of a TRvSystem into a Polish warning. Reason picks the
 * sentence for each failure kind, and PrintFailureMessage puts the common first line before it.
 * ReportPrintFailure logs the system's lastError under the caller's label and shows that message.
 * An empty reason means nothing is logged or shown.
 */
#include "printing/PrintFailureMessage.h"

#include "core/Messages.h"
#include "core/Support.h"
#include "printing/TRvSystem.h"

namespace werdana {

namespace {

QString Reason(const TRvSystem &system)
{
    switch (system.failure()) {
    // No failure, a cancelled job and a stopped job all give an empty reason, which both callers
    // read as nothing to tell.
    case PrintFailure::None:
    case PrintFailure::Cancelled:
    case PrintFailure::Stopped:
        break;
    case PrintFailure::AlreadyRunning:
        return QStringLiteral("Trwa inny wydruk; poczekaj na jego koniec.");
    case PrintFailure::Layout:
        return QStringLiteral("Nie można ułożyć stron raportu.");
    case PrintFailure::NoPrinter:
        return QStringLiteral("Brak zainstalowanych drukarek.");
    case PrintFailure::PrinterRefused:
        return QStringLiteral("Drukarka nie przyjęła wydruku.");
    case PrintFailure::NoOutputFile:
        return QStringLiteral("Nie podano nazwy pliku wydruku.");
    case PrintFailure::OutputNotWritten:
        // Only this reason uses the system's output path, naming the file that could not be
        // written.
        return QStringLiteral("Nie można zapisać pliku %1.").arg(system.outputPath());
    }
    return QString();
}

} // namespace

QString PrintFailureMessage(const TRvSystem &system)
{
    const QString reason = Reason(system);
    if (reason.isEmpty())
        return QString();
    return QStringLiteral("Nie można wydrukować raportu.\n") + reason;
}

bool ReportPrintFailure(const TRvSystem &system, const QString &what)
{
    const QString message = PrintFailureMessage(system);
    if (message.isEmpty())
        return false;
    // The log gets the technical lastError, while the user sees only the Polish reason.
    Log(LogLevel::Error, QStringLiteral("%1: %2").arg(what, system.lastError()));
    ShowMessage(message, QStringLiteral("Ostrzeżenie"), MessageKind::Warning);
    return true;
}

} // namespace werdana

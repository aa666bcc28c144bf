#pragma once

// The summary report's text as each student keeps it per assessment (the
// certificate value "tresc_raportu", lines joined by CR LF) and as the memo
// shows it (lines joined by "\n").

#include <QString>

namespace werdana {

class TOcena;
class TUczen;

// The stored text for the memo; empty without a student or an assessment.
QString StoredSummaryText(const TUczen *student, const TOcena *assessment);

// Stores the memo's text; true when the stored value changed. Nothing is
// created for an empty text where nothing was stored.
bool StoreSummaryText(TUczen &student, const TOcena &assessment, const QString &memoText);

// The memo's text with CR LF line breaks, as stored and printed.
QString SummaryTextForPrint(const QString &memoText);

} // namespace werdana

#pragma once

// What an import, an export or a transfer of students did, handed back to
// whoever started it: the window shows the message in a message box, the
// command-line tool prints it. The operations themselves never show
// anything.

#include "core/Messages.h"

#include <QString>

#include <exception>

namespace werdana {

struct InterchangeResult
{
    // Students imported, exported or moved; after a failure midway, the ones
    // that were already added (they stay in the group).
    int count = 0;
    // The user cancelled the chooser: nothing changed, nothing to show.
    bool cancelled = false;
    // The file did not load, held no students or could not be written, or
    // the work stopped midway.
    bool failed = false;
    // What to tell the user: the outcome or the failure. An empty text means
    // there is nothing to tell.
    QString text;
    QString caption;
    MessageKind kind = MessageKind::Information;
    // The technical detail of a failure as the operation wrote it to the log
    // (level "Błąd"), or empty.
    QString logDetail;

    bool hasMessage() const { return !text.isEmpty(); }
    // Whether the open group gained students (the window marks it modified).
    bool changedGroup() const { return count > 0; }

    static InterchangeResult Information(int count, const QString &text)
    {
        InterchangeResult r;
        r.count = count;
        r.text = text;
        r.caption = QStringLiteral("Informacja");
        return r;
    }
    static InterchangeResult Cancelled()
    {
        InterchangeResult r;
        r.cancelled = true;
        return r;
    }
    // A failure told with a warning icon; logDetail is what was logged.
    static InterchangeResult Failure(int count, const QString &text, const QString &caption,
        const QString &logDetail = QString())
    {
        InterchangeResult r;
        r.count = count;
        r.failed = true;
        r.text = text;
        r.caption = caption;
        r.kind = MessageKind::Warning;
        r.logDetail = logDetail;
        return r;
    }
};

// Writes the failure to the log at level "Błąd" ("caption: class: message")
// and returns the result that tells the user text under caption.
InterchangeResult LoggedFailure(int count, const std::exception &error, const QString &caption, const QString &text);

} // namespace werdana

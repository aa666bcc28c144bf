#pragma once

// What the teacher is asked about one recovery copy at start: the text, and
// whether restoring is offered at all (not for a damaged copy). A copy whose
// group file changed since, or is gone, or that never had one, is restored
// as a group without a file, so that saving it can never overwrite the
// newer file unasked.

#include "group/RecoveryStore.h"

#include <QDateTime>
#include <QString>

namespace werdana {

struct RecoveryQuestion
{
    QString text;
    bool canRestore = false;
    // The path the restored group gets; empty: a group without a file.
    QString restoredPath;

    // `now` decides whether the copy's date is worth saying.
    static RecoveryQuestion For(const RecoveryEntry &entry, const QDateTime &now = QDateTime::currentDateTime());
    // Said after a copy was set aside.
    static QString DiscardedText(const QString &asidePath);
};

} // namespace werdana

/*
 * Builds the message and the restore decision shown at start for one recovery copy: a damaged copy
 * gets a text naming its file and no offer to restore, every other kind gets canRestore, and only
 * a copy whose group file is unchanged gets its path back. DiscardedText gives the follow-up
 * message after a copy was set aside, or after setting it aside failed.
 */
#include "mainwindow/models/RecoveryQuestion.h"

#include "core/Win1250.h"

#include <QDir>
#include <QFileInfo>

namespace werdana {

namespace {

const QString Crashed = QStringLiteral("Program nie został poprawnie zamknięty. ");

QString timeOf(const QDateTime &written, const QDateTime &now)
{
    // The date is added only when the copy was written on a day other than now's; otherwise the
    // hour and minute alone are said.
    if (written.date() == now.date())
        return written.toString(QStringLiteral("HH:mm"));
    return written.toString(QStringLiteral("HH:mm")) + QStringLiteral(" dnia ") +
        written.toString(QStringLiteral("yyyy-MM-dd"));
}

QString fileName(const QString &path)
{
    // The stored path is shown with the platform's separators, backslashes on Windows.
    return QDir::toNativeSeparators(path);
}

} // namespace

RecoveryQuestion RecoveryQuestion::For(const RecoveryEntry &entry, const QDateTime &now)
{
    RecoveryQuestion question;
    if (entry.kind == RecoveryEntry::Kind::Damaged) {
        question.text = Crashed + QStringLiteral("Kopia niezapisanych zmian „%1” jest uszkodzona i nie można jej "
                                                 "przywrócić: plik jest uszkodzony lub ma nieprawidłowy format.")
                                      .arg(QFileInfo(entry.copyPath).fileName());
        return question;
    }
    question.canRestore = true;
    const QString time = timeOf(entry.head.written, now);
    const QString file = fileName(entry.head.groupPath);
    switch (entry.kind) {
    case RecoveryEntry::Kind::Unchanged:
        // Only this kind keeps the path, so only here can saving the restored group write to the
        // original file.
        question.restoredPath = entry.head.groupPath;
        question.text = Crashed + QStringLiteral("Czy przywrócić niezapisane zmiany w pliku „%1” z godziny %2?")
                                      .arg(file, time);
        break;
    // restoredPath stays empty, so the restored group has no file and cannot overwrite the changed
    // one.
    case RecoveryEntry::Kind::GroupFileChanged:
        question.text = Crashed +
            QStringLiteral("Zostały niezapisane zmiany w pliku „%1” z godziny %2, ale ten plik został od tego czasu "
                           "zmieniony. Przywrócone zmiany otworzą się jako grupa bez pliku, a plik „%1” pozostanie "
                           "nietknięty. Czy przywrócić?")
                .arg(file, time);
        break;
    case RecoveryEntry::Kind::GroupFileMissing:
        question.text = Crashed +
            QStringLiteral("Zostały niezapisane zmiany w pliku „%1” z godziny %2, ale tego pliku już nie ma. "
                           "Przywrócone zmiany otworzą się jako grupa bez pliku. Czy przywrócić?")
                .arg(file, time);
        break;
    case RecoveryEntry::Kind::WithoutFile:
    case RecoveryEntry::Kind::Damaged:
        question.text = Crashed +
            QStringLiteral("Czy przywrócić grupę „%1” z godziny %2? Nie była jeszcze zapisana w żadnym pliku.")
                .arg(entry.group ? FromWin1250(entry.group->name) : QString(), time);
        break;
    }
    return question;
}

QString RecoveryQuestion::DiscardedText(const QString &asidePath)
{
    // An empty path means setting the copy aside failed; the text then says it will be offered
    // again at the next start.
    if (asidePath.isEmpty())
        return QStringLiteral("Nie udało się odłożyć kopii niezapisanych zmian; zostanie zaproponowana przy następnym "
                              "uruchomieniu programu.");
    return QStringLiteral("Niezapisane zmiany zostały odłożone do pliku „%1”.").arg(QDir::toNativeSeparators(asidePath));
}

} // namespace werdana

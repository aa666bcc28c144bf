/*
 * run walks the stored recovery entries and puts each one's question either to ask or to a message
 * box. A discarded entry is set aside and the teacher is told where. The first successful restore
 * ends the loop, so at most one group is adopted, and the rest stay in the store. restore closes
 * the open group, adopts the recovered one and flushes the running copy before removing the stored
 * entry.
 */
#include "mainwindow/RecoveryOffer.h"

#include "core/Messages.h"
#include "group/GroupDocument.h"
#include "group/RecoveryCopy.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindow.h"

#include <QMessageBox>
#include <QPushButton>

namespace werdana {

RecoveryOffer::RecoveryOffer(MainWindow &window, RecoveryStore store, RecoveryCopy *copy)
    : m_window(window), m_store(std::move(store)), m_copy(copy)
{
}

bool RecoveryOffer::run()
{
    std::vector<RecoveryEntry> entries = m_store.list();
    for (RecoveryEntry &entry : entries) {
        const RecoveryQuestion question = RecoveryQuestion::For(entry);
        // When ask is set, it answers in place of the box.
        const Answer answer = ask ? ask(question) : askWithBox(question);
        if (answer == Answer::Discard) {
            const QString aside = RecoveryStore::Discard(entry);
            ShowMessage(RecoveryQuestion::DiscardedText(aside), QStringLiteral("Informacja"), MessageKind::Information);
        } else if (answer == Answer::Restore && question.canRestore && restore(entry, question)) {
            return true;
        }
    }
    return false;
}

bool RecoveryOffer::restore(RecoveryEntry &entry, const RecoveryQuestion &question)
{
    // A group opened at start (clean, or saved on the question) gives way.
    if (!entry.group || !m_window.fileCommands().closeGroup())
        return false;
    m_window.document().adopt(std::move(entry.group), question.restoredPath, true);
    // The running copy is written before the stored one is removed, so the changes stay on disk in
    // between.
    if (m_copy)
        m_copy->flush();
    RecoveryStore::Remove(entry);
    return true;
}

RecoveryOffer::Answer RecoveryOffer::askWithBox(const RecoveryQuestion &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Pytanie"), question.text, QMessageBox::NoButton, &m_window);
    QPushButton *restore = nullptr;
    if (question.canRestore)
        restore = box.addButton(QStringLiteral("&Przywróć"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("&Odrzuć"), QMessageBox::DestructiveRole);
    QPushButton *later = box.addButton(QStringLiteral("Później"), QMessageBox::RejectRole);
    // The accessible names drop the '&' mnemonic marker, so they read as plain words.
    for (QPushButton *button : {restore, discard, later})
        if (button)
            button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    // Restore is the default when it is offered, otherwise Later; Escape also means Later, so
    // closing the box never discards.
    box.setDefaultButton(restore ? restore : later);
    box.setEscapeButton(later);
    box.exec();
    if (restore && box.clickedButton() == restore)
        return Answer::Restore;
    if (box.clickedButton() == discard)
        return Answer::Discard;
    // Any other way of closing the box counts as Later.
    return Answer::Later;
}

} // namespace werdana

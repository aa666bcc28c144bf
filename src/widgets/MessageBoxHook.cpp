/*
 * Supplies the widget side of the core message and wait-cursor hooks: a modal QMessageBox built
 * from a message kind and a button set, and the application's override cursor. InstallWidgetHooks
 * registers showBox with SetMessageHook and the two cursor lambdas with WaitCursor::SetHooks, so
 * each message then opens a box owned by the active window and answers with the MessageResult of
 * the button pressed.
 */
#include "MessageBoxHook.h"

#include "core/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace werdana {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Question: return QMessageBox::Question;
    }
    // Reached only when kind holds a value outside the four cases; the box then shows no icon.
    return QMessageBox::NoIcon;
}

MessageResult showBox(const QString &text, const QString &caption, MessageKind kind, MessageButtons buttons,
    MessageResult defaultButton)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(iconOf(kind), caption, shown, QMessageBox::NoButton, QApplication::activeWindow());

    struct Choice
    {
        MessageResult result;
        QString caption;
        QMessageBox::ButtonRole role;
    };
    QList<Choice> choices;
    switch (buttons) {
    case MessageButtons::Ok:
        choices = {{MessageResult::Ok, QStringLiteral("OK"), QMessageBox::AcceptRole}};
        break;
    case MessageButtons::OkCancel:
        choices = {{MessageResult::Ok, QStringLiteral("OK"), QMessageBox::AcceptRole},
            {MessageResult::Cancel, QStringLiteral("Anuluj"), QMessageBox::RejectRole}};
        break;
    case MessageButtons::YesNo:
        choices = {{MessageResult::Yes, QStringLiteral("&Tak"), QMessageBox::YesRole},
            {MessageResult::No, QStringLiteral("&Nie"), QMessageBox::NoRole}};
        break;
    case MessageButtons::YesNoCancel:
        choices = {{MessageResult::Yes, QStringLiteral("&Tak"), QMessageBox::YesRole},
            {MessageResult::No, QStringLiteral("&Nie"), QMessageBox::NoRole},
            {MessageResult::Cancel, QStringLiteral("Anuluj"), QMessageBox::RejectRole}};
        break;
    }
    // Pairs each created button with its result, so the button clickedButton reports can be mapped
    // back after exec.
    QList<QPair<QAbstractButton *, MessageResult>> made;
    for (const Choice &c : choices) {
        QPushButton *button = box.addButton(c.caption, c.role);
        made.append({button, c.result});
        // When defaultButton is not among the choices, no default is set here.
        if (c.result == defaultButton)
            box.setDefaultButton(button);
    }
    // Escape answers Cancel when there is one, otherwise No (or OK).
    box.setEscapeButton(made.last().first);
    box.exec();
    for (const auto &[button, result] : made)
        if (box.clickedButton() == button)
            return result;
    // If clickedButton matches none of the made buttons, the answer is the last choice, the same
    // one Escape gives.
    return made.last().second;
}

} // namespace

void InstallWidgetHooks()
{
    SetMessageHook(&showBox);
    WaitCursor::SetHooks([] { QApplication::setOverrideCursor(Qt::WaitCursor); },
        [] { QApplication::restoreOverrideCursor(); });
}

} // namespace werdana

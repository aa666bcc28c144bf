/*
 * Routes user messages and wait-cursor changes through hooks held in function-local statics. A
 * window program can install real dialogs and cursors; otherwise messages go to standard error and
 * the cursor calls do nothing.
 */
#include "Messages.h"

#include <QTextStream>

#include <cstdio>

namespace werdana {

namespace {

MessageHook &messageHook()
{
    static MessageHook hook;
    return hook;
}

std::function<void()> &cursorBegin()
{
    static std::function<void()> f;
    return f;
}

std::function<void()> &cursorEnd()
{
    static std::function<void()> f;
    return f;
}

} // namespace

MessageResult ShowMessage(const QString &text, const QString &caption, MessageKind kind, MessageButtons buttons,
    MessageResult defaultButton)
{
    if (messageHook())
        return messageHook()(text, caption, kind, buttons, defaultButton);
    // Without a hook, the caption prefixes the text and Windows line breaks become plain newlines.
    // The default button is returned without waiting for any input.
    QString line = caption.isEmpty() ? text : caption + QStringLiteral(": ") + text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return defaultButton;
}

MessageHook SetMessageHook(MessageHook hook)
{
    MessageHook previous = std::move(messageHook());
    messageHook() = std::move(hook);
    return previous;
}

WaitCursor::WaitCursor()
{
    if (cursorBegin())
        cursorBegin()();
}

WaitCursor::~WaitCursor()
{
    if (cursorEnd())
        cursorEnd()();
}

void WaitCursor::SetHooks(std::function<void()> begin, std::function<void()> end)
{
    cursorBegin() = std::move(begin);
    cursorEnd() = std::move(end);
}

} // namespace werdana

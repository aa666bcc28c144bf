#pragma once

#include <QString>

#include <functional>

namespace werdana {

enum class MessageKind { Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

// Shows a message to the user. Without a window program the message goes to
// standard error and the default button is the answer; a window program
// installs a hook that shows a real message box.
MessageResult ShowMessage(const QString &text, const QString &caption, MessageKind kind,
    MessageButtons buttons = MessageButtons::Ok, MessageResult defaultButton = MessageResult::Ok);

using MessageHook = std::function<MessageResult(const QString &text, const QString &caption, MessageKind kind,
    MessageButtons buttons, MessageResult defaultButton)>;

// Replaces the way messages are shown; returns the previous hook. An empty
// hook restores the default (standard error).
MessageHook SetMessageHook(MessageHook hook);

// Shows the wait cursor while an object of this class lives, when a window
// program has installed the cursor hooks.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    static void SetHooks(std::function<void()> begin, std::function<void()> end);
};

} // namespace werdana

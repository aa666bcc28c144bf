/*
 * Each message shown while the recorder lives goes through the installed hook, which appends it to
 * shown and returns the next queued answer. The destructor reinstalls whichever hook was there
 * before, so nested recorders must end in reverse order of creation.
 */
#pragma once

// Records the messages shown while it lives instead of showing them, and
// answers questions from a queue (the default button when it is empty).

#include "core/Messages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

class MessageRecorder
{
public:
    struct Shown
    {
        QString text;
        QString caption;
        werdana::MessageKind kind;
        werdana::MessageButtons buttons;
        werdana::MessageResult defaultButton;
    };

    MessageRecorder()
    {
        m_previous = werdana::SetMessageHook([this](const QString &text, const QString &caption,
                                                 werdana::MessageKind kind, werdana::MessageButtons buttons,
                                                 werdana::MessageResult defaultButton) {
            shown.append({text, caption, kind, buttons, defaultButton});
            // An empty queue falls back to the caller's default button, so a test need queue only
            // the replies it cares about.
            if (answers.empty())
                return defaultButton;
            // Answers are used first in, first out: the first queued one goes to the first
            // question shown.
            const werdana::MessageResult answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageRecorder() { werdana::SetMessageHook(m_previous); }
    // Copying is deleted because the hook captures this, and a copy's destructor would reinstall
    // the hook a second time.
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList texts() const
    {
        QStringList out;
        for (const Shown &s : shown)
            out.append(s.text);
        return out;
    }

    QList<Shown> shown;
    std::deque<werdana::MessageResult> answers;

private:
    werdana::MessageHook m_previous;
};

using ShownMessage = MessageRecorder::Shown;

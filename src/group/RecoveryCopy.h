#pragma once

// Keeps a recovery copy of the open group while it has unsaved changes. A
// change only arms a timer; when it fires (at most Delay after the first
// change it has not written yet) the group is serialised on this thread and
// the bytes go to a RecoveryWriter, which writes them in the background.
// When the group becomes clean (saved, closed) the copy is removed. Each
// group the document holds gets a copy of its own, locked while this
// object lives, so that a second running program never offers it.

#include "group/RecoveryFile.h"
#include "group/RecoveryWriter.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace werdana {

class GroupDocument;

class RecoveryCopy : public QObject
{
    Q_OBJECT

public:
    static constexpr int DelayMs = 1000;

    RecoveryCopy(GroupDocument &document, QString folder, QObject *parent = nullptr);
    // A clean end: the copy goes.
    ~RecoveryCopy() override;

    // Where the current group's copy is (or would be) written.
    QString copyPath() const { return m_copyPath; }
    // Writes a pending copy now and waits for the disk (tests, benchmarks).
    void flush();

private:
    void changed();
    void modifiedChanged(bool modified);
    void groupReset();
    void writeNow();
    void startNewCopy();
    void lockCopy();
    void dropCopy();
    void rememberGroupFile();

    GroupDocument &m_document;
    QString m_folder;
    QString m_copyPath;
    int m_lock = -1;
    bool m_folderReady = false;
    RecoveryHead m_head;
    QTimer m_timer;
    RecoveryWriter m_writer;
};

} // namespace werdana

/*
 * Turns the document's change signals into timed recovery writes. Every content signal goes
 * through changed(), which arms a single-shot timer only while the document is modified, and
 * writeNow serialises the group and hands the encoded bytes to m_writer. groupReset picks a fresh
 * copy path for each group. When the group becomes clean, modifiedChanged drops the copy and
 * re-reads the group file's size and time into m_head, so the head describes the file as last
 * saved. The lock file beside the copy is taken just before the first write and removed when a new
 * copy path is chosen or the object is destroyed.
 */
#include "group/RecoveryCopy.h"

#include "core/Support.h"
#include "group/GroupDocument.h"
#include "group/RecoveryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace werdana {

// Ends with groupReset, so a group the document already holds gets its copy path and head without
// waiting for a signal.
RecoveryCopy::RecoveryCopy(GroupDocument &document, QString folder, QObject *parent)
    : QObject(parent), m_document(document), m_folder(std::move(folder))
{
    // Single-shot: one write per armed period, and changed() re-arms it only after it has fired or
    // been stopped.
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryCopy::writeNow);

    const auto change = [this] { changed(); };
    connect(&document, &GroupDocument::modifiedChanged, this, &RecoveryCopy::modifiedChanged);
    connect(&document, &GroupDocument::groupReset, this, &RecoveryCopy::groupReset);
    connect(&document, &GroupDocument::groupDataChanged, this, change);
    connect(&document, &GroupDocument::studentAdded, this, change);
    connect(&document, &GroupDocument::studentChanged, this, change);
    connect(&document, &GroupDocument::studentRemoved, this, change);
    connect(&document, &GroupDocument::studentsReset, this, change);
    connect(&document, &GroupDocument::assessmentAdded, this, change);
    connect(&document, &GroupDocument::assessmentChanged, this, change);
    connect(&document, &GroupDocument::assessmentRemoved, this, change);
    connect(&document, &GroupDocument::elementsReset, this, change);
    connect(&document, &GroupDocument::elementChanged, this, change);
    connect(&document, &GroupDocument::expressionsChanged, this, change);
    connect(&document, &GroupDocument::ticksChanged, this, change);
    connect(&document, &GroupDocument::certificateValuesChanged, this, change);

    groupReset();
}

// The timer stops first so no write fires after the copy's removal is handed to the writer; the
// lock file goes only after the writer is flushed.
RecoveryCopy::~RecoveryCopy()
{
    m_timer.stop();
    dropCopy();
    m_writer.flush();
    if (m_lock >= 0) {
        QFile::remove(RecoveryStore::LockPath(m_copyPath));
        ::close(m_lock);
    }
}

// Only an armed write is forced; with the timer idle nothing is serialised, but writes already
// handed over are still flushed.
void RecoveryCopy::flush()
{
    if (m_timer.isActive()) {
        m_timer.stop();
        writeNow();
    }
    m_writer.flush();
}

void RecoveryCopy::changed()
{
    // Not restarted by later changes: steady typing still gets a copy every
    // DelayMs.
    if (m_document.modified() && !m_timer.isActive())
        m_timer.start();
}

// A clean document (saved) loses its copy and any pending write.
void RecoveryCopy::modifiedChanged(bool modified)
{
    if (modified) {
        changed();
        return;
    }
    m_timer.stop();
    dropCopy();
    // Saved: the file as written now is what a later copy belongs to.
    rememberGroupFile();
}

// The old copy is removed before a new path is chosen, so each group writes to a name of its own
// and never over an earlier group's copy.
void RecoveryCopy::groupReset()
{
    m_timer.stop();
    dropCopy();
    startNewCopy();
    rememberGroupFile();
    changed(); // a group adopted as modified (a recovered one) gets its copy at once
}

// Size and time stay -1 for a group with no path or whose path is not a regular file.
void RecoveryCopy::rememberGroupFile()
{
    m_head.groupPath = m_document.path();
    m_head.groupModifiedMs = -1;
    m_head.groupSize = -1;
    if (m_head.groupPath.isEmpty())
        return;
    const QFileInfo file(m_head.groupPath);
    if (file.isFile()) {
        m_head.groupModifiedMs = file.lastModified().toMSecsSinceEpoch();
        m_head.groupSize = file.size();
    }
}

// The counter is shared by all instances in the process; with the pid it gives names such as
// kopia-1234-1, then kopia-1234-2, plus the store's extension.
void RecoveryCopy::startNewCopy()
{
    static int counter = 0;
    // Retried on each new copy until EnsureFolder reports success.
    if (!m_folderReady)
        m_folderReady = RecoveryStore::EnsureFolder(m_folder);
    if (m_lock >= 0) {
        QFile::remove(RecoveryStore::LockPath(m_copyPath));
        ::close(m_lock);
        m_lock = -1;
    }
    m_copyPath = QDir(m_folder).filePath(QStringLiteral("kopia-%1-%2%3")
                                             .arg(QCoreApplication::applicationPid())
                                             .arg(++counter)
                                             .arg(QLatin1String(RecoveryStore::Extension)));
}

// The lock is a non-blocking exclusive flock on a 0600 file opened without following links; when
// another process holds it, m_lock stays -1 and the next write tries again.
void RecoveryCopy::lockCopy()
{
    const QByteArray lock = QFile::encodeName(RecoveryStore::LockPath(m_copyPath));
    m_lock = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
    }
}

void RecoveryCopy::dropCopy()
{
    if (!m_copyPath.isEmpty())
        m_writer.remove(m_copyPath);
}

// Skips a closed or clean document and a missing copy path. A serialisation failure is logged and
// leaves the previous copy untouched; the next change arms the timer again.
void RecoveryCopy::writeNow()
{
    if (!m_document.isOpen() || !m_document.modified() || m_copyPath.isEmpty())
        return;
    std::string group;
    try {
        group = SaveGroupToBytes(*m_document.group());
    } catch (const std::exception &error) {
        Log(LogLevel::Warning, QStringLiteral("Kopia odzyskiwania nie powstała: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    m_head.written = QDateTime::currentDateTime();
    // Locked before its first write, so that no other program offers it.
    if (m_lock < 0)
        lockCopy();
    m_writer.write(m_copyPath, EncodeRecoveryFile(m_head, group));
}

} // namespace werdana

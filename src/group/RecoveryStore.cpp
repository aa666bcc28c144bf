/*
 * Finds and classifies the recovery copies in one folder. list() skips each copy whose lock is
 * held by a running process, reads the rest through Inspect, sweeps away lock files whose copy is
 * gone and whose lock is free, and sorts by the write time in each copy's head. Inspect decodes a
 * copy, loads its group and compares the head's recorded size and modification time with the group
 * file on disk. Discard and Remove drop the lock file before setting aside or deleting the copy.
 */
#include "group/RecoveryStore.h"

#include "core/FileIO.h"
#include "core/Support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace werdana {

QString RecoveryStore::DefaultFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative values are invalid and ignored, as the base directory rules say.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/werdana");
}

bool RecoveryStore::EnsureFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    // Copies hold the children's data: the folder is the owner's alone.
    return ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

std::vector<RecoveryEntry> RecoveryStore::list() const
{
    std::vector<RecoveryEntry> entries;
    const QStringList names = QDir(m_folder).entryList(
        {QStringLiteral("*") + QLatin1String(Extension)}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString path = QDir(m_folder).filePath(name);
        if (IsInUse(path))
            continue;
        entries.push_back(Inspect(path));
    }
    // Locks left by programs that ended without their copy (killed before
    // writing one, or after removing it) would only pile up.
    const QStringList locks = QDir(m_folder).entryList(
        {QStringLiteral("*") + QLatin1String(Extension) + QStringLiteral(".lock")}, QDir::Files | QDir::Hidden);
    for (const QString &lock : locks) {
        // chopped(5) strips ".lock", so "a.wdr.lock" gives back the copy path "a.wdr".
        const QString copy = QDir(m_folder).filePath(lock.chopped(5));
        if (!QFileInfo::exists(copy) && !IsInUse(copy))
            QFile::remove(LockPath(copy));
    }
    // stable_sort keeps copies with equal write times in the name order entryList returned;
    // damaged entries compare by the written value of a default-constructed head.
    std::stable_sort(entries.begin(), entries.end(), [](const RecoveryEntry &a, const RecoveryEntry &b) {
        return a.head.written < b.head.written;
    });
    return entries;
}

RecoveryEntry RecoveryStore::Inspect(const QString &copyPath)
{
    RecoveryEntry entry;
    entry.copyPath = copyPath;
    std::optional<DecodedRecoveryFile> file;
    try {
        file = DecodeRecoveryFile(ReadWholeFile(copyPath));
        if (file)
            entry.group = LoadGroupFromBytes(file->groupBytes);
    } catch (const std::exception &error) {
        Log(LogLevel::Error, QStringLiteral("Kopia odzyskiwania %1: %2").arg(copyPath, QString::fromUtf8(error.what())));
        entry.group.reset();
    }
    // Any of three failures makes a copy Damaged: DecodeRecoveryFile returning nothing,
    // LoadGroupFromBytes returning null, or an exception while reading, decoding or loading; the
    // group is cleared either way.
    if (!file || !entry.group) {
        entry.kind = RecoveryEntry::Kind::Damaged;
        entry.group.reset();
        return entry;
    }
    entry.head = file->head;
    if (entry.head.groupPath.isEmpty()) {
        entry.kind = RecoveryEntry::Kind::WithoutFile;
        return entry;
    }
    const QFileInfo group(entry.head.groupPath);
    if (!group.isFile())
        entry.kind = RecoveryEntry::Kind::GroupFileMissing;
    else if (group.lastModified().toMSecsSinceEpoch() != entry.head.groupModifiedMs
        || group.size() != entry.head.groupSize)
        entry.kind = RecoveryEntry::Kind::GroupFileChanged;
    else
        entry.kind = RecoveryEntry::Kind::Unchanged;
    return entry;
}

QString RecoveryStore::Discard(const RecoveryEntry &entry)
{
    QFile::remove(LockPath(entry.copyPath));
    return SetAsideOldFile(entry.copyPath);
}

bool RecoveryStore::Remove(const RecoveryEntry &entry)
{
    QFile::remove(LockPath(entry.copyPath));
    return QFile::remove(entry.copyPath);
}

bool RecoveryStore::IsInUse(const QString &copyPath)
{
    const int fd = ::open(QFile::encodeName(LockPath(copyPath)).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // The lock goes with its process, however that process ends.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QString RecoveryStore::DamagedText()
{
    return QStringLiteral("Kopia niezapisanych zmian jest uszkodzona i nie można jej przywrócić. ") + GroupReadErrorText();
}

} // namespace werdana

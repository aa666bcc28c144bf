#pragma once

// Saves that fail: a read-only folder, a full disk, a writer that stops after
// some bytes and one that fails in the middle of the file. Each fault is set up
// in a folder of its own with the previous version of the file already there,
// and is undone (hook cleared, file system unmounted) when the scene ends, even
// when an assertion ends the test early.

#include "core/Errors.h"
#include "core/FileIOTestHook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs mounted over a folder while it lives.
class ScratchMount
{
public:
    ScratchMount(const QString &folder, const std::string &options)
        : m_folder(folder.toStdString())
    {
        QDir().mkpath(folder);
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            m_mounted = true;
        else
            m_error = std::strerror(errno);
    }
    ~ScratchMount()
    {
        // Lazy: a file still open somewhere must not keep the mount alive.
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool mounted() const { return m_mounted; }
    // Why mounting failed (without CAP_SYS_ADMIN it does).
    std::string error() const { return m_error; }

    bool remountReadOnly()
    {
        return ::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
            == 0;
    }

private:
    std::string m_folder;
    bool m_mounted = false;
    std::string m_error;
};

class ScopedSaveWriteHook
{
public:
    explicit ScopedSaveWriteHook(werdana::SaveWriteHook hook) { werdana::SetSaveWriteHook(std::move(hook)); }
    ~ScopedSaveWriteHook() { werdana::SetSaveWriteHook({}); }
    ScopedSaveWriteHook(const ScopedSaveWriteHook &) = delete;
    ScopedSaveWriteHook &operator=(const ScopedSaveWriteHook &) = delete;
};

// Fills the rest of the file system that holds `folder` with one file, so
// that the next write of even one more block fails with ENOSPC.
inline bool FillDisk(const QString &folder)
{
    const std::string path = (folder + QStringLiteral("/inne_pliki.dat")).toStdString();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const std::string block(4096, 'z');
    bool full = false;
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0) {
            full = errno == ENOSPC;
            break;
        }
    }
    ::close(fd);
    return full;
}

enum class SaveFault
{
    ReadOnlyFolder,
    FullDisk,
    WriterStopsAfterBytes, // the writer takes `bytes` bytes, then reports an error
    WriterFailsMidway,     // an I/O error thrown once half of the new file is written
};

struct SaveFaultCase
{
    SaveFault fault;
    qint64 bytes = 0;       // for WriterStopsAfterBytes; -1 = one byte short of the new file
    const char *name;       // for test names
};

inline void PrintTo(const SaveFaultCase &c, std::ostream *out)
{
    *out << c.name;
}

// The faults every save is tested against. The injected writer failures run
// everywhere; the mounted ones skip where mounting is not allowed.
inline const SaveFaultCase AllSaveFaults[] = {
    {SaveFault::ReadOnlyFolder, 0, "ReadOnlyFolder"},
    {SaveFault::FullDisk, 0, "FullDisk"},
    {SaveFault::WriterStopsAfterBytes, 0, "WriterStopsAtOnce"},
    {SaveFault::WriterStopsAfterBytes, 1, "WriterStopsAfterOneByte"},
    {SaveFault::WriterStopsAfterBytes, -1, "WriterStopsOneByteShort"},
    {SaveFault::WriterFailsMidway, 0, "WriterFailsMidway"},
};

// A folder below `root` holding the previous version of a file, with the
// fault armed. The new bytes must be larger than 8 KiB so that "midway" lies
// past the first pieces the writer hands over.
class SaveFaultScene
{
public:
    SaveFaultScene(const SaveFaultCase &fault, const QString &root, const QString &fileName,
        const std::string &oldBytes, qint64 newSize)
        : m_folder(root + QStringLiteral("/zapis")), m_path(m_folder + QLatin1Char('/') + fileName),
          m_oldBytes(oldBytes)
    {
        EXPECT_GT(newSize, 8192) << "the new file must span several of the writer's pieces";
        QDir().mkpath(m_folder);
        const bool mounted = fault.fault == SaveFault::ReadOnlyFolder || fault.fault == SaveFault::FullDisk;
        if (mounted) {
            m_mount = std::make_unique<ScratchMount>(m_folder, "size=256k,mode=0755");
            if (!m_mount->mounted()) {
                m_skipReason = "cannot mount a tmpfs here: " + m_mount->error();
                return;
            }
        }
        writeOldFile();
        switch (fault.fault) {
        case SaveFault::ReadOnlyFolder:
            if (!m_mount->remountReadOnly())
                m_skipReason = "cannot remount the tmpfs read-only";
            break;
        case SaveFault::FullDisk:
            if (!FillDisk(m_folder))
                m_skipReason = "could not fill the tmpfs";
            break;
        case SaveFault::WriterStopsAfterBytes: {
            const qint64 stop = fault.bytes < 0 ? newSize + fault.bytes : fault.bytes;
            m_hook = std::make_unique<ScopedSaveWriteHook>(
                [stop](qint64 written, qint64 piece) { return std::max<qint64>(0, std::min(piece, stop - written)); });
            break;
        }
        case SaveFault::WriterFailsMidway:
            m_hook = std::make_unique<ScopedSaveWriteHook>([newSize](qint64 written, qint64 piece) {
                if (written + piece > newSize / 2)
                    throw werdana::StreamWriteError("Input/output error");
                return piece;
            });
            break;
        }
    }

    // Not empty when this fault cannot be made on this machine.
    const std::string &skipReason() const { return m_skipReason; }
    QString path() const { return m_path; }
    QString folder() const { return m_folder; }

    QStringList files() const { return QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The previous version is on disk byte for byte: under its own name, or
    // (when the name is gone) as a "~" backup beside it.
    ::testing::AssertionResult previousVersionKept() const
    {
        if (QFile::exists(m_path))
            return sameAsOld(m_path);
        const QStringList backups = QDir(m_folder).entryList({QStringLiteral("*~")}, QDir::Files);
        if (backups.size() != 1)
            return ::testing::AssertionFailure() << "neither the file nor one backup; the folder holds: "
                                                 << files().join(", ").toStdString();
        return sameAsOld(m_folder + QLatin1Char('/') + backups.front());
    }

private:
    void writeOldFile()
    {
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(m_oldBytes.data(), qint64(m_oldBytes.size())) != qint64(m_oldBytes.size()))
            m_skipReason = "cannot write the previous version";
    }

    ::testing::AssertionResult sameAsOld(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return ::testing::AssertionFailure() << "cannot read " << path.toStdString();
        const QByteArray bytes = file.readAll();
        if (std::string(bytes.constData(), std::size_t(bytes.size())) != m_oldBytes)
            return ::testing::AssertionFailure() << path.toStdString() << " is not the previous version ("
                                                 << bytes.size() << " bytes instead of " << m_oldBytes.size() << ")";
        return ::testing::AssertionSuccess();
    }

    QString m_folder;
    QString m_path;
    std::string m_oldBytes;
    std::unique_ptr<ScratchMount> m_mount;
    std::unique_ptr<ScopedSaveWriteHook> m_hook;
    std::string m_skipReason;
};

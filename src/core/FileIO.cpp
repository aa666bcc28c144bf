#include "FileIO.h"

#include "Errors.h"
#include "FileIOTestHook.h"
#include "Support.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>

namespace werdana {

namespace {

SaveWriteHook &saveWriteHook()
{
    static SaveWriteHook hook;
    return hook;
}

// Writes the bytes to a temporary file beside `path` and renames it onto
// `path` only when all of it is written and synced; on any failure the
// temporary file is removed and `path` is left as it was.
void writeReplacing(const QString &path, const std::string &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw StreamWriteError(file.errorString().toStdString());
    // Pieces only matter to the test hook; the file device buffers them anyway.
    constexpr qint64 pieceSize = 4096;
    const qint64 total = qint64(bytes.size());
    qint64 written = 0;
    while (written < total) {
        const qint64 piece = std::min(pieceSize, total - written);
        qint64 allowed = piece;
        if (const SaveWriteHook &hook = saveWriteHook())
            allowed = std::clamp<qint64>(hook(written, piece), 0, piece);
        const qint64 n = allowed > 0 ? file.write(bytes.data() + written, allowed) : 0;
        if (n < 0)
            throw StreamWriteError(file.errorString().toStdString());
        if (allowed < piece)
            throw StreamWriteError("write failed after " + std::to_string(written + n) + " bytes");
        if (n == 0)
            throw StreamWriteError(file.errorString().toStdString());
        written += n;
    }
    if (!file.commit())
        throw StreamWriteError(file.errorString().toStdString());
}

} // namespace

void SetSaveWriteHook(SaveWriteHook hook)
{
    saveWriteHook() = std::move(hook);
}

QByteArray ReadAtMost(QIODevice &device, qint64 maxSize)
{
    // What is left of a file, and one byte more to see that it has grown;
    // a device of unknown size, or one that grows, is read in chunks.
    constexpr qint64 Chunk = 64 * 1024;
    const qint64 left = device.isSequential() ? 0 : std::max<qint64>(0, device.size() - device.pos());
    qint64 step = std::max(left + 1, Chunk);
    QByteArray bytes;
    while (bytes.size() < maxSize) {
        const qint64 before = bytes.size();
        const qint64 wanted = std::min(maxSize - before, step);
        bytes.resize(before + wanted);
        const qint64 got = device.read(bytes.data() + before, wanted);
        bytes.resize(before + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
        step = Chunk;
    }
    return bytes;
}

std::string ReadWholeFile(const QString &path)
{
    // Only plain files: a device or a pipe could feed bytes without end.
    if (!QFileInfo(path).isFile())
        throw StreamReadError("not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StreamReadError(file.errorString().toStdString());
    std::string bytes;
    const qint64 size = file.size();
    if (size > 0)
        bytes.reserve(std::size_t(size));
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            throw StreamReadError(file.errorString().toStdString());
        if (n == 0)
            break;
        bytes.append(chunk, std::size_t(n));
    }
    return bytes;
}

void WriteWholeFile(const QString &path, const std::string &bytes)
{
    writeReplacing(path, bytes);
}

void SaveFileWithBackup(const QString &path, const std::string &bytes)
{
    const QString backup = SetAsideOldFile(path);
    try {
        WriteWholeFile(path, bytes);
    } catch (...) {
        // Nothing new reached the name, so the old file can go back under it;
        // should that rename fail too, it stays under its backup name.
        if (!backup.isEmpty())
            QFile::rename(backup, path);
        throw;
    }
}

} // namespace werdana

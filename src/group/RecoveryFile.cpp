/*
 * Encodes and decodes a recovery copy as a magic first line, key=value head lines ended by an
 * empty line, then the group bytes, and writes files so that a crash leaves a whole one.
 * DecodeRecoveryFile accepts exactly the five keys EncodeRecoveryFile writes, each once, in any
 * order, and requires the stated length to equal the remaining bytes, so truncated or extended
 * files are rejected. WritePrivateFileAtomically writes to the path plus ".nowy", syncs, renames
 * and syncs the folder, removing the temporary file on each failure after opening it and reporting
 * errno through StreamWriteError.
 */
#include "group/RecoveryFile.h"

#include "core/Errors.h"
#include "core/Support.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace werdana {

namespace {

// sizeof Magic counts the terminating NUL, hence the -1 wherever its length is needed.
constexpr char Magic[] = "WERDANA-KOPIA-ODZYSKIWANIA 1\n";
// A head is a few short lines; anything longer is not one.
constexpr std::size_t MaxHeadSize = 64 * 1024;

// A value must hold no newline, which is why the path is percent-encoded; '=' in a value is
// harmless because decoding splits at the first one.
QByteArray line(const char *key, const QByteArray &value)
{
    return QByteArray(key) + '=' + value + '\n';
}

// Empty, non-numeric or out-of-range text yields nothing, which makes the decode fail.
std::optional<std::int64_t> number(const QByteArray &text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return std::int64_t(value);
}

// Reads errno when called, so callers restore it after close or unlink may have changed it.
[[noreturn]] void fail(const char *what)
{
    throw StreamWriteError(std::string(what) + ": " + SystemErrorText(errno).toStdString());
}

} // namespace

// The length counts the group bytes only. Example: a 5-byte group gives a last head line
// dlugosc=5, then an empty line, then the 5 bytes.
std::string EncodeRecoveryFile(const RecoveryHead &head, const std::string &groupBytes)
{
    QByteArray text(Magic);
    text += line("plik", QUrl::toPercentEncoding(head.groupPath));
    text += line("czas-pliku", QByteArray::number(qlonglong(head.groupModifiedMs)));
    text += line("rozmiar-pliku", QByteArray::number(qlonglong(head.groupSize)));
    text += line("zapisano", QByteArray::number(head.written.toMSecsSinceEpoch()));
    text += line("dlugosc", QByteArray::number(qulonglong(groupBytes.size())));
    text += '\n';
    std::string bytes(text.constData(), std::size_t(text.size()));
    bytes += groupBytes;
    return bytes;
}

std::optional<DecodedRecoveryFile> DecodeRecoveryFile(const std::string &bytes)
{
    const std::size_t magicSize = sizeof Magic - 1;
    if (bytes.compare(0, magicSize, Magic) != 0)
        return std::nullopt;
    // Searching from the magic's own newline finds the pair even when no head line follows the
    // magic; end is the index of the pair's first newline.
    const std::size_t end = bytes.find("\n\n", magicSize - 1);
    if (end == std::string::npos || end > MaxHeadSize)
        return std::nullopt;

    std::optional<QByteArray> path, modified, size, written, length;
    // Covers the bytes after the magic up to and including the pair's first newline; fromRawData
    // copies nothing, so the view lives only as long as bytes.
    const QByteArray head = QByteArray::fromRawData(bytes.data() + magicSize, qsizetype(end + 1 - magicSize));
    for (const QByteArray &entry : head.split('\n')) {
        if (entry.isEmpty())
            continue;
        const qsizetype eq = entry.indexOf('=');
        // A line with no '=' or an empty key is malformed.
        if (eq <= 0)
            return std::nullopt;
        const QByteArray key = entry.left(eq);
        const QByteArray value = entry.mid(eq + 1);
        std::optional<QByteArray> *slot = key == "plik" ? &path
            : key == "czas-pliku"                       ? &modified
            : key == "rozmiar-pliku"                    ? &size
            : key == "zapisano"                         ? &written
            : key == "dlugosc"                          ? &length
                                                        : nullptr;
        if (!slot || *slot)
            return std::nullopt; // unknown or repeated
        *slot = value;
    }
    if (!path || !modified || !size || !written || !length)
        return std::nullopt;

    DecodedRecoveryFile file;
    file.head.groupPath = QUrl::fromPercentEncoding(*path);
    const auto modifiedMs = number(*modified);
    const auto groupSize = number(*size);
    const auto writtenMs = number(*written);
    const auto bodyLength = number(*length);
    // Negative times and sizes pass (-1 means no file); only a negative length is refused.
    if (!modifiedMs || !groupSize || !writtenMs || !bodyLength || *bodyLength < 0)
        return std::nullopt;
    // The body starts after both newlines. Example: end 120 puts the body at 122, and dlugosc must
    // equal bytes.size() - 122.
    const std::size_t body = end + 2;
    if (std::uint64_t(*bodyLength) != bytes.size() - body)
        return std::nullopt; // cut short or with bytes after the group
    file.head.groupModifiedMs = *modifiedMs;
    file.head.groupSize = *groupSize;
    file.head.written = QDateTime::fromMSecsSinceEpoch(*writtenMs);
    if (!file.head.written.isValid())
        return std::nullopt;
    file.groupBytes = bytes.substr(body);
    return file;
}

void WritePrivateFileAtomically(const QString &path, const std::string &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".nowy";
    // O_NOFOLLOW makes open fail on a link at the temporary name instead of writing through it.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        fail("open");
    // O_CREAT keeps the mode of a leftover temporary file; make sure.
    if (::fchmod(fd, 0600) != 0) {
        ::close(fd);
        ::unlink(temporary.constData());
        fail("fchmod");
    }
    std::size_t done = 0;
    // Short writes resume at done and EINTR retries; a write of zero bytes also ends in failure.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int saved = errno;
            ::close(fd);
            ::unlink(temporary.constData());
            errno = saved;
            fail("write");
        }
        done += std::size_t(n);
    }
    if (::fsync(fd) != 0) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        errno = saved;
        fail("fsync");
    }
    ::close(fd);
    // The temporary file sits beside the target, so the rename replaces the target in one step.
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int saved = errno;
        ::unlink(temporary.constData());
        errno = saved;
        fail("rename");
    }
    // The rename itself reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // A folder that cannot be opened or synced is not reported, since the file's contents are
    // already synced.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace werdana

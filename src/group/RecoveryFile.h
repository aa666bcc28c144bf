#pragma once

// A recovery copy on disk: a short text head naming the group file the copy
// belongs to (and that file's size and modification time when the copy was
// made), followed by the group exactly as the group file writer writes it.
// The head is read as strictly as the body: a copy whose head is malformed,
// or whose body length does not match, is damaged.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace werdana {

struct RecoveryHead
{
    // Empty for a group that has no file yet.
    QString groupPath;
    // The group file's modification time (milliseconds since the epoch, UTC)
    // and size as they were when the group was read or last saved; -1 when
    // there was no file.
    std::int64_t groupModifiedMs = -1;
    std::int64_t groupSize = -1;
    // When the copy was written.
    QDateTime written;
};

// The whole file: head and group bytes.
std::string EncodeRecoveryFile(const RecoveryHead &head, const std::string &groupBytes);

struct DecodedRecoveryFile
{
    RecoveryHead head;
    std::string groupBytes;
};

// Nothing when the bytes are not a complete recovery copy.
std::optional<DecodedRecoveryFile> DecodeRecoveryFile(const std::string &bytes);

// Writes the bytes to a new file beside `path` that only its owner may read
// (mode 0600), syncs it, renames it onto `path` and syncs the folder: a
// crash at any moment leaves either the old file or the new one whole.
// Throws StreamWriteError.
void WritePrivateFileAtomically(const QString &path, const std::string &bytes);

} // namespace werdana

#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

#include <string>

namespace werdana {

// Reads a whole file into memory; throws StreamReadError when it is not a
// plain file or cannot be opened or read.
std::string ReadWholeFile(const QString &path);

// Reads at most maxSize bytes, as QIODevice::read(maxSize) does, but sets
// aside memory for what the device holds rather than for maxSize: a limit
// meant for hostile files (some megabytes) is not allocated for every small
// one. Stops at the end, at maxSize or at an error (see the device's error).
QByteArray ReadAtMost(QIODevice &device, qint64 maxSize);

// Creates (or replaces) a file with the given bytes, all or nothing: they go
// to a temporary file in the same folder, which takes the name only once
// every byte is on disk; on failure an existing file keeps its old content.
// Throws StreamWriteError when the file cannot be created or written.
void WriteWholeFile(const QString &path, const std::string &bytes);

// Saves a document file: sets the old file aside (SetAsideOldFile), then
// writes the bytes to a temporary file in the same folder and puts it under
// the name only once every byte is on disk. When the write fails the name
// keeps its old file: the set-aside copy is moved back, and where nothing
// was set aside the old file was never touched. Throws StreamWriteError.
void SaveFileWithBackup(const QString &path, const std::string &bytes);

} // namespace werdana

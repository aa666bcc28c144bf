#pragma once

#include <QString>

#include <string>

namespace werdana {

// Reads a whole file into memory; throws StreamReadError when it is not a
// plain file or cannot be opened or read.
std::string ReadWholeFile(const QString &path);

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

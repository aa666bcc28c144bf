#pragma once

#include <QString>

#include <string>

namespace werdana {

// Reads a whole file into memory; throws StreamReadError when it is not a
// plain file or cannot be opened or read.
std::string ReadWholeFile(const QString &path);

// Creates (or replaces) a file with the given bytes; throws StreamWriteError
// when the file cannot be created or not every byte reaches the disk.
void WriteWholeFile(const QString &path, const std::string &bytes);

} // namespace werdana

#pragma once

#include <QtGlobal>

#include <functional>

namespace werdana {

// For tests only: lets a test make SaveFileWithBackup's writer fail. The hook
// is called before each piece of the file is written, with the number of
// bytes already written and the size of the piece, and returns how many bytes
// of the piece reach the file; fewer than the piece makes the write fail
// there with StreamWriteError, as a full disk would. It may also throw.
// An empty hook (the default) lets every byte through.
using SaveWriteHook = std::function<qint64(qint64 written, qint64 piece)>;

void SetSaveWriteHook(SaveWriteHook hook);

} // namespace werdana

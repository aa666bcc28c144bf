#pragma once

namespace werdana {

// Tunes the C library's heap for the way this program uses it: a file is read
// into a tree of a hundred thousand small records, which is freed whole when
// the file is closed and built again when the next one is opened. Each
// program calls it first thing in main; WERDANA_WITHOUT=heap-tuning leaves
// the heap as the C library sets it (core/SpeedUps.h).
void ConfigureHeap();

} // namespace werdana

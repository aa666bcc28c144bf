#pragma once

namespace werdana {

// Tunes the C library's heap for the way this program uses it: a file is read
// into a tree of a hundred thousand small records, which is freed whole when
// the file is closed and built again when the next one is opened; and a
// window program's start touches megabytes of fresh heap at once. Each
// program calls it first thing in main.
void ConfigureHeap();

// The same huge pages for the heap of the one thread that reads the fonts
// while the program starts (a few megabytes); called first on that thread,
// after ConfigureHeap.
void ConfigureThreadHeap();

} // namespace werdana

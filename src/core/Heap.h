#pragma once

namespace werdana {

// Tunes the C library's heap for the way this program uses it: a file is read
// into a tree of a hundred thousand small records, which is freed whole when
// the file is closed and built again when the next one is opened; and a
// window program's start touches megabytes of fresh heap at once, which are
// offered as transparent huge pages. Each program calls it first thing in
// main. WERDANA_WITHOUT=huge-pages leaves out the advice,
// WERDANA_WITHOUT=heap-tuning all of it (core/SpeedUps.h).
void ConfigureHeap();

} // namespace werdana

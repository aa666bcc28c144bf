#pragma once

// The programs' start-up speed-ups, each of which can be turned off for a
// comparison run by naming it in the environment variable WERDANA_WITHOUT
// (names separated by commas), e.g.
//
//     WERDANA_WITHOUT=heap-tuning,font-warm-up werdana
//
// heap-tuning     the C library's heap tuned for trees of small records and
//                 its first megabytes advised as huge pages (ConfigureHeap)
// huge-pages      only the huge page advice
// font-warm-up    the fonts, the collation and the fallback fonts read on a
//                 second thread while werdana starts (StartWarmUp)
// baked-icons     the start's icons copied from pictures drawn when the
//                 program was built instead of drawn (DrawnIcon)
// unshaped-text   the windows' text drawn without OpenType shaping
//                 (UseUnshapedInterfaceText)
// drawn-arrows    the bars' extension arrows drawn in code instead of read
//                 from Qt's picture files (ProgramStyle)

#include <string_view>

namespace werdana {

// Whether WERDANA_WITHOUT names the speed-up; read once, at the first call.
bool SpeedUpTurnedOff(std::string_view name);

} // namespace werdana

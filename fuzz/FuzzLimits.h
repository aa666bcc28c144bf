#pragma once

// How much heap a read may take: factor * input size + base bytes.
// Measured on the seeds and the shipped templates (ASan's own counts of the
// bytes asked for): binary files take about 4 times their size, templates
// up to about 50 times on top of a 250 KB parser, an SOU import about 35
// times on top of 550 KB (the schema). The limits leave room for crafted
// files that are merely unusual, not for ones that multiply memory.

namespace fuzz {

// Binary object stream files (.wdn, .smt, .ucz).
inline constexpr long long BinaryHeapFactor = 32;
inline constexpr long long BinaryHeapBase = 1 << 20;

// XML files (templates, SOU): a DOM takes many times the text, and a
// document's own entities may expand within the parser's limits.
inline constexpr long long XmlHeapFactor = 128;
inline constexpr long long XmlHeapBase = 4 << 20;

} // namespace fuzz

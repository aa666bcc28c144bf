#pragma once

// The page file (.ndr, "Format Rave (NDR)"): the recorded pages of a report
// run with their pictures, so that a printout can be kept, shown again in
// the preview and printed later. A page file comes from outside when it is
// opened: every count, measure and picture is checked, the content must
// match its SHA-256 sum, and a damaged file is refused as a whole.
//
// Layout (little endian): "WRDNDR01", u32 payload size, the payload, the
// SHA-256 of the payload. Payload: title; u32 picture count, each a PNG as
// bytes; u32 page count, each: f64 width, f64 height (mm), u32 operation
// count, each: u8 kind, f64 x, y, width, height (mm), then for a text: text,
// font family, f64 point size, u8 style bits (1 bold, 2 italic, 4
// underline), u32 ARGB colour, u8 alignment (0 left, 1 centre, 2 right); for
// a rectangle or line: f64 line width, u32 ARGB line colour, u8 has fill,
// u32 ARGB fill; for a picture: u32 picture index. A text or bytes value is
// a u32 byte count and the bytes (texts in UTF-8).

#include "printing/ReportDocument.h"

#include <QByteArray>
#include <QString>

namespace werdana {

inline constexpr char NdrExtension[] = "ndr";
// The largest page file we open.
inline constexpr qint64 MaxNdrFileSize = 256 * 1024 * 1024;

QByteArray NdrBytes(const ReportDocument &document);
// Throws StreamReadError when the bytes are not a whole, undamaged page file.
ReportDocument ReadNdrBytes(const QByteArray &bytes);

// Throws StreamWriteError; an existing file keeps its content on failure.
void WriteNdrFile(const QString &path, const ReportDocument &document);
// Throws StreamReadError.
ReportDocument ReadNdrFile(const QString &path);

} // namespace werdana

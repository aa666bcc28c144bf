#pragma once

#include <QImage>
#include <QString>

namespace werdana {

// Reads a BMP picture of the program, such as the splash. The plain
// uncompressed 24- and 32-bit pictures the program ships are decoded here,
// row by row into an RGB32 image that a pixmap takes over without a copy.
// Any other kind of BMP goes to Qt's reader, which first looks through every
// image format plugin. A damaged or oversized file gives a null image.
QImage ReadBmpPicture(const QString &path);

} // namespace werdana

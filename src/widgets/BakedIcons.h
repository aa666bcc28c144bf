#pragma once

// Icons drawn once, when the program was built, by the same painters that
// draw them at run time (tools/iconbake): the sizes a window shows at start
// cost a copy instead of an antialiased drawing.

#include <QImage>
#include <QStringView>

namespace werdana {

// The picture baked for that icon, size and look, premultiplied ARGB over
// the program's own constant data; a null image when none was baked.
QImage BakedIcon(QStringView name, int size, bool disabled);

} // namespace werdana

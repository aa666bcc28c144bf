#pragma once

#include <QImage>

// The white eagle with its crown as official school certificates print it:
// black line art with the inside left white, on a transparent ground,
// width pixels wide (the height follows the emblem's 6 : 7 shape).
QImage DrawEmblem(int width);

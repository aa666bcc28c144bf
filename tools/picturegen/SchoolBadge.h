#pragma once

#include <QImage>

// The school badge of the school's own template: an open book and a quill
// in a ring with the words "Szkoła Podstawowa" and a laurel, in dark blue on
// a transparent ground, size x size pixels.
QImage DrawSchoolBadge(int size);

#pragma once

#include <QImage>

#include "engine/core/Dib.h"

namespace kestrova {

// Our pictures and Qt's share one pixel layout (premultiplied 32-bit words,
// blue in the lowest byte), so these are plain copies.
QImage imageFromDib(const Dib& picture);
// Any image, converted to premultiplied 32-bit pixels first; null when the
// image is empty or too large to hold.
DibPtr dibFromImage(const QImage& image);

}  // namespace kestrova

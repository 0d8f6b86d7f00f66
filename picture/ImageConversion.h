#pragma once

#include <QImage>

#include "engine/core/Dib.h"

namespace kestrova {

// Our pictures and Qt's share one pixel layout (premultiplied 32-bit words,
// blue in the lowest byte), so these are plain copies; our pictures are sRGB,
// and the images made from them say so.
QImage imageFromDib(const Dib& picture);
// Any image, converted to sRGB when it carries another colour space and to
// premultiplied 32-bit pixels; null when the image is empty or too large to
// hold.
DibPtr dibFromImage(const QImage& image);

}  // namespace kestrova

#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

#include "engine/core/Dib.h"

namespace kestrova {

// Our pictures and Qt's share one pixel layout (premultiplied 32-bit words,
// blue in the lowest byte), so these are plain copies; our pictures are sRGB,
// and the images made from them say so.
QImage imageFromDib(const Dib& picture);
// Copies count pixel words, each colour byte held at the word's alpha: an
// effect may leave a colour brighter than its alpha allows in a premultiplied
// word, which Qt would unpremultiply into a wrapped, wrong colour.
void copyHeldToAlpha(const uint32_t* from, uint32_t* to, size_t count);
// Any image, converted to sRGB when it carries another colour space and to
// premultiplied 32-bit pixels; null when the image is empty or too large to
// hold.
DibPtr dibFromImage(const QImage& image);

}  // namespace kestrova

#include "picture/ImageConversion.h"

#include <QColorSpace>
#include <algorithm>
#include <cstring>

#include "picture/ColourProfiles.h"

namespace kestrova {

QImage imageFromDib(const Dib& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.setColorSpace(QColorSpace(QColorSpace::SRgb));
    for (int32_t y = 0; y < picture.height; ++y)
        copyHeldToAlpha(picture.row(y), reinterpret_cast<uint32_t*>(image.scanLine(y)), size_t(picture.width));
    return image;
}

void copyHeldToAlpha(const uint32_t* from, uint32_t* to, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const uint32_t word = from[i], alpha = word >> 24;
        uint32_t held = word & 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) held |= std::min((word >> shift) & 0xFFu, alpha) << shift;
        to[i] = held;
    }
}

DibPtr dibFromImage(const QImage& source) {
    if (source.isNull()) return nullptr;
    // A pasted or dropped picture in another colour space comes in as sRGB.
    QImage image = source;
    ConvertToSrgb(image, false);
    // Decoders hand most pictures over as opaque 32-bit words, which are
    // premultiplied as they stand once the alpha byte is made 255: that is
    // done while copying, rather than by a conversion pass of its own.
    const bool opaqueWords = image.format() == QImage::Format_RGB32;
    const QImage converted = opaqueWords ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (converted.isNull()) return nullptr;
    DibPtr picture = createDib32(converted.width(), converted.height(), kDibNoFill);
    if (!picture) return nullptr;
    const int32_t width = picture->width;
    for (int32_t y = 0; y < picture->height; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(converted.constScanLine(y));
        uint32_t* to = picture->row(y);
        if (opaqueWords) {
            for (int32_t x = 0; x < width; ++x) to[x] = from[x] | 0xFF000000u;
        } else {
            std::memcpy(to, from, size_t(width) * 4);
        }
    }
    return picture;
}

}  // namespace kestrova

#include "picture/ImageConversion.h"

#include <cstring>

namespace kestrova {

QImage imageFromDib(const Dib& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    for (int32_t y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.row(y), size_t(picture.width) * 4);
    return image;
}

DibPtr dibFromImage(const QImage& image) {
    if (image.isNull()) return nullptr;
    const QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (converted.isNull()) return nullptr;
    DibPtr picture = createDib32(converted.width(), converted.height(), kDibNoFill);
    if (!picture) return nullptr;
    for (int32_t y = 0; y < picture->height; ++y)
        std::memcpy(picture->row(y), converted.constScanLine(y), size_t(picture->width) * 4);
    return picture;
}

}  // namespace kestrova

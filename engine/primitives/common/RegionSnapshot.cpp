/*
 * Copies a region of a picture into a buffer of its own, as words or as pixel records.
 */
#include "engine/primitives/common/RegionSnapshot.h"

#include <cstring>

#include "engine/core/TransferPixels.h"

namespace kestrova {

WordPicture RegionWords(const ImageDescriptor& picture, const ProcessRegion& region) {
    WordPicture words = FilledWordPicture(region.width, region.height, 0);
    // Without pixels the snapshot stays all 0.
    if (!picture.pixels) return words;
    for (int32_t y = 0; y < region.height; ++y)
        std::memcpy(&words.at(0, y), &picture.at(region.x0, region.y0 + y), size_t(region.width) * sizeof(uint32_t));
    return words;
}

std::vector<PixelRecord> RegionRecords(const ImageDescriptor& picture, const ProcessRegion& region) {
    std::vector<PixelRecord> records(size_t(region.width) * size_t(region.height));
    // One row at a time, each landing at its own row's offset in records.
    for (int32_t y = 0; y < region.height; ++y)
        ReadRectangle(picture, region.x0, region.y0 + y, region.width, 1,
                      records.data() + size_t(y) * size_t(region.width));
    return records;
}

}  // namespace kestrova

#pragma once

// The plain per-pixel arithmetic of the shaded wave mappings, for comparing
// their line passes with: one sample at a position in 1/10,000 pixel,
// lightened or darkened as the shade says.

#include <algorithm>
#include <cstdint>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova::testing {

// The word a shaded mapping writes for pixel (x, y) of a region that starts
// at the picture's corner: the sample at (x, y) in 1/10,000 pixel, its
// colour lightened (shade > 0) or darkened (shade < 0) by |shade| / 256 of
// the way, shades held to -256..256.
inline uint32_t shadedSampleWord(const ImageDescriptor& d, int32_t x, int32_t y, int32_t shade) {
    PixelRecord p{};
    TransferRectangle(d, kTransferRectangle | kTransferSubPixel | kTransferAdvance, x, y, 1, 1, &p);
    shade = std::clamp(shade, -256, 256);
    p.red = ShadedChannel(p.red, shade);
    p.green = ShadedChannel(p.green, shade);
    p.blue = ShadedChannel(p.blue, shade);
    return pixelWord(p);
}

}  // namespace kestrova::testing

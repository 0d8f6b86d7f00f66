/*
 * Reduces a picture to a median-cut palette taken from a colour source, optionally merges small
 * single-colour areas, and fades each pixel's own colour back in. The result is returned as 32-bit
 * words with full alpha. With a line level set, pixels whose luma is at or above it are marked as
 * painted, and the marks go to the palette and nearest-index calls. A pixel whose index comes back
 * negative keeps its input colour. The recorded step samples copy A and hands the whole picture to
 * ColourReductionPicture.
 */
#include "engine/primitives/tone/ColourReduction.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/common/ColourPalette.h"
#include "engine/primitives/common/RegionSnapshot.h"

namespace kestrova {

WordPicture ColourReductionPicture(const std::vector<PixelRecord>& picture, const std::vector<PixelRecord>& colours,
                                   int32_t width, int32_t height, int32_t mode, int32_t amount) {
    const int32_t lineLevel = mode & kReductionLineLevel;
    const int32_t size = (mode >> kReductionColoursShift) & 7;
    std::vector<uint8_t> painted;
    if (lineLevel) {
        painted.resize(picture.size());
        for (size_t i = 0; i < picture.size(); ++i) painted[i] = picture[i].luma >= lineLevel;
    }
    const std::vector<PaletteColour> palette = MedianCutPalette(colours, painted, size ? size : 8);
    std::vector<int32_t> index = NearestPaletteIndices(colours, painted, palette);
    if (mode & kReductionNoiseRemoval) {
        // With amount 20 on a 1,000 x 600 picture, side is 20 and the area passed on is 400
        // pixels.
        const int64_t side = int64_t(std::clamp(amount, 0, 100)) * std::max(width, height) / 1000;
        MergeSmallAreas(index, width, height, side * side);
    }
    const int32_t fade = (mode & kReductionColourFade) ? std::clamp(amount, 0, 256) : 0;
    WordPicture result = FilledWordPicture(width, height, 0);
    for (size_t i = 0; i < picture.size(); ++i) {
        const PixelRecord& own = index[i] < 0 ? picture[i] : colours[i];
        int32_t r = own.red, g = own.green, b = own.blue;
        if (index[i] >= 0) {
            const PaletteColour& p = palette[size_t(index[i])];
            // Fade 0 gives the palette colour and 256 the pixel's own colour; 128 lands halfway
            // between them.
            r = p.red + (r - p.red) * fade / 256;
            g = p.green + (g - p.green) * fade / 256;
            b = p.blue + (b - p.blue) * fade / 256;
        }
        result.words[i] = 0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
    return result;
}

void ColourReduction(ImageEngine& engine, int32_t mode, int32_t amount) {
    if (!engine.executing()) {
        RecordStep(engine, ColourReduction, IndependentLinesSampling(kSampledCopyA), mode, amount);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        const ImageDescriptor& copyA = engine.run.copyA;
        // Copy A supplies the colours only when a line level is set and copy A has pixels;
        // otherwise the picture gives its own colours.
        if (!(mode & kReductionLineLevel) || !copyA.pixels)
            return ColourReductionPicture(picture, picture, width, height, mode, amount);
        const std::vector<PixelRecord> colours = RegionRecords(copyA, engine.run.region);
        return ColourReductionPicture(picture, colours, width, height, mode, amount);
    });
}

}  // namespace kestrova

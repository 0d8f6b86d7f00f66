#pragma once

// What the palette primitives share: a palette of a picture's own colours
// by median cut, each pixel's nearest palette colour, and the picture's
// flat areas of one palette colour with the small ones merged into their
// neighbours.

#include <cstdint>
#include <vector>

#include "engine/core/PixelRecord.h"

namespace kestrova {

struct PaletteColour {
    int32_t red, green, blue;
};

// The median cut of Heckbert (1982): the colours of the pixels whose use
// flag is set (all pixels when use is empty), counted in a histogram of 5
// bits per channel, are split into at most `colours` boxes, each time the
// box with the most pixels times its longest channel range along that channel
// at its pixels' median; each box gives the mean of its pixels' true colours.
// Fewer colours when the picture has fewer distinct histogram cells. Linear
// in the pixels, then in the histogram's cells times the colours.
std::vector<PaletteColour> MedianCutPalette(const std::vector<PixelRecord>& pixels, const std::vector<uint8_t>& use,
                                            int32_t colours);

// The index of the palette colour nearest to each pixel (squared distance of
// the pixel's histogram cell's middle; ties to the lower index). Pixels whose
// use flag is clear (when use is not empty) get -1.
std::vector<int32_t> NearestPaletteIndices(const std::vector<PixelRecord>& pixels, const std::vector<uint8_t>& use,
                                           const std::vector<PaletteColour>& palette);

// Flat areas: the 4-connected runs of pixels of one label (labels below 0
// belong to no area). Areas of fewer than minArea pixels, smallest first,
// take the label of the neighbouring area they share the longest border with
// and join it; an area with no neighbour keeps its label; areas of one label
// that touch once the small ones are gone are one area. labels is updated;
// the result numbers the areas 0 .. count - 1 in reading order (-1 for
// pixels without a label). Linear in the pixels.
struct FlatAreas {
    std::vector<int32_t> area;
    int32_t count = 0;
};
FlatAreas MergeSmallAreas(std::vector<int32_t>& labels, int32_t width, int32_t height, int64_t minArea);

}  // namespace kestrova

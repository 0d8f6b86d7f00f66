#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// One scratch as ScratchLines draws it: a vertical run of pixels from row
// top to row bottom (inclusive) in column x at the top, leaning `lean`
// 1/65,536 pixel per row, of strength 0..256.
struct Scratch {
    int32_t x, top, bottom, lean, strength;
};

// The most scratches one step draws.
inline constexpr int32_t kMostScratches = 1000;

// The scratches of a width x height picture: count of them (at most
// kMostScratches), whatever the picture's size, each drawn from EngineRandom
// in the order column, top, length, lean, strength: a random column; a length
// of length % of the height times 0.5..1 (at least a pixel), starting
// anywhere it fits; a lean of at most one pixel in 256 rows; a strength of
// 96..256.
std::vector<Scratch> DrawScratches(ImageEngine& engine, int32_t width, int32_t height, int32_t count,
                                   int32_t length);

// ScratchLines(count, length, dark): the scratches of worn film, thin
// vertical lines of random length. Each scratch moves the pixels it crosses
// towards white (dark 0) or black (dark != 0) by its strength, tapered over
// the first and last 16 rows of its length, w = strength * min(1, (1 +
// distance to the nearer end) / 16), channel = (channel * (256 - w) + w *
// level) >> 8; where two cross, the later one is drawn over the earlier.
// The scratches come from the run's random sequence as it stands on the
// step's first line (set seed changes them). Whole-picture step (lines
// independent, alpha kept). Cost: the picture once, plus the scratches'
// pixels.
void ScratchLines(ImageEngine& engine, int32_t count, int32_t length, int32_t dark);

// ScratchLines' result over a picture of records (width x height).
WordPicture ScratchLinesPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                const std::vector<Scratch>& scratches, int32_t dark);

}  // namespace kestrova

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// What the dots of HalftoneScreen stand for.
enum HalftoneDots : int32_t {
    kHalftoneBlackDots = 0,  // black dots on white, growing with the darkness
    kHalftoneWhiteDots = 1,  // white dots on black, growing with the lightness
};

// HalftoneScreen(cell, angle, dots, jitter): the picture's luma printed as a
// clustered-dot screen. The screen is a lattice of cells `cell` pixels wide
// (held to 2..64) turned by `angle` degrees; in cell coordinates (u, v) the
// spot function s = (cos 2 pi u + cos 2 pi v) / 2 is 1 at a cell's centre, and
// a pixel is inked where its tone t (darkness or lightness, 0..1) exceeds
// (1 - s) / 2: round dots in the light tones that join into a checkerboard at
// the middle and leave round holes in the deep ones. The dot's edge is
// antialiased over about a pixel. `jitter` percent varies every cell's tone
// at random (from the run's seed and the cell), so the dots come out
// unevenly, as from a worn screen. The grey goes to blue, green and red.
// Whole-picture step (lines independent, alpha kept). Cost: two table
// look-ups per pixel (the cosines at 1/4,096 of a turn).
void HalftoneScreen(ImageEngine& engine, int32_t cell, int32_t angle, int32_t dots, int32_t jitter);

// HalftoneScreen's grey over a picture of records (width x height); seed is
// the run's seed.
WordPicture HalftoneScreenPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                  int32_t cell, int32_t angle, int32_t dots, int32_t jitter, int32_t seed);

}  // namespace kestrova

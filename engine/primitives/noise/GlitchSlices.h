#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// What happens to a glitched slice.
enum GlitchKind : int32_t {
    kGlitchShift = 0,         // moved sideways, wrapping round
    kGlitchRepeatBlock = 1,   // from a column on, one block of it repeated to the right edge
    kGlitchSwapChannels = 2,  // moved sideways with red and blue exchanged
};

// A horizontal slice of the picture, rows top..bottom inclusive.
struct GlitchSlice {
    int32_t top, bottom;
    bool glitched;
    GlitchKind kind;
    int32_t offset;           // sideways move, pixels (positive to the right)
    int32_t blockStart, blockWidth;
};

// The slices of a width x height picture, drawn from EngineRandom: heights of
// 1 .. 2 * height / division - 1 rows (division slices on average, division
// held to 1..1,000); per slice one draw decides whether it glitches (share
// percent of the slices do), one its kind, one its offset (at most gap % of
// the width either way), and two its block (a start column and 8 .. 8 +
// width / 8 pixels).
std::vector<GlitchSlice> DrawGlitchSlices(ImageEngine& engine, int32_t width, int32_t height, int32_t division,
                                          int32_t share, int32_t gap);

// GlitchSlices(division, share, gap, fade): a corrupted digital picture. The
// picture is cut into horizontal slices of random height; the glitched ones
// are moved sideways, filled with one block of themselves repeated, or moved
// with red and blue exchanged, and lose fade % of their colour (each channel
// towards the luma). The slices come from the run's random sequence as it
// stands on the step's first line. Whole-picture step (lines independent,
// alpha kept). Cost: the picture once.
void GlitchSlices(ImageEngine& engine, int32_t division, int32_t share, int32_t gap, int32_t fade);

// GlitchSlices' result over a picture of records (width x height).
WordPicture GlitchSlicesPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                const std::vector<GlitchSlice>& slices, int32_t fade);

}  // namespace kestrova

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// RowJitter(shift, channel shift): the line jitter of an unsteady video
// signal. Every picture row is moved sideways by its own random offset of at
// most shift per mille of the picture's width (held to 0..1,000), and its red
// and blue are moved a further random -c..c pixels each (c the channel
// shift, held to 0..64), which frays the colours apart along the rows. The
// offsets of row y come from an integer hash of y and the run's seed, so any
// region and any orientation see the same rows; reads beyond the picture's
// sides take the edge pixel. Whole-picture step (lines independent, alpha
// kept). Cost: three reads per pixel.
void RowJitter(ImageEngine& engine, int32_t shift, int32_t channelShift);

// The three offsets of a row: green (the row's own), red and blue.
struct RowOffsets {
    int32_t green, red, blue;
};
RowOffsets RowJitterOffsets(int32_t row, int32_t width, int32_t shift, int32_t channelShift, int32_t seed);

// RowJitter's result over a picture of records (width x height); rows count
// from firstRow (the region's top in the picture).
WordPicture RowJitterPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                             int32_t firstRow, int32_t shift, int32_t channelShift, int32_t seed);

}  // namespace kestrova

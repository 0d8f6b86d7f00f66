#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// LinearBrush(limit, threshold, colour fade): the picture repainted with
// parallel straight brush strokes, all running along the step's lines
// (across by rows, down by columns). Strokes are laid on a jittered grid
// that covers the picture about three times over, in random order; each
// takes the colour under its middle, moved at random by the colour fade,
// and grows from its middle both ways up to its length, stopping where the
// picture's luma differs from its middle's by more than the threshold, so
// strokes end at edges (Litwinowicz 1997, with one direction). A stroke is
// a band of bristles, each a little lighter or darker, whose ends taper.
//   limit: the most strokes laid (99,999,999: all);
//   threshold: 0..64 luma levels (0: strokes shrink to dabs);
//   colour fade: 0..64, each channel of a stroke moved by up to that much.
// Stroke length the longer side / 16, width the longer side / 120 (at
// least 2). The strokes are drawn from the engine's generator on the step's
// first line. Whole-picture step (lines independent, alpha kept). Linear in
// the picture.
void LinearBrush(ImageEngine& engine, int32_t limit, int32_t threshold, int32_t colourFade);

// The strokes over a picture of records (width x height); vertical: strokes
// run down the picture.
WordPicture LinearBrushPicture(ImageEngine& engine, const std::vector<PixelRecord>& picture, int32_t width,
                               int32_t height, bool vertical, int32_t limit, int32_t threshold, int32_t colourFade);

}  // namespace kestrova

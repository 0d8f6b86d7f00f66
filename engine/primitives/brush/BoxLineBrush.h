#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Bits of BoxLineBrush's mode word (the sampling bits as BrushStrokes has them).
inline constexpr int32_t kBoxLineWidth = 0xFF;                       // bits 0..7
inline constexpr int32_t kBoxLineFromCopyA = 0x40000000;             // colours from copy A
inline constexpr int32_t kBoxLineFromSource = int32_t(0x80000000u);  // colours from the source picture

// BoxLineBrush(mode, size, colour fade, layers, outline): the picture painted
// with rectangular strokes, each a box filled with one colour and outlined
// by a darker line, in layers from coarse to fine as Hertzmann (1998) paints
// with curved brushes: the first layer covers the picture with the largest
// boxes; each later layer halves the boxes and lays them only where the
// painting so far differs from the picture (smoothed at that layer's scale)
// by more than 20 levels, so detail gathers at edges and flat areas keep
// their big boxes. A box is twice as long as wide and lies along the local
// edge direction (the smoothed structure tensor).
//   mode: bits 0..7 the outline width in 1/1,000 of the longer side (at
//         least 1 pixel, thinner in finer layers); kBoxLineFromSource or
//         kBoxLineFromCopyA take the colours from that picture (over the
//         step's input, which may be blank);
//   size: the first layer's box length in 1/1,000 of the longer side
//         (the effects pass 32..64);
//   colour fade: 0..64, each box's channels moved at random by up to that
//         much;
//   layers: 1..8;
//   outline: 0..255, how much darker the outline is than the box (64: a
//         quarter).
// Boxes and their order are drawn from the engine's generator on the step's
// first line. Whole-picture step (lines independent, alpha kept). Linear in
// the picture times the layers.
void BoxLineBrush(ImageEngine& engine, int32_t mode, int32_t size, int32_t colourFade, int32_t layers, int32_t outline);

// The boxes over the picture the colours come from (width x height).
WordPicture BoxLineBrushPicture(ImageEngine& engine, const std::vector<PixelRecord>& colours, int32_t width,
                                int32_t height, int32_t mode, int32_t size, int32_t colourFade, int32_t layers,
                                int32_t outline);

}  // namespace kestrova

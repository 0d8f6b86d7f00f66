#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Bits of ColourReduction's mode word.
inline constexpr int32_t kReductionLineLevel = 0xFF;           // bits 0..7
inline constexpr int32_t kReductionColoursShift = 24;          // bits 24..26: the palette's size, 0: 8
inline constexpr int32_t kReductionNoiseRemoval = 0x08000000;  // the amount merges small areas
inline constexpr int32_t kReductionColourFade = 0x10000000;    // the amount mixes the own colours back

// ColourReduction(mode, amount): the picture painted with a few colours of
// its own. A median-cut palette (Heckbert 1982) of the picture's colours,
// each pixel then taking its nearest palette colour: flat areas with the
// picture's representative colours, not fixed levels.
//   mode bits 24..26: the palette's size (0: 8 colours);
//   mode bits 0..7, line level L: 0 reduces the whole picture; 1..255 keeps
//        the pixels of the step's input whose luma is below L as they are
//        (the lines of a drawing) and paints the others with the reduced
//        colours of copy A (the picture kept before the lines were drawn;
//        the step's input when no copy A is kept);
//   kReductionNoiseRemoval: amount 0..20, areas of one palette colour
//        smaller than (amount * longer side / 1,000)^2 pixels join the
//        neighbouring area they share the longest border with;
//   kReductionColourFade: amount 0..256, each pixel's own colour mixed back
//        into its palette colour by amount / 256.
// Whole-picture step (lines independent, alpha kept). Linear in the picture.
void ColourReduction(ImageEngine& engine, int32_t mode, int32_t amount);

// What ColourReduction makes of a picture of records (width x height) and
// the picture its colours come from (colours; the same picture or copy A).
WordPicture ColourReductionPicture(const std::vector<PixelRecord>& picture, const std::vector<PixelRecord>& colours,
                                   int32_t width, int32_t height, int32_t mode, int32_t amount);

}  // namespace kestrova

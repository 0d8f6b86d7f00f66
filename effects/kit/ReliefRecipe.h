#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ReliefRecipe(type, a, b, c, d, e, f): records one of the 35 relief finishes
// that effects of several categories end in — the brightness blurred into a
// height, shaded or smeared along its slope, and blended back onto the
// picture. Run mode only: it records steps, run settings, InputAdjustments
// and StageParams, and is no step itself. Most types read a as the height's
// blur radius (negative: the tent blur's variant), b as the relief strength,
// c and d as the final blend operation and dose, e as a light angle or a
// second blur radius and f as a highlight option. Types 1, 2, 32, 33 and 34
// leave the copies alone; every other value keeps copy A and copy B, and a
// type outside 1..35 records nothing else. It is a recipe helper of the
// effects, not an engine primitive.
// The relief types by name. "Shade" types blur the brightness into a 16-bit
// height and light its slope from an angle; "smear" types push the picture
// along the height's slope; "cloud" types smear or carve a grey cloud field
// (seed 7,600) written into copy A; the alpha types light or shadow the edge
// of the picture's alpha.
enum class ReliefType : int32_t {
    kNone = 0,                // records only the run settings
    kLumaShade135 = 1,        // the luma's own differences lit from 135°, over the picture by c
    kLumaShade315 = 2,        // the same lit from 315°
    kShadeFromE = 3,          // the height lit from e degrees (135 when e < 0)
    kShadeFromEBlendD = 4,    // as 3, blended by c over copy B, then by d
    kShade135 = 5,            // the height lit from 135°, blended by c over copy B
    kShade180 = 6,            // the same from 180°
    kShade315 = 7,            // the same from 315°
    kShade135Again = 8,       // as 5
    kShade180Again = 9,       // as 6
    kShadeGrain = 10,         // as 7 over blue-green noise, then detail and saturation added
    kInnerBevel = 11,         // the alpha's edge lit from 135° inside the picture
    kOuterBevel = 12,         // the same lit outside it
    kInnerShadow = 13,        // the alpha's edge, moved and blurred, as a dark shadow inside
    kDropShadow = 14,         // the same cast outside
    kSmear = 15,              // the output pushed along the height's slope by b; e, f: blur and highlight
    kSmearCopyA = 16,         // the same reading copy A
    kCloudsSmear = 17,        // the clouds pushed along the height by b, from their centres
    kSmearOverCopyB = 18,     // the picture smeared, its difference to a box blur overlaid, over copy B
    kSmearByMark = 19,        // the same with the MarkPlane as the base
    kCloudTexture = 20,       // a ranked picture with clouds in periodic bands smeared in and lit
    kCloudRipples = 21,       // clouds in seven periodic bands smeared by the height: ripples
    kPosterOutline = 22,      // soft posterised ranks with Sobel outlines, smoothed
    kTwoColourEdges = 23,     // Laplacian edges lit in two greys over the picture
    kCloudCarving = 24,       // the clouds carved by the height and hard-lit through the MarkPlane
    kCloudCarvingBlend = 25,  // the same, blended by c and d
    kCloudCarvingSoft = 26,   // the same with a tent blur and linear light
    kCloudsVivid = 27,        // the clouds smeared along the height, in vivid light
    kCloudsNormal = 28,       // the same, normal blend
    kCloudsHalf = 29,         // the same, normal blend at 50
    kCloudsBlend = 30,        // the same by c and d (c < 0: as 27)
    kCloudsSeeded = 31,       // clouds of seed d + 10,000 smeared along the height
    kSketch = 32,             // a sketch texture with outlines shaded into it
    kRankedSketch = 33,       // ranked picture with two outline passes, box-blurred and scattered
    kPaperLines = 34,         // Prewitt lines with a dead zone drawn on paper, lightened by half
    kShade315Blend = 35,      // as 7, blended by c and d
};

void ReliefRecipe(ImageEngine& engine, ReliefType type, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                  int32_t f);

}  // namespace kestrova

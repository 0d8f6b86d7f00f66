#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

// Which bytes of a PixelRecord a TentBlur pass filters (mode AND 0xFF).
enum TentChannels : int32_t {
    kTentColour = 0,       // blue, green, red (also every value without a meaning of its own)
    kTentAlpha = 1,        // alpha only: the soft edge of a cut-out
    kTentColourAlpha = 2,  // blue, green, red and alpha
    kTentHeight16 = 3,     // the 16-bit value in bytes 0 (low) and 1 (high)
    kTentPerChannel = 4,   // blue, green, red with a radius each
    kTentHueCircular = 5,  // as kTentPerChannel over hue (red), chroma (green) and value (blue):
                           // the hue averaged round the colour wheel
};

// The radius of each filtered channel, 0..255. For the one-radius selections
// all three hold the same value.
struct TentRadii {
    int32_t blue, green, red;
};

// Bit 30 of the mode: the radius counts in thousandths of the longer side.
inline constexpr int32_t kTentRadiusPerMille = 0x40000000;
// Bit 31 of the mode (any negative mode): one pass along the lines, one step.
inline constexpr int32_t kOnePassTent = std::numeric_limits<int32_t>::min();
// A mode is a channel selection or'ed with those bits:
//   TentBlur(engine, radius, kOnePassTent | kTentRadiusPerMille | kTentColourAlpha, 0);

// The offset word by name: the passes read the picture as it was before
// them, moved `distance` pixels towards `angle` (degrees, counter-clockwise
// from the right; 90 is up). Seen from the light at that angle, the blurred
// copy is the shadow the picture casts away from it. Distance in the low 16
// bits, angle in the high 16 bits, both signed.
struct TentOffset {
    int32_t distance = 0;
    int32_t angle = 0;
    constexpr int32_t word() const { return packPair(distance, angle); }
    constexpr operator int32_t() const { return word(); }
};

// Where an offset word reads, in pixels: across the picture (x, to the right)
// and down it (y), the distance rounded along each axis.
struct TentShift {
    int32_t x = 0;
    int32_t y = 0;
};
TentShift TentOffsetShift(int32_t offset);

// The radii a pass uses: radius limited to 0..255, or for kTentPerChannel and
// kTentHueCircular one byte per channel (bits 16..23 blue, 8..15 green, 0..7
// red); with the per-mille bit each is radius * longestSide / 1000, limited to
// 255. The 16-bit selection never filters with less than 1.
TentRadii TentBlurRadii(int32_t radius, int32_t mode, int32_t longestSide);

// One pass of the triangular blur along a line: for every pixel x and each
// filtered channel, out[x] = sum(w_k * in[x + k]) / sum(w_k) over |k| <= f with
// x + k inside the line, w_k = f + 1 - |k|, integer division. Bytes that are not
// filtered are copied from in. prefix holds in.size() + 1 values of scratch,
// twice as many for kTentHueCircular. The cost per pixel does not depend on
// the radius.
//
// kTentHueCircular reads red as a hue, 256 steps round the colour wheel (as
// the hue, chroma, value operation writes it), and green as its chroma. A hue
// is a direction, not an amount: the mean of 250 and 6 is 0, not 128, which a
// plain mean of the bytes would give (turning reds cyan at their edges). So
// each pixel adds the vector (cos, sin) of its hue, 4096 long, times its
// chroma and the tent weight, and the result is the direction of the sum,
// rounded to the nearest step; greys, having no hue, add nothing, and where
// the sum vanishes the pixel keeps its own hue.
void TentBlurLine(std::span<const PixelRecord> in, std::span<PixelRecord> out, int32_t selection,
                  const TentRadii& radii, std::span<int64_t> prefix);

// TentBlur(radius, mode, offset): the separable triangular blur. Recorded with
// three arguments as two steps (rows, then columns when the orientation
// alternates), or one step when mode < 0; ring flag 1 when offset is 0;
// write-back 1. A non-zero offset makes each pass blur its input picture
// moved by TentOffsetShift: the pass by rows takes the line y lines away, the
// pass by columns the column x columns away. The pass reads the picture as
// the step found it, so its lines stay independent of one another.
void TentBlur(ImageEngine& engine, int32_t radius, int32_t mode, int32_t offset);

}  // namespace kestrova

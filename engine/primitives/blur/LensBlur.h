#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The aperture shapes of LensBlur.
enum LensShape : int32_t {
    kLensCircle = 0,
    kLensHexagon = 1,  // flat top and bottom, corners left and right
    kLensRhombus = 2,
    kLensCross = 3,  // an upright cross with arms a quarter of the radius thick
};

// The aperture as one run of pixels per row: row dy (-radius .. radius) covers
// dx = -half[dy + radius] .. half[dy + radius]; a half of -1 is an empty row.
struct LensAperture {
    int32_t radius = 0;
    std::vector<int32_t> half;
};
// Circle: half = floor(sqrt((r + 0.5)^2 - dy^2)); hexagon: rows |dy| <=
// (r + 0.5) * sqrt(3) / 2, half = floor(r + 0.5 - |dy| / sqrt(3)); rhombus:
// half = r - |dy|; cross: half = r for |dy| <= r / 4, else r / 4. Other shapes
// are circles.
LensAperture LensBlurAperture(int32_t shape, int32_t radius);

// The weight of a pixel by its luma: 100 + floor(brightness * 40 * h^8) with
// h = max(luma - knee, 0) / (255 - knee), brightness held to 0..100 and the
// knee to 0..254. Brightness 0 weighs every pixel alike; at 100 a white pixel
// weighs 41 times a dark one, a mid-grey hardly more.
std::array<int32_t, 256> LensBlurWeights(int32_t brightness, int32_t knee);

// The same aperture turned a quarter, as runs down the columns: column dx
// covers dy = -half .. half, the rows whose run reaches |dx|. For lines that
// are picture columns.
LensAperture LensBlurTurned(const LensAperture& aperture);

// Per-line working storage of LensBlurLine, a channel (blue, green, red,
// weight) to an array: running sums of length + 1, partial and whole window
// sums of length.
struct LensLineScratch {
    std::array<uint32_t*, 4> running;
    std::array<uint32_t*, 4> partial;
    std::array<uint64_t*, 4> window;
};

// One line of the blur. across[j] (j = 0 .. 2 * radius) is the line j -
// radius lines across from the current one, its pixel i at words[i * stride]
// with its weight at weight[i * stride] (null for lines outside the picture);
// spans is the aperture as runs along the line. Every output word = the
// weighted mean of the pixels under the aperture (pixels outside the picture
// count for nothing), each channel truncated, as 0x00RRGGBB. The running
// sums along a line are unsigned 32-bit words that wrap: a difference of two
// is exact, as a run of at most 129 pixels weighs at most 1.35e8. Sixteen
// such runs still fit 32 bits; the partial sums take that many rows and then
// go into the 64-bit window sums.
struct LensAcrossLine {
    const uint32_t* words;
    const uint16_t* weight;
};
void LensBlurLine(const LensAperture& spans, std::span<const LensAcrossLine> across, int32_t length, int32_t stride,
                  const LensLineScratch& scratch, uint32_t* out);

// LensBlur(shape, radius, brightness, knee, from copy A, opacity range): the
// out-of-focus blur of a camera lens (bokeh): every pixel becomes the mean of
// the pixels under an aperture of the shape (0 circle, 1 hexagon, 2 rhombus,
// 3 cross) and radius (0..64; 1..32 from the slider; 0 gives the picture
// back), each pixel weighed by its brightness first, so that highlights bloom
// into bright discs of the aperture's shape instead of fading into the dark
// around them. brightness 0..100 is how strongly highlights weigh; knee
// (0..254, 0 from the effect) is the luma where the highlight weight starts.
// from copy A = 1 blurs copy A (when kept) instead of the step's input. While
// a point is picked, opacity range 1..100 keeps the picture sharp at the
// point and lets the blur's opacity rise linearly to full at that percentage
// of the distance from the point to the farthest corner (0: full everywhere).
// Each line builds running sums along the 2 * radius + 1 lines around it, so
// a pixel costs one sum and two reads per aperture row: linear in the
// radius. The first line takes the picture and the weight of every pixel (6
// bytes a pixel). One step, ring 1, write-back 1, lines independent.
void LensBlur(ImageEngine& engine, int32_t shape, int32_t radius, int32_t brightness, int32_t knee, int32_t fromCopyA,
              int32_t opacityRange);

}  // namespace kestrova

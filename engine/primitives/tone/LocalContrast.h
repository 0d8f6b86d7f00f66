#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// LocalContrast's histograms: the bin of every luma, the counts of the sliding
// window and the prefix sums of their clipped counts; and the line whose rows
// the column histograms in LineScratch count.
struct LocalContrastState {
    std::array<uint8_t, 256> bins;
    std::array<int32_t, 256> window;
    std::array<int32_t, 257> prefix;
    int32_t histogramLine;
};

// Contrast-limited adaptive histogram equalisation of the luma, with an
// optional grain texture.
//   radius a: the window reaches a pixels each way (2a + 1 square);
//   tone b: the histogram has bins 0..b (1..255);
//   clip c: percent above the mean bin a bin may hold before it is cut;
//   concentration d: percent of the change made by scaling the channels
//                    (keeps the hue), the rest by shifting them;
//   grain e: -100..100; above 0 brightens and overlays a soft grain, below 0
//            hard-lights a grain over the picture (the HDR looks).
// The luma plane of the whole picture is built on the step's first line in
// the MarkPlane (its previous contents are lost). Recorded with count 1, ring
// and write-back on; writes blue, green and red. The window slides over
// histograms of the plane's columns (Perreault and Hébert, 2007), so a pixel
// costs a few passes over the tone + 1 bins whatever the radius.
void LocalContrast(ImageEngine& engine, int32_t radius, int32_t tone, int32_t clip, int32_t concentration,
                   int32_t grain);

// The plane byte of a luma with its dither t = luma + 0..4: 0 below 2, 255 from
// 258, else t - 2.
constexpr uint8_t DitheredPlaneLuma(int32_t luma, uint32_t random) {
    const int32_t t = luma + static_cast<int32_t>(random % 10000 / 2000);
    return static_cast<uint8_t>(t < 2 ? 0 : (t >= 258 ? 255 : t - 2));
}

// bin[i] = min(255, trunc(i * tone / 255 + 0.5)).
void BuildLumaBins(std::array<uint8_t, 256>& bins, int32_t tone);

// Copies bins 0..tone of the window into clipped with every count above limit
// cut to it; the excess is spread evenly over all bins, its remainder one
// count at a time over evenly spaced bins.
void ClipHistogram(const int32_t* window, int32_t* clipped, int32_t tone, int32_t limit);

// The equalised luma U of plane value m from the clipped histogram: the share
// of the counts from the first occupied bin up to m's bin, scaled to 0..255.
// A window whose counts all lie in one bin leaves m as it is.
int32_t EqualizedLuma(const int32_t* clipped, int32_t tone, int32_t m);

// ClipHistogram followed by EqualizedLuma in one pass over the bins, as the
// per-pixel path runs it: the clipped counts are never stored, their sums
// come from prefix sums of the cut counts plus the evenly spread excess.
// prefix holds tone + 2 int32 of working space.
int32_t EqualizedWindowLuma(const int32_t* window, int32_t tone, int32_t limit, int32_t m, int32_t* prefix);

// The colour of one pixel moved from luma m to luma U: scaled (keeps the
// hue) and shifted (moves every channel alike), mixed by the concentration.
// With brighten the colour is first lifted along the inverse square curve.
PixelRecord EqualizedPixel(PixelRecord pixel, int32_t m, int32_t u, int32_t concentration, bool brighten,
                           const std::array<uint8_t, 256>& inverseSquareCurve);

// A triangle wave of period 512 over the low nine bits.
constexpr int32_t GrainFold(int32_t t) { return (t & 0x100) ? 255 - (t & 0xFF) : t & 0xFF; }

// The grain of one channel ch with the two folded grain samples O1, O2:
// soft overlay with compressed channels for grain > 0, hard light with the
// grain deciding for grain < 0, mixed in by |grain| percent.
int32_t GrainChannel(int32_t ch, int32_t o1Grain, int32_t o2Grain, int32_t grain);

}  // namespace kestrova

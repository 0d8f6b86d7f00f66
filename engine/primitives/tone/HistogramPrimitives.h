#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Colour changes driven by a statistic of the whole picture. Each is recorded
// as a step repeated twice: the first copy counts (and leaves the picture
// unchanged), the second applies what the count decided.

// Equalises the histogram chosen by the low byte of mode (1 red, 2 green,
// 3 blue, 4 luma shifting every channel alike, otherwise luma mapping all
// three channels), mixed with the picture by strength percent (-100..100).
void EqualizeHistogram(ImageEngine& engine, int32_t mode, int32_t strength);

// Stretches the histogram chosen by mode (as above) so that the darkest black
// and the brightest white hundredths of a percent of the picture's pixels
// reach 0 and 255.
void StretchHistogram(ImageEngine& engine, int32_t mode, int32_t black, int32_t white);

// Channels above the threshold that leaves the given percent of the counted
// pixels at or below it become 255, the others 0.
void SplitByThresholds(ImageEngine& engine, int32_t redPercent, int32_t greenPercent, int32_t bluePercent);

// The chroma (EqualizeSaturation) or the largest channel (EqualizeValue) is
// equalised over the picture; strength in percent.
void EqualizeSaturation(ImageEngine& engine, int32_t strength);
void EqualizeValue(ImageEngine& engine, int32_t strength);

// Removes the colour cast that the least saturated pixels (chroma below
// level) show, by dose percent, keeping each pixel's luma.
void WhiteBalance(ImageEngine& engine, int32_t level, int32_t dose);

// The counts of the counting pass: pixels whose alpha is not 0.
struct EngineHistogram {
    int32_t red[256], green[256], blue[256], luma[256];
    int64_t sumRed, sumGreen, sumBlue, sumLuma;
    int32_t count;
};

}  // namespace kestrova

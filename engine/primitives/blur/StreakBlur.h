#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The taps of one streak: tap k (0 .. count - 1) reads the pixel at the
// offset (points[2k], points[2k + 1]) and weighs count - k.
struct StreakTaps {
    std::vector<int32_t> points;
    int32_t count = 1;
    int32_t weightSum = 1;  // count * (count + 1) / 2
};

// The taps of a streak of length pixels (0..1000) whose tail points at
// degrees (0 up, 90 left, 180 down, 270 right): a digital line that moves one
// pixel per tap along its longer axis, round(length * max(|sin|, |cos|)) + 1
// taps, tap k at k steps against the tail, so a point smears out along the
// tail, brightest at itself and fading to nothing at the tail's end.
StreakTaps StreakBlurTaps(int32_t length, double degrees);

// The streaked pixel: every colour channel s = sum((count - k) * tap k) /
// weightSum, truncating; with t = |amount| * 256 / 100, amount <= 0 mixes,
// ((256 - t) * own + t * s) >> 8 (-100 is the plain streak), amount > 0
// sharpens against the streak, clamp(own + ((own - s) * t >> 8)). The other
// bytes come from own; the luma is refreshed.
PixelRecord StreakBlurMix(std::span<const PixelRecord> samples, int32_t weightSum, int32_t amount,
                          const PixelRecord& own);

// StreakBlur(length, amount, angle, from copy A): a motion streak with a
// fading tail: every pixel becomes the weighted mean of the pixels on a
// straight line behind it, length pixels long (slider ranges 1..100 and
// 8..64; 0 gives the picture back), the nearest weighing most, so bright
// points draw out into tails that fade. angle in degrees (0: tails point
// up; positive angles turn them clockwise); while a point is picked the
// tails point from the picture's middle towards it instead. amount -100..0
// mixes the streak in by |amount| % (the effect's dose), amount > 0 (up to
// 1000) sharpens along the direction instead. from copy A = 1 streaks copy A
// (when kept) and mixes it with the step's input, else the step's input
// itself. Reads length + 1 pixels per pixel at most: cost grows linearly
// with the length. One step, ring 1, write-back 1, lines independent (the
// first line takes the picture it reads).
void StreakBlur(ImageEngine& engine, int32_t length, int32_t amount, int32_t angle, int32_t fromCopyA);

}  // namespace kestrova

#pragma once

// Sub-pixel positions as TransferPixels reads them (1/10,000 pixel), and the
// folds the mapping primitives apply to positions before they sample.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

// Radians per degree, the constant every angle in degrees is turned into
// radians with (it differs from pi / 180 in the 14th digit, enough to move a
// sample turned through 360,000 degrees).
inline constexpr double kRadiansPerDegree = 0.01745329251994;

// The largest position held, in 1/10,000 pixel: far outside any picture, and
// still an int32 after the region's origin is added.
inline constexpr double kLargestTenThousandths = 2'147'483'000.0;

// A position in pixels in 1/10,000 pixel, rounded to the nearest with halves
// away from zero. A position that is a whole pixel up to the doubles' error
// stays that whole pixel, so a sample taken in place reads the pixel itself
// (truncation would put 9,999/10,000 of it on its left neighbour). Positions
// beyond the int32 range are held at its end; a NaN reads as 0.
inline int32_t TenThousandths(double pixels) {
    const double units = pixels * 10'000.0;
    if (std::isnan(units)) return 0;
    const double held = std::clamp(units, -kLargestTenThousandths, kLargestTenThousandths);
    // As std::lround, without its library call: the conversion truncates, and
    // the fraction it leaves (exact in doubles) rounds halves away from zero.
    const int64_t whole = static_cast<int64_t>(held);
    const double rest = held - static_cast<double>(whole);
    return static_cast<int32_t>(whole + (rest >= 0.5) - (rest <= -0.5));
}

// v - trunc(v): the fraction with the sign of v.
inline double FractionOf(double v) { return v - std::trunc(v); }

// The fraction of v, mirrored in every odd period, so that a position running
// on past the picture's end comes back the way it went (0.25, 1.25, 2.25 ->
// 0.25, 0.75, 0.25; a whole odd v gives 1).
inline double MirrorFolded(double v) {
    // The period's parity from an integer conversion where it fits (the
    // positions the primitives fold), from fmod beyond (and for NaN).
    if (std::abs(v) < 4.0e18) {
        const int64_t period = static_cast<int64_t>(v);
        const double fraction = v - static_cast<double>(period);
        return (period & 1) != 0 ? 1 - fraction : fraction;
    }
    const double period = std::trunc(v);
    const double fraction = v - period;
    return std::fmod(period, 2.0) != 0 ? 1 - fraction : fraction;
}

// One bilinear sample of the picture at (x, y) pixels through TransferPixels,
// the position rounded to 1/10,000 pixel; all of the record's bytes 0..5 are
// written.
inline void SampleBilinear(const ImageDescriptor& picture, double x, double y, PixelRecord& record) {
    TransferRectangle(picture, kTransferRectangle | kTransferSubPixel | kTransferAdvance, TenThousandths(x),
                      TenThousandths(y), 1, 1, &record);
}

}  // namespace kestrova

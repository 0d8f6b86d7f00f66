#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The gain FourierFilter gives the frequency (fx, fy), each a fraction of the
// highest frequency along its axis (0..1), for its arguments a, b and d, the
// edges softened over at least `softness`.
class FourierGain {
public:
    FourierGain(int32_t cutoff, int32_t gain, int32_t bandEnd, double softness);
    double operator()(double fx, double fy) const;

private:
    enum Kind { kLowPass, kHighPass, kBand };
    double gain_, lower_ = 0.0, upper_ = 0.0, softness_ = 0.0;
    Kind kind_ = kLowPass;
};

// The result of FourierFilter over a picture of records (width x height, rows
// top to bottom).
WordPicture FourierFilterPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                 int32_t cutoff, int32_t gain, int32_t spectrum, int32_t bandEnd);

// FourierFilter(cutoff, gain, spectrum, bandEnd) — filtering in the frequency
// domain: the picture's blue, green and red are Fourier transformed, every
// frequency is multiplied by a gain, and the result is transformed back.
// - cutoff a, -100..100: the edge frequency is (|a| / 100)^2 of the highest
//   one (squared so that the slider spends its travel where the picture's
//   detail lives: 90 is 81 %, 50 is 25 %, 10 is 1 %). a >= 0: a low-pass,
//   the frequencies above the edge are weighted; a < 0: a high-pass, those
//   below it are weighted.
// - gain b in 1/1000, 0..10,000: the weight of those frequencies: 0 removes
//   them, 1000 leaves the picture as it is, above 1000 strengthens them (a
//   high-frequency boost sharpens).
// - spectrum c: 0 shows the filtered picture; 1 shows its spectrum instead,
//   log(1 + magnitude) per channel scaled to the largest, the zero frequency
//   in the middle.
// - band end d, 0..100: above 0 only the frequencies between the edge and
//   (d / 100)^2 of the highest are weighted (a band-stop, or a band boost).
// The mean colour always stays. Frequencies are measured radially, the edge
// softened over a tenth of its frequency (a raised cosine), which keeps the
// ringing of a hard cut small. The picture is padded to a length of factors
// 2, 3 and 5 by a smooth blend from its right edge back to its left (and
// from its bottom to its top), so the transform's wrap-around sees no seam.
// Whole-picture step (lines independent, alpha kept). Cost: O(n log n) in
// the padded picture's pixels, independent of the settings.
void FourierFilter(ImageEngine& engine, int32_t cutoff, int32_t gain, int32_t spectrum, int32_t bandEnd);

}  // namespace kestrova

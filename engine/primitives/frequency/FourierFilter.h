#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The weight FourierFilter gives the frequency (fx, fy), each a fraction of
// the highest frequency along its axis (0..1), for its arguments a and b, the
// edge softened over at least `softness`.
class FourierGain {
public:
    FourierGain(int32_t range, int32_t strength, double softness);
    double operator()(double fx, double fy) const;

private:
    double removed_, edge_ = 0.0, softness_ = 0.0;
    bool lowPass_ = true;
};

// The result of FourierFilter over a picture of records (width x height, rows
// top to bottom).
WordPicture FourierFilterPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                 int32_t range, int32_t strength, int32_t spectrum);

// FourierFilter(range, strength, spectrum) — filtering in the frequency
// domain: the picture's blue, green and red are Fourier transformed, a share
// of the frequencies is weakened, and the result is transformed back.
// - range a, -100..100: the share of the spectrum, in percent of the highest
//   frequency, that the filter takes from. a >= 0: a low-pass, the top a %
//   (the frequencies above 1 - a / 100 of the highest: at 90 all but the
//   coarsest tenth, so the picture's detail and texture soften while its
//   shapes stay); a < 0: a high-pass, the bottom |a| % (the frequencies below
//   |a| / 100), which leaves the picture's edges and texture on grey.
// - strength b in 1/1000, 0..1000: how much of those frequencies is taken
//   away: 0 leaves the picture, 400 takes 40 %, 1000 all of them.
// - spectrum c: 0 shows the filtered picture; 1 shows its spectrum instead,
//   log(1 + magnitude) per channel scaled to the largest, the zero frequency
//   in the middle.
// The mean colour always stays. Frequencies are measured radially, the edge
// softened over a tenth of its frequency (a raised cosine), which keeps the
// ringing of a hard cut small. The picture is padded to a length of factors
// 2, 3 and 5 by a smooth blend from its right edge back to its left (and
// from its bottom to its top), so the transform's wrap-around sees no seam.
// Whole-picture step (lines independent, alpha kept). Cost: O(n log n) in
// the padded picture's pixels, independent of the settings.
void FourierFilter(ImageEngine& engine, int32_t range, int32_t strength, int32_t spectrum);

}  // namespace kestrova

/*
 * Turns a picture into a few flat inks laid as a screen print. SilkscreenPicture smooths the luma
 * and cuts the smoothed tones into quantile bands. Each band's mean colour becomes its ink, and
 * the inks are laid from the lightest band down to the darkest, each through a dot-broken stencil
 * shifted by its own random offset. Silkscreen only records the step or hands the whole picture to
 * SilkscreenPicture.
 */
#include "engine/primitives/pattern/Silkscreen.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/common/DotScreen.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/common/PlaneMeans.h"

namespace kestrova {

WordPicture SilkscreenPicture(ImageEngine& engine, const std::vector<PixelRecord>& picture, int32_t width,
                              int32_t height, int32_t inks, int32_t coarseness, int32_t misregistration) {
    const int32_t count = std::clamp(inks, 2, 8);
    const int32_t coarse = std::clamp(coarseness, 1, 7);
    const int32_t longer = std::max(width, height);
    const size_t n = picture.size();
    std::vector<int32_t> luma(n);
    for (size_t i = 0; i < n; ++i) luma[i] = picture[i].luma;
    // The tones are the luma's box means: at coarseness 3 on a 1000-pixel side the radius is 3.
    const std::vector<int32_t> tone = BoxMeansOfPlane(luma, width, height, coarse * longer / 1000);
    // Thresholds at the quantiles: band k holds the tones below upper[k].
    std::array<int64_t, 256> histogram{};
    for (int32_t t : tone) ++histogram[size_t(t)];
    // Bands never given a threshold keep 256, so the last band always takes every tone up to 255.
    std::vector<int32_t> upper(size_t(count), 256);
    {
        int64_t seen = 0;
        int32_t band = 0;
        // Band b ends after the first tone at which the running count reaches (b + 1) / count of
        // the pixels: with 100 pixels and 4 bands, band 0 ends once 25 are seen. One crowded tone
        // can close several bands at once, which leaves some of them empty.
        for (int32_t t = 0; t < 256 && band < count - 1; ++t) {
            seen += histogram[size_t(t)];
            while (band < count - 1 && seen * count >= int64_t(n) * (band + 1)) upper[size_t(band++)] = t + 1;
        }
    }
    const auto bandOf = [&](int32_t t) {
        int32_t band = 0;
        while (band < count - 1 && t >= upper[size_t(band)]) ++band;
        return band;
    };
    std::vector<int64_t> sums(size_t(count) * 4, 0);
    for (size_t i = 0; i < n; ++i) {
        int64_t* s = &sums[size_t(bandOf(tone[i])) * 4];
        s[0] += picture[i].red, s[1] += picture[i].green, s[2] += picture[i].blue, ++s[3];
    }
    // An empty band keeps opaque black; every other band gets its pixels' mean red, green and
    // blue.
    std::vector<uint32_t> ink(size_t(count), 0xFF000000u);
    for (int32_t k = 0; k < count; ++k) {
        const int64_t* s = &sums[size_t(k) * 4];
        if (s[3])
            ink[size_t(k)] =
                0xFF000000u | uint32_t(s[0] / s[3]) << 16 | uint32_t(s[1] / s[3]) << 8 | uint32_t(s[2] / s[3]);
    }
    const double cell = std::max(3.0, (2.0 + coarse) * longer / 640.0);
    const double reach = double(std::clamp(misregistration, 0, 1000)) * longer / 10000.0;
    WordPicture result = FilledWordPicture(width, height, ink[size_t(count - 1)]);
    // Darker inks later: band k's screen covers the tones below upper[k].
    for (int32_t k = count - 2; k >= 0; --k) {
        // Each ink after the first takes two draws, x then y, each rounded into -reach..reach.
        const int32_t shiftX = int32_t(std::lround((RandomShare(engine) * 2 - 1) * reach));
        const int32_t shiftY = int32_t(std::lround((RandomShare(engine) * 2 - 1) * reach));
        const double threshold = upper[size_t(k)];
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const int32_t sx = std::clamp(x - shiftX, 0, width - 1), sy = std::clamp(y - shiftY, 0, height - 1);
                const double t = tone[size_t(sx) + size_t(sy) * size_t(width)];
                // The screen is read at the sheet position while the tone comes from the shifted
                // one, so the dot grid stays still as the stencil moves.
                if (t + 16.0 * DotScreen(x, y, cell, 45) < threshold) result.at(x, y) = ink[size_t(k)];
            }
    }
    return result;
}

void Silkscreen(ImageEngine& engine, int32_t inks, int32_t coarseness, int32_t misregistration) {
    if (!engine.executing()) {
        RecordStep(engine, Silkscreen, kIndependentLineStep, inks, coarseness, misregistration);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return SilkscreenPicture(engine, picture, width, height, inks, coarseness, misregistration);
    });
}

}  // namespace kestrova

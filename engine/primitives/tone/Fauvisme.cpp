#include "engine/primitives/tone/Fauvisme.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/common/ColourPalette.h"
#include "engine/primitives/common/MixBits.h"

namespace kestrova {

void ColourOfHue(double hue, double chroma, double luma, double rgb[3]) {
    // The pure hue with its largest channel 1 and its smallest 0.
    const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const double f = h - std::floor(h);
    double u[3];
    switch (int32_t(h)) {
        case 0:
            u[0] = 1, u[1] = f, u[2] = 0;
            break;
        case 1:
            u[0] = 1 - f, u[1] = 1, u[2] = 0;
            break;
        case 2:
            u[0] = 0, u[1] = 1, u[2] = f;
            break;
        case 3:
            u[0] = 0, u[1] = 1 - f, u[2] = 1;
            break;
        case 4:
            u[0] = f, u[1] = 0, u[2] = 1;
            break;
        default:
            u[0] = 1, u[1] = 0, u[2] = 1 - f;
            break;
    }
    const double lu = (u[0] * 299 + u[1] * 587 + u[2] * 114) / 1000;
    // m + c * u must have the luma and stay in 0..255.
    double c = std::max(chroma, 0.0);
    if (lu > 0) c = std::min(c, luma / lu);
    if (lu < 1) c = std::min(c, (255 - luma) / (1 - lu));
    const double m = luma - c * lu;
    for (int k = 0; k < 3; ++k) rgb[k] = std::clamp(m + c * u[k], 0.0, 255.0);
}

namespace {

// The Fauves' colours by tone: shadows in cool blues, violets and greens,
// middle tones in vermilion, magenta, turquoise, orange, green and purple,
// lights in yellows and oranges. Areas of one natural hue and tone take the
// same colour, so a cat's fur turns one way and its shadows another.
constexpr double kShadowHues[] = {235.0, 275.0, 200.0, 160.0};
constexpr double kMiddleHues[] = {10.0, 320.0, 180.0, 35.0, 130.0, 290.0};
constexpr double kLightHues[] = {55.0, 35.0, 15.0, 85.0};

// The Fauve hue for an area of the given natural hue sector (0..11 of 30
// degrees each, 12 for a grey) and luma: five bands of tone, the two darkest
// from the shadows, the brightest from the lights.
double fauveHue(int32_t sector, double luma, int32_t seed) {
    const int32_t band = std::clamp(int32_t(luma / 51.0), 0, 4);
    const uint32_t pick = MixBits(uint32_t(sector * 5 + band) * 2654435761u ^ uint32_t(seed));
    if (band <= 1) return kShadowHues[pick % std::size(kShadowHues)];
    if (band == 4) return kLightHues[pick % std::size(kLightHues)];
    return kMiddleHues[pick % std::size(kMiddleHues)];
}

double hueOf(double r, double g, double b) {
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), c = high - low;
    if (c <= 0) return 0;
    double h = high == r ? std::fmod((g - b) / c, 6.0) : high == g ? (b - r) / c + 2 : (r - g) / c + 4;
    return h * 60.0;
}

}  // namespace

WordPicture FauvismePicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, int32_t flat,
                            int32_t push, int32_t distortion, int32_t seed) {
    const size_t n = picture.size();
    std::vector<int32_t> area(n);
    int32_t areas = int32_t(n);
    if (flat > 0) {
        std::vector<int32_t> labels = NearestPaletteIndices(picture, {}, MedianCutPalette(picture, {}, 16));
        const int64_t side = int64_t(std::min(flat, 50)) * std::max(width, height) / 100;
        FlatAreas flatAreas = MergeSmallAreas(labels, width, height, side * side);
        area = std::move(flatAreas.area);
        areas = flatAreas.count;
    } else {
        for (size_t i = 0; i < n; ++i) area[i] = int32_t(i);
    }
    std::vector<int64_t> sums(size_t(areas) * 4, 0);
    for (size_t i = 0; i < n; ++i) {
        int64_t* s = &sums[size_t(area[i]) * 4];
        s[0] += picture[i].red, s[1] += picture[i].green, s[2] += picture[i].blue, ++s[3];
    }
    const double strength = std::min(std::clamp(distortion, 0, 30) / 15.0, 1.0);
    const double gain = std::clamp(push, 1, 8);
    std::vector<uint32_t> colour(static_cast<size_t>(areas));
    for (int32_t a = 0; a < areas; ++a) {
        const int64_t* s = &sums[size_t(a) * 4];
        const double r = double(s[0] / s[3]), g = double(s[1] / s[3]), b = double(s[2] / s[3]);
        const double luma = (r * 299 + g * 587 + b * 114) / 1000;
        const double ownChroma = std::max({r, g, b}) - std::min({r, g, b});
        const bool grey = ownChroma < 12.0;
        const double hue = hueOf(r, g, b);
        const double target = fauveHue(grey ? 12 : std::min(int32_t(hue / 30.0), 11), luma, seed);
        // A grey has no hue of its own to turn from: it takes the target's.
        const double turn = grey ? std::remainder(target - hue, 360.0) : std::remainder(target - hue, 360.0) * strength;
        const double twist = (double(MixBits(uint32_t(a) * 2654435761u ^ uint32_t(seed)) % 2001) / 1000.0 - 1.0) *
                             std::clamp(distortion, 0, 30);
        const double chroma = std::max(ownChroma * gain, 2.0 * std::clamp(distortion, 0, 30) * gain);
        double rgb[3];
        ColourOfHue(hue + turn + twist, chroma, luma, rgb);
        colour[size_t(a)] = 0xFF000000u | uint32_t(std::lround(rgb[0])) << 16 | uint32_t(std::lround(rgb[1])) << 8 |
                            uint32_t(std::lround(rgb[2]));
    }
    WordPicture result = FilledWordPicture(width, height, 0);
    for (size_t i = 0; i < n; ++i) result.words[i] = colour[size_t(area[i])];
    return result;
}

void Fauvisme(ImageEngine& engine, int32_t flat, int32_t push, int32_t distortion) {
    if (!engine.executing()) {
        RecordStep(engine, Fauvisme, kIndependentLineStep, flat, push, distortion);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return FauvismePicture(picture, width, height, flat, push, distortion, engine.run.settings.seed);
    });
}

}  // namespace kestrova

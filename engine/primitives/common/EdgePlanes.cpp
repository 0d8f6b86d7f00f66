/*
 * Builds luma planes from step pictures and derives Sobel gradients, structure-tensor
 * orientations, two-tone masks and ink drawings from them. at clamps coordinates, so sobel can
 * read a full 3x3 neighbourhood even on the border. GradientAngles puts the Sobel products into
 * summed-area tables, so each window average costs four lookups whatever the smoothing.
 */
#include "engine/primitives/common/EdgePlanes.h"

#include <algorithm>
#include <cmath>

#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

int32_t LumaPlane::at(int32_t x, int32_t y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return luma[size_t(x) + size_t(y) * size_t(width)];
}

SobelGradient LumaPlane::sobel(int32_t x, int32_t y) const {
    // For example, a column of 0 on the left and 10 on the right gives gx = 10 + 20 + 10 = 40.
    const int32_t gx = at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                       2 * at(x - 1, y) - at(x - 1, y + 1);
    const int32_t gy = at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1) - at(x - 1, y - 1) -
                       2 * at(x, y - 1) - at(x + 1, y - 1);
    return {gx, gy};
}

LumaPlane LumaPlaneOf(const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
    // picture is expected to hold width * height records.
    LumaPlane plane{width, height, std::vector<uint8_t>(picture.size())};
    std::transform(picture.begin(), picture.end(), plane.luma.begin(), [](const PixelRecord& p) { return p.luma; });
    return plane;
}

LumaPlane StepLumaPlane(const ImageEngine& engine) {
    return LumaPlaneOf(ReadStepPicture(engine), engine.run.region.width, engine.run.region.height);
}

std::vector<uint32_t> PictureWords(const std::vector<PixelRecord>& picture) {
    std::vector<uint32_t> words(picture.size());
    std::transform(picture.begin(), picture.end(), words.begin(), pixelWord);
    return words;
}

std::vector<float> GradientAngles(const LumaPlane& plane, int32_t smoothing) {
    const int32_t w = plane.width, h = plane.height;
    // One extra column, and one extra row below, hold zeros, so the table needs no bounds checks
    // at x = 0 or y = 0.
    const size_t stride = size_t(w) + 1;
    // Summed-area tables of gx^2, gx*gy and gy^2 with a zero row and column in front.
    std::vector<int64_t> sums[3];
    for (auto& s : sums) s.assign(stride * (size_t(h) + 1), 0);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const SobelGradient g = plane.sobel(x, y);
            const int64_t products[3] = {int64_t(g.x) * g.x, int64_t(g.x) * g.y, int64_t(g.y) * g.y};
            const size_t i = size_t(x + 1) + size_t(y + 1) * stride;
            // The standard recurrence: this product plus the left and upper sums, minus the
            // overlap they both count.
            for (int k = 0; k < 3; ++k) sums[k][i] = products[k] + sums[k][i - 1] + sums[k][i - stride] - sums[k][i - stride - 1];
        }
    const int32_t r = std::max(smoothing, 0);
    std::vector<float> angles(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y) {
        // The window's rows are clamped to the picture; bottom is the table row just past y + r,
        // an exclusive end.
        const size_t top = size_t(std::max(y - r, 0)) * stride, bottom = size_t(std::min(y + r, h - 1) + 1) * stride;
        for (int32_t x = 0; x < w; ++x) {
            const size_t left = size_t(std::max(x - r, 0)), right = size_t(std::min(x + r, w - 1) + 1);
            int64_t t[3];
            for (int k = 0; k < 3; ++k)
                t[k] = sums[k][bottom + right] - sums[k][bottom + left] - sums[k][top + right] + sums[k][top + left];
            // The doubled-angle form 0.5 * atan2(2 Sxy, Sxx - Syy) gives the dominant orientation
            // from -pi/2 to pi/2; a flat window gives atan2(0, 0) = 0.
            angles[size_t(x) + size_t(y) * size_t(w)] =
                0.5f * float(std::atan2(2.0 * double(t[1]), double(t[0]) - double(t[2])));
        }
    }
    return angles;
}

std::vector<uint8_t> TwoTonePixels(const LumaPlane& plane, int32_t inverted) {
    std::vector<uint8_t> set(plane.luma.size());
    // The comparison is strict, so luma 128 counts as light.
    for (size_t i = 0; i < set.size(); ++i) set[i] = (plane.luma[i] < 128) != (inverted != 0);
    return set;
}

WordPicture InkDrawing(const std::vector<uint8_t>& ink, int32_t width, int32_t height) {
    // The drawing starts as a paper word everywhere, and each ink pixel is then set to word 0.
    WordPicture drawing = FilledWordPicture(width, height, 0xFFFFFFu);
    for (size_t i = 0; i < ink.size(); ++i)
        if (ink[i]) drawing.words[i] = 0;
    return drawing;
}

}  // namespace kestrova

/*
 * Repaints a record picture with straight strokes along one axis and packs the result as opaque
 * words. LinearBrushPicture scatters stroke middles on a jittered grid, shuffles them and may cut
 * their number. It grows each stroke along the picture's luma and blends it into an integer
 * canvas, later strokes over earlier ones. LinearBrush records the step when not executing and
 * otherwise runs it over the whole picture; every random draw comes from the engine's generator.
 */
#include "engine/primitives/brush/LinearBrush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Recording.h"
#include "engine/primitives/common/MixBits.h"

namespace kestrova {
namespace {

struct Stroke {
    int32_t along, across;  // the middle, in stroke coordinates
};

}  // namespace

WordPicture LinearBrushPicture(ImageEngine& engine, const std::vector<PixelRecord>& picture, int32_t width,
                               int32_t height, bool vertical, int32_t limit, int32_t threshold, int32_t colourFade) {
    // Stroke coordinates: "along" runs with the strokes, "across" between them.
    const int32_t lengthAlong = vertical ? height : width, lengthAcross = vertical ? width : height;
    // With vertical, along is the row and across the column; otherwise the reverse.
    const auto pixel = [&](int32_t along, int32_t across) -> const PixelRecord& {
        return vertical ? picture[size_t(across) + size_t(along) * size_t(width)]
                        : picture[size_t(along) + size_t(across) * size_t(width)];
    };
    const int32_t longer = std::max(width, height);
    // For a 640 x 480 picture: half 20 (the most a stroke grows each way), thickness 5, stepAcross
    // 3, stepAlong 20.
    const int32_t half = std::max(1, longer / 32);
    const int32_t thickness = std::max(2, longer / 120);
    const int32_t stepAcross = std::max(1, thickness * 2 / 3), stepAlong = std::max(1, half);
    std::vector<Stroke> strokes;
    // The loops run one step past each length so the far edges get strokes too; middles past the
    // picture are clamped back in below.
    for (int32_t across = 0; across < lengthAcross + stepAcross; across += stepAcross)
        for (int32_t along = 0; along < lengthAlong + stepAlong; along += stepAlong) {
            // a moves from -stepAlong/2 up to stepAlong - 1 - stepAlong/2 around the grid point; c
            // moves only forward, by 0..stepAcross - 1.
            const int32_t a = along + int32_t(EngineRandom(engine) % uint32_t(stepAlong)) - stepAlong / 2;
            const int32_t c = across + int32_t(EngineRandom(engine) % uint32_t(stepAcross));
            strokes.push_back({std::clamp(a, 0, lengthAlong - 1), std::clamp(c, 0, lengthAcross - 1)});
        }
    // Random order, so that no direction of the grid shows in the overlaps.
    for (size_t i = strokes.size(); i > 1; --i) std::swap(strokes[i - 1], strokes[EngineRandom(engine) % i]);
    // A negative limit keeps every stroke; cutting after the shuffle keeps a random subset.
    if (limit >= 0 && strokes.size() > size_t(limit)) strokes.resize(size_t(limit));

    std::vector<int32_t> canvas(picture.size() * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        canvas[3 * i] = picture[i].red, canvas[3 * i + 1] = picture[i].green, canvas[3 * i + 2] = picture[i].blue;
    // A negative threshold acts as 0, and strokes then extend only over equal luma.
    const int32_t fade = std::clamp(colourFade, 0, 255), stop = std::max(threshold, 0);
    for (const Stroke& s : strokes) {
        const PixelRecord& middle = pixel(s.along, s.across);
        int32_t colour[3] = {middle.red, middle.green, middle.blue};
        for (int32_t& c : colour)
            c = std::clamp(c + int32_t(EngineRandom(engine) % uint32_t(2 * fade + 1)) - fade, 0, 255);
        const uint32_t bristles = EngineRandom(engine);
        // Grow both ways while the picture stays within the threshold of the middle.
        int32_t from = s.along, to = s.along;
        // Growth reads the picture, not the canvas, so strokes already laid never shorten later
        // ones.
        while (from > 0 && s.along - from < half && std::abs(pixel(from - 1, s.across).luma - middle.luma) <= stop)
            --from;
        while (to < lengthAlong - 1 && to - s.along < half &&
               std::abs(pixel(to + 1, s.across).luma - middle.luma) <= stop)
            ++to;
        // Span 20 gives taper 5: the end pixels get cover 51/256, the third in 153, and from the
        // fifth in full cover.
        const int32_t span = to - from + 1, taper = std::max(1, span / 4);
        for (int32_t k = 0; k < thickness; ++k) {
            const int32_t across = s.across - thickness / 2 + k;
            if (across < 0 || across >= lengthAcross) continue;
            // A bristle: up to 12 % lighter or darker than the stroke.
            const int32_t tint = 88 + int32_t(MixBits(bristles + uint32_t(k)) % 25);
            for (int32_t along = from; along <= to; ++along) {
                const int32_t end = std::min(along - from, to - along) + 1;
                const int32_t cover = std::min(256, end * 256 / taper);
                const size_t i = vertical ? size_t(across) + size_t(along) * size_t(width)
                                          : size_t(along) + size_t(across) * size_t(width);
                for (int32_t ch = 0; ch < 3; ++ch) {
                    const int32_t paint = std::min(255, colour[ch] * tint / 100);
                    // cover is at most 256, so each channel moves toward paint by at most the
                    // whole difference and stays within 0..255.
                    canvas[3 * i + size_t(ch)] += (paint - canvas[3 * i + size_t(ch)]) * cover / 256;
                }
            }
        }
    }
    WordPicture result = FilledWordPicture(width, height, 0);
    for (size_t i = 0; i < picture.size(); ++i)
        result.words[i] = 0xFF000000u | uint32_t(canvas[3 * i]) << 16 | uint32_t(canvas[3 * i + 1]) << 8 |
                          uint32_t(canvas[3 * i + 2]);
    return result;
}

void LinearBrush(ImageEngine& engine, int32_t limit, int32_t threshold, int32_t colourFade) {
    if (!engine.executing()) {
        RecordStep(engine, LinearBrush, kIndependentLineStep, limit, threshold, colourFade);
        return;
    }
    // Stepping by columns makes the strokes run down the picture.
    const bool vertical = engine.run.cursor.columns != 0;
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return LinearBrushPicture(engine, picture, width, height, vertical, limit, threshold, colourFade);
    });
}

}  // namespace kestrova

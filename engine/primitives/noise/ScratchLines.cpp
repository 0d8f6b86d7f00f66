/*
 * Draws random near-vertical lines over a whole picture, blending the pixels they cross towards
 * white or black. DrawScratches takes each scratch's column, start, length, lean and strength from
 * the engine's random sequence in a fixed order. ScratchLinesPicture packs the picture into words,
 * then blends the scratches in list order, so later ones land over earlier ones. ScratchLines
 * makes the random draws inside the whole-picture callback.
 */
#include "engine/primitives/noise/ScratchLines.h"

#include <algorithm>

#include "engine/core/Recording.h"

namespace kestrova {

std::vector<Scratch> DrawScratches(ImageEngine& engine, int32_t width, int32_t height, int32_t count,
                                   int32_t length) {
    std::vector<Scratch> scratches;
    // Non-positive sizes return no scratches, which also keeps the later modulo by width and
    // height away from zero.
    if (count <= 0 || width <= 0 || height <= 0) return scratches;
    const int32_t n = std::min(count, kMostScratches);
    // Height 480 with length 50 gives a longest scratch of 240 rows.
    const int64_t longest = int64_t(std::clamp(length, 0, 100)) * height / 100;
    for (int32_t k = 0; k < n; ++k) {
        Scratch s{};
        s.x = int32_t(EngineRandom(engine) % uint32_t(width));
        // The start is drawn before the length, so reordering these calls changes every scratch
        // for a given seed.
        const uint32_t startDraw = EngineRandom(engine);
        // Scales the longest scratch by (128..256) / 256, that is 0.5..1, with at least one row:
        // 240 * 200 / 256 = 187.
        const int32_t rows = int32_t(std::max<int64_t>(1, longest * (128 + EngineRandom(engine) % 129) / 256));
        // rows never exceeds height, so the modulus is at least 1 and top falls in 0..height -
        // rows.
        s.top = int32_t(startDraw % uint32_t(height - rows + 1));
        s.bottom = s.top + rows - 1;
        s.lean = int32_t(EngineRandom(engine) % 513) - 256;
        s.strength = 96 + int32_t(EngineRandom(engine) % 161);
        scratches.push_back(s);
    }
    return scratches;
}

WordPicture ScratchLinesPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                const std::vector<Scratch>& scratches, int32_t dark) {
    WordPicture result = FilledWordPicture(width, height, 0);
    std::transform(picture.begin(), picture.end(), result.words.begin(), pixelWord);
    const uint32_t level = dark != 0 ? 0 : 255;
    constexpr int32_t kTaper = 16;
    for (const Scratch& s : scratches)
        for (int32_t y = std::max(s.top, 0); y <= std::min(s.bottom, height - 1); ++y) {
            // Lean is in 1/65,536 pixel per row: lean 256 moves the line one pixel after 256 rows.
            const int32_t x = s.x + int32_t((int64_t(s.lean) * (y - s.top)) >> 16);
            if (x < 0 || x >= width) continue;
            const int32_t end = std::min(y - s.top, s.bottom - y) + 1;
            // end is 1 on a scratch's first and last rows, giving strength / 16, and reaches full
            // strength 16 rows in.
            const uint32_t w = uint32_t(s.strength * std::min(end, kTaper) / kTaper);
            uint32_t& word = result.at(x, y);
            uint32_t mixed = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                mixed |= ((((word >> shift) & 0xFF) * (256 - w) + w * level) >> 8) << shift;
            word = mixed;
        }
    return result;
}

void ScratchLines(ImageEngine& engine, int32_t count, int32_t length, int32_t dark) {
    if (!engine.executing()) {
        RecordStep(engine, ScratchLines, kIndependentLineStep, count, length, dark);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return ScratchLinesPicture(picture, width, height, DrawScratches(engine, width, height, count, length), dark);
    });
}

}  // namespace kestrova

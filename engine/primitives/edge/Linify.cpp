/*
 * Redraws a word picture as straight strokes: for each pixel it picks one of a fixed set of
 * directions from the gradient angle, averages the colours and a fixed per-pixel noise along that
 * stroke, turns the noise average into a light or dark offset, and mixes the result with white.
 * Linify records the step or, on a step's first line, computes the whole result into run state
 * from the picture's words and lumas, then has CopyResultLine write the current line from it.
 */
#include "engine/primitives/edge/Linify.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {
namespace {

constexpr int32_t kOrientationSmoothing = 3;
// A uniform byte's standard deviation (sqrt((256^2 - 1) / 12)) and the streak
// offset of one standard deviation at full concentration.
constexpr double kNoiseDeviation = 73.9, kStreakLevels = 40.0, kStreakLimit = 2.5;

// A fixed white noise byte per pixel.
uint32_t noiseByte(int32_t x, int32_t y) {
    // Mixes x and y by multiply and xor-shift steps and keeps the low byte, so a pixel's byte
    // depends only on its position.
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h & 0xFF;
}

struct Offset {
    int32_t dx, dy;
};

}  // namespace

WordPicture LinifyPicture(const std::vector<uint32_t>& words, const LumaPlane& plane, int32_t length,
                          int32_t directions, int32_t concentration, int32_t fade) {
    const int32_t w = plane.width, h = plane.height;
    // half is the stroke's reach each way: length 10 gives 11 samples; length 0 or 1 gives half 0
    // and returns the copy.
    const int32_t half = std::clamp(length, 0, 255) / 2;
    WordPicture result = FilledWordPicture(w, h, 0);
    std::copy(words.begin(), words.end(), result.words.begin());
    if (half == 0) return result;

    const int32_t count = std::clamp(directions, 1, 180);
    std::vector<std::vector<Offset>> strokes(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
        // Stroke k lies at k * 180 / count degrees; dy is negated because y runs downwards, so
        // positive angles rise.
        const double a = k * std::numbers::pi / count;
        for (int32_t t = -half; t <= half; ++t)
            strokes[size_t(k)].push_back({int32_t(std::lround(t * std::cos(a))), int32_t(-std::lround(t * std::sin(a)))});
    }
    std::vector<uint8_t> noise(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) noise[size_t(x) + size_t(y) * size_t(w)] = uint8_t(noiseByte(x, y));

    const std::vector<float> angles = GradientAngles(plane, kOrientationSmoothing);
    const double streak = kStreakLevels * std::clamp(concentration, 0, 1000) / 100.0;
    const int32_t paper = std::clamp(fade, 0, 200);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            // The stroke runs across the gradient; angles count anticlockwise with y upwards.
            double tangent = std::numbers::pi / 2 - angles[size_t(x) + size_t(y) * size_t(w)];
            // fmod folds the tangent into 0..pi, and % count wraps a rounded pi back to direction
            // 0. Example: angle 0 with 6 directions gives tangent pi / 2 and k 3, a vertical
            // stroke.
            tangent = std::fmod(tangent + 2 * std::numbers::pi, std::numbers::pi);
            const int32_t k = int32_t(std::lround(tangent * count / std::numbers::pi)) % count;
            int32_t sum[3] = {0, 0, 0}, noiseSum = 0, inside = 0;
            for (const Offset& o : strokes[size_t(k)]) {
                const int32_t sx = x + o.dx, sy = y + o.dy;
                // Samples off the picture are skipped; offset 0 is always on it, so inside is at
                // least 1.
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                const size_t i = size_t(sx) + size_t(sy) * size_t(w);
                const uint32_t word = words[i];
                sum[0] += int32_t(word & 0xFF);
                sum[1] += int32_t(word >> 8 & 0xFF);
                sum[2] += int32_t(word >> 16 & 0xFF);
                noiseSum += noise[i];
                ++inside;
            }
            // The noise sum is standardised to units of about one standard deviation and clamped
            // to plus or minus 2.5.
            const double z = std::clamp((noiseSum - 127.5 * inside) / (kNoiseDeviation * std::sqrt(double(inside))),
                                        -kStreakLimit, kStreakLimit);
            // Example: concentration 100 gives streak 40, so offsets lie within plus or minus 100
            // levels.
            const int32_t offset = int32_t(std::lround(z * streak));
            uint32_t out = 0;
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t stroke = std::clamp(sum[ch] / inside + offset, 0, 255);
                // fade 100 mixes in half white: a stroke of 55 becomes 55 + 200 * 100 / 200 = 155.
                out |= uint32_t(stroke + (255 - stroke) * paper / 200) << (8 * ch);
            }
            result.at(x, y) = out;
        }
    return result;
}

void Linify(ImageEngine& engine, int32_t length, int32_t directions, int32_t concentration, int32_t fade) {
    if (!engine.executing()) {
        RecordStep(engine, Linify, kIndependentLineStep, length, directions, concentration, fade);
        return;
    }
    WordPicture& result = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const std::vector<PixelRecord> picture = ReadStepPicture(engine);
        const std::vector<uint32_t> words = PictureWords(picture);
        const LumaPlane plane = LumaPlaneOf(picture, engine.run.region.width, engine.run.region.height);
        result = LinifyPicture(words, plane, length, directions, concentration, fade);
    }
    CopyResultLine(engine, result);
}

}  // namespace kestrova

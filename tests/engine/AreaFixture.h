#pragma once

// Helpers for the tests of the area primitives: run a recording over a small
// picture, and plain reference arithmetic to compare with.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/executor/ExecuteSteps.h"
#include "tests/engine/TestPictures.h"

namespace kestrova::testing {

// Records what record() records on a fresh run, executes it over input and
// returns the output's pixels (empty when the run fails).
inline std::vector<uint32_t> runRecorded(ImageEngine& engine, const Dib& input,
                                         const std::function<void(ImageEngine&)>& record) {
    engine.resetRun();
    record(engine);
    const DibPtr output = ExecuteSteps(engine, &input);
    return output ? pixelsOf(*output) : std::vector<uint32_t>{};
}

// The run's pixels on one thread and on three, for comparing: a step whose
// lines are declared independent gives the same bytes on both.
struct ThreadedRuns {
    std::vector<uint32_t> oneThread, threeThreads;
};
inline ThreadedRuns runOnOneAndThreeThreads(ImageEngine& engine, const Dib& input,
                                            const std::function<void(ImageEngine&)>& record) {
    const int32_t threads = engine.threads;
    engine.threads = 1;
    ThreadedRuns runs{runRecorded(engine, input, record), {}};
    engine.threads = 3;
    runs.threeThreads = runRecorded(engine, input, record);
    engine.threads = threads;
    return runs;
}

// Channel ch (0 blue, 1 green, 2 red, 3 alpha) of a picture word.
inline int32_t channelOf(uint32_t word, int ch) { return static_cast<int32_t>((word >> (8 * ch)) & 0xFF); }

inline uint32_t opaque(int32_t red, int32_t green, int32_t blue) {
    return 0xFF000000u | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

// A picture with varied channels that differ per pixel (no two channels alike).
inline DibPtr variedPicture(int32_t width, int32_t height) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            dib->row(y)[x] = opaque((x * 67 + y * 29) % 256, (x * 13 + y * 101 + 50) % 256, (x * x * 7 + y * 53) % 256);
    return dib;
}

// The mean of every channel over the pixels of a (2h + 1) x (2v + 1) window
// that lie inside the picture, per pixel, truncating; alpha kept.
inline std::vector<uint32_t> windowMeanReference(const Dib& dib, int32_t h, int32_t v) {
    std::vector<uint32_t> out(dib.pixelCount());
    for (int32_t y = 0; y < dib.height; ++y)
        for (int32_t x = 0; x < dib.width; ++x) {
            int32_t sum[3] = {0, 0, 0}, count = 0;
            for (int32_t yy = std::max(y - v, 0); yy <= std::min(y + v, dib.height - 1); ++yy)
                for (int32_t xx = std::max(x - h, 0); xx <= std::min(x + h, dib.width - 1); ++xx) {
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += channelOf(dib.row(yy)[xx], ch);
                    ++count;
                }
            const uint32_t own = dib.row(y)[x];
            out[x + y * dib.width] = (own & 0xFF000000u) | uint32_t(sum[2] / count) << 16 |
                                     uint32_t(sum[1] / count) << 8 | uint32_t(sum[0] / count);
        }
    return out;
}

}  // namespace kestrova::testing

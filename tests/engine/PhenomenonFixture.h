#pragma once

// Helpers for the tests of the phenomenon layers: plain and opaque black
// pictures, runs on one thread and on four or on a chosen number, the
// generator's values, and the pixels that differ from a picture.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova::testing {

// A picture of one pixel word everywhere (0xAARRGGBB as pixelWord reads it).
inline DibPtr filledPicture(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = word;
    return dib;
}

inline uint32_t greyWord(int32_t level, uint32_t alpha = 0xFF) {
    return alpha << 24 | uint32_t(level) << 16 | uint32_t(level) << 8 | uint32_t(level);
}

// The run's pixels on one thread and on four.
inline ThreadedRuns runOnOneAndFourThreads(ImageEngine& engine, const Dib& input,
                                           const std::function<void(ImageEngine&)>& record) {
    const int32_t threads = engine.threads;
    engine.threads = 1;
    ThreadedRuns runs{runRecorded(engine, input, record), {}};
    engine.threads = 4;
    runs.threeThreads = runRecorded(engine, input, record);
    engine.threads = threads;
    return runs;
}

// The generator's values from a state, as EngineRandom gives them.
struct RandomValues {
    uint32_t state;
    uint32_t next() {
        const uint32_t odd = (state & 0x7FFE) | 1;
        state = (state & 0x3FFFFFFF) + odd * odd;
        return state;
    }
};

inline constexpr uint32_t kOpaqueBlack = 0xFF000000u;
inline constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

inline DibPtr opaqueBlackPicture(int32_t width, int32_t height) { return createDib32(width, height, kOpaqueBlack); }

// The run's pixels with the given number of threads.
inline std::vector<uint32_t> runOnThreads(ImageEngine& engine, const Dib& input, int32_t threads,
                                          const std::function<void(ImageEngine&)>& record) {
    const int32_t before = engine.threads;
    engine.threads = threads;
    std::vector<uint32_t> out = runRecorded(engine, input, record);
    engine.threads = before;
    return out;
}

// The places (x, y) where out differs from the input picture, row by row.
inline std::vector<std::pair<int32_t, int32_t>> changedPlaces(const Dib& input, const std::vector<uint32_t>& out) {
    std::vector<std::pair<int32_t, int32_t>> places;
    for (int32_t y = 0; y < input.height; ++y)
        for (int32_t x = 0; x < input.width; ++x)
            if (out[size_t(x + y * input.width)] != input.row(y)[x]) places.emplace_back(x, y);
    return places;
}

}  // namespace kestrova::testing

#pragma once

// Helpers for the tests of the rendered objects: flat and split pictures, a
// run with the alpha channel in use, and the channels of a result pixel.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova::testing {

inline DibPtr flatPicture(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t i = 0; i < width * height; ++i) dib->pixels[size_t(i)] = word;
    return dib;
}

// White above the middle row, black from it down.
inline DibPtr whiteOverBlack(int32_t width, int32_t height) {
    DibPtr dib = flatPicture(width, height, 0xFF000000u);
    for (int32_t y = 0; y < height / 2; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = 0xFFFFFFFFu;
    return dib;
}

// The run's pixels with the alpha channel written.
inline std::vector<uint32_t> runWithAlpha(ImageEngine& engine, const Dib& input,
                                          const std::function<void(ImageEngine&)>& record) {
    return runRecorded(engine, input, [&](ImageEngine& e) {
        UseAlpha(e);
        record(e);
    });
}

struct ObjectPicture {
    std::vector<uint32_t> pixels;
    int32_t width;
    uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(x + y * width)]; }
    int32_t alpha(int32_t x, int32_t y) const { return channelOf(at(x, y), 3); }
    int32_t red(int32_t x, int32_t y) const { return channelOf(at(x, y), 2); }
    int32_t green(int32_t x, int32_t y) const { return channelOf(at(x, y), 1); }
    int32_t blue(int32_t x, int32_t y) const { return channelOf(at(x, y), 0); }
    int32_t sum(int32_t x, int32_t y) const { return red(x, y) + green(x, y) + blue(x, y); }
};

inline ObjectPicture renderObject(ImageEngine& engine, const Dib& input,
                                  const std::function<void(ImageEngine&)>& record) {
    return {runWithAlpha(engine, input, record), input.width};
}

// One and three threads give the same bytes on an odd-sized picture, and
// tiny pictures and extreme sizes run.
inline void expectSoundRuns(const std::function<void(ImageEngine&)>& record) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(97, 61);
    const ThreadedRuns runs = runOnOneAndThreeThreads(engine, *picture, [&](ImageEngine& e) {
        UseAlpha(e);
        record(e);
    });
    EXPECT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{7, 1}})
        EXPECT_EQ(runWithAlpha(engine, *variedPicture(w, h), record).size(), size_t(w * h));
}

}  // namespace kestrova::testing

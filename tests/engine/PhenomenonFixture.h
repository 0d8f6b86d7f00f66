#pragma once

// Helpers for the tests of the phenomenon layers: an opaque black picture,
// runs on a chosen number of threads, and the pixels that differ from a
// picture.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova::testing {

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

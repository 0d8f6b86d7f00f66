#pragma once

// Helpers for the tests of the mask primitives: where each pixel of a
// coordinate picture came from, and masking then unmasking a varied picture.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/engine/AreaFixture.h"

namespace kestrova::testing {

// The (x, y) a pixel of coordinatePicture came from (pictures up to 25 x 25).
inline std::pair<int32_t, int32_t> originOf(uint32_t word) {
    return {int32_t((word >> 16) & 0xFF) / 10, int32_t((word >> 8) & 0xFF) / 10};
}

// The x each pixel of a coordinate picture's output came from, row by row.
inline std::vector<int32_t> originXs(const std::vector<uint32_t>& pixels) {
    std::vector<int32_t> xs;
    for (uint32_t word : pixels) xs.push_back(originOf(word).first);
    return xs;
}

inline DibPtr pictureFromPixels(int32_t width, int32_t height, const std::vector<uint32_t>& pixels) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = pixels[size_t(y * width + x)];
    return dib;
}

// Masks a varied picture with mask, checks that it changed, unmasks the
// result with unmask and checks every byte came back.
inline void expectUnmaskRestores(int32_t width, int32_t height, const std::function<void(ImageEngine&)>& mask,
                                 const std::function<void(ImageEngine&)>& unmask) {
    ImageEngine engine;
    const DibPtr input = variedPicture(width, height);
    const std::vector<uint32_t> masked = runRecorded(engine, *input, mask);
    ASSERT_EQ(masked.size(), input->pixelCount());
    EXPECT_NE(masked, pixelsOf(*input)) << "the mask changed nothing";
    const DibPtr maskedPicture = pictureFromPixels(width, height, masked);
    EXPECT_EQ(runRecorded(engine, *maskedPicture, unmask), pixelsOf(*input));
}

// Output identical on one thread and three on an odd-sized varied picture.
inline void expectSameOnThreads(const std::function<void(ImageEngine&)>& record) {
    ImageEngine engine;
    const DibPtr input = variedPicture(97, 61);
    const ThreadedRuns runs = runOnOneAndThreeThreads(engine, *input, record);
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace kestrova::testing

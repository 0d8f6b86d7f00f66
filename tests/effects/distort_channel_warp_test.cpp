// The one-channel warps "tangle(RGB)" is made of: each NoiseDisplace step
// moves one channel and keeps the input's other two.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BasicSteps.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runRecorded;

TEST(ChannelWarp, EachFlagMovesItsChannelAndKeepsTheOthers) {
    // Red, green and blue each rise along x by a step of their own; the
    // rows differ in blue's offset. At strength 0 pixel
    // x samples x * 4 / 5 (0, 0.7998, 1.5996, 2.3994, 3.1992), so a moved
    // channel with step k reads 0, 0.8k, 1.6k, 2.4k, 3.2k (truncated).
    DibPtr input = createDib32(5, 4, kDibNoFill);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 5; ++x)
            input->row(y)[x] = 0xFF000000u | uint32_t(30 * x) << 16 | uint32_t(50 * x) << 8 | uint32_t(40 * x + y);
    struct Row {
        uint32_t flags;
        int32_t moved;  // byte of the picture word 0xAARRGGBB: 2 red, 1 green, 0 blue
        const char* why;
    } rows[] = {
        {kNoiseRedOnly, 2, "red alone moves"},
        {kNoiseGreenOnly, 1, "green alone moves"},
        {kNoiseBlueOnly, 0, "blue alone moves"},
        {kNoiseRedOnly | kNoiseGreenOnly, 2, "red wins over green"},
        {kNoiseRedOnly | kNoiseBlueOnly, 2, "red wins over blue"},
    };
    const int32_t sampledRed[5] = {0, 23, 47, 71, 95};      // step 30
    const int32_t sampledGreen[5] = {0, 39, 79, 119, 159};  // step 50
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        ImageEngine engine;
        const std::vector<uint32_t> out = runRecorded(engine, *input, [&](ImageEngine& e) {
            UseAlpha(e);
            SetSeed(e, 113);
            NoiseDisplace(e, int32_t(r.flags), 0);
        });
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 5; ++x) {
                const uint32_t word = out[size_t(x + 5 * y)], own = input->row(y)[x];
                EXPECT_EQ(channelOf(word, 3), 255);
                for (int32_t ch = 0; ch < 3; ++ch) {
                    if (ch != r.moved) {
                        EXPECT_EQ(channelOf(word, ch), channelOf(own, ch)) << x << "," << y << " channel " << ch;
                    }
                }
                if (r.moved == 2) {
                    EXPECT_EQ(channelOf(word, 2), sampledRed[x]) << x << "," << y;
                } else if (r.moved == 1) {
                    EXPECT_EQ(channelOf(word, 1), sampledGreen[x]) << x << "," << y;
                }
            }
    }
}

}  // namespace
}  // namespace kestrova

/*
 * Checks glitch slices at three levels. GlitchSlicesPicture is applied to a four-pixel ramp with
 * one hand-built slice per case, covering shift wrap-around, block repeat, channel swap and the
 * fade towards luma. DrawGlitchSlices is run from a fixed random state and must cover the rows
 * without gaps and stay within bounds taken from its arguments. The whole GlitchSlices step must
 * give equal bytes on one and three threads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/noise/GlitchSlices.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/RecordPictures.h"

namespace kestrova {
namespace {

using testing::channelRamp;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::variedPicture;

// Word of pixel x in the expected lists: blue 10x, green 10x + 1 and red 10x + 2 in the low three
// bytes, with alpha 0. Unchanged cases compare the output of channelRamp(4, 1) against these
// words.
uint32_t column(int32_t x) { return uint32_t(10 * x) | uint32_t(10 * x + 1) << 8 | uint32_t(10 * x + 2) << 16; }

TEST(GlitchSlices, ShiftsRepeatsAndSwapsTheGlitchedSlices) {
    const auto picture = channelRamp(4, 1);
    // One row of the table: a single slice, the fade percentage passed with it, the whole expected
    // row and the message shown on failure.
    struct Case {
        GlitchSlice slice;
        int32_t fade;
        std::vector<uint32_t> expected;
        const char* fault;
    } cases[] = {
        {{0, 0, true, kGlitchShift, 1, 0, 8}, 0, {column(3), column(0), column(1), column(2)},
         "moved one to the right, the last pixel wraps round to the left"},
        {{0, 0, true, kGlitchShift, -5, 0, 8}, 0, {column(1), column(2), column(3), column(0)},
         "a move beyond the width wraps on: -5 is -1"},
        {{0, 0, true, kGlitchRepeatBlock, 0, 1, 2}, 0, {column(0), column(1), column(2), column(1)},
         "columns 1 and 2 repeated from column 1 on"},
        {{0, 0, true, kGlitchSwapChannels, 0, 0, 8}, 0,
         {0x000102u, 0x0A0B0Cu, 0x141516u, 0x1E1F20u}, "red and blue exchanged"},
        {{0, 0, false, kGlitchShift, 1, 0, 8}, 100, {column(0), column(1), column(2), column(3)},
         "a slice that does not glitch keeps its colour too"},
    };
    // Each case renders a 4 x 1 picture with only its own slice, so only that slice's operation
    // can act.
    for (const Case& c : cases) {
        EXPECT_EQ(GlitchSlicesPicture(picture, 4, 1, {c.slice}, c.fade).words, c.expected) << c.fault;
    }
    // Fading by half moves each channel half-way to the luma, truncating.
    PixelRecord p{};
    // p starts zeroed by {}, so alpha and every field not set here stay 0.
    p.blue = 10;
    p.green = 11;
    p.red = 40;
    // A shift of 0 moves nothing, so only the 50 % fade changes the pixel.
    const auto faded = GlitchSlicesPicture({p}, 1, 1, {{0, 0, true, kGlitchShift, 0, 0, 8}}, 50).words;
    // luma (40 * 299 + 11 * 587 + 10 * 114) / 1000 = 19: blue 19 - 9 / 2 = 15, green 19 - 4 = 15, red 19 + 10 = 29.
    EXPECT_EQ(faded, (std::vector<uint32_t>{15u | 15u << 8 | 29u << 16}));
}

// With the random state pinned, the drawn slices are the same on every run. The arguments 200 and
// 300 are width and height; the bounds checked below tie 30 to slice height, 50 to the glitched
// share and 10 to the offset percentage.
TEST(GlitchSlices, SlicesCoverThePictureAndFollowTheShare) {
    ImageEngine engine;
    engine.randomState = 4321;
    const auto slices = DrawGlitchSlices(engine, 200, 300, 30, 50, 10);
    int32_t next = 0, glitched = 0;
    for (const GlitchSlice& s : slices) {
        EXPECT_EQ(s.top, next) << "slices follow one another without gaps";
        EXPECT_LE(s.bottom - s.top + 1, 19) << "at most 2 * 300 / 30 - 1 rows";
        EXPECT_LE(std::abs(s.offset), 20) << "10 % of 200 columns";
        EXPECT_GE(s.blockWidth, 8);
        EXPECT_LE(s.blockWidth, 8 + 25);
        glitched += s.glitched;
        next = s.bottom + 1;
    }
    EXPECT_EQ(next, 300);
    // At share 50 this seed gives some glitched slices and some plain ones, so the share is
    // neither ignored nor saturated.
    EXPECT_GT(glitched, 0);
    EXPECT_LT(glitched, int32_t(slices.size()));
    // A share of 0 leaves every slice unglitched.
    for (const GlitchSlice& s : DrawGlitchSlices(engine, 200, 300, 30, 0, 10)) EXPECT_FALSE(s.glitched);
}

TEST(GlitchSlices, GivesTheSameBytesOnOneAndThreeThreads) {
    ImageEngine engine;
    const DibPtr varied = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        // The seed is set inside the recording, so both thread counts draw identical slices. The
        // inequality below shows the step changed the picture.
        SetSeed(e, 5650);
        GlitchSlices(e, 10, 80, 20, 50);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova

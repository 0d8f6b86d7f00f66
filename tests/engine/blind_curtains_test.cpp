/*
 * Checks BlindCurtains, run after UseAlpha, by reading the alpha and colour bytes of its output.
 * Wider openings must clear more pixels, the head rail stays opaque across the top row, and the
 * slats stay grey. Tilt and reflectance may change only colour, never which pixels are clear.
 * Lines must be independent, so one and three threads give the same bytes, and out-of-range
 * settings on tiny pictures must still give one word per pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/BlindCurtains.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kLightGrey = 0x1670046;  // grey base, value 70

// UseAlpha runs first in the same recording, so openings in the blinds can show as alpha and
// clearPixels can count them.
std::vector<uint32_t> blinds(ImageEngine& engine, const Dib& input, int32_t division, int32_t open, int32_t reflectance,
                             int32_t tilt, int32_t colour = kLightGrey) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        BlindCurtains(e, division, open, reflectance, tilt, colour);
    });
}

// A pixel counts as clear only when its alpha byte is zero.
int32_t clearPixels(const std::vector<uint32_t>& words) {
    return int32_t(std::count_if(words.begin(), words.end(), [](uint32_t w) { return w >> 24 == 0; }));
}

TEST(BlindCurtainsTest, OpeningTheSlatsClearsMoreOfThePicture) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(40, 80);
    // Only the opening differs across these three runs: 10, 50 and 100, with division 2,
    // reflectance 0 and tilt 30.
    const std::vector<uint32_t> shut = blinds(engine, *picture, 2, 10, 0, 30);
    const std::vector<uint32_t> half = blinds(engine, *picture, 2, 50, 0, 30);
    const std::vector<uint32_t> edgeOn = blinds(engine, *picture, 2, 100, 0, 30);
    // One word per pixel of the 40 x 80 picture.
    ASSERT_EQ(shut.size(), 3200u);
    EXPECT_LT(clearPixels(shut), clearPixels(half));
    EXPECT_LT(clearPixels(half), clearPixels(edgeOn));
    // The head rail covers the top rows whatever the opening.
    for (int32_t x = 0; x < 40; ++x) EXPECT_EQ(channelOf(edgeOn[size_t(x)], 3), 255) << x;
    // Grey slats: red, green and blue alike on every slat pixel.
    for (uint32_t w : half)
        if (w >> 24 == 255) {
            // On fully opaque slat pixels red, green and blue must be equal.
            ASSERT_EQ(channelOf(w, 0), channelOf(w, 1));
            ASSERT_EQ(channelOf(w, 1), channelOf(w, 2));
        }
}

TEST(BlindCurtainsTest, TiltAndReflectanceChangeTheLightButNotTheOpenings) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(40, 80);
    const std::vector<uint32_t> flat = blinds(engine, *picture, 2, 40, 0, 0);
    const std::vector<uint32_t> tilted = blinds(engine, *picture, 2, 40, 0, 100);
    const std::vector<uint32_t> glossy = blinds(engine, *picture, 2, 40, 100, 0);
    ASSERT_EQ(flat.size(), 3200u);
    bool tiltShows = false;
    for (size_t i = 0; i < flat.size(); ++i) {
        // The alpha byte must match pixel for pixel, so tilt and reflectance never move an
        // opening.
        ASSERT_EQ(flat[i] >> 24, tilted[i] >> 24) << i;
        ASSERT_EQ(flat[i] >> 24, glossy[i] >> 24) << i;
        // Reflectance 100 may only lighten: red on the glossy run is never below the flat run.
        ASSERT_GE(channelOf(glossy[i], 0), channelOf(flat[i], 0)) << i;
        tiltShows = tiltShows || flat[i] != tilted[i];
    }
    EXPECT_TRUE(tiltShows);
    EXPECT_NE(flat, glossy);
}

TEST(BlindCurtainsTest, LinesAreIndependentAndDegenerateSettingsRun) {
    ImageEngine engine;
    const DibPtr picture = variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *picture, [](ImageEngine& e) {
        UseAlpha(e);
        BlindCurtains(e, 4, 30, 60, 30, 0x1867846);
    });
    ASSERT_EQ(runs.oneThread.size(), 97u * 61u);
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
        const DibPtr small = variedPicture(w, h);
        // Negative, zero and very large divisions and openings, with reflectance 300 and tilt -40,
        // must still give one word per pixel.
        for (int32_t division : {-1, 0, 16, 100000})
            for (int32_t open : {-5, 0, 100, 500})
                EXPECT_EQ(blinds(engine, *small, division, open, 300, -40).size(), size_t(w * h));
    }
}

}  // namespace
}  // namespace kestrova

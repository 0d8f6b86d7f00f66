/*
 * Tests ScatterSymbols, called with symbol, count, size, ratio and a background, over varied
 * pictures whose content the background replaces. Each symbol uses six engine draws: two for its
 * centre, one for its half size and three for its colour. EngineDraws replays those draws for a
 * seed, so the tests search for a seed whose draws meet a condition and then predict exact pixels.
 * The other tests check that an empty scatter leaves only the background, that mixed symbols
 * resolve to one of the first three shapes, and that a seed gives the same bytes on one and three
 * threads.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "engine/primitives/pattern/ScatterSymbols.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/EngineDraws.h"

namespace kestrova {
namespace {

using testing::EngineDraws;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// These background values go through colour value decoding; a value like 0x0000FF, as in the table
// below, is used as a direct colour.
constexpr int32_t kBlack = 0x1676400;
constexpr int32_t kWhite = 0x1676464;
constexpr uint32_t kBlackWord = 0xFF000000u;

std::vector<uint32_t> scatter(ImageEngine& engine, int32_t width, int32_t height, int32_t seed, int32_t symbol,
                              int32_t count, int32_t size, int32_t ratio, int32_t background) {
    const DibPtr input = variedPicture(width, height);
    return runRecorded(engine, *input, [&](ImageEngine& e) {
        SetSeed(e, seed);
        ScatterSymbols(e, symbol, count, size, ratio, background);
    });
}

TEST(ScatterSymbols, WithoutSymbolsOnlyTheBackgroundIsLeft) {
    ImageEngine engine;
    struct Case {
        int32_t count, size, background;
        uint32_t word;
        const char* fault;
    } cases[] = {
        {0, 50, kBlack, kBlackWord, "count 0 draws nothing over the black fill"},
        {0, 50, kWhite, 0xFFFFFFFFu, "the background colour value decoded, white"},
        {12, 0, kWhite, 0xFFFFFFFFu, "size 0 gives half size 0, and the markers draw nothing"},
        {0, 50, 0x0000FF, opaque(255, 0, 0), "a direct colour 0x00BBGGRR: red in the low byte"},
    };
    for (const Case& c : cases) {
        // The same seed and symbol for every case, so only count, size and background differ.
        const std::vector<uint32_t> out = scatter(engine, 7, 5, 113 * 4, 1, c.count, c.size, 100, c.background);
        ASSERT_EQ(out.size(), 35u);
        for (uint32_t word : out) EXPECT_EQ(word, c.word) << c.fault;
    }
}

TEST(ScatterSymbols, OneSquareLiesWhereTheDrawsPutIt) {
    // 20 x 20, size 50, ratio 100: half size 50 * 20 / 100 / 2 = 5, centre
    // 20 * (r mod 101) * 100 / 10,000, colour ((r mod 10,000) * 256) / 10,000.
    // The seed is the first whose square lies wholly inside the picture.
    int32_t seed = 1;
    std::array<uint32_t, 6> r{};
    // The outline has half size 5, so a centre from 5 to 14 keeps all of it inside the 20 x 20
    // picture.
    for (;; ++seed) {
        EngineDraws draws{uint32_t(seed)};
        for (uint32_t& v : r) v = draws.next();
        const int32_t cx = 20 * int32_t(r[0] % 101) / 100, cy = 20 * int32_t(r[1] % 101) / 100;
        if (cx >= 5 && cx <= 14 && cy >= 5 && cy <= 14) break;
    }
    // Follows the engine's order, multiplying by 100 before dividing by 10,000; for n = r mod 101
    // this equals the search's 20 * n / 100, since both are n / 5 rounded down.
    const int32_t cx = 20 * int32_t(r[0] % 101) * 100 / 10000, cy = 20 * int32_t(r[1] % 101) * 100 / 10000;
    // Maps a draw to 0 to 255: (v mod 10,000) * 256 / 10,000.
    const auto channel = [](uint32_t v) { return int32_t((v % 10000) * 256 / 10000); };
    const uint32_t colour = opaque(channel(r[3]), channel(r[4]), channel(r[5]));

    ImageEngine engine;
    const std::vector<uint32_t> out = scatter(engine, 20, 20, seed, 1, 1, 50, 100, kBlack);
    ASSERT_EQ(out.size(), 400u);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 20; ++x) {
            // Symbol 1 draws only the square's outline: pixels exactly 5 from the centre in the
            // larger axis distance, 40 pixels in all.
            const bool outline = std::max(std::abs(x - cx), std::abs(y - cy)) == 5;
            EXPECT_EQ(out[size_t(x + 20 * y)], outline ? colour : kBlackWord) << x << "," << y;
        }
}

TEST(ScatterSymbols, SmallerRatiosShrinkSomeSymbols) {
    // Ratio 0 with the half-size draw r: (10,000 - (r mod 10,001)) * 10 / 20,000.
    int32_t seed = 1;
    uint32_t r3 = 0;
    for (;; ++seed) {
        EngineDraws draws{uint32_t(seed)};
        const uint32_t r1 = draws.next(), r2 = draws.next();
        r3 = draws.next();
        // This half size ranges from 0 to 5, and the search asks for 1 to 3 with the centre far
        // enough in for the square to fit.
        const int32_t half = (10000 - int32_t(r3 % 10001)) * 10 / 20000;
        const int32_t cx = 20 * int32_t(r1 % 101) / 100, cy = 20 * int32_t(r2 % 101) / 100;
        if (half >= 1 && half <= 3 && cx >= 4 && cx <= 15 && cy >= 4 && cy <= 15) break;
    }
    const int32_t half = (10000 - int32_t(r3 % 10001)) * 10 / 20000;
    ImageEngine engine;
    const std::vector<uint32_t> out = scatter(engine, 20, 20, seed, 1, 1, 50, 0, kBlack);
    int32_t drawn = 0;
    for (uint32_t word : out) drawn += word != kBlackWord;
    // A side of 2h + 1 minus the hollow side of 2h - 1 leaves (2h + 1)² - (2h - 1)² = 8h pixels.
    EXPECT_EQ(drawn, 8 * half) << "a square outline of half size " << half << " has 8h pixels";
}

TEST(ScatterSymbols, MixedSymbolsAreCirclesSquaresAndDiamondsAboutEqually) {
    // Symbol 9 takes the same six draws as a fixed symbol, then a seventh for
    // the shape: each run equals the run of one of the first three symbols.
    ImageEngine engine;
    std::array<int32_t, 3> shapes{};
    for (int32_t seed = 1; seed <= 60; ++seed) {
        const std::vector<uint32_t> mixed = scatter(engine, 21, 21, seed, kMixedSymbols, 1, 60, 100, kBlack);
        int32_t matches = 0;
        for (int32_t shape = 0; shape < 3; ++shape)
            if (scatter(engine, 21, 21, seed, shape, 1, 60, 100, kBlack) == mixed) {
                ++shapes[size_t(shape)];
                ++matches;
            }
        EXPECT_EQ(matches, 1) << "seed " << seed;
    }
    // The bound of 12 leaves room for chance around the expected 20 of each shape.
    for (int32_t n : shapes) EXPECT_GE(n, 12) << "60 symbols: about 20 of each shape";
}

TEST(ScatterSymbols, TheSameSeedPlacesTheSameSymbols) {
    ImageEngine engine;
    const DibPtr input = variedPicture(30, 17);
    // Makes a recording for a seed, so the threaded runs, a plain run and a run with another seed
    // record the same calls.
    const auto record = [](int32_t seed) {
        return [seed](ImageEngine& e) {
            SetSeed(e, seed);
            ScatterSymbols(e, kMixedSymbols, 20, 40, 50, kBlack);
        };
    };
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *input, record(113 * 7));
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_EQ(runRecorded(engine, *input, record(113 * 7)), runs.oneThread);
    EXPECT_NE(runRecorded(engine, *input, record(113 * 8)), runs.oneThread);
}

}  // namespace
}  // namespace kestrova

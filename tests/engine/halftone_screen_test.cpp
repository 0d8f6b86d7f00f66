/*
 * Checks HalftoneScreen through the fixture's screened helper, which records one step with cell
 * size, angle, dot kind and jitter, and returns the output words. Exact 4 x 4 greys pin down one
 * cell of the spot function for several tones and both dot kinds. Further runs confirm that the
 * angle turns the lattice and that a quarter turn maps it onto itself, that jitter and seed move
 * the cells, that alpha is kept, and that one and three threads give equal bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/pattern/HalftoneScreen.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::opaque;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

uint32_t grey(int32_t v) { return opaque(v, v, v); }

DibPtr flat(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) dib->row(y)[x] = word;
    return dib;
}

// Turns a list of grey levels into the expected opaque words, listed row by row.
std::vector<uint32_t> greys(std::initializer_list<int32_t> values) {
    std::vector<uint32_t> words;
    for (int32_t v : values) words.push_back(grey(v));
    return words;
}

class HalftoneScreenTest : public ::testing::Test {
protected:
    ImageEngine engine;
    // Jitter defaults to 0, which gives a regular lattice. The lambda copies all four arguments
    // into the recording.
    std::vector<uint32_t> screened(const Dib& input, int32_t cell, int32_t angle, int32_t dots, int32_t jitter = 0) {
        return runRecorded(engine, input, [=](ImageEngine& e) { HalftoneScreen(e, cell, angle, dots, jitter); });
    }
};

TEST_F(HalftoneScreenTest, DrawsOneCellOfTheSpotFunction) {
    // Cells of 4 at angle 0: the dot's centre at (0, 0), its corners at (2, 2).
    // Mid grey (tone 127 / 255): the centre is inked, the corner is paper, the
    // edge between them is antialiased, (tone - threshold) * 4 / pi + 1/2.
    struct Case {
        int32_t luma, dots;
        std::vector<uint32_t> expected;
        const char* fault;
    } cases[] = {
        {128, kHalftoneBlackDots,
         greys({0, 47, 128, 47, 47, 128, 209, 128, 128, 209, 255, 209, 47, 128, 209, 128}),
         "black dots: a checkerboard of dot and hole at the middle tone"},
        {64, kHalftoneBlackDots,
         greys({0, 0, 47, 0, 0, 47, 128, 47, 47, 128, 209, 128, 0, 47, 128, 47}),
         "a darker tone grows the dots"},
        {64, kHalftoneWhiteDots,
         greys({209, 128, 47, 128, 128, 47, 0, 47, 47, 0, 0, 0, 128, 47, 0, 47}),
         "white dots grow with the lightness: small on a dark tone"},
        {255, kHalftoneBlackDots, std::vector<uint32_t>(16, grey(255)), "white paper takes no ink at all"},
        {0, kHalftoneBlackDots, std::vector<uint32_t>(16, grey(0)), "black is inked everywhere, corners too"},
    };
    for (const Case& c : cases) {
        // Each case screens a flat 4 x 4 picture at cell 4, angle 0 and no jitter, exactly one
        // cell.
        EXPECT_EQ(screened(*flat(4, 4, grey(c.luma)), 4, 0, c.dots), c.expected) << c.fault;
    }
}

TEST_F(HalftoneScreenTest, TurnsTheScreenAndJittersTheCells) {
    const DibPtr varied = variedPicture(23, 17);
    const auto straight = screened(*varied, 6, 0, kHalftoneBlackDots);
    EXPECT_NE(screened(*varied, 6, 45, kHalftoneBlackDots), straight) << "the angle turns the lattice";
    // Angle 90 must match angle 0 byte for byte, not merely look alike.
    EXPECT_EQ(screened(*varied, 6, 90, kHalftoneBlackDots), straight) << "a quarter turn maps the lattice on itself";
    const auto jittered = screened(*varied, 6, 0, kHalftoneBlackDots, 50);
    EXPECT_NE(jittered, straight);
    // The stored seed is cleared before this run, and the recording sets seed 113 itself, so its
    // jitter comes only from that seed.
    engine.run.settings.seed = 0;
    const auto reseeded = runRecorded(engine, *varied, [](ImageEngine& e) {
        SetSeed(e, 113);
        HalftoneScreen(e, 6, 0, kHalftoneBlackDots, 50);
    });
    EXPECT_NE(reseeded, jittered) << "another seed, other cells";
}

TEST_F(HalftoneScreenTest, KeepsAlphaAndGivesTheSameBytesOnOneAndThreeThreads) {
    const DibPtr input = testing::pictureOf(2, 1, {0x40FFFFFFu, 0x80000000u});
    // Fully white takes no ink and fully black is inked everywhere, so both pixels must come back
    // exactly, alpha bytes 0x40 and 0x80 included.
    EXPECT_EQ(screened(*input, 4, 0, kHalftoneBlackDots), (std::vector<uint32_t>{0x40FFFFFFu, 0x80000000u}));
    const DibPtr varied = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        // The seed is set inside the recording, so both thread counts jitter the same cells.
        SetSeed(e, 5650);
        HalftoneScreen(e, 6, 45, kHalftoneWhiteDots, 30);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova

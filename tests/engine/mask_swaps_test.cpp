/*
 * Checks three masks that only move pixels: scratch, rupture and diffusion. Each runs over a
 * coordinate picture through originsOfRearranged, which decodes where every output pixel came from
 * and fails if any source appears other than once. The tests then check how far, and along which
 * lines, pixels moved.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/primitives/mask/MaskDiffusion.h"
#include "engine/primitives/mask/MaskRupture.h"
#include "engine/primitives/mask/MaskScratch.h"
#include "tests/engine/mask_fixture.h"

namespace kestrova {
namespace {

using namespace testing;

// Runs record over a 23 x 19 coordinate picture and checks that every
// pixel still appears exactly once; returns the origin of each pixel.
std::vector<std::pair<int32_t, int32_t>> originsOfRearranged(const std::function<void(ImageEngine&)>& record) {
    ImageEngine engine;
    const DibPtr input = coordinatePicture(23, 19);
    const std::vector<uint32_t> out = runRecorded(engine, *input, record);
    EXPECT_EQ(out.size(), input->pixelCount());
    std::vector<std::pair<int32_t, int32_t>> origins;
    std::vector<int32_t> seen(input->pixelCount(), 0);
    for (uint32_t word : out) {
        origins.push_back(originOf(word));
        // The origin indexes seen by x + y * 23 on the 23-wide picture; the final check needs
        // every count to be exactly 1.
        ++seen[size_t(origins.back().first + origins.back().second * 23)];
    }
    EXPECT_EQ(seen, std::vector<int32_t>(input->pixelCount(), 1)) << "a pixel was lost or doubled";
    return origins;
}

TEST(MaskScratch, ScratchesStayOnTheirDiagonals) {
    struct Case {
        int32_t size, both;
    };
    for (const Case& c : {Case{3, 0}, Case{4, 1}}) {
        const auto origins = originsOfRearranged([=](ImageEngine& e) { MaskScratch(e, c.size, c.both); });
        int32_t moved = 0;
        for (int32_t y = 0; y < 19; ++y)
            for (int32_t x = 0; x < 23; ++x) {
                const auto [ox, oy] = origins[size_t(x + y * 23)];
                moved += ox != x || oy != y;
                // Down-left runs keep x + y; down-right runs (odd pixels with
                // both directions) keep x - y.
                if (c.both && (x + y) % 2 != 0)
                    EXPECT_EQ(ox - oy, x - y) << x << "," << y;
                else
                    EXPECT_EQ(ox + oy, x + y) << x << "," << y;
            }
        // Without this, a mask that moved nothing would pass the diagonal checks.
        EXPECT_GT(moved, 0) << c.size;
    }
}

TEST(MaskScratch, TwiceGivesThePictureBack) {
    struct Case {
        int32_t size, both;
    };
    // Size 100, larger than the 31 x 29 picture, must still be its own inverse.
    for (const Case& c : {Case{3, 0}, Case{5, 1}, Case{100, 1}, Case{2, 0}})
        expectUnmaskRestores(31, 29, [=](ImageEngine& e) { MaskScratch(e, c.size, c.both); },
                             [=](ImageEngine& e) { MaskScratch(e, c.size, c.both); });
}

TEST(MaskRupture, DoseZeroLeavesThePicture) {
    ImageEngine engine;
    const DibPtr input = variedPicture(13, 11);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { MaskRupture(e, 0); }), pixelsOf(*input));
}

TEST(MaskRupture, PixelsMoveOnceTowardsTheCentre) {
    // The doses include -40; each must move at least one pixel while the picture stays a
    // permutation.
    for (int32_t dose : {30, 100, 150, -40}) {
        const auto origins = originsOfRearranged([=](ImageEngine& e) { MaskRupture(e, dose); });
        int32_t moved = 0;
        // Output index k sits at (k % 23, k / 23); a pixel counts as moved when its origin
        // differs.
        for (size_t k = 0; k < origins.size(); ++k) moved += origins[k] != std::make_pair(int32_t(k % 23), int32_t(k / 23));
        EXPECT_GT(moved, 0) << dose;
    }
}

TEST(MaskDiffusion, PixelsMoveAtMostTheSize) {
    struct Case {
        int32_t size, reach;
    };
    // 30 is limited to half the shorter side, 9.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{30, 9}}) {
        const auto origins = originsOfRearranged([=](ImageEngine& e) { MaskDiffusion(e, c.size); });
        int32_t moved = 0;
        for (int32_t y = 0; y < 19; ++y)
            for (int32_t x = 0; x < 23; ++x) {
                const auto [ox, oy] = origins[size_t(x + y * 23)];
                // No pixel may come from farther than reach along either axis.
                EXPECT_LE(std::abs(ox - x), c.reach) << x << "," << y;
                EXPECT_LE(std::abs(oy - y), c.reach) << x << "," << y;
                moved += ox != x || oy != y;
            }
        // More than 100 of the 437 pixels must move, even at size 1.
        EXPECT_GT(moved, 100) << c.size;
    }
}

TEST(MaskDiffusion, SizesUnderOneLeaveThePicture) {
    ImageEngine engine;
    const DibPtr input = variedPicture(13, 11);
    // Size 0 and negative sizes must return the picture unchanged.
    for (int32_t size : {0, -4})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { MaskDiffusion(e, size); }), pixelsOf(*input)) << size;
}

}  // namespace
}  // namespace kestrova

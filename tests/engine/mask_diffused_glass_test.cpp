/*
 * Checks the diffused-glass mask. GlassPatchOffsets lists the pixels of a patch of a given size
 * and shape as x,y pairs, row by row. MaskDiffusedGlass, run with the same seed, must be undone by
 * the same call with the size negated. Patches under two pixels or larger than the picture leave
 * it untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/mask/MaskDiffusedGlass.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::runRecorded;
using testing::variedPicture;

TEST(MaskDiffusedGlass, PatchShapesOfSizeFour) {
    // Doubled centred coordinates -3, -1, 1, 3; the limit is 3^2 = 9.
    struct Case {
        int32_t shape;
        size_t pixels;
    };
    // Offsets come as x,y pairs, so halving the vector's size gives each shape's pixel count.
    for (const Case& c : {Case{kGlassCircle, 4}, Case{kGlassSquare, 16}, Case{kGlassRhombus, 4}, Case{kGlassOctagon, 12}})
        EXPECT_EQ(GlassPatchOffsets(4, c.shape).size() / 2, c.pixels) << c.shape;
    // Row by row: the circle of four is the middle 2 x 2.
    EXPECT_EQ(GlassPatchOffsets(4, kGlassCircle), (std::vector<int32_t>{1, 1, 2, 1, 1, 2, 2, 2}));
    // Size 5: centred coordinates 0, +-2, +-4 within 4^2: the middle, its
    // eight neighbours at +-2 and the four tips at +-4 on the axes.
    EXPECT_EQ(GlassPatchOffsets(5, kGlassCircle).size() / 2, 13u);
}

TEST(MaskDiffusedGlass, TheNegatedSizeGivesThePictureBack) {
    for (int32_t shape : {kGlassCircle, kGlassSquare, kGlassRhombus, kGlassOctagon}) {
        ImageEngine engine;
        const DibPtr input = variedPicture(37, 23);
        const std::vector<uint32_t> masked = runRecorded(engine, *input, [=](ImageEngine& e) {
            // The masking and unmasking runs both set seed 5; the restore check depends on them
            // drawing alike.
            SetSeed(e, 5);
            MaskDiffusedGlass(e, 6, shape);
        });
        // An empty recording gives the untouched pixels, which proves the mask changed something
        // for this shape.
        EXPECT_NE(masked, runRecorded(engine, *input, [](ImageEngine&) {})) << shape;
        // The masked words are copied into a new picture so they can be the input of the second
        // run.
        DibPtr maskedPicture = createDib32(37, 23, kDibNoFill);
        for (int32_t y = 0; y < 23; ++y)
            for (int32_t x = 0; x < 37; ++x) maskedPicture->row(y)[x] = masked[size_t(y * 37 + x)];
        const std::vector<uint32_t> restored = runRecorded(engine, *maskedPicture, [=](ImageEngine& e) {
            SetSeed(e, 5);
            MaskDiffusedGlass(e, -6, shape);
        });
        for (int32_t y = 0; y < 23; ++y)
            for (int32_t x = 0; x < 37; ++x)
                ASSERT_EQ(restored[size_t(y * 37 + x)], input->row(y)[x]) << shape << " at " << x << "," << y;
    }
}

TEST(MaskDiffusedGlass, PatchesLargerThanThePictureOrUnderTwoPixelsDoNothing) {
    ImageEngine engine;
    const DibPtr input = variedPicture(9, 5);
    const std::vector<uint32_t> plain = runRecorded(engine, *input, [](ImageEngine&) {});
    // On a 9 x 5 picture, sizes 6 and -6 exceed the shorter side, and 1, 0 and -1 are under two
    // pixels; each must return the plain run.
    for (int32_t size : {6, -6, 1, 0, -1})
        EXPECT_EQ(runRecorded(engine, *input, [=](ImageEngine& e) { MaskDiffusedGlass(e, size, kGlassSquare); }), plain)
            << size;
}

}  // namespace
}  // namespace kestrova

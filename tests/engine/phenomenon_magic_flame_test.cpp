/*
 * Tests the magic-circle and flame-burst renderers at two levels. The per-pixel functions
 * (MagicCircleDiscPixel, FlameBurstLevel) and the shape table (RenderFlameBurstShape) are checked
 * against hand-worked numbers. Whole renders go through runRecorded and runOnThreads and are
 * checked against expected pixel words. Those runs must give identical results on one and four
 * threads and in either scan order, and a changed seed must change the flame's outline.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderFlameBurst.h"
#include "engine/primitives/phenomenon/RenderMagicCircle.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using testing::kOpaqueBlack;
using testing::kOpaqueWhite;
using testing::opaqueBlackPicture;
using testing::runOnThreads;
using testing::runRecorded;

// The disc test compares d² = dx² + dy² with R². At (3, 4), d² is 25 < 100, so the 0x0A channel
// rises to 0x20 and 0x64 and 0xC8 stay. At (6, 8), d² is exactly 100 and the pixel is kept. At (6,
// 9), d² is 117 and the word becomes 0.
TEST(RenderMagicCircleTest, TheDiscRaisesToGreyAndClearsOutside) {
    struct Case {
        const char* fault;
        double R;
        int32_t dx, dy;
        uint32_t in, out;
    };
    // The radius-0 case requires that even d = 0 falls outside an empty disc, so a plain d² <= R²
    // test would fail it.
    const Case cases[] = {
        {"inside: each channel at least 32", 10, 3, 4, 0xFF0A64C8, 0xFF2064C8},
        {"on the rim (d^2 / R^2 = 1) still inside", 10, 6, 8, 0xFF000000, 0xFF202020},
        {"just outside: transparent black", 10, 6, 9, 0xFFFFFFFF, 0x00000000},
        {"a disc of radius 0 holds nothing, not even its centre", 0, 0, 0, 0xFFFFFFFF, 0x00000000},
    };
    for (const Case& c : cases) {
        PixelRecord p{};
        setPixelWord(p, c.in);
        MagicCircleDiscPixel(c.R, c.dx, c.dy, p);
        EXPECT_EQ(pixelWord(p), c.out) << c.fault;
    }
}

// With UseAlpha, everything outside the disc turns transparent black. Inside the disc the figure's
// lines are opaque white, and every other pixel gets at least the 0x20 grey floor, even where the
// input was black.
TEST(RenderMagicCircleTest, TheFigureOnADarkDisc) {
    // 41 x 41, size 90: R = 18 around (20, 20).
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(41, 41);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        UseAlpha(e);
        RenderMagicCircle(e, 90);
    });
    auto at = [&](int32_t x, int32_t y) { return out[size_t(x + 41 * y)]; };
    constexpr uint32_t kDiscGrey = 0xFF202020;
    EXPECT_EQ(at(20, 2), kOpaqueWhite) << "the outer ring's top";
    EXPECT_EQ(at(20, 3), kOpaqueWhite) << "the outer star's top corner, 0.9 R up";
    EXPECT_EQ(at(20, 7), kOpaqueWhite) << "the inner star's top corner, 0.7 R up";
    EXPECT_EQ(at(20, 36), kOpaqueWhite) << "the outer star's lower corner, 0.9 R down";
    // The small circle at 30 degrees: centre (28, 5), radius 1.
    for (auto [x, y] : {std::pair{29, 5}, {27, 5}, {28, 6}, {28, 4}}) EXPECT_EQ(at(x, y), kOpaqueWhite) << x << ", " << y;
    EXPECT_EQ(at(28, 5), kDiscGrey) << "inside the small circle: the disc";
    EXPECT_EQ(at(20, 20), kDiscGrey) << "the middle, even where the picture was black";
    EXPECT_EQ(at(0, 0), 0u) << "outside the disc: transparent black";
    EXPECT_EQ(at(20, 1), 0u) << "just beyond the outer ring";
}

// The figure stays at the picture's middle whatever centreShiftX is, so a shifted four-thread run
// must match the unshifted one-thread run word for word.
TEST(RenderMagicCircleTest, TheFigureDoesNotFollowTheCentreAndIsTheSameOnFourThreads) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(57, 43);
    const auto middle = runOnThreads(engine, *input, 1, [](ImageEngine& e) { RenderMagicCircle(e, 90); });
    const auto shifted = runOnThreads(engine, *input, 4, [](ImageEngine& e) {
        e.run.settings.centreShiftX = 300;
        RenderMagicCircle(e, 90);
    });
    EXPECT_EQ(middle, shifted);
    // Without UseAlpha, a pixel outside the disc keeps its opaque alpha and only its colour is
    // cleared.
    EXPECT_EQ(middle[0], kOpaqueBlack) << "alpha kept where the picture's alpha is not in use";
}

TEST(RenderFlameBurstTest, ReachTableMirroredFromTheGenerator) {
    // N = 4, length 0, from state 0 (draws 1, 2): c = 1 and 0.75 for samples
    // 0 and 1; T = 1 - draw / 10^4 x c^2, sample 3 mirrors 0 and 2 mirrors 1.
    ImageEngine engine;
    const FlameBurstShape s = RenderFlameBurstShape(engine, 20, 100, 4, 0, 100, 0);
    EXPECT_EQ(s.reach, (std::vector<double>{1 - 0.0001, 1 - 2 * 0.0001 * 0.5625, 1 - 2 * 0.0001 * 0.5625, 1 - 0.0001}));
    EXPECT_DOUBLE_EQ(s.inverseRadius, 0.2);  // a quarter of 100 % of 20 pixels
    EXPECT_EQ(RenderFlameBurstShape(engine, 20, 100, 0, 0, 100, 0).reach.size(), 1u) << "at least one sample";
    EXPECT_EQ(RenderFlameBurstShape(engine, 20, 100, 1000, 0, 100, 0).reach.size(), 360u) << "at most 360";
    EXPECT_EQ(RenderFlameBurstShape(engine, 20, 0, 360, 0, 100, 0).inverseRadius, 0) << "size 0: no blob";
    EXPECT_EQ(RenderFlameBurstShape(engine, 20, 100, 360, 0, 0, 0).acrossScale, 100) << "ratio 0 held at 1";
}

// FlameBurstLevel squares the distance in units, with the sideways offset multiplied by the across
// value, and maps 1 − d² onto 0..255 with truncation. For example d = 0.5 gives 0.75 × 255 =
// 191.25, so 191, and any d ≥ 1 gives 0.
TEST(RenderFlameBurstTest, LevelFallsWithTheSquaredDistance) {
    struct Case {
        const char* fault;
        double across;
        double dx, dy;
        int32_t level;
    };
    const Case cases[] = {
        {"the centre is white", 1, 0, 0, 255},
        {"half a unit out: (1 - 0.25) x 255, truncated", 1, 0.5, 0, 191},
        {"one unit out: nothing", 1, 1, 0, 0},
        {"ratio 50 stretches across: half a unit sideways counts as one", 2, 0.5, 0, 0},
        {"but not along the angle", 2, 0, -0.5, 191},
    };
    for (const Case& c : cases) {
        // A reach of 1 in every sample makes the outline a plain circle, so only the distance and
        // the across value change the level.
        const FlameBurstShape s{1, 0, 1, c.across, {1, 1, 1, 1}};
        EXPECT_EQ(FlameBurstLevel(s, c.dx, c.dy), c.level) << c.fault;
    }
}

TEST(RenderFlameBurstTest, TheJetRunsAlongTheAngle) {
    // 41 x 41, size 100: a unit of 5 pixels. Angle 90 points the jet right:
    // there T = 1 - 0.9001 (length 9,000 and the first draw, 1), so 15 pixels
    // out the level is (1 - (3 x 0.0999)^2) x 255 = 232; as far left nothing.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(41, 41);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderFlameBurst(e, 100, 360, 9000, 100, 90); });
    auto at = [&](int32_t x, int32_t y) { return out[size_t(x + 41 * y)]; };
    EXPECT_EQ(at(20, 20), kOpaqueWhite);
    // One unit right, the level is (1 − 0.0999²) × 255 = 252.45, stored as 0xFC. Three units right
    // give 232, which is 0xE8.
    EXPECT_EQ(at(25, 20), 0xFFFCFCFC);
    EXPECT_EQ(at(35, 20), 0xFFE8E8E8);
    EXPECT_EQ(at(5, 20), kOpaqueBlack);
    EXPECT_EQ(at(20, 5), kOpaqueBlack) << "up is across the jet";
    EXPECT_EQ(at(20, 15), 0xFFC3C3C3) << "one unit across, where the reach is about 1";
}

// The seed must change the outline, while the thread count and scan order must not. This holds
// with the centre in the middle and with it shifted 180 below the picture.
TEST(RenderFlameBurstTest, SameSeedSameOutlineOnOneAndFourThreadsAndEitherWay) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(67, 45);
    auto record = [](int32_t seed, int32_t shift, bool columnsFirst) {
        return [=](ImageEngine& e) {
            e.run.settings.centreShiftY = shift;
            if (columnsFirst) SetColumnsFirst(e);
            SetSeed(e, seed);
            RenderFlameBurst(e, 80, 360, 9000, 300, 20);
        };
    };
    for (int32_t shift : {0, 180}) {  // 180: the centre below the picture
        const auto one = runOnThreads(engine, *input, 1, record(113 * 2, shift, false));
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 2, shift, false))) << shift;
        EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 2, shift, true))) << shift;
        EXPECT_NE(one, runOnThreads(engine, *input, 1, record(113 * 3, shift, false))) << shift;
    }
}

}  // namespace
}  // namespace kestrova

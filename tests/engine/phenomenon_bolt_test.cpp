#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/RenderLightningBolts.h"
#include "engine/primitives/phenomenon/RenderParallelBolts.h"
#include "engine/primitives/phenomenon/RenderVortexRays.h"
#include "engine/primitives/phenomenon/WhiteBoltLines.h"
#include "tests/engine/PhenomenonFixture.h"

namespace kestrova {
namespace {

using Places = std::vector<std::pair<int32_t, int32_t>>;
using testing::changedPlaces;
using testing::kOpaqueWhite;
using testing::opaqueBlackPicture;
using testing::runOnThreads;
using testing::runRecorded;

// From state 0 the engine's generator gives 1, 2, 11, 132, 17821, 317605862.

TEST(WhiteBoltLinesTest, SegmentPixelsAsTheTransferWalksThem) {
    struct Case {
        const char* fault;
        int32_t x0, y0, x1, y1, trim;
        std::vector<int32_t> points;
    };
    const Case cases[] = {
        {"a segment from (0, 0) to (3, 1) touches 4 pixels", 0, 0, 3, 1, 0, {0, 0, 1, 0, 2, 1, 3, 1}},
        {"with trim 1 the end pixel is left to the next segment", 0, 0, 3, 1, 1, {0, 0, 1, 0, 2, 1}},
        {"pixels left of the picture are dropped, not smeared on column 0", -2, 1, 5, 1, 0, {0, 1, 1, 1, 2, 1, 3, 1}},
        {"a segment wholly outside draws nothing", 0, -3, 3, -1, 0, {}},
        {"going up and left walks from the start", 3, 3, 1, 0, 0, {3, 3, 3, 2, 2, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> points;
        InsideSegmentPixels(c.x0, c.y0, c.x1, c.y1, c.trim, 4, 4, points);
        EXPECT_EQ(points, c.points) << c.fault;
    }
}

// The engine on the first line of a step, random state as the executor sets
// it from seed 0.
LightningBoltSettings bolt(int32_t length, int32_t lines, int32_t points, int32_t jitter, int32_t angle,
                           int32_t spread, int32_t twist, int32_t centred) {
    return {length, 1, lines, points, jitter, angle, spread, twist, centred};
}

TEST(RenderLightningBoltsTest, ABoltAtAngleZeroGoesUpFromTheCentre) {
    // The inner point: side (1 - 5000) / 10^4 x 0.1 = -0.04999, along
    // (2 - 5000) / 10^4 x 0.5 - 0.5 = -0.7499 bolt lengths of 10 pixels.
    ImageEngine engine;
    const std::vector<int32_t> points = LightningBoltPoints(engine, bolt(100, 2, 3, 10, 0, 0, 0, 0), 10, 10, 10, 0, 0);
    EXPECT_EQ(points, (std::vector<int32_t>{10, 10, 9, 2, 10, 0}));
}

TEST(RenderLightningBoltsTest, CentredBoltsRunThroughTheCentre) {
    // Jitter 0: every point on the vertical through the centre, from half a
    // length below it to half a length above.
    ImageEngine engine;
    const std::vector<int32_t> points = LightningBoltPoints(engine, bolt(100, 2, 3, 0, 0, 0, 0, 1), 10, 10, 10, 3, 5);
    EXPECT_EQ(points, (std::vector<int32_t>{13, 20, 13, 12, 13, 10}));
}

TEST(RenderLightningBoltsTest, SpreadOfAFullTurnStartsHalfATurnFromTheAngle) {
    // n = 5 lines give 4 bolts, 90 degrees apart from angle - 180: down, left,
    // up, right. The degree constant lies a hair below pi / 180, so 90 degrees
    // ends a hair above row 10.
    ImageEngine engine;
    const std::vector<int32_t> points = LightningBoltPoints(engine, bolt(100, 5, 3, 0, 0, 360, 0, 0), 10, 10, 10, 0, 0);
    ASSERT_EQ(points.size(), 4u * 3 * 2);
    const std::vector<std::pair<int32_t, int32_t>> ends = {{10, 20}, {0, 10}, {10, 0}, {20, 9}};
    for (size_t j = 0; j < ends.size(); ++j) {
        EXPECT_EQ(points[6 * j], 10) << "every bolt starts at the centre";
        EXPECT_EQ(points[6 * j + 1], 10);
        EXPECT_EQ((std::pair{points[6 * j + 4], points[6 * j + 5]}), ends[j]) << "bolt " << j;
    }
}

TEST(RenderLightningBoltsTest, SpreadZeroSendsEveryBoltTheSameWayWithItsOwnJitter) {
    // Angle 90: both bolts run right to (20, 9); their inner points differ.
    ImageEngine engine;
    engine.randomState = 113 * 50;
    const std::vector<int32_t> points = LightningBoltPoints(engine, bolt(100, 3, 3, 50, 90, 0, 0, 0), 10, 10, 10, 0, 0);
    EXPECT_EQ(points, (std::vector<int32_t>{10, 10, 17, 10, 20, 9, 10, 10, 17, 11, 20, 9}));
}

TEST(RenderLightningBoltsTest, ATwistTurnsEachPointFurtherAroundTheCentre) {
    // Twist 100 over 3 points: point k turns k / 3 of a turn further. The end
    // point, one length out, turns 240 degrees (down and left).
    ImageEngine engine;
    EXPECT_EQ(LightningBoltPoints(engine, bolt(100, 2, 3, 0, 0, 0, 100, 0), 10, 10, 10, 0, 0),
              (std::vector<int32_t>{10, 10, 16, 13, 1, 15}));
    // A negative twist turns the other way: 1 - 1/3 and 1 - 2/3 of a turn.
    engine.randomState = 0;
    EXPECT_EQ(LightningBoltPoints(engine, bolt(100, 2, 3, 0, 0, 0, -100, 0), 10, 10, 10, 0, 0),
              (std::vector<int32_t>{10, 10, 3, 13, 18, 14}));
}

TEST(RenderLightningBoltsTest, PointsPerBoltAreRecordedAsAtLeastThree) {
    ImageEngine engine;
    engine.resetRun();
    RenderLightningBolts(engine, 100, 1, 10, 1, 10, 0, 30, 0, 0);
    ASSERT_EQ(engine.run.steps.count, 1);
    EXPECT_EQ(engine.run.steps.records[0].arguments[3], 3);
    EXPECT_EQ(engine.run.steps.records[0].ringFlag, 0);
    EXPECT_EQ(engine.run.steps.records[0].writeBackFlag, 1);
}

TEST(RenderLightningBoltsTest, DrawsTheBoltInWhiteLeavingItsVeryEnd) {
    // The polyline (10, 10) - (9, 2) - (10, 0) of the first test, each segment
    // without its end pixel.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(21, 21);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderLightningBolts(e, 100, 1, 2, 3, 10, 0, 0, 0, 0); });
    const Places drawn = {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}};
    EXPECT_EQ(changedPlaces(*input, out), drawn);
    for (auto [x, y] : drawn) EXPECT_EQ(out[size_t(x + 21 * y)], kOpaqueWhite);
}

TEST(RenderLightningBoltsTest, ABoltLeavingThePictureEndsAtItsEdge) {
    // Length 300: the inner point (8, -12) and the end (10, -20) lie above the
    // picture. The bolt crosses row 0 once, at (9, 0); a clamped walk would
    // have run along row 0 from x = 8 to 10.
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(21, 21);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderLightningBolts(e, 300, 1, 2, 3, 10, 0, 0, 0, 0); });
    const Places drawn = {{9, 0}, {9, 1}, {9, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}};
    EXPECT_EQ(changedPlaces(*input, out), drawn);
}

TEST(RenderLightningBoltsTest, ACentreOutsideThePictureDrawsOnlyWhatComesIn) {
    // The centre at (30, 10), right of a 21-pixel-wide picture; the bolt runs
    // left (angle -90) 20 pixels through (15, 10) to (10, 10) and comes in
    // at the right edge; its end pixel is left out.
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(21, 21);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) {
        e.run.settings.centreShiftX = 200;  // doubled centre 3 x 20 = 60
        RenderLightningBolts(e, 200, 1, 2, 3, 10, -90, 0, 0, 0);
    });
    Places drawn;
    for (int32_t x = 11; x <= 20; ++x) drawn.emplace_back(x, 10);
    EXPECT_EQ(changedPlaces(*input, out), drawn);
}

TEST(RenderLightningBoltsTest, BoltsLandOnTheEarlierStepsResult) {
    // The bolt step reads its own line of the output picture back: outside
    // the bolt the rays drawn before it are kept.
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(21, 21);
    auto rays = [](ImageEngine& e) {
        SetSeed(e, 113 * 50);
        RenderVortexRays(e, 12, 20, 30, 0, 0, 0x1676464, 0x1676400, 0);
    };
    const auto before = runRecorded(engine, *input, rays);
    const auto after = runRecorded(engine, *input, [&](ImageEngine& e) {
        rays(e);
        RenderLightningBolts(e, 100, 1, 2, 3, 10, 0, 0, 0, 0);
    });
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(after[i] == before[i] || after[i] == kOpaqueWhite) << i;
    EXPECT_EQ(after[size_t(10 + 21 * 10)], kOpaqueWhite);
}

TEST(RenderLightningBoltsTest, SameSeedSameBoltsOnOneAndFourThreads) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(67, 45);
    auto record = [](int32_t seed) {
        return [seed](ImageEngine& e) {
            SetSeed(e, seed);
            RenderLightningBolts(e, 400, 3, 12, 20, 10, 30, 360, 40, 0);
        };
    };
    const auto one = runOnThreads(engine, *input, 1, record(113 * 7));
    EXPECT_EQ(one, runOnThreads(engine, *input, 4, record(113 * 7)));
    EXPECT_EQ(one, runOnThreads(engine, *input, 1, record(113 * 7)));
    EXPECT_NE(one, runOnThreads(engine, *input, 1, record(113 * 8)));
}

// Parallel bolts over a 21 x 11 picture, centre (10, 5).
const ProcessRegion& region21x11() {
    static const ProcessRegion r = [] {
        ProcessRegion region{};
        fillProcessRegion(region, 21, 11);
        return region;
    }();
    return r;
}

TEST(RenderParallelBoltsTest, LinesSpreadEvenlyAndPulledToTheCentre) {
    struct Case {
        const char* fault;
        int32_t lines, packed;
        bool vertical;
        std::vector<int32_t> points;
    };
    const Case cases[] = {
        {"packed 0, centre in the middle: the first and last lines lie on the edges", 2, 0, false,
         {0, 0, 10, 0, 20, 0, 0, 10, 10, 10, 20, 10}},
        {"packed 100: every line through the centre", 2, 100, false, {0, 5, 10, 5, 20, 5, 0, 5, 10, 5, 20, 5}},
        {"packed 50: half way", 3, 50, false, {0, 2, 10, 2, 20, 2, 0, 5, 10, 5, 20, 5, 0, 7, 10, 7, 20, 7}},
        {"by columns the lines run down", 2, 0, true, {0, 0, 0, 5, 0, 10, 20, 0, 20, 5, 20, 10}},
        {"a single line runs through the centre instead of dividing by zero", 1, 0, false, {0, 5, 10, 5, 20, 5}},
    };
    for (const Case& c : cases) {
        ImageEngine engine;
        const ParallelBoltSettings s{1, c.lines, 3, 0, c.packed};
        EXPECT_EQ(ParallelBoltPoints(engine, s, region21x11(), 10, 5, c.vertical), c.points) << c.fault;
    }
}

TEST(RenderParallelBoltsTest, JitterOfOneDrawPerPointAcrossTheLine) {
    // Width 100 over 2 lines of an 11-row picture: up to 5.5 rows either way.
    // Draws 1, 2, 11 put the first line 5 rows above the picture; 132, 17821,
    // 317605862 move the second by -5, +4 and 0.
    ImageEngine engine;
    const ParallelBoltSettings s{1, 2, 3, 100, 0};
    EXPECT_EQ(ParallelBoltPoints(engine, s, region21x11(), 10, 5, false),
              (std::vector<int32_t>{0, -5, 10, -5, 20, -5, 0, 5, 10, 14, 20, 10}));
}

TEST(RenderParallelBoltsTest, LinesOutsideThePictureAreNotSmearedOnItsEdges) {
    // The points of the previous test drawn: the first line lies wholly above
    // the picture and draws nothing; the second leaves through the bottom and
    // comes back for its last pixel before the end.
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(21, 11);
    const auto out = runRecorded(engine, *input, [](ImageEngine& e) { RenderParallelBolts(e, 1, 2, 3, 100, 0); });
    const Places drawn = {{0, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 10}, {19, 10}};
    EXPECT_EQ(changedPlaces(*input, out), drawn);
}

TEST(RenderParallelBoltsTest, ProcessVerticalTurnsTheLines) {
    ImageEngine engine;
    const DibPtr input = opaqueBlackPicture(21, 11);
    const auto rows = runRecorded(engine, *input, [](ImageEngine& e) { RenderParallelBolts(e, 1, 2, 3, 0, 0); });
    Places drawn;
    for (int32_t y : {0, 10})
        for (int32_t x = 0; x < 20; ++x) drawn.emplace_back(x, y);
    EXPECT_EQ(changedPlaces(*input, rows), drawn);
    const auto columns = runRecorded(engine, *input, [](ImageEngine& e) {
        SetColumnsFirst(e);
        RenderParallelBolts(e, 1, 2, 3, 0, 0);
    });
    drawn.clear();
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x : {0, 20}) drawn.emplace_back(x, y);
    EXPECT_EQ(changedPlaces(*input, columns), drawn);
}

TEST(RenderParallelBoltsTest, SameSeedSameLinesOnOneAndFourThreads) {
    ImageEngine engine;
    const DibPtr input = testing::variedPicture(67, 45);
    auto record = [](ImageEngine& e) {
        SetSeed(e, 113 * 4);
        RenderParallelBolts(e, 4, 8, 16, 40, 20);
    };
    const auto one = runOnThreads(engine, *input, 1, record);
    EXPECT_EQ(one, runOnThreads(engine, *input, 4, record));
    EXPECT_NE(one, testing::pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova

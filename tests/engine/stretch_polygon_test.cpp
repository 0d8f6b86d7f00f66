#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/StretchPolygon.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(StretchPolygonTest, PointsPullTheMiddleOutAndTheGapsStay) {
    ImageEngine engine;
    StretchPolygon(engine, 100, 3, 0);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 3);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);

    const DibPtr input = coordinatePicture(7, 7);
    const std::vector<uint32_t> in = pixelsOf(*input);
    auto at = [&](int32_t x, int32_t y) { return in[size_t(x + 7 * y)]; };
    struct Row {
        int32_t multiplier, corners, x, y, sourceX, sourceY;
        const char* fault;
    } rows[] = {
        {200, 4, 3, 0, 3, 2, "the point straight up: read at a third of the radius"},
        {200, 4, 0, 3, 2, 3, "the left point of four"},
        {100, 3, 0, 3, 1, 3, "three points: the left is half-way between two, pulled by half"},
        {300, 4, 0, 0, 0, 0, "a gap between four points stays"},
        {100, 2, 6, 3, 6, 3, "two points up and down leave the sides"},
        {800, 5, 3, 3, 3, 3, "the middle stays"},
        {0, 6, 1, 5, 1, 5, "no pull"},
    };
    for (const Row& r : rows) {
        const std::vector<uint32_t> out =
            runRecorded(engine, *input, [&](ImageEngine& e) { StretchPolygon(e, r.multiplier, r.corners, 0); });
        EXPECT_EQ(out[size_t(r.x + 7 * r.y)], at(r.sourceX, r.sourceY)) << r.fault;
    }
}

TEST(StretchPolygonTest, ExtremesAndBands) {
    ImageEngine engine;
    const DibPtr one = coordinatePicture(1, 1);
    for (const int32_t m : {-100'000, 0, 100'000})
        EXPECT_EQ(runRecorded(engine, *one, [=](ImageEngine& e) { StretchPolygon(e, m, 0, 0); }), pixelsOf(*one));
    const DibPtr input = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs =
        runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) { StretchPolygon(e, 100, 3, 0); });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*input));
}

}  // namespace
}  // namespace kestrova

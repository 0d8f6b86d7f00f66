// The two growth renderers, trees that repeat their own shape and vascular
// plants, draw alike: strokes in one hue on black, grown from the seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/primitives/scene/SelfSimilarTrees.h"
#include "engine/primitives/scene/VascularPlants.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

constexpr int32_t kGreen = (120 << 16) + (80 << 8) + 20 + 0x1680000;

struct Growth {
    const char* name;
    void (*grow)(ImageEngine&, int32_t size, int32_t angle, int32_t colour);
    int32_t size;  // a size that fills a small picture with several plants
};

class PlantGrowth : public ::testing::TestWithParam<Growth> {
protected:
    ImageEngine engine;
    std::vector<uint32_t> grow(const Dib& input, int32_t size, int32_t angle, int32_t colour, int32_t seed) {
        const auto render = GetParam().grow;
        return runRecorded(engine, input, [=](ImageEngine& e) {
            SetSeed(e, seed);
            render(e, size, angle, colour);
        });
    }
};

TEST_P(PlantGrowth, RecordsOneIndependentStep) {
    GetParam().grow(engine, GetParam().size, -30, kGreen);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[1], -30);
    EXPECT_EQ(r.arguments[2], kGreen);
    EXPECT_EQ(r.independentLines, 1);
}

// Opaque growth in the colour's hue on black: green strokes, never another
// hue; black where nothing grows; brighter along the strokes' middles than at
// their edges; the seed and the angle change the drawing.
TEST_P(PlantGrowth, GreenStrokesOnBlackVaryingWithSeedAndAngle) {
    const int32_t size = GetParam().size;
    const DibPtr input = variedPicture(151, 131);
    const std::vector<uint32_t> out = grow(*input, size, 0, kGreen, 565);
    int32_t drawn = 0, black = 0, brightest = 0;
    for (uint32_t word : out) {
        ASSERT_EQ(word >> 24, 255u);
        const int32_t blue = channelOf(word, 0), green = channelOf(word, 1), red = channelOf(word, 2);
        if ((word & 0xFFFFFFu) == 0) ++black;
        else {
            ++drawn;
            EXPECT_GE(green, red);
            EXPECT_GE(green, blue);
        }
        brightest = std::max(brightest, green);
    }
    EXPECT_GT(drawn, 200);
    EXPECT_GT(black, 200);
    // Value 20 on the edges, up to 60 in the middle of a wide stroke.
    EXPECT_GT(brightest, 120);
    EXPECT_NE(grow(*input, size, 0, kGreen, 678), out);
    EXPECT_NE(grow(*input, size, 90, kGreen, 565), out);
    EXPECT_EQ(grow(*input, size, 0, kGreen, 565), out);
}

TEST_P(PlantGrowth, SameOnOneAndThreeThreadsAndDegenerateSettings) {
    const DibPtr input = variedPicture(97, 61);
    const auto render = GetParam().grow;
    const auto runs = runOnOneAndThreeThreads(engine, *input, [=](ImageEngine& e) {
        SetSeed(e, 226);
        render(e, 120, 45, kGreen);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    const DibPtr one = variedPicture(1, 1);
    EXPECT_EQ(grow(*one, 0, 0, -1, 0).size(), 1u);
    EXPECT_EQ(grow(*input, 200, 180, 0xFFFFFF, 11300).size(), input->pixelCount());
    EXPECT_EQ(grow(*input, -50, -180, 0x7fffffff, 1).size(), input->pixelCount());
}

INSTANTIATE_TEST_SUITE_P(Renderers, PlantGrowth,
                         ::testing::Values(Growth{"SelfSimilarTrees", SelfSimilarTrees, 50},
                                           Growth{"VascularPlants", VascularPlants, 100}),
                         [](const ::testing::TestParamInfo<Growth>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrova

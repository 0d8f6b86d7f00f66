/*
 * Checks the longitudinal-section step. SectionLine maps one line of lumas and a height to the
 * fractional source position of each output pixel. The recorded LongitudinalSection step must
 * leave a picture alone at height 0 or when it is one pixel, and must give the same result on one
 * thread as on three.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/geometry/LongitudinalSection.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::coordinatePicture;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;

TEST(LongitudinalSectionTest, LiftedGroundCoversWhatLiesBehindIt) {
    struct Row {
        std::vector<uint8_t> lumas;
        int32_t height;
        std::vector<float> expected;
        const char* fault;
    } rows[] = {
        {{255, 9, 0, 77}, 0, {0, 1, 2, 3}, "no height: every pixel in place"},
        // Height 100 on eight pixels: white rises two pixels and the line is
        // drawn out by 9/7, so a pixel s is drawn at 9 s / 7 - 2 luma / 255.
        {{255, 255, 255, 255, 255, 255, 255, 255}, 100,
         {14.f / 9, 21.f / 9, 28.f / 9, 35.f / 9, 42.f / 9, 49.f / 9, 56.f / 9, 7},
         "white ground rises evenly; the line's end still shows its last pixel"},
        {{0, 0, 0, 255, 0, 0, 0, 0}, 1000, {0, 7.f / 9, 3 + 1.f / 23, 3 + 8.f / 23, 3 + 15.f / 23, 3 + 22.f / 23, 4 + 2.f / 3, 5 + 4.f / 9},
         "a bright pixel rises and hides the pixel before it; the height held at 100"},
        {{200}, 100, {0}, "a single pixel"},
    };
    for (const Row& r : rows) {
        std::vector<float> sources(r.lumas.size());
        // One float is written per input pixel, so sources is sized to the line before the call.
        SectionLine(r.lumas.data(), int32_t(r.lumas.size()), r.height, sources.data());
        for (size_t i = 0; i < sources.size(); ++i) EXPECT_FLOAT_EQ(sources[i], r.expected[i]) << r.fault << " at " << i;
    }
}

TEST(LongitudinalSectionTest, FlatAtZeroAndRunsInBands) {
    ImageEngine engine;
    LongitudinalSection(engine, 50);
    // The height is kept as the step's first argument, and the step is marked as working on
    // independent lines.
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 50);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = coordinatePicture(7, 9);
    EXPECT_EQ(runRecorded(engine, *input, [](ImageEngine& e) { SetColumnsFirst(e); LongitudinalSection(e, 0); }),
              pixelsOf(*input));
    const DibPtr one = coordinatePicture(1, 1);
    EXPECT_EQ(runRecorded(engine, *one, [](ImageEngine& e) { LongitudinalSection(e, 100); }), pixelsOf(*one));
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        SetColumnsFirst(e);
        LongitudinalSection(e, 50);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    // This shows the step changed the varied picture, so the thread comparison above is not
    // between two untouched copies.
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
}

}  // namespace
}  // namespace kestrova

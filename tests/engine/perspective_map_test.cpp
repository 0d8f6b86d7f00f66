/*
 * Tests PerspectiveMap, which maps each output pixel from a source place set by four side
 * percentages, a vanishing position and rear and front shading percentages. The fixture's map
 * helper records and runs one step with alpha in use, so pixels with no source come out as 0. Most
 * tests compare the output with values traced by hand. The per-pixel test instead rebuilds the
 * settings with BuildPerspectiveSettings and checks each pixel against PerspectiveSource,
 * SampleBilinear and the settings' ramps. The last test checks that the result is the same
 * whatever the thread count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/mapping/PerspectiveMap.h"
#include "tests/engine/AreaFixture.h"
#include "tests/engine/HalfwaySample.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::halfway;
using testing::pixelsOf;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// Fields follow PerspectiveMap's argument order, so the brace-initialised cases of the per-pixel
// test fill them positionally. The defaults (every side 100, no vanishing shift, no shading) map
// the picture onto itself.
struct Sides {
    int32_t left = 100, top = 100, right = 100, bottom = 100, px = 0, py = 0, rear = 0, front = 0, fromCopyA = 0;
};

class PerspectiveMapTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so every test starts from an unused engine.
    ImageEngine engine;
    // With alpha in use, as the perspective effect runs it: empty pixels are 0.
    std::vector<uint32_t> map(const Dib& input, const Sides& s) {
        // The sides are captured by value because the recording lambda is run inside runRecorded,
        // after map has been called.
        return runRecorded(engine, input, [=](ImageEngine& e) {
            UseAlpha(e);
            // Copy A is kept before the map step whenever the map is told to read from it, in the
            // same order as in the per-pixel test.
            if (s.fromCopyA) KeepCopyA(e);
            PerspectiveMap(e, s.left, s.top, s.right, s.bottom, s.px, s.py, s.rear, s.front, s.fromCopyA);
        });
    }
};

TEST_F(PerspectiveMapTest, RecordsNineArguments) {
    // The step is only recorded here, not run, so its argument list and flags can be read straight
    // from the first record.
    PerspectiveMap(engine, 1, 2, 3, 4, 5, 6, 7, 8, 1);
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.arguments[8], 1);
    EXPECT_EQ(r.ringFlag, 1);
    EXPECT_EQ(r.writeBackFlag, 1);
    EXPECT_EQ(r.independentLines, 1);
}

TEST_F(PerspectiveMapTest, FullSidesMapThePictureOntoItself) {
    const DibPtr input = variedPicture(5, 4);
    EXPECT_EQ(map(*input, {}), pixelsOf(*input));
    Sides fromCopyA;
    fromCopyA.fromCopyA = 1;
    EXPECT_EQ(map(*input, fromCopyA), pixelsOf(*input));
    Sides shadedButEqual;  // values without differing sides shade nothing
    shadedButEqual.rear = -50;
    shadedButEqual.front = 40;
    EXPECT_EQ(map(*input, shadedButEqual), pixelsOf(*input));
}

TEST_F(PerspectiveMapTest, HalfTopShowsTheTopRowAtHalfWidthCentred) {
    const DibPtr input = variedPicture(5, 4);
    Sides s;
    s.top = 50;
    const auto out = map(*input, s);
    // Row 0: X = 2x - 2; x = 0 and 4 fall outside and are empty.
    const uint32_t* row0 = input->row(0);
    // Tracing X = 2x - 2: x = 1, 2, 3 give X = 0, 2, 4, and x = 0 and 4 give -2 and 6.
    EXPECT_EQ(std::vector<uint32_t>(out.begin(), out.begin() + 5),
              (std::vector<uint32_t>{0, row0[0], row0[2], row0[4], 0}));
    // Row 1: the factor is 1/(2/3 * 0.5 + 1/3) = 1.5, X = 1.5x - 1.
    const uint32_t* row1 = input->row(1);
    // Tracing X = 1.5x - 1: x = 1 gives 0.5 (halfway between columns 0 and 1), x = 2 gives 2, and
    // x = 3 gives 3.5 (between 3 and 4).
    EXPECT_EQ(std::vector<uint32_t>(out.begin() + 5, out.begin() + 10),
              (std::vector<uint32_t>{0, halfway(row1[0], row1[1]), row1[2], halfway(row1[3], row1[4]), 0}));
    // The bottom row keeps its full width.
    EXPECT_EQ(std::vector<uint32_t>(out.begin() + 15, out.end()),
              std::vector<uint32_t>(input->row(3), input->row(3) + 5));
}

TEST_F(PerspectiveMapTest, ZeroSidesGiveEmptyPixelsNotACrash) {
    const DibPtr input = variedPicture(5, 4);
    Sides topZero;
    topZero.top = 0;  // the top row has no width at all
    const auto a = map(*input, topZero);
    EXPECT_EQ(std::vector<uint32_t>(a.begin(), a.begin() + 5), std::vector<uint32_t>(5, 0u));
    EXPECT_EQ(std::vector<uint32_t>(a.begin() + 15, a.end()), std::vector<uint32_t>(input->row(3), input->row(3) + 5));
    Sides allZero;
    // Rear shading is set as well, so that a degenerate map with shading on is also covered.
    allZero.left = allZero.top = allZero.right = allZero.bottom = 0;
    allZero.rear = 50;
    EXPECT_EQ(map(*input, allZero), std::vector<uint32_t>(20, 0u));
    Sides rightZero;
    rightZero.right = 0;  // the right column has no height
    const auto c = map(*input, rightZero);
    // Index 4 + 5y is the last column of row y in the 5-wide output.
    for (int32_t y = 0; y < 4; ++y) EXPECT_EQ(c[4 + 5 * y], 0u) << y;
    EXPECT_EQ(c[0], input->row(0)[0]);  // the left column keeps its full height
}

TEST_F(PerspectiveMapTest, RampsRunFromRearToFront) {
    // All five expectations fit ((n - i)(100 + rear) + i(100 + front)) x 256 / (100 n), truncated,
    // so 100 percent is 256.
    EXPECT_EQ(PerspectiveRampEntry(0, 5, -50, 0), 128);  // 5 * 50 * 256 / 500
    EXPECT_EQ(PerspectiveRampEntry(4, 5, -50, 0), 230);  // (50 + 400) * 256 / 500 = 230.4, truncated
    EXPECT_EQ(PerspectiveRampEntry(5, 5, -50, 0), 256);
    EXPECT_EQ(PerspectiveRampEntry(2, 4, 0, 0), 256);    // flat
    EXPECT_EQ(PerspectiveRampEntry(1, 3, 100, -100), 341);  // (2 * 200 * 256 + 0) / 300
}

TEST_F(PerspectiveMapTest, ShadingScalesByTheRampAtTheSample) {
    // Left side 50, right side 100: the x ramp runs from rear (-50: 50%) to
    // front (0: 100%); the right column maps onto itself and takes entry 4.
    const DibPtr input = variedPicture(5, 4);
    Sides s;
    s.left = 50;
    s.rear = -50;
    const auto out = map(*input, s);
    for (int32_t y = 0; y < 4; ++y) {
        const uint32_t in = input->row(y)[4], got = out[4 + 5 * y];
        // For example, a channel of 200 becomes 200 x 230 >> 8 = 179.
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(channelOf(got, ch), (channelOf(in, ch) * 230) >> 8) << y;
        EXPECT_EQ(channelOf(got, 3), 255);
    }
}

TEST_F(PerspectiveMapTest, VanishingPositionBendsOneAxis) {
    PerspectiveSettings s;
    ProcessRegion region{};
    fillProcessRegion(region, 101, 101);
    CentreGeometry centre{};
    centre.centreX = centre.centreY = 50;
    // The settings are built straight from a 101 x 101 region centred at (50, 50), with no engine
    // run. Sampling the middle pixel then shows X moved down and Y moved up by the same 12.375.
    BuildPerspectiveSettings(s, region, centre, 100, 100, 100, 100, 50, -50, 0, 0, false);
    double X, Y;
    ASSERT_TRUE(PerspectiveSource(s, region, 50, 50, X, Y));
    // kx = 0.505: Ex = (0.5 + 0.5 / 0.505) * 0.5 * 0.505 = 0.37625; negative
    // positions count from the other side: By = 0.5, Ey = 0.37625, 1 - Ey = 0.62375.
    EXPECT_NEAR(X, 37.625, 1e-9);
    EXPECT_NEAR(Y, 62.375, 1e-9);
}

TEST_F(PerspectiveMapTest, EveryPixelIsTheShadedSampleAtItsSource) {
    // Each line's sources and shades come from one pass over the line; every
    // pixel must still be the sample at PerspectiveSource's place, shaded by
    // the ramps at that place, or empty where it has no source or the sample
    // is transparent: along rows and down columns, with sides of 0, far
    // vanishing positions, shading up and down, from copy A.
    DibPtr input = variedPicture(71, 43);
    // Clearing the top byte on a scattered pattern of pixels gives transparent samples, so the
    // empty-where-transparent rule is exercised.
    for (int32_t y = 0; y < 43; ++y)
        for (int32_t x = 0; x < 71; ++x)
            if ((x * 7 + y * 3) % 11 == 0) input->row(y)[x] &= 0x00FFFFFFu;
    // The descriptor lets the reference sample the input directly, as the step does.
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    struct Case {
        Sides sides;
        bool columns;
    };
    const Case cases[] = {
        {{60, 100, 140, 100, 40, -20, -50, 30, 0}, false}, {{60, 100, 140, 100, 40, -20, -50, 30, 0}, true},
        {{100, 50, 100, 100, 0, 0, 0, 0, 0}, false},        {{100, 50, 100, 100, 0, 0, 0, 0, 0}, true},
        {{0, 100, 100, 100, 0, 0, 20, -20, 0}, false},      {{100, 0, 100, 60, 0, 0, 20, -20, 0}, true},
        {{120, 80, 50, 130, -100, 100, 100, -100, 0}, false}, {{130, 70, 90, 40, 100, -100, -100, 100, 1}, true},
        {{100, 100, 100, 100, 0, 0, 50, 50, 0}, false},
    };
    for (const Case& c : cases) {
        const Sides& s = c.sides;
        const auto out = runRecorded(engine, *input, [&](ImageEngine& e) {
            // The shifted centre keeps the map from being symmetric about the picture's middle;
            // engine.run.centre then holds the resulting centre for the reference.
            e.run.settings.centreShiftX = 23;
            e.run.settings.centreShiftY = -31;
            UseAlpha(e);
            if (c.columns) SetColumnsFirst(e);
            if (s.fromCopyA) KeepCopyA(e);
            PerspectiveMap(e, s.left, s.top, s.right, s.bottom, s.px, s.py, s.rear, s.front, s.fromCopyA);
        });
        // The region and centre are read after the run, so the reference uses the geometry that
        // the run set up.
        const ProcessRegion& region = engine.run.region;
        PerspectiveSettings settings;
        BuildPerspectiveSettings(settings, region, engine.run.centre, s.left, s.top, s.right, s.bottom, s.px, s.py,
                                 s.rear, s.front, s.fromCopyA == 1);
        // The place is clamped to 0..n and truncated, so the ramp needs n + 1 entries. For
        // example, with n = 71, v = -3 gives entry 0, v = 2.7 gives 2 and v = 80 gives 71.
        const auto rampAt = [](const std::vector<int32_t>& ramp, double v, int32_t n) {
            return ramp[v > 0 ? (v >= n ? size_t(n) : size_t(v)) : 0];
        };
        int32_t differing = 0;
        for (int32_t y = 0; y < 43; ++y)
            for (int32_t x = 0; x < 71; ++x) {
                double X, Y;
                PixelRecord sample{};
                if (PerspectiveSource(settings, region, x, y, X, Y))
                    SampleBilinear(d, region.x0 + X, region.y0 + Y, sample);
                if (settings.shading && sample.alpha != 0) {
                    // The two ramps are blended with weights dy for the row ramp and dx for the
                    // column ramp, in integer arithmetic, so the truncation matches the step's.
                    const int32_t G = (rampAt(settings.rampY, Y, region.height) * settings.dy +
                                       rampAt(settings.rampX, X, region.width) * settings.dx) /
                                      (settings.dx + settings.dy);
                    for (uint8_t* channel : {&sample.blue, &sample.green, &sample.red})
                        *channel = uint8_t(std::clamp((*channel * G) >> 8, 0, 255));
                }
                // Mismatches are counted rather than asserted one by one, so each case reports a
                // single failure.
                differing += out[size_t(x + 71 * y)] != (sample.alpha != 0 ? pixelWord(sample) : 0u);
            }
        EXPECT_EQ(differing, 0) << s.left << " " << s.top << " " << s.right << " " << s.bottom
                                << (c.columns ? " down columns" : " along rows");
    }
}

TEST_F(PerspectiveMapTest, SameBytesOnOneAndThreeThreads) {
    const DibPtr input = variedPicture(97, 61);
    const auto runs = runOnOneAndThreeThreads(engine, *input, [](ImageEngine& e) {
        PerspectiveMap(e, 60, 30, 120, 100, 40, -20, -30, 20, 0);
    });
    // This guards the equality below from passing on two empty results.
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova

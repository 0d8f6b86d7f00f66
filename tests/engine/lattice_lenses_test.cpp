#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/Positions.h"
#include "engine/primitives/mapping/LatticeLenses.h"
#include "engine/primitives/pattern/ApplyScreenPattern.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;
using testing::variedPicture;

class LatticeLensesTest : public ::testing::Test {
protected:
    ImageEngine engine;
    std::vector<uint32_t> lenses(const Dib& input, int32_t kind, int32_t shape, int32_t size, int32_t dose,
                                 int32_t blend) {
        return runRecorded(engine, input, [=](ImageEngine& e) { LatticeLenses(e, kind, shape, size, dose, blend); });
    }
};

// What pixel (j, i) of a cell at (x0, y0) becomes: the sample at
// LatticeLensSource's place folded into the cell, or the pixel itself
// outside the lens.
uint32_t expectedLensPixel(const Dib& input, const ImageDescriptor& d, const LatticeLens& lens, int32_t x0, int32_t y0,
                           int32_t j, int32_t i) {
    const double u = LatticeLensDistance(lens, j, i);
    if (!(u <= 1)) return input.row(y0 + i)[x0 + j];
    double E, D;
    LatticeLensSource(lens, j, i, u, E, D);
    const int32_t W1 = lens.width - 1, H1 = lens.height - 1;
    PixelRecord r{};
    SampleBilinear(d, x0 + MirrorFolded(E / W1 + 10000) * W1, y0 + MirrorFolded(D / H1 + 10000) * H1, r);
    return pixelWord(r);
}

TEST_F(LatticeLensesTest, RecordsACellStepOfSizeByTheSize) {
    LatticeLenses(engine, 1, 0, 64, 10, 0);
    LatticeLenses(engine, 0, 0, 0, 10, 0);  // held to one-pixel cells
    const StepRecord& r = engine.run.steps.records[0];
    EXPECT_EQ(r.tileGrid.cellWidth, 64);
    EXPECT_EQ(r.tileGrid.cellHeight, 64);
    EXPECT_EQ(r.tileGrid.stagger, 0);
    EXPECT_EQ(r.ringFlag, 0);
    EXPECT_EQ(r.writeBackFlag, 0);
    EXPECT_EQ(engine.run.steps.records[1].tileGrid.cellWidth, 1);
    EXPECT_EQ(engine.run.steps.records[1].tileGrid.cellHeight, 1);
}

TEST_F(LatticeLensesTest, DoseZeroLeavesThePictureForTheGentleKinds) {
    const DibPtr input = variedPicture(9, 7);
    for (int32_t kind = 0; kind <= 3; ++kind)
        for (int32_t shape = 0; shape <= 3; ++shape)
            EXPECT_EQ(lenses(*input, kind, shape, 4, 0, 0), pixelsOf(*input)) << "kind " << kind << " shape " << shape;
}

TEST_F(LatticeLensesTest, OnePixelCellsHaveNoLens) {
    // (W - 1) / 2 = 0 would divide by zero: such cells keep their pixels, so
    // size 1 changes nothing even for the strongest push.
    const DibPtr input = variedPicture(6, 4);
    for (int32_t size : {1, 0, -3})
        for (int32_t shape = 0; shape <= 3; ++shape)
            EXPECT_EQ(lenses(*input, 4, shape, size, 100, 1), pixelsOf(*input)) << size << " shape " << shape;
}

TEST_F(LatticeLensesTest, FullTwistTurnsTheCentreOnceAndHalfWayByHalfATurn) {
    // One 5 x 5 cell, square lens: u = 0.5 on the ring around the centre
    // turns by 180 degrees, the centre by 360 and the rim by 0.
    const DibPtr input = variedPicture(5, 5);
    const auto out = lenses(*input, 1, 1, 5, 100, 0);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            const bool inner = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            const uint32_t expected = inner ? input->row(4 - y)[4 - x] : input->row(y)[x];
            EXPECT_EQ(out[size_t(x + 5 * y)], expected) << x << "," << y;
        }
}

TEST_F(LatticeLensesTest, EveryTwistedPixelIsTheSampleAtItsSourcePosition) {
    // The twist settles most positions with cheaper sines; every pixel of a
    // one-cell picture must still be the sample at LatticeLensSource's place
    // (or the pixel itself outside the lens), both ways round.
    for (const int32_t side : {33, 40})
        for (const int32_t shape : {0, 3})
            for (const int32_t dose : {100, -60}) {
                const DibPtr input = variedPicture(side, side);
                ImageDescriptor d{};
                fillDescriptor(d, input.get());
                const auto out = lenses(*input, 1, shape, side, dose, 0);
                const LatticeLens lens{1, shape, dose * 0.01, 0, side, side};
                int32_t differing = 0;
                for (int32_t i = 0; i < side; ++i)
                    for (int32_t j = 0; j < side; ++j)
                        differing += out[size_t(j + side * i)] != expectedLensPixel(*input, d, lens, 0, 0, j, i);
                EXPECT_EQ(differing, 0) << side << ", shape " << shape << ", dose " << dose;
            }
}

// Where the executor's cells of size c lie along a side of n pixels: as
// many as c fits, spread evenly (each c or a little less).
std::vector<std::pair<int32_t, int32_t>> cellSpans(int32_t n, int32_t c) {
    const int32_t cells = (n + c - 1) / c;
    std::vector<std::pair<int32_t, int32_t>> spans;
    for (int32_t k = 0; k < cells; ++k) spans.push_back({n * k / cells, n * (k + 1) / cells});
    return spans;
}

TEST_F(LatticeLensesTest, EveryLensPixelOfEveryCellIsTheSampleAtItsSourcePosition) {
    // Cells of unequal, non-square sizes away from the picture's corner: the
    // twist's row passes settle positions with the cell's origin and sides,
    // the other kinds take LatticeLensSource's place; every pixel must be the
    // sample there (or the pixel itself outside the lens), for every shape.
    // The squeeze draws its side per cell, so it is left out here.
    const int32_t width = 70, height = 45, size = 24;
    const DibPtr input = variedPicture(width, height);
    ImageDescriptor d{};
    fillDescriptor(d, input.get());
    for (const int32_t kind : {0, 1, 2, 4})
        for (const int32_t shape : {0, 1, 2, 3})
            for (const int32_t dose : {100, -60, 37}) {
                const auto out = lenses(*input, kind, shape, size, dose, 0);
                int32_t differing = 0;
                for (const auto& [x0, x1] : cellSpans(width, size))
                    for (const auto& [y0, y1] : cellSpans(height, size)) {
                        const int32_t W = x1 - x0, H = y1 - y0;
                        const LatticeLens lens{kind, shape, dose * 0.01, 0, W, H};
                        for (int32_t i = 0; i < H; ++i)
                            for (int32_t j = 0; j < W; ++j)
                                differing += out[size_t(x0 + j + width * (y0 + i))] !=
                                             expectedLensPixel(*input, d, lens, x0, y0, j, i);
                    }
                EXPECT_EQ(differing, 0) << "kind " << kind << ", shape " << shape << ", dose " << dose;
            }
}

TEST_F(LatticeLensesTest, EverySqueezedPixelIsTheSampleAtItsSourcePosition) {
    // The squeeze draws its side per cell; a one-cell picture must be, pixel
    // for pixel, the picture LatticeLensSource places for one of the four
    // sides (or the pixel itself outside the lens), for every shape and cells
    // of unequal sides.
    struct Case {
        int32_t width, height, shape, dose;
    };
    for (const Case c : {Case{33, 33, 0, 100}, Case{40, 27, 1, -60}, Case{27, 40, 2, 37}, Case{35, 35, 3, 100},
                         Case{30, 22, 0, 81}}) {
        const DibPtr input = variedPicture(c.width, c.height);
        ImageDescriptor d{};
        fillDescriptor(d, input.get());
        const auto out = lenses(*input, 3, c.shape, std::max(c.width, c.height), c.dose, 0);
        int32_t sidesMatching = 0;
        for (int32_t side = 0; side < 4; ++side) {
            const LatticeLens lens{3, c.shape, c.dose * 0.01, side, c.width, c.height};
            int32_t differing = 0;
            for (int32_t i = 0; i < c.height; ++i)
                for (int32_t j = 0; j < c.width; ++j)
                    differing += out[size_t(j + c.width * i)] != expectedLensPixel(*input, d, lens, 0, 0, j, i);
            sidesMatching += differing == 0;
        }
        EXPECT_EQ(sidesMatching, 1) << c.width << " x " << c.height << ", shape " << c.shape;
    }
}

TEST_F(LatticeLensesTest, BlendBrightensTheCentreAndDarkensTheRim) {
    const DibPtr input = variedPicture(5, 5);
    const auto out = lenses(*input, 0, 0, 5, 0, 1);
    const uint32_t centre = input->row(2)[2], rim = input->row(2)[0];
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_EQ(channelOf(out[12], ch), std::min(channelOf(centre, ch) * 3 / 2, 255)) << ch;  // u = 0: 1.5 times
        EXPECT_EQ(channelOf(out[10], ch), channelOf(rim, ch) / 2) << ch;  // u = 1: half, truncated
    }
    EXPECT_EQ(out[0], input->row(0)[0]);  // outside the circle
}

TEST_F(LatticeLensesTest, CopyAFeedsBothTheLensesAndTheRest) {
    // A first step blacks out two channels of every pixel; without copy A the
    // corners outside the circle keep that result while the lens reads the
    // source; with bit 31 both come from copy A, the picture as it came in.
    const DibPtr input = variedPicture(5, 5);
    const auto fromOutput = runRecorded(engine, *input, [](ImageEngine& e) {
        ApplyScreenPattern(e, 4, 1, 100);
        LatticeLenses(e, 0, 0, 5, 0, 0);
    });
    const auto screened = runRecorded(engine, *input, [](ImageEngine& e) { ApplyScreenPattern(e, 4, 1, 100); });
    EXPECT_EQ(fromOutput[0], screened[0]);                 // corner: outside the lens
    EXPECT_EQ(fromOutput[2], input->row(0)[2]);            // top middle: u = 1, in the lens
    EXPECT_EQ(fromOutput[12], input->row(2)[2]);
    const auto fromCopyA = runRecorded(engine, *input, [](ImageEngine& e) {
        KeepCopyA(e);
        ApplyScreenPattern(e, 4, 1, 100);
        LatticeLenses(e, kLatticeFromCopyA, 0, 5, 0, 0);
    });
    EXPECT_EQ(fromCopyA, pixelsOf(*input));
}

TEST_F(LatticeLensesTest, LensDistanceByShape) {
    // A 5 x 5 cell: l = m = 2; pixel (1, 0) has B = -0.5, w = -1.
    struct Row {
        int32_t shape;
        double expected;
    } rows[] = {{0, 1.118033988749895}, {1, 1.0}, {2, 1.5}};
    for (const Row& r : rows) {
        const LatticeLens lens{0, r.shape, 1.0, 0, 5, 5};
        EXPECT_DOUBLE_EQ(LatticeLensDistance(lens, 1, 0), r.expected) << r.shape;
    }
    // The star stretches the distance by 1 + F: along an axis F = 0 (e = 0);
    // in a 9 x 9 cell, (6, 3) has B = 0.5, w = -0.25, e = 0.5903, F = 0.9347.
    const LatticeLens star{0, 3, 1.0, 0, 5, 5};
    EXPECT_NEAR(LatticeLensDistance(star, 2, 0), 1.0, 1e-9);
    const LatticeLens bigStar{0, 3, 1.0, 0, 9, 9};
    EXPECT_NEAR(LatticeLensDistance(bigStar, 6, 3), 1.0815399, 1e-6);
}

TEST_F(LatticeLensesTest, SqueezeEasesTowardsTheDrawnSide) {
    // Direction 1 eases rows by (v / (H - 1))²; on the cell's middle row the
    // distance J = B², so column 2 (B = 0) is fully eased: row 2 of 5 -> row 1.
    const LatticeLens lens{3, 1, 1.0, 1, 5, 5};
    double E, D;
    LatticeLensSource(lens, 2, 2, 0, E, D);
    EXPECT_DOUBLE_EQ(E, 2.0);
    EXPECT_DOUBLE_EQ(D, 1.0);
}

}  // namespace
}  // namespace kestrova

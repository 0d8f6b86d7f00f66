#include <gtest/gtest.h>

#include <vector>

#include "engine/primitives/tear/PageCurl.h"
#include "tests/engine/WarpFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::pixelsOf;
using testing::runRecorded;

std::vector<uint32_t> curl(ImageEngine& engine, const Dib& input, int32_t dose, int32_t ratio) {
    return runRecorded(engine, input, [=](ImageEngine& e) {
        UseAlpha(e);
        PageCurl(e, dose, ratio);
    });
}

TEST(PageCurlTest, NoDoseGivesThePictureBack) {
    ImageEngine engine;
    PageCurl(engine, 50, 80);
    EXPECT_EQ(engine.run.steps.records[0].arguments[0], 50);
    EXPECT_EQ(engine.run.steps.records[0].arguments[1], 80);
    EXPECT_EQ(engine.run.steps.records[0].independentLines, 1);
    const DibPtr input = testing::variedPicture(40, 30);
    EXPECT_EQ(curl(engine, *input, 0, 80), pixelsOf(*input));
}

// On a 64 x 48 picture at dose 50 the fold line lies 29.5 pixels in from the
// bottom-right corner along the diagonal, the cylinder's radius is 4.7 and
// the flap lies flat from the fold line up to 14.7 pixels back over the page.
TEST(PageCurlTest, TheCornerIsLiftedAndItsBackLiesOverThePage) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(64, 48);
    const DibPtr coordinates = testing::coordinatePicture(64, 48);
    const std::vector<uint32_t> in = pixelsOf(*varied);
    for (const Dib* picture : {varied.get(), coordinates.get()}) {
        const std::vector<uint32_t> out = curl(engine, *picture, 50, 100);
        const std::vector<uint32_t> own = pixelsOf(*picture);
        EXPECT_EQ(out[0], own[0]) << "the far corner lies untouched";
        EXPECT_EQ(out[63 + 64 * 47], 0u) << "the lifted corner leaves nothing behind";
        // 7 pixels back from the fold on the diagonal: the flap, plain paper
        // at ratio 100, whatever the picture.
        EXPECT_EQ(out[34 + 64 * 25], 0xFFF4F1EAu);
    }
    // At ratio 0 the flap shows the picture (another part of it), not paper.
    const std::vector<uint32_t> seeThrough = curl(engine, *varied, 50, 0);
    EXPECT_NE(seeThrough[34 + 64 * 25], 0xFFF4F1EAu);
    EXPECT_NE(seeThrough[34 + 64 * 25], in[34 + 64 * 25]);
    EXPECT_EQ(channelOf(seeThrough[34 + 64 * 25], 3), 255);
    // The cylinder casts a soft shadow on the table: part-transparent black.
    const std::vector<uint32_t> out = curl(engine, *varied, 50, 80);
    bool shadow = false;
    for (uint32_t p : out)
        if ((p & 0xFFFFFFu) == 0 && channelOf(p, 3) > 0 && channelOf(p, 3) < 255) shadow = true;
    EXPECT_TRUE(shadow);
}

TEST(PageCurlTest, RunsInBandsAndOnTinyPictures) {
    ImageEngine engine;
    const DibPtr varied = testing::variedPicture(97, 61);
    const testing::ThreadedRuns runs = testing::runOnOneAndThreeThreads(engine, *varied, [](ImageEngine& e) {
        UseAlpha(e);
        PageCurl(e, 70, 40);
    });
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
    EXPECT_NE(runs.oneThread, pixelsOf(*varied));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { PageCurl(e, 100, 100); }));
    EXPECT_TRUE(testing::runsOnTinyPictures(engine, [](ImageEngine& e) { PageCurl(e, 1000, -5); }));
}

}  // namespace
}  // namespace kestrova

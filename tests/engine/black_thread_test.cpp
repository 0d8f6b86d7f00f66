// The black thread: a broken light line on a dark ground comes out as one
// black thread on white with the gap sewn up along the line's direction,
// dark lines on a light ground give the same thread, and the same bytes on
// one thread and three.

#include <gtest/gtest.h>

#include "engine/primitives/frame/BlackThread.h"
#include "tests/engine/AreaFixture.h"

namespace kestrova {
namespace {

using testing::channelOf;
using testing::opaque;
using testing::runOnOneAndThreeThreads;
using testing::runRecorded;
using testing::variedPicture;

// A 24 x 21 picture with a one-pixel line along row 10, broken at columns
// 10..12.
DibPtr brokenLine(uint32_t ground, uint32_t line) {
    DibPtr dib = createDib32(24, 21, kDibNoFill);
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 24; ++x)
            dib->row(y)[x] = (y == 10 && x >= 2 && x <= 20 && (x < 10 || x > 12)) ? line : ground;
    return dib;
}

std::vector<uint32_t> sew(const Dib& picture, int32_t times) {
    ImageEngine engine;
    return runRecorded(engine, picture, [=](ImageEngine& e) {
        for (int32_t k = 0; k < times; ++k) BlackThread(e, 0);
    });
}

TEST(BlackThread, SewsABrokenLineIntoOneBlackThreadOnWhite) {
    const std::vector<uint32_t> out = sew(*brokenLine(opaque(0, 0, 0), opaque(255, 255, 255)), 1);
    const auto grey = [&](int32_t x, int32_t y) { return channelOf(out[size_t(y * 24 + x)], 1); };
    EXPECT_EQ(grey(5, 10), 0);      // the line itself, black
    EXPECT_LT(grey(11, 10), 128);   // the gap, sewn
    EXPECT_EQ(grey(11, 3), 255);    // far from the line, white
    EXPECT_EQ(grey(11, 17), 255);
    EXPECT_LT(grey(5, 11), grey(5, 12));  // a little body beside the line
}

TEST(BlackThread, DarkLinesOnLightGiveTheSameThread) {
    EXPECT_EQ(sew(*brokenLine(opaque(255, 255, 255), opaque(0, 0, 0)), 1),
              sew(*brokenLine(opaque(0, 0, 0), opaque(255, 255, 255)), 1));
}

// Sewing again keeps the thread black on white and thickens it.
TEST(BlackThread, RepeatedSewingThickensTheThread) {
    const DibPtr picture = brokenLine(opaque(0, 0, 0), opaque(255, 255, 255));
    const std::vector<uint32_t> once = sew(*picture, 1), thrice = sew(*picture, 3);
    int32_t darkOnce = 0, darkThrice = 0;
    for (size_t i = 0; i < once.size(); ++i) {
        darkOnce += channelOf(once[i], 1) < 128;
        darkThrice += channelOf(thrice[i], 1) < 128;
    }
    EXPECT_GT(darkThrice, darkOnce);
    EXPECT_LT(channelOf(thrice[10 * 24 + 11], 1), 64);
    EXPECT_EQ(channelOf(thrice[2 * 24 + 11], 1), 255);
}

TEST(BlackThread, SameBytesOnOneThreadAndThree) {
    ImageEngine engine;
    const testing::ThreadedRuns runs = runOnOneAndThreeThreads(engine, *variedPicture(97, 61), [](ImageEngine& e) {
        BlackThread(e, 5);
        BlackThread(e, 0);
    });
    ASSERT_FALSE(runs.oneThread.empty());
    EXPECT_EQ(runs.oneThread, runs.threeThreads);
}

}  // namespace
}  // namespace kestrova

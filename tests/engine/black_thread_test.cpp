// The black thread: a broken light line on a dark ground comes out as one
// black thread on white with the gap sewn up along the line's direction,
// the thread no wider than the line however often it is sewn, lone specks
// dropped; dark lines on a light ground give the same thread, and the same
// bytes on one thread and three.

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

// A 24 x 21 picture with a one-pixel line along row 10 from column 2 to 20,
// broken at columns 10..12, and a lone speck at (5, 3).
DibPtr brokenLine(uint32_t ground, uint32_t line) {
    DibPtr dib = createDib32(24, 21, kDibNoFill);
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 24; ++x) {
            const bool onLine = y == 10 && x >= 2 && x <= 20 && (x < 10 || x > 12);
            dib->row(y)[x] = onLine || (x == 5 && y == 3) ? line : ground;
        }
    return dib;
}

std::vector<uint32_t> sew(const Dib& picture, int32_t times) {
    ImageEngine engine;
    return runRecorded(engine, picture, [=](ImageEngine& e) {
        for (int32_t k = 0; k < times; ++k) BlackThread(e, 0);
    });
}

// The grey of every pixel of the sewn picture.
std::vector<int32_t> greys(const std::vector<uint32_t>& out) {
    std::vector<int32_t> g;
    for (uint32_t word : out) g.push_back(channelOf(word, 1));
    return g;
}

TEST(BlackThread, SewsTheGapOfABrokenLineAlongIt) {
    const std::vector<int32_t> g = greys(sew(*brokenLine(opaque(0, 0, 0), opaque(255, 255, 255)), 1));
    const auto at = [&](int32_t x, int32_t y) { return g[size_t(y * 24 + x)]; };
    // The line's own pixels are black; the gap takes the ends' ink, fallen
    // by 20 / 256 a pixel of distance: 255 - (255 * 216 >> 8) in the middle,
    // 255 - (255 * 196 >> 8) beside the ends (the far end three away).
    const struct {
        int32_t x, grey;
    } row[] = {{2, 0}, {9, 0}, {10, 60}, {11, 40}, {12, 60}, {13, 0}, {20, 0}, {1, 255}, {21, 255}};
    for (const auto& c : row) EXPECT_EQ(at(c.x, 10), c.grey) << "column " << c.x << " of the line";
}

TEST(BlackThread, TheThreadStaysAsThinAsTheLineAndSpecksGo) {
    // Sewn three times, as the contour effect does: the line's ends do not
    // grow, nothing beside the line darkens and the lone speck is gone,
    // where a thread that spread sideways or along its ends would blot the
    // picture.
    const std::vector<int32_t> g = greys(sew(*brokenLine(opaque(0, 0, 0), opaque(255, 255, 255)), 3));
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 24; ++x) {
            const bool onThread = y == 10 && x >= 2 && x <= 20;
            if (onThread) {
                EXPECT_LE(g[size_t(y * 24 + x)], 60) << x << "," << y;
            } else {
                EXPECT_EQ(g[size_t(y * 24 + x)], 255) << x << "," << y;
            }
        }
}

TEST(BlackThread, DarkLinesOnLightGiveTheSameThread) {
    EXPECT_EQ(sew(*brokenLine(opaque(255, 255, 255), opaque(0, 0, 0)), 1),
              sew(*brokenLine(opaque(0, 0, 0), opaque(255, 255, 255)), 1));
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

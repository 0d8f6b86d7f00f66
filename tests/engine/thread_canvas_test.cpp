#include <gtest/gtest.h>

#include "engine/primitives/scene/ThreadCanvas.h"

namespace kestrova {
namespace {

// A level stroke two pixels wide covers its rows fully, the next rows not at
// all, and is brightest on its axis; strokes off the canvas are ignored.
TEST(ThreadCanvas, LevelStrokeCoversItsRowsAndMarksItsMiddle) {
    ThreadCanvas canvas;
    canvas.reset(20, 9);
    canvas.stroke(3, 4, 16, 4, 1);
    for (int32_t x = 3; x <= 16; ++x) {
        EXPECT_EQ(canvas.coverAt(x, 4), 255) << x;
        EXPECT_EQ(canvas.coverAt(x, 3), 128) << x;  // half a pixel inside the edge
        EXPECT_EQ(canvas.coverAt(x, 5), 128) << x;
        EXPECT_EQ(canvas.coverAt(x, 2), 0) << x;
        EXPECT_EQ(canvas.coverAt(x, 6), 0) << x;
        EXPECT_EQ(canvas.middleAt(x, 4), 255) << x;
        EXPECT_LT(canvas.middleAt(x, 3), 255) << x;
    }
    EXPECT_EQ(canvas.coverAt(0, 4), 0);
    EXPECT_EQ(canvas.coverAt(19, 4), 0);
    canvas.stroke(-100, -100, -50, -60, 3);
    canvas.stroke(0, 0, 1e300, 1e300, 1);
    EXPECT_EQ(canvas.coverAt(-1, 4), 0);
    ThreadCanvas empty;
    empty.reset(0, 0);
    empty.stroke(0, 0, 5, 5, 2);
    EXPECT_EQ(empty.coverAt(0, 0), 0);
}

}  // namespace
}  // namespace kestrova

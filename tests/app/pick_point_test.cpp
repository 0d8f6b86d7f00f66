/*
 * Tests how a click in the preview becomes a pick point in ten-thousandths of the placed picture,
 * and whether that point is in force. They also check that spotOf maps a point back to the clicked
 * pixel, and that pickGuides draws a guide for each mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/PickPoint.h"
#include "labels/LabelText.h"

namespace kestrova {
namespace {

// A picture placed 100 x 50 at (10, 20) inside the preview.
constexpr PlacedRect kPlaced{10, 20, 110, 70};

TEST(PickPoint, ClicksMapToTenThousandthsOfThePicture) {
    struct Case {
        int32_t cursorX, cursorY, x, y;
        bool inForce;
        const char* fault;
    };
    // For example, (60, 45) gives ((60 - 10) * 10000 / 100, (45 - 20) * 10000 / 50) = (5000,
    // 5000), and x = 5 gives -5 * 100 = -500.
    const Case cases[] = {
        {10, 20, 0, 0, true, "the top-left corner is (0, 0)"},
        {60, 45, 5000, 5000, true, "the centre is (5000, 5000)"},
        {109, 69, 9900, 9800, true, "the last pixel is inside"},
        {110, 70, 10000, 10000, false, "the right and bottom edges are outside"},
        {5, 45, -500, 5000, false, "the margin left of the picture is negative and not in force"},
        {60, 0, 5000, -4000, false, "the margin above is negative and not in force"},
    };
    for (const Case& c : cases) {
        const PickPoint point = pickPointAt(c.cursorX, c.cursorY, kPlaced);
        EXPECT_EQ(point.x, c.x) << c.fault;
        EXPECT_EQ(point.y, c.y) << c.fault;
        // pickPointInForce reads the point as an array of two values, x then y.
        const int32_t values[2] = {point.x, point.y};
        EXPECT_EQ(pickPointInForce(values), c.inForce) << c.fault;
    }
    EXPECT_FALSE(pickPointInForce(nullptr));
}

TEST(PickPoint, MarkerReturnsToTheClickedPixel) {
    // Steps of 7 cover pixels 10 to 108.
    for (int32_t x = 10; x < 110; x += 7) {
        const PreviewSpot spot = spotOf(pickPointAt(x, 33, kPlaced), kPlaced);
        EXPECT_EQ(spot.x, x);
        EXPECT_EQ(spot.y, 33);
    }
}

TEST(PickPoint, DegeneratePlacementDoesNotDivideByZero) {
    // The rectangle is zero wide and one high.
    const PickPoint point = pickPointAt(5, 5, PlacedRect{5, 5, 5, 6});
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
}

TEST(PickGuides, EachModeDrawsItsGuide) {
    const PreviewSpot spot{60, 45};
    const Guides centre = pickGuides(PickCentre, spot, kPlaced);
    ASSERT_EQ(centre.circles.size(), 9u);
    const double diagonal = std::sqrt(100.0 * 100.0 + 50.0 * 50.0);
    // The ninth circle's radius is 0.9 of the picture's diagonal, about 100.6 pixels.
    EXPECT_DOUBLE_EQ(centre.circles[8].radius, 9 * 0.1 * diagonal);

    const Guides cross = pickGuides(PickCross, spot, kPlaced);
    ASSERT_EQ(cross.lines.size(), 2u);
    EXPECT_EQ(cross.lines[0].x0, 10);
    // The right and bottom edges are exclusive, so the lines end at the last pixels, 109 and 69.
    EXPECT_EQ(cross.lines[0].x1, 109);
    EXPECT_EQ(cross.lines[1].y1, 69);

    // A spot right of the centre: the strokes are horizontal.
    const Guides direction = pickGuides(PickDirection, PreviewSpot{100, 45}, kPlaced);
    ASSERT_EQ(direction.lines.size(), 17u);
    for (const GuideLine& line : direction.lines) EXPECT_NEAR(line.y0, line.y1, 1e-9);

    // Mode 0 draws no lines.
    EXPECT_TRUE(pickGuides(0, spot, kPlaced).lines.empty());
}

}  // namespace
}  // namespace kestrova

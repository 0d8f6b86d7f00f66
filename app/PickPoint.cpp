/*
 * Converts between preview pixels and picked points stored in 1/10,000 of the placed picture, and
 * builds the guide shapes drawn while picking. pickPointAt and spotOf are inverses up to integer
 * truncation, so mapping a cursor position through both snaps it to where a click would put the
 * point. All three geometric functions measure against the same PlacedRect that the picture was
 * drawn into.
 */
#include "app/PickPoint.h"

#include <cmath>
#include <numbers>

#include "labels/LabelText.h"

namespace kestrova {
namespace {

// The placed picture's width and height, never below 1 for the divisions.
int32_t span(int32_t low, int32_t high) {
    // A size of 0 or 1, or a negative size from a reversed rectangle, becomes 1, so the divisions
    // never divide by zero.
    const int32_t size = high - low;
    return size < 2 ? 1 : size;
}

}  // namespace

PickPoint pickPointAt(int32_t cursorX, int32_t cursorY, const PlacedRect& placed) {
    const int64_t width = span(placed.left, placed.right), height = span(placed.top, placed.bottom);
    // Works in 64 bits so the multiplication by 10,000 cannot overflow. With left 100, right 500
    // and cursor x 300, this gives (300 - 100) * 10000 / 400 = 5000. The division truncates toward
    // zero.
    return {static_cast<int32_t>((int64_t(cursorX) - placed.left) * 10000 / width),
            static_cast<int32_t>((int64_t(cursorY) - placed.top) * 10000 / height)};
}

bool pickPointInForce(const int32_t* point) {
    // Casting to unsigned turns a negative value into a huge one, so a single comparison rejects
    // values below 0 as well as values from 10,000 up.
    return point != nullptr && static_cast<uint32_t>(point[0]) < 10000 && static_cast<uint32_t>(point[1]) < 10000;
}

PreviewSpot spotOf(const PickPoint& point, const PlacedRect& placed) {
    const int64_t width = span(placed.left, placed.right), height = span(placed.top, placed.bottom);
    // Inverts pickPointAt: with the same rectangle, 400 * 5000 / 10000 + 100 gives back 300.
    return {static_cast<int32_t>(width * point.x / 10000 + placed.left),
            static_cast<int32_t>(height * point.y / 10000 + placed.top)};
}

Guides pickGuides(uint64_t pickMode, PreviewSpot spot, const PlacedRect& placed) {
    Guides guides;
    const double width = span(placed.left, placed.right), height = span(placed.top, placed.bottom);
    const double diagonal = std::sqrt(width * width + height * height);
    const double x = spot.x, y = spot.y;
    switch (pickMode & PickModeMask) {
        case PickCentre:
            // The radii run from 0.1 to 0.9 of the placed picture's diagonal.
            for (int i = 1; i <= 9; ++i) guides.circles.push_back({x, y, i * 0.1 * diagonal});
            break;
        case PickCross:
            // right and bottom are exclusive, so the lines end on the picture's last column and
            // row.
            guides.lines.push_back({double(placed.left), y, double(placed.right - 1), y});
            guides.lines.push_back({x, double(placed.top), x, double(placed.bottom - 1)});
            break;
        case PickDirection: {
            // Strokes run along the direction from the centre to the spot and
            // are spread across it, d/8 apart.
            const double centreX = (placed.left + placed.right) / 2.0, centreY = (placed.top + placed.bottom) / 2.0;
            // With the spot exactly at the centre, atan2 gives 0 and the strokes run horizontally.
            const double theta = std::atan2(y - centreY, x - centreX);
            const double across = theta + std::numbers::pi / 2;
            const double c = std::cos(across), s = std::sin(across);
            for (int i = -8; i <= 8; ++i) {
                const double offset = i * diagonal / 8, half = diagonal / 2;
                // Each stroke's middle is shifted by offset along the perpendicular from the
                // centre. It reaches half the diagonal each way along the direction, since (s, -c)
                // equals (cos theta, sin theta). The 17 strokes span plus and minus one diagonal
                // across.
                guides.lines.push_back({offset * c + half * s + centreX, offset * s - half * c + centreY,
                                        offset * c - half * s + centreX, offset * s + half * c + centreY});
            }
            break;
        }
        default: break;
    }
    return guides;
}

}  // namespace kestrova

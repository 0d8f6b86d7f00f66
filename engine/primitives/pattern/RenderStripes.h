#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The stripe-course list.
enum StripeCourse : int32_t {
    kStripesVertical = 0,
    kStripesHorizontal = 1,
    kStripesDiagonal = 2,
    kStripesCircle = 3,
    kStripesSquare = 4,
    kStripesRhombus = 5,
};

// The colours of the odd stripes, count entries: every entry the stripe
// colour, or, for a packed colour without a hue (hue field below 360, as
// 0x1676432), each entry its own hue drawn from the engine's generator with
// the value's saturation and lightness.
std::vector<PixelRecord> StripeColours(ImageEngine& engine, int32_t stripeColour, int32_t count);

// Where a stripe pattern stands: the stripe width (at least 1), the course
// and the effect centre in pixels.
struct StripeLayout {
    int32_t width;
    int32_t course;
    double centreX, centreY;
};

// One line of stripes at region-relative (x, y) stepping by (alongX,
// alongY): the stripe number k = trunc(distance / width) makes the pixel the
// base colour when even and stripe colour k mod count when odd.
void StripeLine(const StripeLayout& layout, const PixelRecord& base, std::span<const PixelRecord> stripes, int32_t x,
                int32_t y, int32_t alongX, int32_t alongY, std::span<PixelRecord> output);

// RenderStripes(stripe width, stripe colour value, base colour value,
// course): alternating stripes of the base colour and of stripe colours (one
// colour, or a random hue per stripe for a colour value without a hue),
// straight from the picture's edge (course 0 vertical, 1 horizontal, 2
// diagonal) or as rings (3), squares (4) or diamonds (5) around the effect
// centre; the first stripe, from the edge or the centre, has the base
// colour. width + height stripe colours are drawn on the step's first line.
// Recorded with count 1, ring and write-back flags 1; every pixel depends
// only on its place. Cost: one square root per pixel for rings.
void RenderStripes(ImageEngine& engine, int32_t width, int32_t stripeColour, int32_t baseColour, int32_t course);

}  // namespace kestrova

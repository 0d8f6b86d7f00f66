/*
 * Fills the region with alternating stripes: even stripe numbers take a base colour and odd ones
 * take an entry from a table of stripe colours. On the step's first line RenderStripes builds that
 * table once and keeps it in the run state. StripeColours either repeats one colour or draws a
 * random hue per entry, and StripeLine then turns each pixel's place into a stripe number for the
 * chosen course.
 */
#include "engine/primitives/pattern/RenderStripes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// Packed colours below this have no hue of their own (a hue field below
// 360): their stripes take random hues.
constexpr int32_t kFirstHuedColour = 0x1680000;
constexpr int32_t kFirstPackedColour = 0x1000000;

struct StripeTables {
    PixelRecord base;
    std::vector<PixelRecord> stripes;
};

}  // namespace

std::vector<PixelRecord> StripeColours(ImageEngine& engine, int32_t stripeColour, int32_t count) {
    // A direct colour (below the packed range) has no hue field to draw:
    // it is one colour, as a hued one is.
    const bool randomHues = stripeColour >= kFirstPackedColour && stripeColour < kFirstHuedColour;
    // At least one entry, so that the modulus in StripeLine is never by zero.
    std::vector<PixelRecord> colours(size_t(std::max(count, 1)));
    if (!randomHues) {
        std::fill(colours.begin(), colours.end(), ColourValueToPixel(stripeColour));
        return colours;
    }
    for (PixelRecord& colour : colours) {
        // Scaling a draw of 0..9999 by 360 / 10000 gives a hue of 0..359.
        const int32_t hue = int32_t((EngineRandom(engine) % 10000) * 360 / 10000);
        // Adding kFirstHuedColour moves the drawn hue field above 360, so the value reads as hued;
        // the saturation and lightness in the low 16 bits are kept.
        colour = ColourValueToPixel(((hue << 16) | (stripeColour & 0xFFFF)) + kFirstHuedColour);
    }
    return colours;
}

void StripeLine(const StripeLayout& layout, const PixelRecord& base, std::span<const PixelRecord> stripes, int32_t x,
                int32_t y, int32_t alongX, int32_t alongY, std::span<PixelRecord> output) {
    const int64_t count = int64_t(stripes.size());
    for (PixelRecord& out : output) {
        // Offsets from the effect centre, used only by the ring, square and diamond courses.
        const double dx = x - layout.centreX, dy = y - layout.centreY;
        int64_t k = 0;
        switch (layout.course) {
            case kStripesVertical:
                // For straight courses the stripe number is the position divided by the width.
                // With a width of 4, x = 13 gives k = 3, an odd stripe, and so stripes[3].
                k = x / layout.width;
                break;
            case kStripesHorizontal:
                k = y / layout.width;
                break;
            case kStripesDiagonal:
                k = (int64_t(x) + y) / layout.width;
                break;
            case kStripesCircle:
                k = int64_t(std::sqrt(dx * dx + dy * dy) / layout.width);
                break;
            case kStripesSquare:
                k = int64_t(std::max(std::fabs(dx), std::fabs(dy)) / layout.width);
                break;
            case kStripesRhombus:
                k = int64_t((std::fabs(dx) + std::fabs(dy)) / layout.width);
                break;
            // An unknown course leaves k at 0, so the whole line is the base colour.
            default:
                break;
        }
        // Odd stripes index the table modulo its size; the table holds width + height entries.
        out = (k & 1) ? stripes[size_t(k % count)] : base;
        x += alongX;
        y += alongY;
    }
}

void RenderStripes(ImageEngine& engine, int32_t width, int32_t stripeColour, int32_t baseColour, int32_t course) {
    if (!engine.executing()) {
        RecordStep(engine, RenderStripes, EitherWay(kIndependentLineStep), width, stripeColour, baseColour, course);
        return;
    }
    const ProcessRegion& region = engine.run.region;
    StripeTables& tables = RunState<StripeTables>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        tables.base = ColourValueToPixel(baseColour);
        // Drawn once per step, so that every line sees the same random hues.
        tables.stripes = StripeColours(engine, stripeColour, region.width + region.height);
    }
    // A width below 1 would divide by zero: one-pixel stripes.
    const StripeLayout layout{std::max(width, 1), course, engine.run.centre.centreX, engine.run.centre.centreY};
    const ExecutionCursor& c = engine.run.cursor;
    StripeLine(layout, tables.base, tables.stripes, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY,
               std::span<PixelRecord>(engine.run.lines.output, size_t(c.lineLength)));
}

}  // namespace kestrova

#include "engine/primitives/frame/PlainWeave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
// How far the shading moves the tone for a fully lit or fully shaded slope.
constexpr double kShadeRange = 120;
// How far a strand sinks where it passes under another, as a share of its
// half width, and how strongly its edges darken.
constexpr double kDip = 0.8;
constexpr double kEdgeShade = 70;
constexpr double kFibreShade = 10;

// Where a coordinate lies within its strand: the strand's index and the
// offset from the strand's middle in half widths (-1..1), or |u| > 1 in the
// gap.
struct StrandSpot {
    int32_t index;
    double u;
    double along;  // offset from the middle of the period, in periods (-0.5..0.5)
};

StrandSpot strandAt(int32_t coordinate, int32_t period, int32_t offset, double halfWidth) {
    const int64_t shifted = int64_t(coordinate) - offset;
    const int64_t index = shifted >= 0 ? shifted / period : -((-shifted + period - 1) / period);
    const double inCell = double(shifted - index * period) + 0.5 - period / 2.0;
    return {int32_t(index), halfWidth > 0 ? inCell / halfWidth : 2.0, inCell / period};
}

struct WeaveShade {
    double slopeAcross;  // rise of the surface across the strand
    double slopeAlong;   // rise along the strand
    double edge;         // 0 in the middle, 1 at the edges
    double fibre;
};

// The shape of a strand at u across it (half widths) and `along` periods
// from its nearest crossing: round across, and along it a cosine that is
// up over the crossings it passes over and down under the others.
WeaveShade strandShade(double u, double along, bool overHere) {
    const double h = std::sqrt(std::max(0.0, 1 - u * u));
    // Height along the strand: +1 over a crossing, -1 under it, a cosine
    // between them; a strand's crossings alternate every period.
    const double sign = overHere ? 1.0 : -1.0;
    WeaveShade s{};
    s.slopeAcross = h > 0.05 ? -u / h : -u / 0.05;
    s.slopeAlong = -sign * kDip * std::sin(kPi * along) * kPi * 0.5;
    s.edge = u * u * u * u;
    s.fibre = std::cos(u * kPi * 3.5);
    return s;
}

}  // namespace

void PlainWeave(ImageEngine& engine, int32_t periodX, int32_t periodY, int32_t offsetX, int32_t offsetY,
                int32_t thickness, int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, PlainWeave, kIndependentLineStep, periodX, periodY, offsetX, offsetY, thickness, colour);
        return;
    }
    const int32_t px = std::max(periodX, 2), py = std::max(periodY, 2);
    const double halfX = std::clamp(thickness, 0, px) / 2.0, halfY = std::clamp(thickness, 0, py) / 2.0;
    const PixelRecord tone = ColourValueToPixel(colour);
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = input[i];
        const StrandSpot warp = strandAt(x, px, offsetX, halfX);  // vertical strands, by column
        const StrandSpot weft = strandAt(y, py, offsetY, halfY);  // horizontal strands, by row
        const bool inWarp = std::fabs(warp.u) <= 1, inWeft = std::fabs(weft.u) <= 1;
        if (!inWarp && !inWeft) {
            out.blue = out.green = out.red = out.alpha = 0;
            out.luma = 0;
            continue;
        }
        // The warp lies on top where the strand indices' sum is even. A
        // strand's nearest crossing is the middle of the other direction's
        // strand in the same cell.
        const bool warpOnTop = ((warp.index + weft.index) & 1) == 0;
        const bool showWarp = inWarp && (!inWeft || warpOnTop);
        const WeaveShade s =
            showWarp ? strandShade(warp.u, weft.along, warpOnTop) : strandShade(weft.u, warp.along, !warpOnTop);
        // Rises to the right and downwards face the light from the top left.
        const double light = std::clamp((s.slopeAcross + s.slopeAlong) * 0.7071067811865476, -1.5, 1.5);
        // Beside a crossing, the strand passing under lies in the shadow of
        // the one over it.
        double shade = light * kShadeRange / 1.5 - s.edge * kEdgeShade + s.fibre * kFibreShade;
        const bool nearCrossing = showWarp ? std::fabs(weft.u) <= 1.6 : std::fabs(warp.u) <= 1.6;
        const bool under = showWarp ? !warpOnTop : warpOnTop;
        if (nearCrossing && under) shade -= 40;
        const int32_t change = int32_t(std::lround(shade));
        out.blue = uint8_t(std::clamp(tone.blue + change, 0, 255));
        out.green = uint8_t(std::clamp(tone.green + change, 0, 255));
        out.red = uint8_t(std::clamp(tone.red + change, 0, 255));
        out.alpha = 255;
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova

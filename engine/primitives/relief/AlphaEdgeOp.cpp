#include "engine/primitives/relief/AlphaEdgeOp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/colour/ColourOperations.h"
#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// The light J (0..510) of an alpha slope (gx, gy) against the light's phase:
// below 255 it shades towards black, above it lights towards white.
int32_t slopeLight(int32_t gx, int32_t gy, double lightPhase) {
    const double phi = std::atan2(double(gy), double(gx));
    const double e = (4.7123889803850005 - phi) * 0.15915494309188485 + 1'000'000 + lightPhase;
    const int32_t J = static_cast<int32_t>((e - std::trunc(e)) * 510);
    return 2 * (J < 256 ? J : 510 - J);
}

// The last slope of a line and its light: flat alpha repeats one slope for
// long runs, and the arc tangent is most of the lit edge's cost.
struct LastSlope {
    int32_t gx = 0, gy = 0, light = -1;
};

// The input's colour lit or shaded by the direction the alpha slopes to, or
// toned by the colour table.
void litColour(const LineNeighbourhood& ring, int32_t i, const AlphaEdgeTables& t, LastSlope& last, int32_t lit[3]) {
    const PixelRecord& p = ring.pixel(i, 0, 0);
    const uint8_t* c = channels(p);
    if (!t.lit) {
        for (int k = 0; k < 3; ++k) lit[k] = channels(t.colour[c[k]])[k];
        return;
    }
    const int32_t gy = ring.pixel(i, 0, -1).alpha - ring.pixel(i, 0, 1).alpha;
    const int32_t gx = ring.pixel(i, -1, 0).alpha - ring.pixel(i, 1, 0).alpha;
    if (last.light < 0 || gx != last.gx || gy != last.gy) last = {gx, gy, slopeLight(gx, gy, t.lightPhase)};
    const int32_t J = last.light;
    if (J < 255) {
        const int32_t j = 255 - J;
        for (int k = 0; k < 3; ++k) lit[k] = c[k] * (255 - j) / 255;
    } else {
        const int32_t j = J - 255;
        for (int k = 0; k < 3; ++k) lit[k] = (255 * j + c[k] * (255 - j)) / 255;
    }
}

const ImageDescriptor& sourcePicture(const RunBlock& run, int32_t source) {
    if (source == kAlphaEdgeFromCopyA) return run.copyA;
    if (source == kAlphaEdgeFromCopyB) return run.copyB;
    return run.source;
}

}  // namespace

AlphaEdgeTables AlphaEdgeTablesFor(int32_t opacity, int32_t division, int32_t angle, int32_t colourWord,
                                   int32_t inside) {
    AlphaEdgeTables t{};
    t.lightPhase = angle / 360.0;
    t.lit = angle >= 0;
    t.inside = inside != 0;
    const PixelRecord colour = ColourValueToPixel(colourWord);
    const double k = (colourWord & 0xFFFF) * 0.01 + 1;
    for (int32_t i = 0; i < 256; ++i) {
        if (colourWord < 0) {
            const uint8_t grey = static_cast<uint8_t>((1 - std::pow(1 - i / 255.0, k)) * 255);
            t.colour[i] = colour;
            t.colour[i].blue = t.colour[i].green = t.colour[i].red = grey;
        } else {
            t.colour[i] = colour;
        }
        // A negative division or opacity is no count or share: the wave is
        // read at the non-negative remainder and the opacity limited to 0.
        int64_t s = int64_t(i) * (2 * int64_t(division) + 1) % 510;
        if (s < 0) s += 510;
        const int64_t wave = 255 - std::abs(255 - s);
        t.opacity[i] = static_cast<int32_t>(std::clamp<int64_t>(wave * opacity * (t.lit ? 32 : 1) / 100, 0, 255));
    }
    return t;
}

void AlphaEdgeLine(const LineNeighbourhood& ring, const AlphaEdgeTables& t, const PixelRecord* operand,
                   std::span<PixelRecord> out) {
    const PixelRecord* input = ring.line(0);
    LastSlope last;
    for (int32_t i = 0; i < ring.length; ++i) {
        int32_t lit[3];
        litColour(ring, i, t, last, lit);
        const PixelRecord& o = operand[i];
        const uint8_t* oc = channels(o);
        PixelRecord result = input[i];
        uint8_t* rc = channels(result);
        if (!t.inside) {
            result.alpha = static_cast<uint8_t>(std::max<int32_t>(o.alpha, t.opacity[input[i].alpha]));
            for (int k = 0; k < 3; ++k) rc[k] = static_cast<uint8_t>((o.alpha * oc[k] + (255 - o.alpha) * lit[k]) / 255);
        } else {
            const int32_t G = std::max<int32_t>(input[i].alpha, 128);
            const int32_t E = t.opacity[255 * (255 - G) / 127];
            result.alpha = o.alpha;
            for (int k = 0; k < 3; ++k) rc[k] = static_cast<uint8_t>(((255 - E) * oc[k] + E * lit[k]) / 255);
        }
        out[i] = result;
    }
}

void AlphaEdgeOp(ImageEngine& engine, int32_t opacity, int32_t division, int32_t angle, int32_t colourWord,
                 int32_t inside, int32_t source) {
    if (!engine.executing()) {
        RecordStep(engine, AlphaEdgeOp, kIndependentLineStep, opacity, division, angle, colourWord, inside, source);
        return;
    }
    AlphaEdgeTables& tables = RunState<AlphaEdgeTables>(engine);
    if (engine.run.cursor.firstLineOfStep) tables = AlphaEdgeTablesFor(opacity, division, angle, colourWord, inside);
    RunBlock& run = engine.run;
    const int32_t n = run.cursor.lineLength;
    PixelRecord* operand = run.lines.operand;
    // A copy that was not kept for this run gives the step's input line.
    const ImageDescriptor& picture = sourcePicture(run, source);
    if (picture.pixels) ReadCurrentLine(engine, picture, operand);
    else std::memcpy(operand, run.lines.input, size_t(n) * sizeof(PixelRecord));
    AlphaEdgeLine(RingNeighbourhood(engine), tables, operand, {run.lines.output, size_t(n)});
}

}  // namespace kestrova

#include "engine/primitives/phenomenon/RenderBeams.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/phenomenon/LineSpan.h"

namespace kestrova {
namespace {

constexpr double kSingleBeamThickness = 25;  // h = 25 / thickness
constexpr double kThinnestThickness = 0.5;   // thickness 0 counts as half
constexpr double kNarrowestRatio = 0.5;      // ratio 0 counts as half a percent
constexpr int32_t kDimPulse = 96;            // the pulsed tail's dimmest share, out of 256

// A random channel byte 0..255 from one draw.
uint8_t randomChannel(ImageEngine& engine) {
    return static_cast<uint8_t>((EngineRandom(engine) % 10000) * 256 / 10000);
}

// The triangle wave of the pulsed tail: 1 at every even quarter half-min
// behind the head, 0 at every odd one.
double pulse(double u) {
    const double B = 4 * -u;
    const int64_t k = static_cast<int64_t>(B);
    return k % 2 != 0 ? B - double(k) : 1 - (B - double(k));
}

// One channel screened with the beam's colour at brightness v.
uint8_t screen(uint8_t channel, int32_t colour, int32_t v) {
    return static_cast<uint8_t>(255 - (255 - colour * v / 255) * (255 - channel) / 255);
}

}  // namespace

BeamTables RenderBeamTables(ImageEngine& engine, double halfMin, int32_t beams, int32_t thickness,
                            int32_t ratioPercent, int32_t angle, int32_t mode) {
    BeamTables t{};
    // A picture one pixel high or wide has no half side to measure in: its one row is the centre's.
    t.inverseHalfMin = halfMin > 0 ? 1 / halfMin : 1;
    t.width = std::max(double(ratioPercent), kNarrowestRatio) * 0.01;
    t.mode = mode;
    const double thick = std::max(double(thickness), kThinnestThickness);
    const int32_t n = std::max(beams, 0);
    for (int32_t i = 0; i < n; ++i) {
        Beam b{};
        const int64_t degrees = (360000 - int64_t(i) * 360 / n - angle) % 360;
        b.sinPhi = std::sin(double(degrees) * kRadiansPerDegree);
        b.cosPhi = std::cos(double(degrees) * kRadiansPerDegree);
        if (n < 2) {
            b.headFactor = kSingleBeamThickness / thick;
            b.blue = b.green = b.red = 255;
        } else {
            const uint32_t r = EngineRandom(engine);
            b.headFactor = kSingleBeamThickness / (((r % 5000) + 5000) * 0.0001 * thick);
            b.red = randomChannel(engine);
            b.green = randomChannel(engine);
            b.blue = randomChannel(engine);
        }
        b.headOverWidth = b.headFactor / t.width;
        t.beams.push_back(b);
    }
    return t;
}

int32_t BeamLevel(const BeamTables& t, const Beam& b, double dx, double dy) {
    const double g = t.width;
    const double u = (b.sinPhi * dx + b.cosPhi * dy) * t.inverseHalfMin;
    const double s = (b.cosPhi * dx - b.sinPhi * dy) * t.inverseHalfMin;
    if (u > 0) {
        const double a = u * b.headOverWidth, c = s * b.headOverWidth;
        const double w = a * a + c * c;
        return w <= 1 ? static_cast<int32_t>((1 - std::sqrt(w)) * 255) : 0;
    }
    // The tail's half-width grows from g / h at the head; g <= 1 keeps it positive.
    const double across = std::abs(s / (g - (1 - g) * u * 0.25) * b.headFactor);
    if (across > 1) return 0;
    const int32_t A = static_cast<int32_t>((1 - across) * 255);
    if (t.mode != kPulsedBeams) return A;
    const int32_t bright = A * static_cast<int32_t>(255 * pulse(u)) / 255;
    return (A * kDimPulse + bright * (256 - kDimPulse)) >> 8;
}

void ScreenBeam(const Beam& b, int32_t v, PixelRecord& p) {
    if (v <= 0) return;
    p.blue = screen(p.blue, b.blue, v);
    p.green = screen(p.green, b.green, v);
    p.red = screen(p.red, b.red, v);
}

void BeamPixel(const BeamTables& t, double dx, double dy, PixelRecord& p) {
    p = kZeroPixel;
    for (const Beam& b : t.beams) ScreenBeam(b, BeamLevel(t, b, dx, dy), p);
}

void BeamLine(const BeamTables& t, const BeamLinePlace& place, int32_t length, PixelRecord* out) {
    std::fill(out, out + std::max(length, 0), kZeroPixel);
    const double g = t.width;
    const double k = (1 - g) * 0.25;  // how fast the tail widens per half-min behind the head
    const double dx0 = place.x - place.cx, dy0 = place.y - place.cy;
    for (const Beam& b : t.beams) {
        // Every lit pixel lies no farther ahead than the head's radius and
        // within the tail's widening sides (the head's disc included).
        LineSpan span;
        if (g <= 1) {
            const double u0 = (b.sinPhi * dx0 + b.cosPhi * dy0) * t.inverseHalfMin;
            const double du = (b.sinPhi * place.alongX + b.cosPhi * place.alongY) * t.inverseHalfMin;
            const double s0 = (b.cosPhi * dx0 - b.sinPhi * dy0) * t.inverseHalfMin;
            const double ds = (b.cosPhi * place.alongX - b.sinPhi * place.alongY) * t.inverseHalfMin;
            const double h = b.headFactor, radius = g / h;
            span.keepAtMost(u0, du, radius);
            span.keepAtMost(h * s0 + k * u0, h * ds + k * du, g + k * radius);
            span.keepAtMost(-h * s0 + k * u0, -h * ds + k * du, g + k * radius);
        }
        for (int32_t i = span.first(), end = span.end(length); i < end; ++i) {
            const int32_t x = place.x + i * place.alongX, y = place.y + i * place.alongY;
            ScreenBeam(b, BeamLevel(t, b, x - place.cx, y - place.cy), out[i]);
        }
    }
}

void RenderBeams(ImageEngine& engine, int32_t beams, int32_t thickness, int32_t ratioPercent, int32_t angle,
                 int32_t mode) {
    if (!engine.executing()) {
        RecordStep(engine, RenderBeams, EitherWay(kIndependentLineStep), beams, thickness, ratioPercent, angle, mode);
        return;
    }
    const RunBlock& run = engine.run;
    BeamTables& tables = RunState<BeamTables>(engine);
    if (run.cursor.firstLineOfStep)
        tables = RenderBeamTables(engine, run.region.halfMin, beams, thickness, ratioPercent, angle, mode);
    const ExecutionCursor& c = run.cursor;
    const BeamLinePlace place{c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, run.centre.centreX,
                              run.centre.centreY};
    BeamLine(tables, place, c.lineLength, run.lines.output);
}

}  // namespace kestrova

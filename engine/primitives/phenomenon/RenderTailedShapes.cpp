#include "engine/primitives/phenomenon/RenderTailedShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEverywhere = std::numeric_limits<double>::infinity();

// A draw's last digits as a signed share: (r mod (2 half + 1)) - half.
int32_t centredDraw(uint32_t r, int32_t half) { return static_cast<int32_t>(r % uint32_t(2 * half + 1)) - half; }

// How far a shape reaches along itself, in base sizes, behind (negative)
// and in front of its head; across it reaches at most one base size.
void alongReach(const TailedShapes& s, double& behind, double& ahead) {
    const double tailEnd = 1 / s.tail;
    switch (s.profile) {
        case kTailedOctagon:
        case kTailedEllipse: behind = -tailEnd, ahead = tailEnd; return;
        case kTailedFlame:
            // Without the fading (rainbow), a flame's tail runs on for ever.
            behind = s.rainbow ? -kEverywhere : -tailEnd, ahead = 1;
            return;
        default: behind = -tailEnd, ahead = 1; return;
    }
}

}  // namespace

TailedShapes PlaceTailedShapes(ImageEngine& engine, int32_t size, int32_t length, int32_t angle, int32_t declination,
                               int32_t number, int32_t denselyPacked, int32_t flags) {
    const RunBlock& run = engine.run;
    TailedShapes s{};
    const uint32_t bits = static_cast<uint32_t>(flags);
    const double baseSize = run.region.halfMin * size * 0.01;
    // A size of 0 would divide by zero: no shape is drawn.
    s.inverseBaseSize = baseSize != 0 ? 1 / baseSize : 0;
    // A length below 1 would divide by zero or turn the tail round: held at 1.
    s.tail = 100.0 / std::max(length, 1);
    const double theta = ((360000 - angle) % 360) * kRadiansPerDegree;
    s.sine = std::sin(theta);
    s.cosine = std::cos(theta);
    // Profiles beyond the five are drawn as the first.
    s.profile = int32_t(bits & kTailedProfileMask) <= kTailedEllipse ? int32_t(bits & kTailedProfileMask) : kTailedFlame;
    s.rainbow = (bits & kTailedRainbow) != 0;
    s.hues = PureHueRamp();

    const double v = (100 - denselyPacked) * 0.01;
    // The fan is told by its bit, so that a profile in the low byte does not
    // turn it into a ring.
    const bool fan = (bits & kTailedFan) != 0, ring = !fan && (bits & kTailedRing) != 0;
    for (int32_t i = 0; i < number; ++i) {
        TailedShapes::Shape shape{};
        double turn = 0;  // degrees
        if (fan || ring) {
            const uint32_t r = EngineRandom(engine);
            const double B = (fan ? i * 160.0 / number - 80 : i * 360.0 / number) * kRadiansPerDegree;
            // Even shapes on an outer circle of 20 to 22.5 base sizes, odd ones on an inner one of 12.5 to 15.
            const double D = (int32_t(r % 2501) + (i % 2 == 0 ? 20000 : 12500)) * 0.001 * v;
            shape.across = D * std::sin(B);
            shape.along = -D * std::cos(B);
            const double a = std::atan2(shape.along, shape.across);
            const double u = (3 * kPi / 2 - a) / (2 * kPi) + 1'000'000;
            const int32_t spread = centredDraw(EngineRandom(engine), 5000);
            turn = std::fmod(spread * 0.0001 * declination + (u - std::trunc(u)) * 360 + 360180, 360);
        } else if (i > 0) {
            shape.across = centredDraw(EngineRandom(engine), 10000) * 0.001 * v;
            if (bits & kTailedAcrossNarrow) shape.across *= 0.1;
            shape.along = centredDraw(EngineRandom(engine), 10000) * 0.001;
            if (bits & kTailedAlongNarrow) shape.along *= 0.1;
            turn = std::fmod(centredDraw(EngineRandom(engine), 5000) * 0.0001 * declination + 360000, 360);
        }
        shape.sinTurn = std::sin(turn * kRadiansPerDegree);
        shape.cosTurn = std::cos(turn * kRadiansPerDegree);
        shape.hueOffset = int32_t(EngineRandom(engine) % 10000) * 360 / 10000;
        s.shapes.push_back(shape);
    }
    return s;
}

namespace {

// One shape at (X, Y) base sizes from the centre: its squared size o (the
// pixel is in the shape where o < 1), strength t, and M as the profile
// leaves it.
struct ShapeHit {
    double o, t, M;
};

ShapeHit hitOf(const TailedShapes& s, const TailedShapes::Shape& shape, double X, double Y) {
    const double K = X * s.sine + Y * s.cosine - shape.along;
    const double L = X * s.cosine - Y * s.sine - shape.across;
    double M = K * shape.cosTurn + L * shape.sinTurn;  // along the shape; behind the head below 0
    const double across = L * shape.cosTurn - K * shape.sinTurn;
    const double N = std::abs(across);
    double o = 0, t = 1;
    switch (s.profile) {
        case kTailedFlame:
            if (M < 0) {
                t = 1 + M * s.tail;
                M = 0;
            }
            o = M * M + across * across;
            break;
        case kTailedDiamond:
            if (M < 0) M *= s.tail;
            o = (N + std::abs(M)) * (N + std::abs(M));
            t = 0.8;
            break;
        case kTailedOctagon: {
            M *= s.tail;
            const double m = std::abs(M), side = (N + m + std::max(N, m)) / 2;
            o = side * side;
            t = 0.8;
            break;
        }
        case kTailedIcicle:
            if (M < 0) M = std::pow(M * s.tail, 16);
            o = (N + std::abs(M)) * (N + std::abs(M));
            t = 0.8;
            break;
        default:  // kTailedEllipse
            M *= s.tail;
            o = 4 * across * across + M * M;
            break;
    }
    return {o, t, M};
}

// What the shapes leave at a pixel: the largest grey, or the largest k and
// per-channel colour. Each is a maximum, so the shapes may come in any order.
struct TailedShade {
    double grey = 0;
    int32_t k = 0;
    int32_t channels[3] = {0, 0, 0};  // red, green, blue

    void add(const TailedShapes& s, const TailedShapes::Shape& shape, const ShapeHit& hit) {
        if (!(hit.o < 1)) return;
        if (!s.rainbow) {
            grey = std::max(grey, (1 - hit.o) * std::clamp(hit.t, 0.0, 1.0));
            return;
        }
        const int32_t strength = static_cast<int32_t>((1 - hit.o) * 256);
        const int32_t hue = static_cast<int32_t>((shape.hueOffset + int64_t((hit.M + 1) * 180) + 3'600'000) % 360);
        const auto& ramp = s.hues[size_t(hue)];
        for (int ch = 0; ch < 3; ++ch) channels[ch] = std::max(channels[ch], (strength * ramp[size_t(ch)]) >> 8);
        k = std::max(k, strength);
    }

    // Pixels in no shape come out black.
    void paint(const TailedShapes& s, PixelRecord& pixel) const {
        if (!s.rainbow) {
            const uint8_t level = static_cast<uint8_t>(grey * 255);
            pixel.blue = pixel.green = pixel.red = pixel.luma = level;
            return;
        }
        // Towards white where a shape is strongest.
        const int32_t w = (k * k * k) >> 16;
        const auto whiten = [w](int32_t channel) { return static_cast<uint8_t>((w * 255 + (256 - w) * channel) >> 8); };
        pixel.red = whiten(channels[0]);
        pixel.green = whiten(channels[1]);
        pixel.blue = whiten(channels[2]);
        pixel.luma = lumaOf(pixel);
    }
};

// The pixels first .. last of a line whose values of a + i b lie within
// (low, high), widened by a pixel each way for rounding; first > last when
// there are none.
void narrowTo(double a, double b, double low, double high, int32_t& first, int32_t& last) {
    if (b == 0) {
        if (!(a > low && a < high)) first = 1, last = 0;
        return;
    }
    double from = (low - a) / b, to = (high - a) / b;
    if (from > to) std::swap(from, to);
    if (from > first) first = from > last ? last + 1 : int32_t(std::floor(from)) - 1;
    if (to < last) last = to < first ? first - 1 : int32_t(std::ceil(to)) + 1;
}

}  // namespace

void TailedShapesPixel(const TailedShapes& s, const std::vector<int32_t>& near, double dx, double dy,
                       PixelRecord& pixel) {
    const double X = dx * s.inverseBaseSize, Y = dy * s.inverseBaseSize;
    TailedShade shade;
    for (int32_t index : near) {
        const TailedShapes::Shape& shape = s.shapes[size_t(index)];
        shade.add(s, shape, hitOf(s, shape, X, Y));
    }
    shade.paint(s, pixel);
}

void RenderTailedShapes(ImageEngine& engine, int32_t size, int32_t length, int32_t angle, int32_t declination,
                        int32_t number, int32_t denselyPacked, int32_t flags) {
    if (!engine.executing()) {
        RecordStep(engine, RenderTailedShapes, EitherWay(kIndependentLineStep), size, length, angle, declination,
                   number, denselyPacked, flags);
        return;
    }
    TailedShapes& kept = RunState<TailedShapes>(engine);
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    if (c.firstLineOfStep)
        kept = PlaceTailedShapes(engine, size, length, angle, declination, number, denselyPacked, flags);
    const TailedShapes& s = kept;

    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const int32_t n = c.lineLength;
    std::vector<TailedShade> shades(static_cast<size_t>(n));
    if (s.inverseBaseSize != 0) {
        double behind, ahead;
        alongReach(s, behind, ahead);
        // X and Y at the line's start and their steps along it.
        const double X0 = (c.lineOffsetX - cx) * s.inverseBaseSize, Y0 = (c.lineOffsetY - cy) * s.inverseBaseSize;
        const double dX = c.alongX * s.inverseBaseSize, dY = c.alongY * s.inverseBaseSize;
        for (const TailedShapes::Shape& shape : s.shapes) {
            // Each shape only where it lies less than a base size across its
            // axis and within its reach along it.
            const auto alongOf = [&](double X, double Y) {
                const double K = X * s.sine + Y * s.cosine - shape.along, L = X * s.cosine - Y * s.sine - shape.across;
                return std::array<double, 2>{K * shape.cosTurn + L * shape.sinTurn, L * shape.cosTurn - K * shape.sinTurn};
            };
            const auto start = alongOf(X0, Y0), next = alongOf(X0 + dX, Y0 + dY);
            int32_t first = 0, last = n - 1;
            narrowTo(start[1], next[1] - start[1], -1, 1, first, last);
            narrowTo(start[0], next[0] - start[0], behind, ahead, first, last);
            first = std::max(first, 0);
            last = std::min(last, n - 1);
            for (int32_t i = first; i <= last; ++i) {
                const double X = (c.lineOffsetX + i * c.alongX - cx) * s.inverseBaseSize;
                const double Y = (c.lineOffsetY + i * c.alongY - cy) * s.inverseBaseSize;
                shades[size_t(i)].add(s, shape, hitOf(s, shape, X, Y));
            }
        }
    }
    const PixelRecord* in = run.lines.input;
    PixelRecord* out = run.lines.output;
    for (int32_t i = 0; i < n; ++i) {
        out[i] = in[i];
        shades[size_t(i)].paint(s, out[i]);
    }
}

}  // namespace kestrova

#include "engine/primitives/frame/MaskingTape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/GeneratorRandom.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kStrips = 4;
// The torn ends' teeth: their depth and spacing in pixels.
constexpr double kToothDepth = 3;
constexpr double kToothSpacing = 5;
// The shadow's offset in pixels and its darkening at full opacity.
constexpr double kShadowOffset = 3;
constexpr double kShadowDarkening = 0.3;

struct Strip {
    double x, y;        // the middle
    double cosA, sinA;  // the direction along the strip
    double halfLength, halfWidth;
};

struct TapeLayout {
    std::array<Strip, kStrips> strips;
    PixelRecord tone;
    int32_t opacity;
};

// How deep the torn end reaches at `across` pixels from the strip's middle
// line: a zigzag whose phase differs per end.
double tornEnd(double across, double phase) {
    const double t = across / kToothSpacing + phase;
    return kToothDepth * std::fabs(t - std::floor(t) - 0.5) * 2;
}

// Whether (x, y) lies on the strip.
bool onStrip(const Strip& s, double x, double y) {
    const double dx = x - s.x, dy = y - s.y;
    const double along = dx * s.cosA + dy * s.sinA, across = -dx * s.sinA + dy * s.cosA;
    if (std::fabs(across) > s.halfWidth) return false;
    const double end = s.halfLength - tornEnd(across, along > 0 ? 0.3 : 0.7);
    return std::fabs(along) <= end;
}

// A faint, fixed grain of the paper at a pixel: -1..1.
double paperGrain(int32_t x, int32_t y) {
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return int32_t(h & 1023) / 511.5 - 1;
}

TapeLayout layOut(ImageEngine& engine, int32_t length, int32_t thickness, int32_t angle, int32_t colour,
                  int32_t opacity) {
    const ProcessRegion& region = engine.run.region;
    const double shorter = std::min(region.width, region.height);
    const double cx = engine.run.centre.centreX, cy = engine.run.centre.centreY;
    const double halfW = region.width / 2.0, halfH = region.height / 2.0;
    TapeLayout layout{};
    layout.tone = ColourValueToPixel(colour);
    layout.opacity = std::clamp(opacity, 0, 100);
    const double baseLength = std::max(length, 0) * shorter * 0.006;
    const double baseWidth = std::max(thickness, 0) * shorter / 250.0;
    // Each strip's middle lies a little inside its corner, so that it holds
    // a triangle of the picture and runs on beyond it.
    const double inset = baseLength * 0.22;
    const int cornerX[kStrips] = {-1, 1, 1, -1}, cornerY[kStrips] = {-1, -1, 1, 1};
    for (int k = 0; k < kStrips; ++k) {
        // Across the corner: perpendicular to the diagonal through it.
        const double diagonal = cornerX[k] * cornerY[k] > 0 ? 135 : 45;
        const double turn = (RandomShare(engine) - 0.5) * 16;
        const double stretch = 0.85 + RandomShare(engine) * 0.3;
        const double radians = (diagonal + angle + turn) * kPi / 180;
        Strip& s = layout.strips[size_t(k)];
        s.x = cx + cornerX[k] * (halfW - inset);
        s.y = cy + cornerY[k] * (halfH - inset);
        s.cosA = std::cos(radians);
        s.sinA = std::sin(radians);
        s.halfLength = baseLength * stretch / 2;
        s.halfWidth = baseWidth / 2;
    }
    return layout;
}

}  // namespace

void MaskingTape(ImageEngine& engine, int32_t length, int32_t thickness, int32_t angle, int32_t colour,
                 int32_t opacity) {
    if (!engine.executing()) {
        RecordStep(engine, MaskingTape, kIndependentLineStep, length, thickness, angle, colour, opacity);
        return;
    }
    TapeLayout& layout = RunState<TapeLayout>(engine);
    if (engine.run.cursor.firstLineOfStep) layout = layOut(engine, length, thickness, angle, colour, opacity);
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    const double cover = layout.opacity / 100.0;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = input[i];
        const double px = x + 0.5, py = y + 0.5;
        bool taped = false, shaded = false;
        for (const Strip& s : layout.strips) {
            taped = taped || onStrip(s, px, py);
            shaded = shaded || onStrip(s, px - kShadowOffset, py - kShadowOffset);
        }
        uint8_t* channels[3] = {&out.blue, &out.green, &out.red};
        const uint8_t tone[3] = {layout.tone.blue, layout.tone.green, layout.tone.red};
        if (taped) {
            // The tape over the picture, with alpha compositing of premultiplied
            // colours: the picture's colour already carries its alpha.
            const double grain = paperGrain(x, y) * 10, below = out.alpha / 255.0 * (1 - cover);
            const double alpha = cover + below;
            for (int k = 0; k < 3; ++k) {
                const double paper = std::clamp(tone[k] + grain, 0.0, 255.0);
                *channels[k] = uint8_t(std::lround(paper * cover + *channels[k] * (1 - cover)));
            }
            out.alpha = uint8_t(std::lround(255 * alpha));
        } else if (shaded) {
            for (int k = 0; k < 3; ++k) *channels[k] = uint8_t(std::lround(*channels[k] * (1 - kShadowDarkening * cover)));
            out.alpha = uint8_t(std::max<int32_t>(out.alpha, std::lround(255 * kShadowDarkening * cover)));
        }
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova

#include "engine/primitives/pattern/TintDots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The random hues' cells in pixels.
constexpr int32_t kHueCell = 40;

struct TintTables {
    std::array<PixelRecord, 360> pure;  // each hue at the step's saturation, full brightness
    uint32_t salt;
};

// A random hue 0..359 at a cell corner.
double cornerHue(uint32_t salt, int32_t cx, int32_t cy) {
    uint32_t h = salt ^ uint32_t(cx) * 0x9E3779B1u ^ uint32_t(cy) * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return double(h % 3600) / 10;
}

// The hue field at a pixel: the corner hues blended as directions round the
// colour circle, so that the field has no seams where the hue wraps.
int32_t hueAt(uint32_t salt, int32_t x, int32_t y) {
    constexpr double kRadians = 3.14159265358979323846 / 180;
    const int32_t cx = x / kHueCell, cy = y / kHueCell;
    const double fx = double(x % kHueCell) / kHueCell, fy = double(y % kHueCell) / kHueCell;
    const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    double sx = 0, sy = 0;
    for (int k = 0; k < 4; ++k) {
        const double h = cornerHue(salt, cx + (k & 1), cy + (k >> 1)) * kRadians;
        sx += weights[k] * std::cos(h);
        sy += weights[k] * std::sin(h);
    }
    const int32_t degrees = int32_t(std::floor(std::atan2(sy, sx) / kRadians));
    return ((degrees % 360) + 360) % 360;
}

}  // namespace

void TintDots(ImageEngine& engine, int32_t amount, int32_t hue, int32_t saturation, int32_t whiten, int32_t noHue) {
    if (!engine.executing()) {
        RecordStep(engine, TintDots, kIndependentLineStep, amount, hue, saturation, whiten, noHue);
        return;
    }
    TintTables& tables = RunState<TintTables>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const int32_t s = std::clamp(saturation, 0, 100);
        for (int32_t h = 0; h < 360; ++h) {
            // The colour brought to full brightness: the pixel gives the brightness.
            PixelRecord& pure = tables.pure[size_t(h)];
            pure = ColourValueToPixel((h + 360) * 65536 + s * 256 + 50);
            const int32_t top = std::max({pure.blue, pure.green, pure.red, uint8_t(1)});
            pure.blue = uint8_t(pure.blue * 255 / top);
            pure.green = uint8_t(pure.green * 255 / top);
            pure.red = uint8_t(pure.red * 255 / top);
        }
        tables.salt = EngineRandom(engine);
    }
    const int32_t mix = std::clamp(amount, 0, 100), white = std::clamp(whiten, 0, 100);
    const bool untinted = hue == -1 && noHue == kUntinted;
    const int32_t fixedHue = ((hue % 360) + 360) % 360;
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = input[i];
        const int32_t bright = std::max({out.blue, out.green, out.red});
        if (bright == 0 || untinted) continue;
        const PixelRecord& pure = tables.pure[size_t(hue == -1 ? hueAt(tables.salt, x, y) : fixedHue)];
        uint8_t* channels[3] = {&out.blue, &out.green, &out.red};
        const uint8_t tint[3] = {pure.blue, pure.green, pure.red};
        // The brightest parts whitened: by `white` percent at full brightness.
        const int32_t lift = white * std::max(0, bright - 128) / 127;
        for (int k = 0; k < 3; ++k) {
            int32_t coloured = tint[k] * bright / 255;
            coloured += (bright - coloured) * lift / 100;
            *channels[k] = uint8_t((*channels[k] * (100 - mix) + coloured * mix) / 100);
        }
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova

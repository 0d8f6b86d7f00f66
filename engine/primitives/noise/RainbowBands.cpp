/*
 * Recolours every pixel from a 360-entry hue ramp. The entry is chosen by projecting the pixel's
 * position onto a direction and adding an offset proportional to its luma. When recording,
 * RainbowBands only stores the step and its arguments. When executing, it rebuilds the settings
 * into run state on the step's first line and passes each line to RainbowBandLine, which walks the
 * pixels by the cursor's step.
 */
#include "engine/primitives/noise/RainbowBands.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/colour/HueRamp.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {

RainbowSettings RainbowBandSettings(int32_t interval, int32_t angle, int32_t bend) {
    RainbowSettings s{};
    BuildHueRamp(s.ramp, 0, 100, 50);
    // Hues per pixel: interval 10 gives 36, so the phase wraps 360 every 10 pixels; the clamp
    // keeps the divisor at least 2.
    const double hues = 360.0 / std::clamp(interval, 2, 4096);
    const double theta = angle * std::numbers::pi / 180;
    // Angle 0 gives alongX = hues and alongY = 0, so the phase changes only with x and the bands
    // run down the picture.
    s.alongX = std::cos(theta) * hues;
    s.alongY = std::sin(theta) * hues;
    s.bend = bend;
    return s;
}

void RainbowBandLine(const RainbowSettings& settings, std::span<const PixelRecord> input, int32_t x, int32_t y,
                     int32_t dx, int32_t dy, std::span<PixelRecord> output) {
    for (size_t i = 0; i < input.size(); ++i, x += dx, y += dy) {
        // Widened to 64 bits before dividing; luma 255 with bend 100 gives 255 * 100 * 360 / 25500
        // = 360, one full interval.
        const int32_t bent = int32_t(int64_t(input[i].luma) * settings.bend * 360 / 25500);
        // C++ % keeps the dividend's sign, so a negative phase yields -359..-1, which the next
        // line folds up (-10 becomes 350).
        const int32_t hue = (int32_t(std::floor(x * settings.alongX + y * settings.alongY)) + bent) % 360;
        const PixelRecord& band = settings.ramp[hue < 0 ? hue + 360 : hue];
        PixelRecord& out = output[i];
        // The whole input record is copied first so fields other than the colour pass through;
        // luma is recomputed because the colour changed.
        out = input[i];
        out.blue = band.blue;
        out.green = band.green;
        out.red = band.red;
        out.luma = lumaOf(out);
    }
}

void RainbowBands(ImageEngine& engine, int32_t interval, int32_t angle, int32_t bend) {
    if (!engine.executing()) {
        RecordStep(engine, RainbowBands, kIndependentLineStep, interval, angle, bend);
        return;
    }
    RainbowSettings& settings = RunState<RainbowSettings>(engine);
    const ExecutionCursor& c = engine.run.cursor;
    if (c.firstLineOfStep) settings = RainbowBandSettings(interval, angle, bend);
    const size_t n = size_t(c.lineLength);
    RainbowBandLine(settings, {engine.run.lines.input, n}, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY,
                    {engine.run.lines.output, n});
}

}  // namespace kestrova

#include "engine/primitives/frame/FramePicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/frame/FrameGeometry.h"

namespace kestrova {
namespace {

constexpr double kPi = 3.14159265358979323846;

// How far the shading moves the tone for a slope of 1.
constexpr double kShadeRange = 110;
// The shadow on the picture: its width as a share of the frame's, and its
// darkest alpha.
constexpr double kShadowShare = 0.15;
constexpr double kShadowAlpha = 110;

}  // namespace

double FrameProfileSlope(int32_t style, double t) {
    switch (style) {
        case 0:
            return 0;
        case 1:
            return 0.6;
        case 2:
            return std::cos(kPi * t);  // up from the outer edge, over the top, down to the picture
        default:
            if (t < 0.2) return std::cos(kPi * t / 0.2) * 1.2;  // the bead
            if (t < 0.65) return 0;                             // the panel
            if (t < 0.85) return 0.5;                           // the rising cove
            return -0.9;                                        // the bevel down to the picture
    }
}

void FramePicture(ImageEngine& engine, int32_t style, int32_t size, int32_t colour) {
    if (!engine.executing()) {
        RecordStep(engine, FramePicture, kIndependentLineStep, style, size, colour);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    const ProcessRegion& region = engine.run.region;
    const double frame = edgeBandWidth(size, region.width, region.height);
    const double shadow = frame * kShadowShare;
    const PixelRecord tone = ColourValueToPixel(colour);
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = kZeroPixel;
        const EdgeBand band = edgeBandAt(x, y, region.width, region.height);
        if (band.depth >= frame) {
            // The frame's shadow falls on the picture below its top and left sides.
            const double below = std::min(y + 0.5, x + 0.5) - frame;
            if (shadow > 0 && below < shadow) out.alpha = uint8_t(kShadowAlpha * (1 - below / shadow));
            continue;
        }
        const double t = band.depth / frame;
        double shade = litFromTopLeft(FrameProfileSlope(style, t), band.inX, band.inY) * kShadeRange;
        if (band.depth < 1) shade -= 60;  // the frame's outer edge, a dark line
        const int32_t change = int32_t(std::lround(shade));
        out.blue = uint8_t(std::clamp(tone.blue + change, 0, 255));
        out.green = uint8_t(std::clamp(tone.green + change, 0, 255));
        out.red = uint8_t(std::clamp(tone.red + change, 0, 255));
        out.alpha = 255;
        out.luma = lumaOf(out);
        out.inside = 1;
    }
}

}  // namespace kestrova

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Kinds of light of RenderLightSource.
enum LightMode : int32_t {
    kLightSpot = 0,    // a cone of light from below the middle
    kLightPoint = 1,   // a round (or elliptic) light at the effect centre
    kLightLinear = 2,  // a bank of parallel beams of random levels
};

// What RenderLightSource computes once per step.
struct LightSourceSetup {
    int32_t mode;
    double cx, cy;
    double sinTheta, cosTheta;
    double sx, sy;
    double spread;
    std::array<double, 1001> edge;  // T: 0 at the light's middle .. 1 outside
    int32_t beams;
    std::vector<double> beamLevels;  // beams + 1, the last equal to the first
    int32_t rainbow;                 // s, 0..128
    int64_t light;                   // L0 = illuminance * 256 / 100
    int64_t background;              // G = BG lightness * 256 / 100
    int32_t tint[3];                 // red, green, blue out of 256
    int32_t huePhase;                // P
    bool rainbowOn;
    std::array<std::array<int32_t, 3>, 360> hues;  // red, green, blue of every hue; 0 stored as 1
};
LightSourceSetup RenderLightSourceSetup(ImageEngine& engine, int32_t mode, int32_t size, int32_t shape,
                                        int32_t focus, int32_t angle, int32_t rainbow, int32_t hue,
                                        int32_t illuminance, int32_t backgroundLightness);

// The light at (x, y) into the blue, green and red of out; its other bytes
// stay as they are.
void LightSourcePixel(const LightSourceSetup& s, double x, double y, PixelRecord& out);

// RenderLightSource(mode, size, shape, focus, angle, rainbow, hue,
// illuminance, BG lightness): the light map of a spot light, a point light or
// a bank of beams, from each pixel's position alone: the light colour (hue, -1
// white) scaled by the light's intensity at the pixel (an edge curve of
// exponent focus, 1 soft .. 10 hard), optionally tinted by a rainbow, lifted
// by the background level, halved so that 128 is neutral under "linear light".
// size is in percent of the smaller half side; shape holds the spread
// (ratio) in its low 16 bits and the number of beams (2..100) in its high 16
// bits; angle is in degrees (the picked direction for spot and beams when a
// point is picked). The picture's colours are replaced, its alpha kept. Per
// pixel a table lookup, a square root for the point light and the rainbow
// spot, an arctangent for the rainbow point light. Recorded with nine
// arguments; one step, ring 1, write-back 1, lines independent.
void RenderLightSource(ImageEngine& engine, int32_t mode, int32_t size, int32_t shape, int32_t focus, int32_t angle,
                       int32_t rainbow, int32_t hue, int32_t illuminance, int32_t backgroundLightness);

}  // namespace kestrova

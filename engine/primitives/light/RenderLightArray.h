#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// One light of RenderLightArray: its place in the light's own coordinates
// (-2..2 each) and its colour.
struct ArrayLight {
    double q, p;
    int32_t red, green, blue;
};

// What RenderLightArray computes once per step.
struct LightArraySetup {
    bool lit;       // false when the size is 0: no light anywhere
    double kx, ky;  // 1 / the light's radius along each axis
    double sinTheta, cosTheta;
    double exponent, stretch;
    int32_t count;
    std::vector<ArrayLight> lights;
};
LightArraySetup RenderLightArraySetup(ImageEngine& engine, int32_t size, int32_t exponent, int32_t stretch,
                                      int32_t angle, int32_t count, int32_t elliptic, int32_t seed);

// The light at (x, y) relative to the region into out: the blue, green and red
// of one soft light, or of the scattered lights screened together.
void LightArrayPixel(const LightArraySetup& s, const uint8_t* squareCurve, double x, double y, PixelRecord& out);

// Scratch bytes LightArrayLine needs for lines of up to lineCapacity records.
size_t LightArrayLineScratchBytes(size_t lineCapacity);

// The scattered lights (s.count 2 or more, s.lit set) over a whole line into
// out, the same bytes as LightArrayPixel gives each pixel: pixel i lies at
// (x + i * stepX - cx, y + i * stepY - cy) from the centre. Each light is
// worked only over the stretch of the line that can reach its unit disc, in
// the lights' order, so a pixel screens the same lights in the same order.
// Bytes other than blue, green, red and luma are left as they are.
void LightArrayLine(const LightArraySetup& s, const uint8_t* squareCurve, int32_t x, int32_t y, int32_t stepX,
                    int32_t stepY, double cx, double cy, std::span<uint8_t> scratch, std::span<PixelRecord> out);

// RenderLightArray(size, exponent, stretch, angle, count, elliptic, seed): one
// soft white light at the effect centre (count 1), falling off as
// 1 - d^(exponent / 100), or up to 64 lights of random colours and places
// screened together. size is the radius in percent of the smaller half side
// (of each half side when elliptic), stretch in percent squeezes the lights
// along the turned axis, angle turns them (degrees), seed 0 takes the
// engine's random state. A size of 0 lights nothing. The count is limited to
// 1..64 when recorded; one step, ring 1, write-back 1, lines independent.
void RenderLightArray(ImageEngine& engine, int32_t size, int32_t exponent, int32_t stretch, int32_t angle,
                      int32_t count, int32_t elliptic, int32_t seed);

}  // namespace kestrova

#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// What RenderSpeedLines builds on its step's first line.
struct SpeedLines {
    PixelRecord colour;       // the line colour: opaque, luma filled, inside
    double crossScale;        // 100 / magnification
    double sine, cosine;      // of the direction
    double inverseHalfDiagonal;
    double spanY;
    double halfX, halfY;
    std::array<double, 1000> lengths;  // 1 - a random share of length percent
};
SpeedLines SpeedLinesSetup(ImageEngine& engine, int32_t magnification, int32_t length, int32_t angle,
                           int32_t colourValue);

// The pixel at (x, y) (region-relative) over the input pixel.
void SpeedLinesPixel(const SpeedLines& s, int32_t x, int32_t y, const PixelRecord& in, PixelRecord& out);

// RenderSpeedLines(magnification, length, angle, colour value): streaks of
// one colour across the whole picture in the direction angle (or the picked
// direction): a table of 1,000 random streak lengths (1 minus up to length
// percent) repeats across the direction, stretched by magnification
// percent; along the direction the line colour gives way to the picture
// where the streak's length times the distance from the far side reaches 1.
// Measured from the picture's middle. Recorded with four arguments; one
// step, ring 1, write-back 1, lines independent.
void RenderSpeedLines(ImageEngine& engine, int32_t magnification, int32_t length, int32_t angle, int32_t colourValue);

}  // namespace kestrova

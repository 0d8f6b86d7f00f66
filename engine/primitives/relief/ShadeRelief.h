#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Kinds of relief shading.
enum ReliefKind : int32_t {
    kReliefHeight16 = 0,        // slope of the 16-bit height in blue (low) and green (high); every other value
    kReliefAngular = 1,         // luma slope with angular shading
    kReliefLumaDifference = 2,  // luma difference along the light direction
    kReliefDarkHalf = 3,        // the same, only the dark half (0..128)
    kReliefLightHalf = 4,       // the same, only the light half (128..255)
};

// The two bilinear sample offsets of the difference kinds, built once per step:
// integer parts and 8-bit fractions of (d sin θ, -d cos θ) for θ1 = angle + 360
// and θ2 = angle + 180.
struct ReliefOffsets {
    int32_t x[2], y[2];    // integer parts (floor)
    int32_t fx[2], fy[2];  // fractions in 1/256
};
ReliefOffsets ReliefSampleOffsets(int32_t distance, int32_t lightAngle);

// What every kind needs per line.
struct ReliefSettings {
    int32_t kind, d, strength, s;  // s = strength * 256 / 100
    double lightPhase;             // A = (light angle + 900) / 360
    int32_t flatLevel;             // tenths of a grey level
    ReliefOffsets offsets;
};

// The grey of every pixel of a line into blue, green and red of out; the other
// bytes come from the input pixel.
void ShadeReliefLine(const LineNeighbourhood& ring, const ReliefSettings& settings, std::span<PixelRecord> out);

// ShadeRelief(kind, distance, strength, light angle, flat level): a grey relief
// of the picture's brightness (or 16-bit height) lit from one direction.
// Recorded with five arguments, distance limited to 0..4; one step, ring 1,
// write-back 1.
void ShadeRelief(ImageEngine& engine, int32_t kind, int32_t distance, int32_t strength, int32_t lightAngle,
                 int32_t flatLevel);

}  // namespace kestrova

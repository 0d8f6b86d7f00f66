#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/PureHueRamp.h"

namespace kestrova {

// Flags of RenderTailedShapes (the low byte is the outline profile).
enum TailedShapeFlag : uint32_t {
    kTailedProfileMask = 0xFF,
    kTailedRainbow = 0x08000000,        // coloured along each shape, white core
    kTailedAlongNarrow = 0x10000000,    // along offsets x 0.1: shapes lined up across the direction
    kTailedAcrossNarrow = 0x20000000,   // across offsets x 0.1: shapes lined up along the direction
    kTailedFan = 0x40000000,            // shapes on a 160 degree arc round the centre
    kTailedRing = 0x80000000,           // shapes all round the centre
};

// Outline profiles.
enum TailedProfile : int32_t {
    kTailedFlame = 0,    // circular head, tail fading behind it
    kTailedDiamond = 1,
    kTailedOctagon = 2,
    kTailedIcicle = 3,
    kTailedEllipse = 4,
};

// What RenderTailedShapes places on its step's first line.
struct TailedShapes {
    struct Shape {
        double across, along;       // offsets in base sizes
        double sinTurn, cosTurn;    // of the shape's own turn
        int32_t hueOffset;          // 0..359
    };
    std::vector<Shape> shapes;
    double inverseBaseSize;  // 0: the shapes have no size
    double tail;             // s = 100 / length
    double sine, cosine;     // of the travel direction
    int32_t profile;
    bool rainbow;
    HueRamp hues;
};
TailedShapes PlaceTailedShapes(ImageEngine& engine, int32_t size, int32_t length, int32_t angle, int32_t declination,
                               int32_t number, int32_t denselyPacked, int32_t flags);

// The pixel at (dx, dy) pixels from the centre, looking at the shapes listed
// in `near`: blue, green and red set, the rest kept.
void TailedShapesPixel(const TailedShapes& s, const std::vector<int32_t>& near, double dx, double dy,
                       PixelRecord& pixel);

// RenderTailedShapes(size, length, angle, declination, number, densely
// packed, flags): bright shapes with tails - flames, meteors, ice needles,
// sparks - scattered round the effect centre, travelling in direction angle
// (each turned by up to half the declination either way), with heads of
// size percent of the smaller half side and tails of length / 100 heads.
// Layouts: one direction, spread across by (100 - densely packed) percent
// and along; a fan on a 160 degree arc; a ring all round. Grey on black, or
// with the rainbow flag coloured along each shape with a white core. Alpha
// kept. Each line looks at each shape only along the stretch it can reach,
// so the cost grows with the shapes' area, not with the picture times the shapes. Recorded with
// seven arguments; one step, ring 1, write-back 1, lines independent.
void RenderTailedShapes(ImageEngine& engine, int32_t size, int32_t length, int32_t angle, int32_t declination,
                        int32_t number, int32_t denselyPacked, int32_t flags);

}  // namespace kestrova

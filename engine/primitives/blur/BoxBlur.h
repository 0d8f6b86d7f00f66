#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Sums of one position along the line over the lines of the window: blue,
// green, red and the number of pixels inside the picture.
struct ColumnSum {
    int32_t blue, green, red, count;
};

// How lines are changed as they enter BoxBlur's history (type AND 0xFFFF).
enum BoxBlurType : int32_t {
    kBoxPlain = 0,
    kBoxRingInput = 1,       // the centre pixel comes from the LineRing (with its input adjustments)
    kBoxMixFirst = 2,        // 2..4 mix with the second picture by C %
    kBoxDeadZoneFirst = 5,   // 5..7 add the difference beyond a dead zone of C levels
    kBoxInkColour = 8,       // the luma kept; dark pixels take C % of the source's colour
    kBoxDarkerLumaFirst = 9, // 9, 10 the copy darkened by C % of how far the luma falls below its own
    kBoxEdgeMixFirst = 11,   // 11..13 mix by C %, less where the two pictures differ
    kBoxRandomColour = 14,   // every pixel a random corner of the colour cube
    kBoxTowardsWhite = 15,   // mix towards white (type >> 16 >= 0) or black by |type >> 16| %
    kBoxPickedKey = 16,      // keep the pixels near the picked colour, black out the rest
};

// The result along one line: for pixel x the window of positions x - h .. x + h
// (inside the line) of columns gives the mean of blue, green and red; with
// t = |amount| * 256 / 100, amount > 0 sharpens, out = clamp(in + ((in - mean)
// * t >> 8)); amount <= 0 mixes, out = ((256 - t) * in + t * mean) >> 8 (-100
// is the plain mean). A pixel whose window counts nothing is copied. The bytes
// other than blue, green and red come from in.
void BoxBlurLine(std::span<const PixelRecord> in, std::span<const ColumnSum> columns, int32_t h, int32_t amount,
                 std::span<PixelRecord> out);

// Where an entering line lies, for the weights that depend on the place.
struct EnteringPlace {
    int32_t lineIndex;  // across the lines, from the region's origin
    bool columns;       // the lines are picture columns
    double halfX, halfY, inverseHalfX, inverseHalfY;
};

// Changes a line as it enters the history (types 2..16; other types leave it).
// second is the same line of the second picture (types 2..13). Type 14 draws
// from EngineRandom; type 16 compares with the engine's picked colour.
void BoxBlurEnteringLine(ImageEngine& engine, std::span<PixelRecord> line, std::span<const PixelRecord> second,
                         int32_t type, int32_t d, int32_t e, const EnteringPlace& place);

// BoxBlur(radius, amount, type, d, e): a moving average over up to 129 x 129
// pixels (radius AND 0xFFFF along the line and, when radius >= 0x10000,
// radius >> 16 across; each at most 64) with a local-contrast or mixing
// result. Keeps the last 131 lines of its source in the WorkArena's scratch
// area because its reach exceeds the LineRing's. Recorded with five arguments,
// amount limited to at least -100; one step; ring flag 1 only when radius is 0
// or type is 1; write-back 1.
void BoxBlur(ImageEngine& engine, int32_t radius, int32_t amount, int32_t type, int32_t d, int32_t e);

}  // namespace kestrova

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// Which picture AlphaEdgeOp lays over the shaded edge.
enum AlphaEdgeSource : int32_t {
    kAlphaEdgeFromSource = 0,  // the unprocessed source picture (also every value but 1 and 2)
    kAlphaEdgeFromCopyA = 1,
    kAlphaEdgeFromCopyB = 2,
};

// What every line of an AlphaEdgeOp step reads, built on the step's first line.
struct AlphaEdgeTables {
    std::array<PixelRecord, 256> colour;  // P: per-channel tone of the edge when it is not lit
    std::array<int32_t, 256> opacity;     // O: edge opacity by alpha, 0..255
    double lightPhase;                    // angle / 360
    bool lit;                             // angle >= 0: the edge is shaded by the alpha's slope
    bool inside;                          // the edge lies inside the shape instead of around it
};

// P: with a negative colour word the grey curve (1 - (1 - i/255)^k) * 255,
// k = (word & 0xFFFF) / 100 + 1, else the colour value everywhere. O: the
// triangle wave 255 - |255 - (i * (2 * division + 1) mod 510)| scaled by
// opacity % (32 times that when angle >= 0), limited to 0..255.
AlphaEdgeTables AlphaEdgeTablesFor(int32_t opacity, int32_t division, int32_t angle, int32_t colourWord,
                                   int32_t inside);

// One line: ring is the step's input (its alpha already blurred), operand the
// chosen picture's line; blue, green, red and alpha of out are the operand
// laid over the shaded edge, the other bytes come from the input pixel.
void AlphaEdgeLine(const LineNeighbourhood& ring, const AlphaEdgeTables& tables, const PixelRecord* operand,
                   std::span<PixelRecord> out);

// AlphaEdgeOp(opacity, division, angle, colour word, inside, source): a bevel
// or rim drawn from the blurred alpha of the input. The slope of the alpha
// lights the input's colour from angle (clockwise from up) or, with a negative
// angle, the colour table tones it; the picture chosen by source is then laid
// over it (inside = 0: the edge shows where the picture is transparent and
// the alpha grows to the edge's opacity) or the edge is mixed into the
// picture's rim (inside != 0). Recorded with six arguments; one step, ring 1,
// write-back 1; its lines are independent.
void AlphaEdgeOp(ImageEngine& engine, int32_t opacity, int32_t division, int32_t angle, int32_t colourWord,
                 int32_t inside, int32_t source);

}  // namespace kestrova

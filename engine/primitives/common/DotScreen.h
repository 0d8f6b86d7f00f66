#pragma once

#include <cstdint>

namespace kestrova {

// The round-dot screen of a printed halftone, turned by angleDegrees, with
// cells of `cell` pixels: -0.5 at the dots' middles to +0.5 between them
// (the spot function -(cos 2 pi u + cos 2 pi v) / 4 in cell coordinates). A
// tone compared with it breaks into dots that grow with the tone.
double DotScreen(int32_t x, int32_t y, double cell, double angleDegrees);

}  // namespace kestrova

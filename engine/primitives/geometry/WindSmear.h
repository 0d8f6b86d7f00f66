#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Where WindSmear blows: the streaks run towards this side.
enum WindDirection : int32_t { kWindUp = 0, kWindDown = 1, kWindLeft = 2, kWindRight = 3 };

// WindSmear(dose, direction): blows the picture into streaks. Every row (for
// a wind to the left or right; every column for up or down) is cut into
// pieces of its own length, 2 up to dose (0..100) percent of a sixth of the
// picture along the wind, from a starting point of its own; each piece shows
// its upwind 15% drawn out over its whole length, so the colours trail
// downwind and break off where the next piece starts. dose 0 copies the
// picture. The pieces come from a fixed hash of the row or column, the same
// on every run. One bilinear sample per pixel. Recorded with two arguments;
// one step, ring 0, write-back 1, lines independent.
void WindSmear(ImageEngine& engine, int32_t dose, int32_t direction = kWindUp);

// The piece length and starting point of across-line q for pieces up to
// `longest` pixels (at least 2).
struct WindPiece {
    int32_t length, phase;
};
WindPiece WindPieceOf(int32_t q, int32_t longest);

}  // namespace kestrova

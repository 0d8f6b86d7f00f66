#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// IterateScale(division): the picture nested inside itself toward the effect
// centre (the picked point moves it), "division" copies deep (0 leaves the
// picture as it is, at most 256). Each copy is the whole picture scaled about
// the centre by a constant ratio q of the one around it, the innermost at
// 1 / (division + 1) of the picture, so the nesting is self-similar; a pixel
// shows the smallest copy that covers it, read with one bilinear sample. The
// search for that copy starts from a per-distance table and looks at the few
// copies whose edges pass at the pixel's distance from the centre, so the cost
// hardly grows with the depth. Recorded with one argument; one step, ring 0,
// write-back 1, lines independent.
void IterateScale(ImageEngine& engine, int32_t division);

}  // namespace kestrova

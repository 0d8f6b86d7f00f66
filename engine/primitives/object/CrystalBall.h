#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// CrystalBall(size, flags, picture): a ball of clear glass of radius `size`
// percent of the smaller half extent around the effect centre. Through it
// the picture is seen refracted: upside down and magnified in the middle,
// the view widening towards the rim, where the glass reflects light; a
// highlight sits at the upper left. Outside the ball the picture is
// transparent, but for the ball's soft shadow falling to the lower right and
// the bright caustic the glass focuses into it. `picture` 1 reads copy A
// when one is kept, otherwise the source picture. Flags: bit 0 no shadow and
// caustic, bit 1 the view upright (a lens rather than a ball), bit 2 a
// transparent centre (the glass clears towards its middle). One step, lines
// independent.
void CrystalBall(ImageEngine& engine, int32_t size, int32_t flags, int32_t picture);

}  // namespace kestrova

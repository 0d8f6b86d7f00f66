#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// CoinRelief(stage, size): a coin of radius `size` percent of the smaller
// half extent around the effect centre, made in two stages around the steps
// that emboss it. Stage 0 lays out the blank: inside, the working picture as
// the coin's face; round it a raised rim, an eighth of the radius wide, with
// milled ridges across it; outside black. Stage 1 finishes the embossed
// metal: the face lit as a slightly domed disc with a sheen across it, the
// rim bevelled (bright towards the light, dark away from it), its outer edge
// darkened, and everything outside the coin transparent. One step, lines
// independent.
void CoinRelief(ImageEngine& engine, int32_t stage, int32_t size);

}  // namespace kestrova

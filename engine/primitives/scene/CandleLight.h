#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// CandleLight(size, ratio, flameColour, baseColour): a candle flame standing
// on the effect centre and the light it throws, as a layer with alpha. The
// flame is a teardrop `size` percent (held to 1..400) of half the picture's
// shorter half side tall and `ratio` + 20 percent (ratio held to 5..100) of its
// height wide: a white-hot core, a body and a glow in flameColour, its root tinged
// with baseColour, a dark wick below. Around it the light falls off with
// distance: near the flame the layer is flameColour at a level that lets the
// picture show through warm; far from it the layer is a dark veil (alpha
// about 110), so the picture laid under it dims towards the edges. Colours
// are colour words (ColourValueToRGB). Per pixel a square root. Recorded with
// four arguments; one step, ring 1, write-back 1, lines independent.
void CandleLight(ImageEngine& engine, int32_t size, int32_t ratio, int32_t flameColour, int32_t baseColour);

}  // namespace kestrova

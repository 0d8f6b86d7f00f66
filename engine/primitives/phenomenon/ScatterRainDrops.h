#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The drop (or black) of one draw: grey 240..255 when the draw's last four
// digits fall below density, else black; opaque either way.
PixelRecord RainDrop(uint32_t draw, int32_t density);

// ScatterRainDrops(density): a sparse field of bright grey points, density
// per 10,000 pixels, one draw of the engine's generator per pixel, written
// into copy A (which the step keeps) for a streak blur to draw out into
// rain. The output picture is left as it is. Recorded with one argument;
// one step, ring 0, write-back 0, lines independent (each line's draws
// start from the line's own seed).
void ScatterRainDrops(ImageEngine& engine, int32_t density);

}  // namespace kestrova

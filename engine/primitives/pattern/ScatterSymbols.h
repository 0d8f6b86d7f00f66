#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The shared symbol list's last item: each symbol a circle, a square or a
// diamond at random.
inline constexpr int32_t kMixedSymbols = 9;

// ScatterSymbols(symbol, count, size percent, ratio percent, background
// colour value): the picture filled with the background colour, then count
// outline symbols strewn over it, each at a random place, of a random size
// and in a random colour.
//   symbol: 0..8 the marker shape of DrawMarker with that number (circle,
//           square, diamond, plus, horizontal bar, vertical bar, both
//           diagonals, one diagonal, the other); 9 one of the first three at
//           random for every symbol.
//   size:   the largest half size in percent of the longer side / 2.
//   ratio:  the smallest half size in percent of the largest (100: all
//           alike).
// Six draws of the engine's generator per symbol (a seventh for symbol 9),
// in order: centre x, centre y (both across the longer side, so on a
// non-square picture some centres lie outside it and their points are
// clamped), half size, red, green, blue. Works on the output picture on the
// first line of its step and does nothing on the others: recorded with count
// 1, ring and write-back flags 0. Cost: the picture once, plus the symbols'
// outlines.
void ScatterSymbols(ImageEngine& engine, int32_t symbol, int32_t count, int32_t size, int32_t ratio,
                    int32_t background);

}  // namespace kestrova

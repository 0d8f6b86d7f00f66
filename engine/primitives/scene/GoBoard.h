#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// A go board seen from above in the middle of the picture: a square of
// grained wood with 19 x 19 dark lines and nine star points, black and white
// stones on random intersections, each stone shaded as a lens with a
// highlight and a soft shadow on the board. Around the board the picture is
// open (transparent), with the board's shadow along its lower right.
//   black, white, board  colour values of the stones and the wood
//   layout               which intersections hold stones; 0 leaves the board empty
//   share                how many intersections hold stones, 0..10: from one
//                        in twenty at 0 to six in ten at 10
// Every pixel is written, alpha included.
void GoBoard(ImageEngine& engine, int32_t black, int32_t white, int32_t board, int32_t layout, int32_t share);

}  // namespace kestrova

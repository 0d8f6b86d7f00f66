#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// RotatePicture(angle, shrink): turns the picture about its middle by angle
// tenths of a degree, counter-clockwise for a positive angle (900 takes the
// top left corner of a square picture to its bottom left corner). With a
// direction picked, the picture turns so that the picked direction points up
// instead. shrink 1 scales the turned picture down until its corners stay
// inside the picture; 0 keeps its size and cuts the corners off. Pixels with
// no source behind them are read from beyond the edge (alpha 0). One bilinear
// sample per pixel. Recorded with two arguments; one step, ring 0 (it reads
// the source itself), write-back 1, lines independent.
void RotatePicture(ImageEngine& engine, int32_t angle, int32_t shrink);

}  // namespace kestrova

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// ContractExpand(left, top, right, bottom, halves): moves each side of the
// picture towards the effect centre (the picked point, else the middle) by
// its percent (-100..100) of the side's distance from the centre; a negative
// percent moves the side outwards and enlarges the picture. halves 1 scales
// the two halves of each axis apart, so the centre stays where it is; 0
// scales the whole axis from side to side, so the centre moves with the
// sides. Pixels beyond a moved side read from beyond the edge (alpha 0). Each
// axis is one table of source positions; one bilinear sample per pixel.
// Recorded with five arguments; one step, ring 0, write-back 1, lines
// independent.
void ContractExpand(ImageEngine& engine, int32_t left, int32_t top, int32_t right, int32_t bottom,
                    int32_t halves);

// The source position (1/10,000 pixel, or kOffPicture's coordinate) of each
// output position 0..size - 1 along one axis whose near side moves by `near`
// percent and far side by `far` percent towards `centre`.
std::vector<int32_t> ContractExpandAxis(int32_t size, double centre, int32_t near, int32_t far, bool halves);

}  // namespace kestrova

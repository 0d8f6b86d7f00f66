#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// DuplicateRandom(magnification, frame, bare): copies of the picture reduced
// to magnification / 100 (held to 5..100) scattered like prints thrown on a
// table: about 2 / scale^2 of them (so together they cover the picture about
// twice), each at a random place and turned by up to 15 degrees either way,
// each casting a shadow down and to the right. frame -1 draws no border;
// 0..100 a white border of 1 + frame x (the print's shorter side) / 600
// pixels. bare 0 scatters the prints over the picture, 1 over transparency.
// Places, turns and order come from the engine's generator. Drawn whole on the
// first line (one bilinear sample per covered pixel); recorded with three
// arguments; one step, ring 0, write-back 1, lines independent.
void DuplicateRandom(ImageEngine& engine, int32_t magnification, int32_t frame, int32_t bare);

// How many prints of the scale (0..1] cover the picture about twice.
int32_t DuplicatePrintCount(double scale);

}  // namespace kestrova

#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Shredder(interval, strength, seed): one layer of the picture cut into
// upright strips, laid under what the earlier steps left. The strips are
// interval / 128 of the picture's shorter side wide (at least 2 pixels);
// about seven in ten of them are in this layer, chosen by `seed` (the
// step's own, not the run's). Each strip slides up or down by up to half of
// the picture's height and sideways by up to a third of its width, and
// waves from side to side by up to 0.8 of its width, all times strength /
// 100 (0..100); its cut sides are ragged by up to a quarter of its width, leaving
// at least a one-pixel gap, and its middle is lit and its sides shaded as
// if it curled. Laid under upper layers, it lies in their shadow on the
// side away from the light. Strength 0 cuts straight strips in place: every
// pixel is the picture's own or a transparent gap. Several calls with
// different seeds over a transparent background pile the strips up. Per-run
// tables per strip and source row; constant work per pixel, one bilinear
// sample where a strip lies. Recorded with three arguments; one step,
// ring 1, write-back 1, lines independent.
void Shredder(ImageEngine& engine, int32_t interval, int32_t strength, int32_t seed);

}  // namespace kestrova

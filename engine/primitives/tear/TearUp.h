#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// TearUp(interval): the picture torn in two across the lines of its step
// (a tear from top to bottom when the step runs by rows, from side to side
// when it runs by columns) along a ragged line through the effect's centre
// (the picked point, or the middle), and the halves pulled apart along the
// lines by interval / 400 of the line's length (0..100: 0 leaves them
// touching, 100 a quarter of the picture apart), the later half also
// slipping a little across. The tear wanders by up to 4% of the line's
// length in fractal noise of the run's seed. Each torn edge shows the white
// core of the paper: a band a few pixels wide, wider on the first half
// than on the second, with fibres sticking out past it; the gap is
// transparent. Per-run tables of the tear, band widths and fibres per line;
// constant work and one bilinear sample per pixel. Recorded with one
// argument; one step, ring 0, write-back 1, lines independent.
void TearUp(ImageEngine& engine, int32_t interval);

}  // namespace kestrova

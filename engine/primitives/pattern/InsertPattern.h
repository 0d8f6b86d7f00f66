#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// InsertPattern(colour, smallest, largest, frequency): marks where material
// goes into the picture's transparent areas with a pattern of square cells.
//   colour:    -1 each cell is a piece of the picture cut from a place
//              shifted at random by up to twice the largest size (clamped
//              to the picture); otherwise the cells' colour as 0xRRGGBB.
//   smallest, largest: the cells' sides in pixels; the cells sit on a grid
//              of step |largest| (1..512), each centred in its place with a
//              side drawn between smallest and largest, at most step - 1 so
//              that a line of ground parts neighbours (a step of 1 leaves
//              no ground).
//   frequency: the chance of a cell at each place of the grid, in 1/1,000.
// A cell pixel whose input alpha is below 128 (a transparent area) takes the
// cell's colour and alpha 0, the mark of the inserted material; every other
// pixel (the ground, and all of the opaque areas) becomes opaque black. The
// cells' edges inside the transparent areas are therefore the only edges of
// the result. Random numbers come from the engine's generator (the run's
// seed) in the order of the places, four per place. Whole-picture step,
// lines independent.
void InsertPattern(ImageEngine& engine, int32_t colour, int32_t smallest, int32_t largest, int32_t frequency);

}  // namespace kestrova

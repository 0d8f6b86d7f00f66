#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The colour word that cuts the cells from the picture.
inline constexpr int32_t kInsertPictureColour = -1;

// InsertPattern(colour, smallest, largest, frequency): marks where material
// goes into the picture's transparent areas with a pattern of square cells.
//   colour:    kInsertPictureColour (-1): each cell is a piece of the
//              picture, cut with its top left corner at the first opaque
//              one of eight places drawn over the whole picture (the last
//              place when none is opaque; clamped at the picture's edges);
//              otherwise the cells' colour as 0xRRGGBB.
//   smallest, largest: the cells' sides in pixels; the cells sit on a grid
//              of step |largest| (1..512), each centred in its place with a
//              side drawn between smallest and largest, at most step - 1 so
//              that a line of ground parts neighbours (a step of 1 leaves
//              no ground).
//   frequency: the chance of a cell at each place of the grid in percent;
//              100 or more lays every place.
// A cell pixel whose input alpha is below 128 (a transparent area) takes the
// cell's colour and alpha 0, the mark of the inserted material; every other
// pixel (the ground, and all of the opaque areas) becomes opaque black. The
// cells' edges inside the transparent areas are therefore the only edges of
// the result. Random numbers come from the engine's generator (the run's
// seed) in the order of the places: two per place, and sixteen more with
// the picture's colours. Whole-picture step, lines independent.
void InsertPattern(ImageEngine& engine, int32_t colour, int32_t smallest, int32_t largest, int32_t frequency);

}  // namespace kestrova

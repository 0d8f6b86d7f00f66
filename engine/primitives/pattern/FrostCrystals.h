#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The flags of FrostCrystals' mode word.
inline constexpr int32_t kFrostLight = 1;       // white needles on black; clear: dark needles on white
inline constexpr int32_t kFrostOverInput = 2;   // laid over the input (screened or multiplied); clear: a plain ground

// FrostCrystals(mode, arms, size, density, angle): frost on a window pane,
// dendritic ice crystals grown from random seeds. Seeds lie one to a cell of
// a grid laid over the picture, at a random point of the cell; the cells are
// 1.3 x the needle length wide at density 100 (density 1..1000 percent of
// that many seeds, 0 as 100). Each seed grows arms needles (1..12, 0 as 6)
// evenly round it from a random start, each turned a little at random, of
// 1.5 x size pixels (size at least 1) times 0.6..1. Every needle sprouts four
// pairs of side needles, one to each side at angle degrees from it (0 as
// 60, the angle of ice; 1..89), shorter the nearer its tip, and those
// sprout again, three generations deep, down to needles of four pixels.
// Needles are (1 + size / 20) pixels thick at the seed, thinner towards their
// tips and in every generation, anti-aliased; where they cross the denser
// wins. The mode word's flags (kFrost...) choose light or dark needles and
// the ground; the output keeps the input's alpha. The growth is a fixed
// sequence of the engine's generator from the run's seed, drawn into a
// per-run picture on the step's first line at a cost of the needles'
// pixels; every line then only copies. Recorded with five arguments; one
// step, ring 1, write-back 1, lines independent.
void FrostCrystals(ImageEngine& engine, int32_t mode, int32_t arms, int32_t size, int32_t density, int32_t angle);

}  // namespace kestrova

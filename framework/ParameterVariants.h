#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/CAdjustCtrl.h"
#include "framework/LookRecipe.h"

namespace kestrova {

// Random parameter sets for exploring an effect: the editor's variations
// view and `kestrova-cli sheet --variants`.
//
// For the effect selected on the panel, count sets of values: each slider
// uniform over the points of its step grid from its minimum up to its
// maximum (a colour over every colour), each list over its items, each check
// on or off, drawn in that order from a Mersenne Twister seeded with seed,
// so a seed gives the same sets on every machine. pickPoint (null for none)
// is kept as each set's point.
std::vector<LookStep> parameterVariants(const CAdjustCtrl& panel, int32_t count, uint32_t seed,
                                        const int32_t* pickPoint = nullptr);

// A set's values as a short line: the sliders, " / ", the lists' items,
// " / ", the checks, each part left out when the effect has none of it.
std::string variantLabel(const LookStep& variant);

}  // namespace kestrova

#pragma once

#include <cstdint>

#include "effects/kit/RecipeKit.h"
#include "engine/primitives/tone/ChannelArithmetic.h"

namespace kestrova {

// ChannelArithmetic's arithmetic mode on `channel`, its twelve operands read
// from the panel's sliders in panel order (the calculation effects of the
// colour and transparency categories share them).
inline ChannelArithmeticArguments panelArithmetic(const Panel& pv, int32_t channel) {
    return {.channel = channel,
            .mode = kArithmeticMode,
            .addend = pv(L_additive),
            .multiplier = pv(L_multiplier),
            .divisor = pv(L_division),
            .modulus = pv(L_remainderOfDivision),
            .shift = pv(L_bitShift),
            .rotation = pv(L_bitRotate),
            .orMask = pv(L_logicalOr),
            .andMask = pv(L_logicalAnd),
            .xorMask = pv(L_exclusiveLogicalOr),
            .lowerBound = pv(L_comparisonMaximum),
            .upperBound = pv(L_comparisonMinimum),
            .bitReversal = pv(L_inversionBit)};
}

}  // namespace kestrova

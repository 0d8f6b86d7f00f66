#pragma once

// Expected stage words shared by the artistic recipes' step checks.

#include <cstdint>

#include "engine/Vocabulary.h"
#include "tests/effects/RecipeExpectations.h"

// In kestrova itself, where argument-dependent lookup finds it beside
// StageWord even when a test file declares an operator+ of its own.
namespace kestrova {

inline testing::StageWordValues operator+(testing::StageWordValues a, const testing::StageWordValues& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace kestrova

namespace kestrova::testing {

// The finish's words: 132 twice contrast << 16 | twice brightness (16 bits),
// 138 the saturation given, 145 the colour tone; zero words left out.
inline StageWordValues finishWords(int32_t brightness, int32_t contrast, int32_t saturation, int32_t tone) {
    StageWordValues words;
    const int32_t curve = int32_t(uint32_t(2 * contrast) << 16 | (uint32_t(2 * brightness) & 0xFFFFu));
    if (curve) words.push_back({kChannelCurve, curve});
    if (saturation) words.push_back({kSaturationSecond, saturation});
    if (tone) words.push_back({kCrossProcessTint, tone});
    return words;
}

}  // namespace kestrova::testing

#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// Names of the eight effect categories, in catalog (tab) order. Each category's
// effects are in its own table (ColourEffects ... OtherEffects).
inline constexpr LabelText CategoryNames[] = {
    {0, "color adjustment filter", "カラー調整フィルター", "filtrum adaptationis coloris", 0},
    {0, "spatial filter", "空間フィルター", "filtrum spatiale", 0},
    {0, "distort filter", "変形フィルター", "filtrum distortionis", 0},
    {0, "transmission filter", "透過フィルター", "filtrum transmissionis", 0},
    {0, "phenome filters", "現象フィルター", "filtrum phaenomenon", 0},
    {0, "artistic filters", "芸術フィルター", "filtrum artisticum", 0},
    {0, "pattern filters", "模様フィルター", "filtrum exemplaris", 0},
    {0, "other filters", "その他フィルター", "filtrum alia", 0},
    EndOfLabels,
};

inline constexpr int CategoryCount = 8;

}  // namespace kestrova

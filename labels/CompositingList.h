#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// The shared list of ways to combine an effect's result with the source
// picture. Item k selects blend mode k + 1; item 0 is the plain mix by the
// dose. composeResult records nothing for item 0 at a dose of 100.
inline constexpr LabelText CompositingList[] = {
    {0, "no compositing", "合成処理未指定", "nulla compositio", 0},
    {0, "luminance", "輝度", "luminantia", 0},
    {0, "color", "カラー", "coloribus", 0},
    {0, "hue", "色相", "hue", 0},
    {0, "saturation", "彩度", "saturatio", 0},
    {0, "value", "明度", "valor", 0},
    {0, "alpha 1", "ALPHA 1", "alpha 1", 0},
    {0, "alpha 2", "ALPHA 2", "alpha 2", 0},
    {0, "alpha 3", "ALPHA 3", "alpha 3", 0},
    {0, "alpha(difference)", "ALPHA(絶対値)", "alpha(differentia)", 0},
    {0, "darken", "比較・暗", "obscurare", 0},
    {0, "lighten", "比較・明", "illuminare", 0},
    {0, "add", "加算", "adde", 0},
    {0, "subtract", "減算", "subtrahere", 0},
    {0, "multiply", "乗算", "multiplicare", 0},
    {0, "divide", "除算", "dividere", 0},
    {0, "screen", "スクリーン", "velum", 0},
    {0, "overlay", "オーバレイ", "tegumentum", 0},
    {0, "hard light", "ハードライト", "lux dura", 0},
    {0, "soft light", "ソフトライト", "lux mollis", 0},
    {0, "vivid light", "ビビッドライト", "lux vivida", 0},
    {0, "linear light", "リニアライト", "lux linearis", 0},
    {0, "pin light", "ピンライト", "lux acus", 0},
    {0, "hard mix", "ハードミックス", "mixtura dura", 0},
    {0, "color dodge", "覆い焼き(カラー)", "coloribus dodge", 0},
    {0, "linear dodge", "覆い焼き(リニア)", "linearis dodge", 0},
    {0, "color burn", "焼き込み(カラー)", "coloribus incendium", 0},
    {0, "linear burn", "焼き込み(リニア)", "linearis incendium", 0},
    {0, "difference", "差の絶対値", "differentia", 0},
    {0, "exclusion", "除外", "exclusio", 0},
    {0, "or", "論理和", "AUT logicum", 0},
    {0, "and", "論理積", "ET logicum", 0},
    {0, "xor", "排他的論理和", "AUT logicum exclusivus", 0},
    EndOfLabels,
};

}  // namespace kestrova

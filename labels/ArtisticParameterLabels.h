#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// Labels of parameters first met in the artistic filters: {marks, English,
// Japanese, Latin, 0}. Labels shared with earlier categories stay in their
// own headers and are reused.

// The colour finish most artistic filters end with.
inline constexpr LabelText L_colorTone = {0, "color tone", "色調", "tonus coloris", 0};

// Colour and tone.
inline constexpr LabelText L_colorReduction = {0, "color reduction", "減色", "reductio colorum", 0};
inline constexpr LabelText L_hueDifference = {0, "hue difference", "色相差", "differentia coloris principalis", 0};
inline constexpr LabelText L_toneRed = {0, "tone red", "階調 赤", "gradatio rubra", 0};
inline constexpr LabelText L_toneGreen = {0, "tone green", "階調 緑", "gradatio viridis", 0};
inline constexpr LabelText L_toneBlue = {0, "tone blue", "階調 青", "gradatio caerulea", 0};
inline constexpr LabelText L_luster = {0, "luster", "光沢", "nitor", 0};
inline constexpr LabelText L_outlineColor = {0, "outline color", "輪郭の色", "color contorni", 0};

// Brushwork and surfaces.
inline constexpr LabelText L_diagonalLine = {0, "diagonal line", "斜線", "linea obliqua", 0};
inline constexpr LabelText L_noiseRemoval = {0, "noise removal", "ノイズ除去", "remotio strepitus", 0};
inline constexpr LabelText L_radiusFlattening = {0, "radius flattening", "平坦化の半径", "radius complanationis", 0};
inline constexpr LabelText L_unpainted = {0, "unpainted", "塗り残し", "loca non picta", 0};
inline constexpr LabelText L_unpaintedRange = {0, "unpainted range", "塗り残しの範囲", "ambitus locorum non pictorum",
                                               0};
inline constexpr LabelText L_unpaintedStrength = {0, "unpainted strength", "塗り残しの強さ", "vis locorum non pictorum",
                                                  0};
inline constexpr LabelText L_unpaintedThreshold = {0, "unpainted threshold", "塗り残しのしきい値",
                                                   "limen locorum non pictorum", 0};

// The facets of the art movements.
inline constexpr LabelText L_rectangleSize = {0, "rectangle size", "矩形のサイズ", "magnitudo rectangulorum", 0};
inline constexpr LabelText L_rectangleOpacity = {0, "rectangle opacity", "矩形の不透明度", "opacitas rectangulorum", 0};
inline constexpr LabelText L_rectangleNoise = {0, "rectangle noise", "矩形のノイズ", "strepitus rectangulorum", 0};

// Switches.
inline constexpr LabelText L_whiteFrame = {0, "white frame", "白枠", "margo albus", 0};

}  // namespace kestrova

#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// Labels of parameters first met in the transparency effects: slider rows
// and check boxes, {marks, English, Japanese, Latin, 0}. As every parameter
// label, each text is one object shared by every effect that uses it.

// Cut-outs, stripes and edges.
inline constexpr LabelText L_inside = {0, "inside", "内側", "intus", 0};
inline constexpr LabelText L_width = {0, "width", "幅", "latitudo", 0};
inline constexpr LabelText L_arrangement = {0, "arrangement", "配置", "dispositio", 0};
inline constexpr LabelText L_motherScore = {0, "mother score", "母点数", "numerus punctorum matrum", 0};
inline constexpr LabelText L_white = {0, "white", "白", "album", 0};
inline constexpr LabelText L_position = {0, "position", "位置", "positio", 0};
inline constexpr LabelText L_diffusionRange = {0, "diffusion range", "拡散範囲", "ambitus diffusionis", 0};

// Curtains, fences and blinds; the odd spelling is the control's own.
inline constexpr LabelText L_ratioOpenClose = {0, "ratio(open close)", "比率(開閉)", "ratio(apertum clausum)", 0};
inline constexpr LabelText L_distortionLeft = {0, "distrotion(left)", "歪み(左)", "distortio(sinistra)", 0};
inline constexpr LabelText L_distortionRight = {0, "distrotion(right)", "歪み(右)", "distortio(dextra)", 0};
inline constexpr LabelText L_divisionHorizontal = {0, "division(horizontal)", "分割数(水平)", "divisio(horizontalis)",
                                                   0};
inline constexpr LabelText L_divisionVertical = {0, "division(vertical)", "分割数(垂直)", "divisio(verticalis)", 0};

// Balls, spheres and slime.
inline constexpr LabelText L_transparentCenter = {0, "transparent center", "中心透過", "centrum perspicuum", 0};
inline constexpr LabelText L_reflectionMapping = {0, "reflection mapping", "反射マッピング", "mappatio reflexionis", 0};
inline constexpr LabelText L_allAreas = {0, "all areas", "全領域", "omnes areae", 0};
inline constexpr LabelText L_crossFilter = {0, "cross filter", "クロスフィルター", "filtrum crucis", 0};

// The go board's stones and board.
inline constexpr LabelText L_blackstoneHue = {0, "blackstone(hue)", "黒石(色相)", "lapis niger(color principalis)", 0};
inline constexpr LabelText L_blackstoneSaturation = {0, "blackstone(saturation)", "黒石(彩度)",
                                                     "lapis niger(saturatio)", 0};
inline constexpr LabelText L_blackstoneValue = {0, "blackstone(value)", "黒石(明度)", "lapis niger(valor)", 0};
inline constexpr LabelText L_whitestoneHue = {0, "whitestone(hue)", "白石(色相)", "lapis albus(color principalis)", 0};
inline constexpr LabelText L_whitestoneSaturation = {0, "whitestone(saturation)", "白石(彩度)",
                                                     "lapis albus(saturatio)", 0};
inline constexpr LabelText L_whitestoneValue = {0, "whitestone(value)", "白石(明度)", "lapis albus(valor)", 0};
inline constexpr LabelText L_boardHue = {0, "board(hue)", "盤(色相)", "tabula(color principalis)", 0};
inline constexpr LabelText L_boardSaturation = {0, "board(saturation)", "盤(彩度)", "tabula(saturatio)", 0};
inline constexpr LabelText L_boardValue = {0, "board(value)", "盤(明度)", "tabula(valor)", 0};
inline constexpr LabelText L_percentageKalpa = {0, "percentage kalpa", "劫の割合", "proportio kalpae", 0};

}  // namespace kestrova

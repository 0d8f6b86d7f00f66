/*
 * Holds the captions of the spatial filters' slider rows and check boxes, each a single LabelText
 * rather than a list, so none ends in EndOfLabels. Being inline constexpr, each label is one
 * object with one address in every translation unit that includes this header, and it is built at
 * compile time, so no startup order matters. An effect points at these shared objects, so changing
 * a text here changes it in every effect that uses it. The last field, which carries a value word
 * in the drop-down lists, stays 0 throughout.
 */
#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// Labels of parameters first met in the spatial filters: slider rows and
// check boxes, {marks, English, Japanese, Latin, 0}. As every parameter label,
// each text is one object shared by every effect that uses it.

// Filter windows and amounts.
inline constexpr LabelText L_upperLimit = {0, "upper limit", "上限", "limes superior", 0};
// Paired with L_radius2 for effects with two radius sliders; the Latin text is spelled as the
// English, so only the number tells the two rows apart in any language.
inline constexpr LabelText L_radius1 = {0, "radius 1", "半径1", "radius 1", 0};
inline constexpr LabelText L_radius2 = {0, "radius 2", "半径2", "radius 2", 0};
// A separate object from the "range" item of EdgeOperatorList, although both read "ambitus" in
// Latin; editing one leaves the other as it is.
inline constexpr LabelText L_range = {0, "range", "範囲", "ambitus", 0};
inline constexpr LabelText L_rank = {0, "rank", "順位", "ordo", 0};
// Numbered like the radius pair, for effects that take two ranks at once, next to the single
// L_rank above.
inline constexpr LabelText L_rank1 = {0, "rank 1", "順位1", "ordo 1", 0};
inline constexpr LabelText L_rank2 = {0, "rank 2", "順位2", "ordo 2", 0};
inline constexpr LabelText L_detail = {0, "detail", "詳細", "subtilitas", 0};
inline constexpr LabelText L_dispersion = {0, "dispersion", "分散", "dispersio", 0};
inline constexpr LabelText L_depth = {0, "depth", "深さ", "altitudo", 0};
inline constexpr LabelText L_blur = {0, "blur", "ぼかし", "nebula", 0};
inline constexpr LabelText L_bump = {0, "bump", "起伏", "tumor", 0};
inline constexpr LabelText L_cubic = {0, "cubic", "三次", "cubicus", 0};
// Its Latin text starts with "ambitus", the same word as L_range, so the two rows differ there
// only by the added noun.
inline constexpr LabelText L_opacityRange = {0, "opacity range", "不透明範囲", "ambitus opacitatis", 0};
inline constexpr LabelText L_positionStart = {0, "position start", "開始位置", "positio initialis", 0};
inline constexpr LabelText L_directionCount = {0, "direction count", "方向数", "numerus directionum", 0};
inline constexpr LabelText L_wrinkleThickness = {0, "wrinkle thickness", "しわの太さ", "crassitudo rugarum", 0};
inline constexpr LabelText L_wrinkleConcentration = {0, "wrinkle concentration", "しわの濃さ", "densitas rugarum", 0};
inline constexpr LabelText L_interval = {0, "interval", "間隔", "intervallum spatii", 0};
inline constexpr LabelText L_length = {0, "length", "長さ", "longitudo", 0};
inline constexpr LabelText L_lengthMinimum = {0, "length minimum", "長さ最小", "longitudo minima", 0};
inline constexpr LabelText L_lengthMaximum = {0, "length maximum", "長さ最大", "longitudo maxima", 0};
// With L_thresholdMaximum it bounds a band of values; the qualifier sits in brackets with no blank
// before them, in all three languages.
inline constexpr LabelText L_thresholdMinimum = {0, "threshold(minimum)", "しきい値(最小)", "limen(minimum)", 0};
inline constexpr LabelText L_thresholdMaximum = {0, "threshold(maximum)", "しきい値(最大)", "limen(maximum)", 0};
// Its Japanese and Latin brackets hold the same words as the texts of the L_blackSolid switch
// below, so the slider reads as that switch's threshold.
inline constexpr LabelText L_thresholdSolidBlack = {0, "threshold(solid black)", "しきい値(黒塗り)", "limen(nigrum solidum)", 0};
inline constexpr LabelText L_thickness = {0, "thickness", "太さ", "crassitudo", 0};
inline constexpr LabelText L_size = {0, "size", "サイズ", "magnitudo", 0};
inline constexpr LabelText L_border = {0, "border", "境界", "confinium", 0};
inline constexpr LabelText L_density = {0, "density", "密度", "densitas", 0};
inline constexpr LabelText L_octave = {0, "octave", "オクターブ", "octava", 0};
inline constexpr LabelText L_frequency = {0, "frequency", "周波数", "frequentia", 0};
inline constexpr LabelText L_frequencyOccurrence = {0, "frequency occurrence", "発生頻度", "frequentia eventus", 0};
// A slider caption that is a separate object from the "horizontal" items of the neighbourhood,
// glitter and stroke lists, even where the texts match.
inline constexpr LabelText L_horizontal = {0, "horizontal", "水平", "horizontalis", 0};
inline constexpr LabelText L_gapHorizontal = {0, "gap horizontal", "水平のずれ", "hiatus horizontalis", 0};
inline constexpr LabelText L_removalFactor = {0, "removal factor", "除去係数", "factor remotionis", 0};
inline constexpr LabelText L_reflectance = {0, "reflectance", "反射率", "reflexio", 0};
inline constexpr LabelText L_scattering = {0, "scattering", "散乱", "dispersus", 0};
inline constexpr LabelText L_colorFade = {0, "color fade", "色あせ", "color evanescens", 0};
inline constexpr LabelText L_shadowSize = {0, "shadow size", "影のサイズ", "magnitudo umbrae", 0};
// The English keeps the short form NR, while the Japanese and Latin spell out the noise removal;
// L_mosquitoNR follows the same pattern.
inline constexpr LabelText L_blockNR = {0, "block NR", "ブロックノイズ除去", "reductio strepitus quadrati", 0};
inline constexpr LabelText L_mosquitoNR = {0, "mosquito NR", "モスキートノイズ除去", "reductio strepitus culicis", 0};
// "BG" is shortened only in English; the other languages write background out, as in L_bgBlur.
inline constexpr LabelText L_bgLightness = {0, "BG lightness", "背景の明るさ", "claritas fundi", 0};
inline constexpr LabelText L_bgBlur = {0, "BG blur", "背景のぼかし", "nebula fundi", 0};

// Outlines and brushes.
inline constexpr LabelText L_outlineRadius = {0, "outline radius", "輪郭の半径", "radius contorni", 0};
// The outline group shares the "outline" word in every language, so the rows of one effect line up
// by their first word.
inline constexpr LabelText L_outlineStrength = {0, "outline strength", "輪郭の強さ", "vis contorni", 0};
inline constexpr LabelText L_outlineThickness = {0, "outline thickness", "輪郭の太さ", "crassitudo contorni", 0};
inline constexpr LabelText L_outlineThreshold = {0, "outline threshold", "輪郭のしきい値", "limen contorni", 0};
// The brush rows share "brush" in every language, as the outline rows share "outline".
inline constexpr LabelText L_brushSize = {0, "brush size", "ブラシサイズ", "magnitudo penicilli", 0};
inline constexpr LabelText L_brushLength = {0, "brush length", "ブラシの長さ", "longitudo penicilli", 0};
inline constexpr LabelText L_brushConcentration = {0, "brush concentration", "ブラシの濃さ", "densitas penicilli", 0};

// Switches.
inline constexpr LabelText L_correctionStrong = {0, "correction strong", "補正強", "correctio fortis", 0};
// The texts from here to the end caption on-off check boxes rather than sliders.
inline constexpr LabelText L_onlyLuminance = {0, "only luminance", "輝度のみ", "solum luminantia", 0};
inline constexpr LabelText L_diagonalOnly = {0, "diagonal only", "斜めのみ", "solum diagonalis", 0};
inline constexpr LabelText L_showSpectrum = {0, "show spectrum", "スペクトル表示", "spectrum monstrare", 0};
inline constexpr LabelText L_fadeOut = {0, "fade out", "フェードアウト", "evanescere", 0};
inline constexpr LabelText L_invertSelect = {0, "invert select", "選択反転", "selectionem invertere", 0};
inline constexpr LabelText L_sprayEffect = {0, "spray effect", "スプレー効果", "effectus aspersionis", 0};
inline constexpr LabelText L_blackSolid = {0, "black solid", "黒塗り", "nigrum solidum", 0};
inline constexpr LabelText L_fill = {0, "fill", "塗りつぶし", "implere", 0};
inline constexpr LabelText L_topHat = {0, "top hat", "トップハット", "pileus summus", 0};
inline constexpr LabelText L_blackHat = {0, "black hat", "ブラックハット", "pileus niger", 0};
inline constexpr LabelText L_achromaticColor = {0, "achromatic color", "無彩色", "color achromaticus", 0};
inline constexpr LabelText L_noiseAddition = {0, "noise addition", "ノイズ付加", "additio strepitus", 0};
inline constexpr LabelText L_useOriginalColor = {0, "use original color", "元の色を使用", "colore originali uti", 0};
// DCT is left untranslated in every language, like the "top hat" pair below, which the other
// languages render word for word.
inline constexpr LabelText L_showDCT = {0, "show DCT", "DCT表示", "DCT monstrare", 0};
inline constexpr LabelText L_oddNumberLine = {0, "odd number line", "奇数ライン", "lineae impares", 0};
inline constexpr LabelText L_interpolation = {0, "interpolation", "補間", "interpolatio", 0};
inline constexpr LabelText L_contourOnly = {0, "contour only", "輪郭のみ", "solum contornus", 0};
inline constexpr LabelText L_smudgeEffect = {0, "smudge effect", "擦り効果", "effectus maculae", 0};
inline constexpr LabelText L_showContour = {0, "show contour", "輪郭表示", "contornum monstrare", 0};
inline constexpr LabelText L_rainbowColor = {0, "rainbow color", "虹色", "color iridis", 0};
// Differs from L_selectBackground below, whose texts choose a background rather than draw its
// colour.
inline constexpr LabelText L_drawBackgroundColor = {0, "draw background color", "背景色を描画", "colorem fundi pingere", 0};
inline constexpr LabelText L_selectBackground = {0, "select background", "背景を選択", "fundum eligere", 0};
// Last of the switches; its Japanese and Latin texts name colouring as an act, not a colour.
inline constexpr LabelText L_coloring = {0, "coloring", "着色", "coloratio", 0};

}  // namespace kestrova

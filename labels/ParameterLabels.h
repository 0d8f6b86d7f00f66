/*
 * Defines the shared labels of the colour, tone, level, arithmetic and photographic-look effects
 * as inline constexpr LabelText constants, grouped by what they adjust. Being inline, each
 * constant is the same object in every translation unit that includes the header. A plain
 * constexpr at namespace scope would be const with internal linkage, which would give each file
 * its own copy and break lookups by address across files. Only the eight colour dialog labels set
 * a flag, ColourParameterMark; every other label has flags 0, and every label has value 0. Texts
 * follow the LabelText rules: lower case where the language has case, with first letters raised by
 * labelString at display.
 */
#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// Labels of effect parameters: slider rows and check boxes. Parameters are
// found by the address of their label, so each text is one object, shared by
// every effect that uses it: {marks, English, Japanese, Latin, 0}.

// Colour channels and colour spaces.
inline constexpr LabelText L_red = {0, "red", "赤", "ruber", 0};
inline constexpr LabelText L_green = {0, "green", "緑", "viridis", 0};
inline constexpr LabelText L_blue = {0, "blue", "青", "caeruleus", 0};
inline constexpr LabelText L_cyan = {0, "cyan", "シアン", "cyaneus", 0};
inline constexpr LabelText L_magenta = {0, "magenta", "マゼンタ", "purpureus", 0};
inline constexpr LabelText L_yellow = {0, "yellow", "イエロー", "flavus", 0};
inline constexpr LabelText L_black = {0, "black", "ブラック", "niger", 0};
// L_luminance has the same three texts as the CompositingList item "luminance", yet it is its own
// object. List items are chosen by index and this label by address, so matching texts never make
// one stand for the other.
inline constexpr LabelText L_luminance = {0, "luminance", "輝度", "luminantia", 0};
// There is no blank between "luminance" and the axis letter, so the English text is a single word
// and shows as "LuminanceX". The Latin "luminantia X" has two words and shows as "Luminantia X".
inline constexpr LabelText L_luminanceX = {0, "luminanceX", "輝度X", "luminantia X", 0};
inline constexpr LabelText L_luminanceY = {0, "luminanceY", "輝度Y", "luminantia Y", 0};
inline constexpr LabelText L_luminanceZ = {0, "luminanceZ", "輝度Z", "luminantia Z", 0};
inline constexpr LabelText L_differenceU = {0, "difference U", "色差U", "differentia U", 0};
inline constexpr LabelText L_differenceV = {0, "difference V", "色差V", "differentia V", 0};
inline constexpr LabelText L_differenceI = {0, "difference I", "色差I", "differentia I", 0};
inline constexpr LabelText L_differenceQ = {0, "difference Q", "色差Q", "differentia Q", 0};
// The abbreviation is stored in capitals in all three texts. The Latin "RVC" takes the initials of
// ruber, viridis and caeruleus, the Latin texts of L_red, L_green and L_blue.
inline constexpr LabelText L_rgb = {0, "RGB", "RGB", "RVC", 0};

// Tone and colour.
inline constexpr LabelText L_brightness = {0, "brightness", "明るさ", "claritas", 0};
inline constexpr LabelText L_contrast = {0, "contrast", "コントラスト", "contrastus", 0};
inline constexpr LabelText L_vividness = {0, "vividness", "鮮やかさ", "vividitas", 0};
// The Latin text here is "color principalis", while the CompositingList item "hue" keeps "hue" in
// Latin. Each object keeps its own texts, since labels and list items are never shared.
inline constexpr LabelText L_hue = {0, "hue", "色相", "color principalis", 0};
// The numbered hue, saturation and value labels are separate objects from the unnumbered ones. An
// effect can therefore list a plain row and numbered rows together, each found at its own address.
inline constexpr LabelText L_hue1 = {0, "hue 1", "色相1", "color principalis 1", 0};
inline constexpr LabelText L_hue2 = {0, "hue 2", "色相2", "color principalis 2", 0};
inline constexpr LabelText L_saturation = {0, "saturation", "彩度", "saturatio", 0};
inline constexpr LabelText L_saturation1 = {0, "saturation 1", "彩度1", "saturatio 1", 0};
inline constexpr LabelText L_saturation2 = {0, "saturation 2", "彩度2", "saturatio 2", 0};
inline constexpr LabelText L_value = {0, "value", "明度", "valor", 0};
inline constexpr LabelText L_value1 = {0, "value 1", "明度1", "valor 1", 0};
inline constexpr LabelText L_value2 = {0, "value 2", "明度2", "valor 2", 0};
inline constexpr LabelText L_shadow = {0, "shadow", "シャドウ", "umbra", 0};
inline constexpr LabelText L_highlight = {0, "highlight", "ハイライト", "lumen", 0};
// Each of these six per-colour saturation labels is one text with the colour in parentheses. They
// are six objects, so the six rows are six parameters.
inline constexpr LabelText L_saturationRed = {0, "saturation(red)", "彩度(赤)", "saturatio(ruber)", 0};
inline constexpr LabelText L_saturationGreen = {0, "saturation(green)", "彩度(緑)", "saturatio(viridis)", 0};
inline constexpr LabelText L_saturationBlue = {0, "saturation(blue)", "彩度(青)", "saturatio(caeruleus)", 0};
inline constexpr LabelText L_saturationCyan = {0, "saturation(cyan)", "彩度(シアン)", "saturatio(cyaneus)", 0};
inline constexpr LabelText L_saturationMagenta = {0, "saturation(magenta)", "彩度(マゼンタ)", "saturatio(purpureus)", 0};
inline constexpr LabelText L_saturationYellow = {0, "saturation(yellow)", "彩度(イエロー)", "saturatio(flavus)", 0};
inline constexpr LabelText L_naturalSaturation = {0, "natural saturation", "自然な彩度", "saturatio naturalis", 0};
inline constexpr LabelText L_suppressionValue = {0, "suppression value", "抑制値", "valor suppressionis", 0};
inline constexpr LabelText L_temperature = {0, "temperature", "色温度", "temperatura", 0};
// The shadow and highlight labels per channel are eight separate objects, four for each end of the
// tone range: red, green, blue and luminance.
inline constexpr LabelText L_shadowRed = {0, "shadow(red)", "シャドウ(赤)", "umbra(ruber)", 0};
inline constexpr LabelText L_shadowGreen = {0, "shadow(green)", "シャドウ(緑)", "umbra(viridis)", 0};
inline constexpr LabelText L_shadowBlue = {0, "shadow(blue)", "シャドウ(青)", "umbra(caeruleus)", 0};
inline constexpr LabelText L_shadowLuminance = {0, "shadow(luminance)", "シャドウ(輝度)", "umbra(luminantia)", 0};
inline constexpr LabelText L_highlightRed = {0, "highlight(red)", "ハイライト(赤)", "lumen(ruber)", 0};
inline constexpr LabelText L_highlightGreen = {0, "highlight(green)", "ハイライト(緑)", "lumen(viridis)", 0};
inline constexpr LabelText L_highlightBlue = {0, "highlight(blue)", "ハイライト(青)", "lumen(caeruleus)", 0};
inline constexpr LabelText L_highlightLuminance = {0, "highlight(luminance)", "ハイライト(輝度)", "lumen(luminantia)", 0};
inline constexpr LabelText L_gamma = {0, "gamma", "ガンマ", "gamma", 0};
inline constexpr LabelText L_tone = {0, "tone", "階調", "gradatio", 0};
inline constexpr LabelText L_illuminance = {0, "illuminance", "照度", "illuminatio", 0};
inline constexpr LabelText L_correctionValue = {0, "correction value", "補正値", "valor correctionis", 0};
inline constexpr LabelText L_concentration = {0, "concentration", "濃度", "concentratio", 0};

// Amounts.
inline constexpr LabelText L_dose = {0, "dose", "適用量", "dosis", 0};
// The CompositingList comment describes item 0 as a plain mix "by the dose"; L_dose, just above,
// is the label with that text. With item 0 at a dose of 100, composeResult records nothing.
inline constexpr LabelText L_opacity = {0, "opacity", "不透明度", "opacitas", 0};
inline constexpr LabelText L_strength = {0, "strength", "強さ", "vis", 0};
inline constexpr LabelText L_threshold = {0, "threshold", "しきい値", "limen", 0};
inline constexpr LabelText L_thresholdRed = {0, "threshold(red)", "しきい値(赤)", "limen(ruber)", 0};
inline constexpr LabelText L_thresholdGreen = {0, "threshold(green)", "しきい値(緑)", "limen(viridis)", 0};
inline constexpr LabelText L_thresholdBlue = {0, "threshold(blue)", "しきい値(青)", "limen(caeruleus)", 0};
// Like every label here, the threshold and tolerance rows carry flags 0 and value 0. What a row's
// number means is up to the effect that uses it, not up to the label.
inline constexpr LabelText L_tolerance = {0, "tolerance", "許容範囲", "tolerantia", 0};
inline constexpr LabelText L_ratio = {0, "ratio", "比率", "proportio", 0};
inline constexpr LabelText L_phase = {0, "phase", "位相", "phasis", 0};
inline constexpr LabelText L_repetition = {0, "repetition", "繰り返し", "repetitio", 0};
inline constexpr LabelText L_division = {0, "division", "分割数", "divisio", 0};
inline constexpr LabelText L_random = {0, "random", "乱数", "fortuitum", 0};
inline constexpr LabelText L_preset = {0, "preset", "プリセット", "praeformatum", 0};
inline constexpr LabelText L_radius = {0, "radius", "半径", "radius", 0};
inline constexpr LabelText L_noiseStrength = {0, "noise strength", "ノイズの強さ", "vis strepitus", 0};
inline constexpr LabelText L_distance = {0, "distance", "距離", "intervallum", 0};
inline constexpr LabelText L_angle = {0, "angle", "角度", "angulus", 0};
inline constexpr LabelText L_magnification = {0, "magnification", "倍率", "amplificatio", 0};
inline constexpr LabelText L_sharpness = {0, "sharpness", "鋭さ", "acies", 0};
inline constexpr LabelText L_smoothness = {0, "smoothness", "滑らかさ", "levitas", 0};

// Linked rows and switches.
inline constexpr LabelText L_rgbFixedRatio = {0, "RGB fixed ratio", "RGB比率固定", "ratio RVC fixa", 0};
// The switch labels carry flags 0 just as the sliders do, so nothing in a label tells a check box
// from a slider. Only the address that an effect table holds distinguishes them.
inline constexpr LabelText L_nonLinear = {0, "non linear", "非線形", "non linearis", 0};
inline constexpr LabelText L_fixedRatioShadow = {0, "fixed ratio(shadow)", "比率固定(シャドウ)", "ratio fixa(umbra)", 0};
// The fixed-ratio labels for shadow and highlight are two objects, so each is its own parameter,
// found by address like the rest.
inline constexpr LabelText L_fixedRatioHilight = {0, "fixed ratio(hilight)", "比率固定(ハイライト)", "ratio fixa(lumen)", 0};
inline constexpr LabelText L_inversion = {0, "inversion", "反転", "inversio", 0};
inline constexpr LabelText L_inversionBit = {0, "inversion bit", "ビット反転", "inversio bitorum", 0};
inline constexpr LabelText L_retentionLuminance = {0, "retention luminance", "輝度を保持", "luminantiam retinere", 0};
inline constexpr LabelText L_showColor = {0, "show color", "色を表示", "colorem monstrare", 0};
inline constexpr LabelText L_brighteningCorrection = {0, "brightening correction", "明るさ補正", "correctio clarificationis", 0};
inline constexpr LabelText L_decadentColor = {0, "decadent color", "退廃色", "color decadens", 0};

// Arithmetic on channel values.
inline constexpr LabelText L_additive = {0, "additive", "加算値", "additivum", 0};
inline constexpr LabelText L_multiplier = {0, "multiplier", "乗数", "multiplicator", 0};
// labelString raises the first letter of each word, so this text shows as "Remainder Of Division".
// Its Japanese text shows as stored.
inline constexpr LabelText L_remainderOfDivision = {0, "remainder of division", "除算の余り", "residuum divisionis", 0};
inline constexpr LabelText L_bitShift = {0, "bit shift", "ビットシフト", "translatio bitorum", 0};
inline constexpr LabelText L_bitRotate = {0, "bit rotate", "ビット回転", "rotatio bitorum", 0};
// The Japanese texts of the three logical labels equal those of the CompositingList items "or",
// "and" and "xor". Labels here are found by address and list items by index, so equal texts do not
// link a parameter to a blend mode.
inline constexpr LabelText L_logicalOr = {0, "logical OR", "論理和", "AUT logicum", 0};
inline constexpr LabelText L_logicalAnd = {0, "logical AND", "論理積", "ET logicum", 0};
inline constexpr LabelText L_exclusiveLogicalOr = {0, "exclusive logical OR", "排他的論理和", "AUT logicum exclusivum", 0};
inline constexpr LabelText L_comparisonMaximum = {0, "comparison(maximum)", "比較(最大)", "comparatio(maximum)", 0};
inline constexpr LabelText L_comparisonMinimum = {0, "comparison(minimum)", "比較(最小)", "comparatio(minimum)", 0};

// Levels and histograms.
inline constexpr LabelText L_inputLimitLower = {0, "input limit lower", "入力下限", "limes inferior introitus", 0};
// The four limit labels are separate objects for the lower and upper ends of input and output.
// Swapping two of them in an effect table swaps which parameter each row finds.
inline constexpr LabelText L_inputLimitUpper = {0, "input limit upper", "入力上限", "limes superior introitus", 0};
inline constexpr LabelText L_outputLimitLower = {0, "output limit lower", "出力下限", "limes inferior exitus", 0};
inline constexpr LabelText L_outputLimitUpper = {0, "output limit upper", "出力上限", "limes superior exitus", 0};
inline constexpr LabelText L_minimumBlack = {0, "minimum black", "黒の最小量", "nigrum minimum", 0};
inline constexpr LabelText L_minimumWhite = {0, "minimum white", "白の最小量", "album minimum", 0};
inline constexpr LabelText L_levelPosition = {0, "level position", "レベル位置", "positio gradus", 0};

// Colours picked in the colour dialog.
inline constexpr LabelText L_colorDialog = {ColourParameterMark, "color dialog", "色の選択", "dialogus coloris", 0};
// Each colour dialog label sets ColourParameterMark in bits 24-27 of flags. Its row therefore
// shows the suffix "▼", and its parameter is a colour picked in the colour dialog. The eight
// numbered objects allow as many distinct colour parameters as there are labels, each found at its
// own address.
inline constexpr LabelText L_colorDialog2 = {ColourParameterMark, "color dialog 2", "色の選択2", "dialogus coloris 2", 0};
inline constexpr LabelText L_colorDialog3 = {ColourParameterMark, "color dialog 3", "色の選択3", "dialogus coloris 3", 0};
inline constexpr LabelText L_colorDialog4 = {ColourParameterMark, "color dialog 4", "色の選択4", "dialogus coloris 4", 0};
inline constexpr LabelText L_colorDialog5 = {ColourParameterMark, "color dialog 5", "色の選択5", "dialogus coloris 5", 0};
inline constexpr LabelText L_colorDialog6 = {ColourParameterMark, "color dialog 6", "色の選択6", "dialogus coloris 6", 0};
inline constexpr LabelText L_colorDialog7 = {ColourParameterMark, "color dialog 7", "色の選択7", "dialogus coloris 7", 0};
inline constexpr LabelText L_colorDialog8 = {ColourParameterMark, "color dialog 8", "色の選択8", "dialogus coloris 8", 0};
// These six rows set two colours channel by channel and carry flags 0. Unlike the dialog labels,
// they show no "▼" and are not picked in the colour dialog.
inline constexpr LabelText L_color1Red = {0, "color1(red)", "色1(赤)", "color 1(ruber)", 0};
inline constexpr LabelText L_color1Green = {0, "color1(green)", "色1(緑)", "color 1(viridis)", 0};
inline constexpr LabelText L_color1Blue = {0, "color1(blue)", "色1(青)", "color 1(caeruleus)", 0};
inline constexpr LabelText L_color2Red = {0, "color2(red)", "色2(赤)", "color 2(ruber)", 0};
inline constexpr LabelText L_color2Green = {0, "color2(green)", "色2(緑)", "color 2(viridis)", 0};
inline constexpr LabelText L_color2Blue = {0, "color2(blue)", "色2(青)", "color 2(caeruleus)", 0};

// The channel mixer: output channel (input channel).
inline constexpr LabelText L_outputRedRed = {0, "output red(red)", "出力赤(赤)", "exitus ruber(ruber)", 0};
// The nine mixer labels form a 3 by 3 grid. The word after "output" names the output channel, and
// the word in parentheses names the input it takes from; for example, L_outputRedGreen is the row
// for green feeding the red output.
inline constexpr LabelText L_outputRedGreen = {0, "output red(green)", "出力赤(緑)", "exitus ruber(viridis)", 0};
inline constexpr LabelText L_outputRedBlue = {0, "output red(blue)", "出力赤(青)", "exitus ruber(caeruleus)", 0};
inline constexpr LabelText L_outputGreenRed = {0, "output green(red)", "出力緑(赤)", "exitus viridis(ruber)", 0};
inline constexpr LabelText L_outputGreenGreen = {0, "output green(green)", "出力緑(緑)", "exitus viridis(viridis)", 0};
inline constexpr LabelText L_outputGreenBlue = {0, "output green(blue)", "出力緑(青)", "exitus viridis(caeruleus)", 0};
inline constexpr LabelText L_outputBlueRed = {0, "output blue(red)", "出力青(赤)", "exitus caeruleus(ruber)", 0};
inline constexpr LabelText L_outputBlueGreen = {0, "output blue(green)", "出力青(緑)", "exitus caeruleus(viridis)", 0};
inline constexpr LabelText L_outputBlueBlue = {0, "output blue(blue)", "出力青(青)", "exitus caeruleus(caeruleus)", 0};

// Shifts of single channels.
inline constexpr LabelText L_horizontalRed = {0, "horizontal red", "水平(赤)", "horizontalis ruber", 0};
// Each channel has its own horizontal and vertical row, six objects in all, so the shift of one
// channel along one axis is one parameter.
inline constexpr LabelText L_verticalRed = {0, "vertical red", "垂直(赤)", "verticalis ruber", 0};
inline constexpr LabelText L_horizontalGreen = {0, "horizontal green", "水平(緑)", "horizontalis viridis", 0};
inline constexpr LabelText L_verticalGreen = {0, "vertical green", "垂直(緑)", "verticalis viridis", 0};
inline constexpr LabelText L_horizontalBlue = {0, "horizontal blue", "水平(青)", "horizontalis caeruleus", 0};
inline constexpr LabelText L_verticalBlue = {0, "vertical blue", "垂直(青)", "verticalis caeruleus", 0};

// Vignettes and blends.
inline constexpr LabelText L_hueUpperLeft = {0, "hue upper left", "色相(左上)", "color principalis superior sinister", 0};
inline constexpr LabelText L_hueUpperRight = {0, "hue upper right", "色相(右上)", "color principalis superior dexter", 0};
inline constexpr LabelText L_hueLowerLeft = {0, "hue lower left", "色相(左下)", "color principalis inferior sinister", 0};
inline constexpr LabelText L_hueLowerRight = {0, "hue lower right", "色相(右下)", "color principalis inferior dexter", 0};
// L_hardlight, L_screen and L_overlay share their Latin texts with CompositingList items, but they
// are parameter labels, not blend modes. The list's "hard light" has a blank that "hardlight"
// lacks, so their English shows as "Hard Light" and "Hardlight".
inline constexpr LabelText L_hardlight = {0, "hardlight", "ハードライト", "lux dura", 0};
inline constexpr LabelText L_screen = {0, "screen", "スクリーン", "velum", 0};
inline constexpr LabelText L_overlay = {0, "overlay", "オーバーレイ", "tegumentum", 0};

// Photographic looks and old footage.
inline constexpr LabelText L_outOfFocus = {0, "out of focus", "ピンぼけ", "imago confusa", 0};
inline constexpr LabelText L_fourCorners = {0, "four corners", "四隅の暗さ", "quattuor anguli", 0};
inline constexpr LabelText L_misalignment = {0, "misalignment", "ずれ", "dislocatio", 0};
inline constexpr LabelText L_diffusionLight = {0, "diffusion light", "拡散光", "lux diffusa", 0};
inline constexpr LabelText L_scanLine = {0, "scan line", "走査線", "linea scansionis", 0};
// The scan-line opacity label is a separate object from L_scanLine, so the two rows are two
// parameters.
inline constexpr LabelText L_scanLineOpacity = {0, "scan line opacity", "走査線の不透明度", "opacitas linearum scansionis", 0};
inline constexpr LabelText L_strengthDistortion = {0, "strength distortion", "歪みの強さ", "vis distortionis", 0};
inline constexpr LabelText L_numberOfLines = {0, "number of lines", "線の数", "numerus linearum", 0};
inline constexpr LabelText L_lineConcentration = {0, "line concentration", "線の濃さ", "densitas linearum", 0};
inline constexpr LabelText L_pointConcentration = {0, "point concentration", "点の濃さ", "densitas punctorum", 0};
inline constexpr LabelText L_frameSize = {0, "frame size", "枠の大きさ", "magnitudo marginis", 0};
// A label added to this file must also be declared inline constexpr at namespace scope, or each
// including file would hold its own copy and lookups by address would no longer match across
// files.
inline constexpr LabelText L_deterioration = {0, "deterioration", "劣化", "corruptio", 0};

}  // namespace kestrova

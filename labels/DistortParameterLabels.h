/*
 * Defines the labels of distortion-effect rows and check boxes as inline constexpr LabelText
 * constants, grouped by sides and axes, by waves and strengths, and by switches. Because they are
 * inline, each constant is one object in every translation unit that includes the header, so an
 * effect table and a lookup see the same address. Every label here has flags 0, so none gets the
 * "▼" or "●" suffix, and every value is 0. English and Latin texts are stored in lower case except
 * abbreviations such as "HV", and labelString raises first letters when shown, so "side left"
 * appears as "Side Left".
 */
#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// Labels of parameters first met in the distortion effects: slider rows and
// check boxes, {marks, English, Japanese, Latin, 0}. As every parameter label,
// each text is one object shared by every effect that uses it.

// Sides, axes and positions of a mapping.
inline constexpr LabelText L_vertical = {0, "vertical", "垂直", "verticalis", 0};
// The four side labels are four separate objects, so an effect that uses all of them has four
// distinct parameters found by address. If one label served two rows, a lookup by address could
// not tell those rows apart.
inline constexpr LabelText L_sideLeft = {0, "side left", "左辺", "latus sinistrum", 0};
inline constexpr LabelText L_sideRight = {0, "side right", "右辺", "latus dextrum", 0};
inline constexpr LabelText L_sideTop = {0, "side top", "上辺", "latus superius", 0};
inline constexpr LabelText L_sideBottom = {0, "side bottom", "下辺", "latus inferius", 0};
inline constexpr LabelText L_positionHorizontal = {0, "position horizontal", "水平位置", "positio horizontalis", 0};
inline constexpr LabelText L_positionVertical = {0, "position vertical", "垂直位置", "positio verticalis", 0};
// The rear and front values are two objects. Their Japanese texts have no case, so labelString
// shows them as stored.
inline constexpr LabelText L_valueRear = {0, "value rear", "奥の値", "valor posterior", 0};
inline constexpr LabelText L_valueFront = {0, "value front", "手前の値", "valor anterior", 0};
inline constexpr LabelText L_shaftHorizontal = {0, "shaft horizontal", "軸(水平)", "axis horizontalis", 0};
inline constexpr LabelText L_shaftVertical = {0, "shaft vertical", "軸(垂直)", "axis verticalis", 0};
inline constexpr LabelText L_shaftDepth = {0, "shaft depth", "軸(奥行き)", "axis profunditatis", 0};
inline constexpr LabelText L_aspectRatio = {0, "aspect ratio", "縦横比", "ratio aspectus", 0};
inline constexpr LabelText L_height = {0, "height", "高さ", "celsitudo", 0};
inline constexpr LabelText L_divisionAngle = {0, "division(angle)", "分割数(角度)", "divisio(angulus)", 0};
inline constexpr LabelText L_divisionDistance = {0, "division(distance)", "分割数(距離)", "divisio(intervallum)", 0};
inline constexpr LabelText L_innerDiameterRing = {0, "inner diameter ring", "リングの内径", "diameter interior anuli",
                                                  0};
inline constexpr LabelText L_outerDiameterRing = {0, "outer diameter ring", "リングの外径", "diameter exterior anuli",
                                                  0};

// Waves, strengths and amounts.
inline constexpr LabelText L_waveforms = {0, "waveforms", "波数", "numerus undarum", 0};
// L_waveforms, just above, is the row the lens comments refer to: its value is the number of lobes
// drawn when the LensShapeList item at kLensShapeWave (index 3) is chosen. The waveform rows here
// are separate labels from it.
inline constexpr LabelText L_horizontalWaveform = {0, "horizontal waveform", "水平波形", "forma undae horizontalis", 0};
inline constexpr LabelText L_horizontalApply = {0, "horizontal apply", "水平適用量", "applicatio horizontalis", 0};
inline constexpr LabelText L_verticalWaveform = {0, "vertical waveform", "垂直波形", "forma undae verticalis", 0};
inline constexpr LabelText L_verticalApply = {0, "vertical apply", "垂直適用量", "applicatio verticalis", 0};
inline constexpr LabelText L_blurVertical = {0, "blur vertical", "垂直ぼかし", "nebula verticalis", 0};
inline constexpr LabelText L_strengthShaking = {0, "strength shaking", "揺れの強さ", "vis quassationis", 0};
inline constexpr LabelText L_strengthTwist = {0, "strength twist", "ひねりの強さ", "vis torsionis", 0};
inline constexpr LabelText L_opacityFrame = {0, "opacity frame", "枠の不透明度", "opacitas marginis", 0};
inline constexpr LabelText L_wrinkleStrength = {0, "wrinkle strength", "しわの強さ", "vis rugarum", 0};
inline constexpr LabelText L_wrinkleDensity = {0, "wrinkle density", "しわの密度", "frequentia rugarum", 0};
inline constexpr LabelText L_wrinkleDirection = {0, "wrinkle direction", "しわの方向", "directio rugarum", 0};
inline constexpr LabelText L_denselyPacked = {0, "densely packed", "密集度", "confertio", 0};

// Switches.
inline constexpr LabelText L_shrinkWithinRange = {0, "shrink within range", "範囲内に縮小", "intra ambitum contrahere",
                                                  0};
// Like the sliders, these switch labels carry no ColourParameterMark, so none of them opens the
// colour dialog or shows "▼".
inline constexpr LabelText L_mirrorImage = {0, "mirror image", "鏡像", "imago specularis", 0};
inline constexpr LabelText L_shiftPosition = {0, "shift position", "位置をずらす", "positionem movere", 0};
inline constexpr LabelText L_rectangle = {0, "rectangle", "長方形", "rectangulum", 0};
inline constexpr LabelText L_inverseTransform = {0, "inverse transform", "逆変換", "transformatio inversa", 0};
inline constexpr LabelText L_opaqueAreasOnly = {0, "opaque areas only", "不透明部のみ", "solum areae opacae", 0};
// "HV" is stored in capitals in the English and Latin texts. Since labelString raises only first
// letters, the English shows as "HV Fixed Ratio".
inline constexpr LabelText L_hvFixedRatio = {0, "HV fixed ratio", "縦横比率固定", "ratio HV fixa", 0};
inline constexpr LabelText L_arrangementRing = {0, "arrangement ring", "リング状に配置", "dispositio anularis", 0};
inline constexpr LabelText L_processVertical = {0, "process vertical", "垂直に処理", "processus verticalis", 0};
inline constexpr LabelText L_processHorizontal = {0, "process horizontal", "水平に処理", "processus horizontalis", 0};
inline constexpr LabelText L_overlappingOriginal = {0, "overlapping original", "元画像と重ねる",
                                                    "cum originali superponere", 0};
inline constexpr LabelText L_depictionShadow = {0, "depiction shadow", "影を描画", "umbram pingere", 0};
inline constexpr LabelText L_depictionFlames = {0, "depiction flames", "炎を描画", "flammas pingere", 0};
inline constexpr LabelText L_threeDimensional = {0, "three dimensional", "立体", "tridimensionalis", 0};
inline constexpr LabelText L_rewind = {0, "rewind", "巻き戻し", "revolvere", 0};
inline constexpr LabelText L_equalization = {0, "equalization", "平坦化", "aequatio", 0};
// Changing a text here changes only what is shown, because the parameter is found by this object's
// address. The LensShapeList and StreakLayoutList items with similar words are separate objects
// chosen by index, so the two never stand in for each other.
inline constexpr LabelText L_elipse = {0, "elipse", "楕円", "ellipsis", 0};

}  // namespace kestrova

#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// The drop-down lists first met in the transparency effects. The chosen
// index is the parameter's value; where a list carries value words, the
// recipe passes the selected item's word on. Texts stand as the lists name
// them.

// The shape a transparent gradation runs in; the index is the gradation
// stage's form word.
inline constexpr LabelText GradationFormList[] = {
    {0, "normal", "通常", "normalis", 0},
    {0, "curve wave", "曲線波", "unda curva", 0},
    {0, "triangle wave", "三角波", "unda triangularis", 0},
    {0, "reflection", "反射", "reflexio", 0},
    {0, "circle", "円", "circulus", 0},
    {0, "square", "正方形", "quadratum", 0},
    {0, "cross", "十字", "crux", 0},
    {0, "radial", "放射", "radialis", 0},
    {0, "cone", "円錐", "conus", 0},
    {0, "vortex", "渦", "vortex", 0},
    EndOfLabels,
};

// The stripes that stay when scanning; the index is the TransparentScan
// pattern.
inline constexpr LabelText ScanPatternList[] = {
    {0, "―", "―", "―", 0},
    {0, "│", "│", "│", 0},
    {0, "／", "／", "／", 0},
    {0, "＼", "＼", "＼", 0},
    {0, "＋", "＋", "＋", 0},
    {0, "×", "×", "×", 0},
    EndOfLabels,
};

// The tiles of an inserted mosaic; the index is the PatternTiles style.
inline constexpr LabelText MosaicStyleList[] = {
    {0, "normal", "通常", "normalis", 0},
    {0, "horizontal", "水平", "horizontalis", 0},
    {0, "vertcal", "垂直", "verticalis", 0},
    {0, "diagonal", "斜め", "diagonalis", 0},
    {0, "gradation(value)", "グラデーション(明度)", "gradatio(valor)", 0},
    {0, "gradation(color)", "グラデーション(色)", "gradatio(color)", 0},
    {0, "gradation(blur)", "グラデーション(ぼかし)", "gradatio(nebula)", 0},
    {0, "circle", "円", "circulus", 0},
    {0, "corn", "トウモロコシ", "frumentum", 0},
    {0, "tile", "タイル", "tessera", 0},
    {0, "color tile", "カラータイル", "tessera colorata", 0},
    {0, "fabric", "布", "textile", 0},
    {0, "box", "箱", "capsa", 0},
    {0, "ball", "ボール", "pila", 0},
    {0, "palette", "パレット", "tabula colorum", 0},
    {0, "aqua button", "アクアボタン", "bulla aquatica", 0},
    EndOfLabels,
};

// How an adaptive mosaic splits its tiles; the value is the PatternTiles
// style word.
inline constexpr LabelText TileSplitList[] = {
    {0, "rectangle and triangle", "矩形と三角形", "rectangulum et triangulum", 0x23},
    {0, "rectangle", "矩形", "rectangulum", 0x21},
    {0, "triangle", "三角形", "triangulum", 0x22},
    {0, "fan", "扇形", "flabellum", 0x24},
    EndOfLabels,
};

// The material a paving is laid in; the value is the BrushStrokes sprite.
inline constexpr LabelText PavingMaterialList[] = {
    {0, "tape", "テープ", "taenia", 0x68},
    {0, "gummy", "グミ", "gummi", 0x69},
    {0, "tile", "タイル", "tessera", 0x6c},
    {0, "paper", "紙", "charta", 0x6b},
    {0, "cone", "円錐", "conus", 0x81},
    {0, "pearl", "真珠", "margarita", 0x82},
    {0, "aqua", "水", "aqua", 0x7e},
    {0, "button", "ボタン", "bulla", 0x67},
    {0, "pipe", "パイプ", "tubulus", 0x1d},
    {0, "tube", "チューブ", "tubus", 0x1c},
    EndOfLabels,
};

}  // namespace kestrova

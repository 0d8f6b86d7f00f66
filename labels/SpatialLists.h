#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// The drop-down lists of the spatial filters. The chosen index is the
// parameter's value; where a list says so, an item's value word is what the
// recipe passes on. Texts stand as the lists name them, odd spellings and
// inner blanks included.

// The low-pass filter whose loss "low frequency emphasis" adds back.
inline constexpr LabelText LowPassKindList[] = {
    {0, "gaussian", "ガウシアン", "gaussiana", 0},
    {0, "bilateral", "バイラテラル", "bilateralis", 0},
    {0, "median", "メディアン", "mediana", 0},
    {0, "mode value", "最頻値", "valor modalis", 0},
    EndOfLabels,
};

inline constexpr LabelText LensBlurShapeList[] = {
    {0, "circle", "円", "circulus", 0},
    {0, "hexagon", "六角形", "hexagonum", 0},
    {0, "rhombus", "ひし形", "rhombus", 0},
    {0, "cross", "十字", "crux", 0},
    EndOfLabels,
};

inline constexpr LabelText GradientDirectionList[] = {
    {0, "up    direction", "上方向", "sursum directio", 0},
    {0, "down  direction", "下方向", "deorsum directio", 0},
    {0, "left  direction", "左方向", "sinistrorsum directio", 0},
    {0, "right direction", "右方向", "dextrorsum directio", 0},
    EndOfLabels,
};

// The index is the method number of EdgeDetect.
inline constexpr LabelText EdgeOperatorList[] = {
    {0, "emboss", "エンボス", "exprimere", 0},
    {0, "laplacian(4 neighborhoods)", "ラプラシアン(4近傍)", "laplaciana(4 vicinitates)", 0},
    {0, "laplacian(8 neighborhoods)", "ラプラシアン(8近傍)", "laplaciana(8 vicinitates)", 0},
    {0, "roberts", "ロバーツ", "roberts", 0},
    {0, "prewitt", "プレウィット", "prewitt", 0},
    {0, "sobel", "ソーベル", "sobel", 0},
    {0, "range", "レンジ", "ambitus", 0},
    {0, "kirsch", "キルシュ", "kirsch", 0},
    {0, "robinson", "ロビンソン", "robinson", 0},
    {0, "horizontal detection", "水平検出", "detectio horizontalis", 0},
    {0, "vertical detection", "垂直検出", "detectio verticalis", 0},
    {0, "cross detection", "十字検出", "detectio crucis", 0},
    {0, "diagonal detection", "斜め検出", "detectio diagonalis", 0},
    {0, "kasvand", "カスバンド", "kasvand", 0},
    {0, "paton", "パトン", "paton", 0},
    {0, "vanderbrug", "バンダーブルグ", "vanderbrug", 0},
    EndOfLabels,
};

// What "extraction" looks for in the neighbourhood: the value is the
// NeighbourhoodSelect score bit (calmest, busiest, darkest, brightest,
// nearest to grey, farthest from grey, least and most colourful).
inline constexpr LabelText ExtractionCriterionList[] = {
    {0, "minimum dispersion", "最小分散", "dispersio minima", 0x100000},
    {0, "maximum dispersion", "最大分散", "dispersio maxima", 0x200000},
    {0, "minimum brightness", "最小明度", "claritas minima", 0x400000},
    {0, "maximum brightness", "最大明度", "claritas maxima", 0x800000},
    {0, "minimum contrast", "最小コントラスト", "contrastus minimus", 0x1000000},
    {0, "maximum contrast", "最大コントラスト", "contrastus maximus", 0x2000000},
    {0, "minimum saturation", "最小彩度", "saturatio minima", 0x4000000},
    {0, "maximum saturation", "最大彩度", "saturatio maxima", 0x8000000},
    EndOfLabels,
};

// The neighbourhood's shape: the value is the NeighbourhoodSelect shape
// (0 octagon, 1 square, 2 diamond, 3 wedge, 4 cross, 5 vertical line,
// 6 horizontal line).
inline constexpr LabelText NeighbourhoodShapeList[] = {
    {0, "circle", "円", "circulus", 0},
    {0, "square", "正方形", "quadratum", 1},
    {0, "rhombus", "ひし形", "rhombus", 2},
    {0, "triangle", "三角形", "triangulum", 3},
    {0, "cross", "十字", "crux", 4},
    {0, "horizontal", "水平", "horizontalis", 6},
    {0, "vertical", "垂直", "verticalis", 5},
    EndOfLabels,
};

// How "carve face" flattens: the calmest block of a shaped neighbourhood,
// the value being the NeighbourhoodSelect shape. "mode value" takes the
// irregular blob, "KUWAHARA" the one-sided wedge, as the quadrants of a
// Kuwahara filter are one-sided.
inline constexpr LabelText CarveKindList[] = {
    {0, "dispersion(circle)", "分散(円)", "dispersio(circulus)", 0},
    {0, "dispersion(square)", "分散(正方形)", "dispersio(quadratum)", 1},
    {0, "dispersion(rhombus)", "分散(ひし形)", "dispersio(rhombus)", 2},
    {0, "mode value", "最頻値", "valor modalis", 7},
    {0, "KUWAHARA", "KUWAHARA", "KUWAHARA", 3},
    EndOfLabels,
};

// The compass operator of "binary(trace)": the value is the EdgeDetect method.
inline constexpr LabelText TraceOperatorList[] = {
    {0, "paton", "パトン", "paton", 14},
    {0, "hvlines", "縦横線", "lineae HV", 11},
    {0, "vanderbrug", "バンダーブルグ", "vanderbrug", 15},
    EndOfLabels,
};

inline constexpr LabelText ThresholdSideList[] = {
    {0, "below specified threshold", "指定しきい値以下", "infra limen definitum", 0},
    {0, "above specified threshold", "指定しきい値以上", "supra limen definitum", 0},
    EndOfLabels,
};

inline constexpr LabelText ConnectivityList[] = {
    {0, "4 neighborhoods", "4近傍", "4 vicinitates", 0},
    {0, "8 neighborhoods", "8近傍", "8 vicinitates", 0},
    EndOfLabels,
};

inline constexpr LabelText HalftonePointList[] = {
    {0, "point white and black", "白黒の点", "punctum album et nigrum", 0},
    {0, "point white", "白の点", "punctum album", 0},
    {0, "point black", "黒の点", "punctum nigrum", 0},
    EndOfLabels,
};

inline constexpr LabelText GlitterShapeList[] = {
    {0, "diagonal cross", "斜め十字", "crux diagonalis", 0},
    {0, "cross", "十字", "crux", 0},
    {0, "twin cross", "二重十字", "crux gemina", 0},
    {0, "horizontal", "水平", "horizontalis", 0},
    {0, "vertcal", "垂直", "verticalis", 0},
    {0, "circle", "円", "circulus", 0},
    {0, "rhombus", "ひし形", "rhombus", 0},
    {0, "hexagon", "六角形", "hexagonum", 0},
    {0, "ring", "リング", "anulus", 0},
    EndOfLabels,
};

inline constexpr LabelText DefocusShapeList[] = {
    {0, "circle", "円", "circulus", 0},
    {0, "square", "正方形", "quadratum", 0},
    {0, "rhombus", "ひし形", "rhombus", 0},
    {0, "hexagon", "六角形", "hexagonum", 0},
    {0, "octagon", "八角形", "octagonum", 0},
    {0, "hearts", "ハート", "corda", 0},
    {0, "diamond", "ダイヤ", "adamas", 0},
    EndOfLabels,
};

// The generated textures the material effects lay under or over a picture;
// the index is the texture RenderTexture draws.
inline constexpr LabelText BackgroundTextureList[] = {
    {0, "marble", "大理石", "marmor", 0},
    {0, "stone wall", "石壁", "murus lapideus", 0},
    {0, "metal", "金属", "metallum", 0},
    {0, "gold", "金", "aurum", 0},
    {0, "sand paper", "紙やすり", "charta arenaria", 0},
    {0, "brick", "レンガ", "later", 0},
    {0, "floor boards", "床板", "tabulae pavimenti", 0},
    {0, "wood grain", "木目", "vena ligni", 0},
    {0, "parchment", "羊皮紙", "membrana", 0},
    {0, "fence", "フェンス", "saepes", 0},
    {0, "straw mat", "畳", "storea", 0},
    {0, "checkerboard pattern", "市松模様", "exemplar tabulae scaccariae", 0},
    EndOfLabels,
};

inline constexpr LabelText PavingStyleList[] = {
    {0, "tape", "テープ", "taenia", 0},
    {0, "gummy", "グミ", "gummi", 0},
    {0, "tile", "タイル", "tessera", 0},
    {0, "paper", "紙", "charta", 0},
    {0, "cone", "円錐", "conus", 0},
    {0, "pearl", "真珠", "margarita", 0},
    {0, "aqua", "水", "aqua", 0},
    {0, "button", "ボタン", "bulla", 0},
    {0, "pipe", "パイプ", "tubulus", 0},
    {0, "tube", "チューブ", "tubus", 0},
    EndOfLabels,
};

inline constexpr LabelText BrushTypeList[] = {
    {0, "brush type 1", "ブラシタイプ1", "genus penicilli 1", 0},
    {0, "brush type 2", "ブラシタイプ2", "genus penicilli 2", 0},
    {0, "brush type 3", "ブラシタイプ3", "genus penicilli 3", 0},
    EndOfLabels,
};

// The colour a brush stroke takes; the value is the BrushStrokes colour word.
inline constexpr LabelText StrokeColourSourceList[] = {
    {0, "single", "単色", "singulus", 0x100},
    {0, "single + average", "単色+平均", "singulus + medius", 0x200},
    {0, "min(single, average)", "最小(単色, 平均)", "min(singulus, medius)", 0x300},
    {0, "max(single, average)", "最大(単色, 平均)", "max(singulus, medius)", 0x400},
    {0, "average", "平均", "medius", 0x0},
    {0, "min contrast", "最小コントラスト", "contrastus minimus", 0x600},
    {0, "max saturation", "最大彩度", "saturatio maxima", 0x700},
    EndOfLabels,
};

// The stroke's sprite; the value is the BrushStrokes sprite number.
inline constexpr LabelText StrokeKindList[] = {
    {0, "third lines", "三本線", "tres lineae", 0x53},
    {0, "five lines", "五本線", "quinque lineae", 0x55},
    {0, "rubbing lines", "擦り線", "lineae fricatae", 0x4e},
    {0, "thin line", "細線", "linea tenuis", 0xc},
    {0, "pencil", "鉛筆", "stilus", 0x4a},
    {0, "crayon", "クレヨン", "creta", 0x5d},
    {0, "finger", "指", "digitus", 0x2e},
    {0, "wavy line", "波線", "linea undulata", 0x34},
    {0, "arc line", "弧線", "linea arcuata", 0x33},
    {0, "cross line", "交差線", "linea transversa", 0xe},
    {0, "cross hatch", "クロスハッチ", "lineae decussatae", 0x56},
    {0, "diffusion", "拡散", "diffusio", 0x14},
    {0, "spray", "スプレー", "aspersio", 0x17},
    {0, "infinity", "無限", "infinitas", 0x12},
    {0, "ring", "リング", "anulus", 0x11},
    {0, "circle", "円", "circulus", 0x1},
    {0, "square", "正方形", "quadratum", 0x2},
    {0, "rhombus", "ひし形", "rhombus", 0x3},
    {0, "triangle", "三角形", "triangulum", 0x4},
    {0, "triangular frame", "三角枠", "margo triangularis", 0x5},
    EndOfLabels,
};

// The strokes' direction; the value is the BrushStrokes direction bits.
inline constexpr LabelText StrokeDirectionList[] = {
    {0, "vertical", "垂直", "verticalis", 0x0},
    {0, "horizontal", "水平", "horizontalis", 0x4c00000},
    {0, "reverse diagonal", "逆斜め", "diagonalis inversa", 0x4e00000},
    {0, "diagonal", "斜め", "diagonalis", 0x200000},
    {0, "diagonal random", "斜めランダム", "diagonalis fortuita", 0x2200000},
    {0, "diagonal(45 luminance)", "斜め(45 輝度)", "diagonalis(45 luminantia)", 0x600000},
    {0, "diagonal(45 random)", "斜め(45 ランダム)", "diagonalis(45 fortuita)", 0x2600000},
    {0, "diagonal(30 luminance)", "斜め(30 輝度)", "diagonalis(30 luminantia)", 0x400000},
    {0, "diagonal(30 random)", "斜め(30 ランダム)", "diagonalis(30 fortuita)", 0x2400000},
    {0, "all(dispersion)", "全方向(分散)", "omnes(dispersio)", 0x4000000},
    {0, "all(luminance)", "全方向(輝度)", "omnes(luminantia)", 0x800000},
    {0, "all(random)", "全方向(ランダム)", "omnes(fortuita)", 0x2000000},
    {0, "binaryway(disperison)", "二方向(分散)", "bivium(dispersio)", 0x4400000},
    {0, "binaryway(random)", "二方向(ランダム)", "bivium(fortuitum)", 0x6400000},
    {0, "quadway(dispersion)", "四方向(分散)", "quadrivium(dispersio)", 0x4600000},
    {0, "quadway(random)", "四方向(ランダム)", "quadrivium(fortuitum)", 0x6600000},
    {0, "tripleway(vertical)", "三方向(垂直)", "trivium(verticale)", 0xc00000},
    {0, "tripleway(horizontal)", "三方向(水平)", "trivium(horizontale)", 0xe00000},
    EndOfLabels,
};

inline constexpr LabelText MosaicShapeList[] = {
    {0, "rectangle and triangle", "矩形と三角形", "rectangulum et triangulum", 0},
    {0, "rectangle", "矩形", "rectangulum", 0},
    {0, "triangle", "三角形", "triangulum", 0},
    {0, "fan", "扇形", "flabellum", 0},
    EndOfLabels,
};

}  // namespace kestrova

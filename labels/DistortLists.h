#pragma once

#include "labels/LabelText.h"
#include "labels/SpatialLists.h"

namespace kestrova {

// The drop-down lists of the distortion effects. The chosen index is the
// parameter's value; where a list says so, an item's value word is what the
// recipe passes on. Texts stand as the lists name them, inner blanks
// included.

// The outline of a lens; "unknown name" draws it as a wave of "waveforms"
// lobes.
inline constexpr LabelText LensShapeList[] = {
    {0, "circle", "円", "circulus", 0},
    {0, "square", "正方形", "quadratum", 0},
    {0, "rhombus", "ひし形", "rhombus", 0},
    {0, "unknown name", "名称不明", "nomen ignotum", 0},
    EndOfLabels,
};
inline constexpr int32_t kLensShapeWave = 3;

// The shapes scattered as a noise: the same seven as the defocus shapes.
inline constexpr const LabelText* NoiseShapeList = DefocusShapeList;

// The wave a displacement follows; the index is the wave shape word.
inline constexpr LabelText WaveFormList[] = {
    {0, "curve wave", "曲線波", "unda curva", 0},
    {0, "triangle wave", "三角波", "unda triangularis", 0},
    {0, "square wave", "矩形波", "unda quadrata", 0},
    EndOfLabels,
};

inline constexpr LabelText LensKindList[] = {
    {0, "pinch", "つまむ", "compressio", 0},
    {0, "twist", "ひねり", "torsio", 0},
    {0, "crystal", "水晶", "crystallum", 0},
    EndOfLabels,
};

// How a cell noise measures the distance to its feature points.
inline constexpr LabelText CellDistanceList[] = {
    {0, "euclidean squared", "ユークリッド距離の二乗", "euclidea quadrata", 0},
    {0, "manhattan", "マンハッタン距離", "manhattan", 0},
    {0, "chebychev", "チェビシェフ距離", "chebychev", 0},
    {0, "quadratic", "二次", "quadratica", 0},
    {0, "horizontal", "水平", "horizontalis", 0},
    {0, "vertical", "垂直", "verticalis", 0},
    EndOfLabels,
};

// Which distances of a cell noise make its value: the nearest (F1), the
// second nearest (F2) or a combination.
inline constexpr LabelText CellFeatureList[] = {
    {0, "F1", "F1", "F1", 0},
    {0, "F2", "F2", "F2", 0},
    {0, "F2 - F1", "F2 - F1", "F2 - F1", 0},
    {0, "F1 + F2", "F1 + F2", "F1 + F2", 0},
    {0, "F1 - F2", "F1 - F2", "F1 - F2", 0},
    {0, "F1 * F2", "F1 * F2", "F1 * F2", 0},
    {0, "F1 / F2", "F1 / F2", "F1 / F2", 0},
    EndOfLabels,
};

inline constexpr LabelText TileDirectionList[] = {
    {0, "both directions", "両方向", "ambae directiones", 0},
    {0, "horizontal direction", "水平方向", "directio horizontalis", 0},
    {0, "vertical direction", "垂直方向", "directio verticalis", 0},
    EndOfLabels,
};

// How the fisheye maps the angle from the axis to the distance from the
// middle.
inline constexpr LabelText FisheyeProjectionList[] = {
    {0, "equidistant projection", "等距離射影", "proiectio aequidistans", 0},
    {0, "isometric   projection", "等角射影", "proiectio isometrica", 0},
    {0, "equal area  projection", "等立体角射影", "proiectio aequalis areae", 0},
    {0, "orthogonal  projection", "正射影", "proiectio orthogonalis", 0},
    EndOfLabels,
};

// Which way the rings on the water move the picture.
inline constexpr LabelText RippleDirectionList[] = {
    {0, "direction(zigzag)", "方向(ジグザグ)", "directio(flexuosa)", 0},
    {0, "direction(rotate)", "方向(回転)", "directio(rotatio)", 0},
    {0, "direction(center)", "方向(中心)", "directio(centrum)", 0},
    EndOfLabels,
};

// How the streaks of a film are laid out; the index is added to the
// StreakPattern word.
inline constexpr LabelText StreakLayoutList[] = {
    {0, "random", "ランダム", "fortuitus", 0}, {0, "radial", "放射", "radialis", 0},
    {0, "ellipse", "楕円", "ellipsis", 0},     {0, "horizontal", "水平", "horizontalis", 0},
    {0, "vertical", "垂直", "verticalis", 0},  EndOfLabels,
};

// The distance that shapes the Voronoi cells.
inline constexpr LabelText VoronoiDistanceList[] = {
    {0, "sqrt(pow(x, 2), pow(y, 2))", "sqrt(pow(x, 2), pow(y, 2))", "sqrt(pow(x, 2), pow(y, 2))", 0},
    {0, "max(abs(x), abs(y))", "max(abs(x), abs(y))", "max(abs(x), abs(y))", 0},
    {0, "abs(x) + abs(y)", "abs(x) + abs(y)", "abs(x) + abs(y)", 0},
    EndOfLabels,
};

// The relief a Voronoi cell is given.
inline constexpr LabelText VoronoiReliefList[] = {
    {0, "flat", "平坦", "planum", 0},       {0, "circle", "円", "circulus", 0}, {0, "square", "正方形", "quadratum", 0},
    {0, "rhombus", "ひし形", "rhombus", 0}, {0, "mirror", "鏡", "speculum", 0}, EndOfLabels,
};

// The polygons a glass is paved with; the index is the PolygonTiling kind.
inline constexpr LabelText GlassPavingList[] = {
    {0, "cube", "立方体", "cubus", 0},
    {0, "hexagon", "六角形", "hexagonum", 0},
    {0, "rhombus", "ひし形", "rhombus", 0},
    {0, "parallel rectangle", "平行四辺形", "parallelogrammum", 0},
    {0, "isosceles triangle", "二等辺三角形", "triangulum isosceles", 0},
    {0, "right triangle", "直角三角形", "triangulum rectangulum", 0},
    {0, "cross", "十字", "crux", 0},
    {0, "arrow feather", "矢羽根", "penna sagittae", 0},
    EndOfLabels,
};

// The marks a linear noise scatters; the index is the ScatterPattern shape.
inline constexpr LabelText LinearNoiseList[] = {
    {0, "point", "点", "punctum", 0},
    {0, "horizontal", "水平", "horizontalis", 0},
    {0, "vertical", "垂直", "verticalis", 0},
    {0, "diagonal／", "斜め／", "diagonalis／", 0},
    {0, "diagonal＼", "斜め＼", "diagonalis＼", 0},
    {0, "circle", "円", "circulus", 0},
    {0, "square", "正方形", "quadratum", 0},
    {0, "rhombus", "ひし形", "rhombus", 0},
    {0, "cross", "十字", "crux", 0},
    EndOfLabels,
};

// The tiles pressed into a glass; the value is the PatternTiles tile word.
inline constexpr LabelText GlassTileList[] = {
    {0, "concave circle", "凹型の円", "circulus concavus", 0},
    {0, "concave square", "凹型の正方形", "quadratum concavum", 1},
    {0, "concave rhombus", "凹型のひし形", "rhombus concavus", 2},
    {0, "square pyramid", "四角錐", "pyramis quadrata", 3},
    EndOfLabels,
};

// The screens a glass is pressed with; the value is the number of the
// ApplyScreenPattern tile of the same look, named beside each item.
inline constexpr LabelText GlassScreenList[] = {
    {0, "lattice", "格子", "cancelli", 9},                           // grid
    {0, "cotton cloth", "綿布", "pannus gossypinus", 8},              // quilt
    {0, "tack", "鋲", "clavus", 7},                                   // tack
    {0, "triangle wave", "三角波", "unda triangularis", 10},          // triangle wave
    {0, "net", "網", "rete", 11},                                     // net
    {0, "horizontal tiles", "横タイル", "tegulae horizontales", 12},  // horizontal block
    {0, "sloping tiles", "斜めタイル", "tegulae obliquae", 13},       // tilt block
    EndOfLabels,
};

}  // namespace kestrova

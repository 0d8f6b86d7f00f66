/*
 * Tables of drop-down items for the colour adjustment effects. Each row holds marks, the English,
 * Japanese and Latin texts and a trailing 0, and each table is closed by EndOfLabels. An item's
 * position is the value its parameter stores, and saved looks keep those values. Inserting,
 * removing or reordering rows therefore changes what existing values select, while editing a text
 * does not. The tables are independent, so the same name can sit at different indices in two of
 * them.
 */
#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// The drop-down lists of the colour adjustment effects. The chosen index is
// the parameter's value. Texts stand as the lists name them, odd spellings and
// inner blanks included.

inline constexpr LabelText ColourExtractionList[] = {
    {0, "extract color not specified", "色抽出なし", "extractio coloris non definita", 0},
    {0, "only red", "赤のみ", "solum ruber", 0},
    {0, "only green", "緑のみ", "solum viridis", 0},
    {0, "only blue", "青のみ", "solum caeruleus", 0},
    {0, "only yellow", "黄のみ", "solum flavus", 0},
    {0, "only magenta", "マゼンタのみ", "solum purpureus", 0},
    {0, "only cyan", "シアンのみ", "solum cyaneus", 0},
    {0, "RGB minimum", "RGB最小", "RVC minimum", 0},
    {0, "RGB maximum", "RGB最大", "RVC maximum", 0},
    {0, "contrast weake", "コントラスト弱", "contrastus debilis", 0},
    {0, "contrast strength", "コントラスト強", "contrastus fortis", 0},
    {0, "saturation weakene", "彩度弱", "saturatio debilis", 0},
    {0, "saturation strength", "彩度強", "saturatio fortis", 0},
    {0, "clarity low", "明瞭度低", "perspicuitas humilis", 0},
    {0, "clarity high", "明瞭度高", "perspicuitas alta", 0},
    {0, "luminance low", "輝度低", "luminantia humilis", 0},
    {0, "luminance high", "輝度高", "luminantia alta", 0},
    EndOfLabels,
};

// 25 styles, values 0..24; value 0 is the entry named "no processing", and the named looks follow
// the tone and colour emphases.
inline constexpr LabelText StyleList[] = {
    {0, "no processing", "処理なし", "sine processu", 0},
    {0, "emphasis on dark areas", "暗部強調", "emphasis partium obscurarum", 0},
    {0, "flattening color", "色の平坦化", "complanatio coloris", 0},
    {0, "contrast enhancement", "コントラスト強調", "auctio contrastus", 0},
    {0, "emphasis on bright areas", "明部強調", "emphasis partium clararum", 0},
    {0, "emphasis color", "色強調", "emphasis coloris", 0},
    {0, "light color", "淡い色", "color dilutus", 0},
    {0, "water color", "水彩", "aquarella", 0},
    {0, "oil painting", "油絵", "pictura olearia", 0},
    {0, "gothic", "ゴシック", "gothicus", 0},
    {0, "tempera", "テンペラ", "pictura temperata", 0},
    {0, "pastel", "パステル", "creta colorata", 0},
    {0, "oil pastel", "オイルパステル", "creta olearia", 0},
    {0, "crayon", "クレヨン", "cereolus coloratus", 0},
    {0, "emphasis complementary", "補色強調", "emphasis complementaris", 0},
    {0, "emphasis primary", "原色強調", "emphasis primaria", 0},
    {0, "emphasis neutral", "中間色強調", "emphasis neutralis", 0},
    {0, "modern", "モダン", "modernus", 0},
    {0, "techni color", "テクニカラー", "technicolor", 0},
    {0, "lomo", "トイカメラ風", "lomographia", 0},
    {0, "vintage", "ヴィンテージ", "vetustas", 0},
    {0, "cross process", "クロスプロセス", "processus transversus", 0},
    {0, "hope poster", "ポスター風", "tabula spei", 0},
    {0, "rainbow color subtract", "虹色減算", "subtractio colorum iridis", 0},
    {0, "rainbow color division", "虹色除算", "divisio colorum iridis", 0},
    EndOfLabels,
};

// 11 channels, values 0..10: RGB, the three primaries, luminance, colour, the two colour
// differences, then hue, saturation and value.
inline constexpr LabelText ChannelList[] = {
    {0, "channel(RGB)", "チャンネル(RGB)", "canalis(RVC)", 0},
    {0, "channel(red)", "チャンネル(赤)", "canalis(ruber)", 0},
    {0, "channel(green)", "チャンネル(緑)", "canalis(viridis)", 0},
    {0, "channel(blue)", "チャンネル(青)", "canalis(caeruleus)", 0},
    {0, "channel(luminance)", "チャンネル(輝度)", "canalis(luminantia)", 0},
    {0, "channel(color)", "チャンネル(色)", "canalis(color)", 0},
    {0, "channel(difference U)", "チャンネル(色差U)", "canalis(differentia U)", 0},
    {0, "channel(difference V)", "チャンネル(色差V)", "canalis(differentia V)", 0},
    {0, "channel(hue)", "チャンネル(色相)", "canalis(color principalis)", 0},
    {0, "channel(saturation)", "チャンネル(彩度)", "canalis(saturatio)", 0},
    {0, "channel(value)", "チャンネル(明度)", "canalis(valor)", 0},
    EndOfLabels,
};

// Five entries in the same order as the first five of ChannelList (RGB, red, green, blue,
// luminance), without the channel(...) wrapping, so an index means the same channel in both.
inline constexpr LabelText LevelChannelList[] = {
    {0, "RGB", "RGB", "RVC", 0},
    {0, "red", "赤", "ruber", 0},
    {0, "green", "緑", "viridis", 0},
    {0, "blue", "青", "caeruleus", 0},
    {0, "luminance", "輝度", "luminantia", 0},
    EndOfLabels,
};

// 14 modes: values 0..6 equalize one channel each, 7 and 8 are contrast, 9 and 10 skin process, 11
// and 12 stretching, and 13 split. The English method names are padded with blanks to twelve
// characters, the length of "equalization".
inline constexpr LabelText HistogramModeList[] = {
    {0, "equalization(RGB)", "平坦化(RGB)", "aequatio(RVC)", 0},
    {0, "equalization(red)", "平坦化(赤)", "aequatio(ruber)", 0},
    {0, "equalization(green)", "平坦化(緑)", "aequatio(viridis)", 0},
    {0, "equalization(blue)", "平坦化(青)", "aequatio(caeruleus)", 0},
    {0, "equalization(luminance)", "平坦化(輝度)", "aequatio(luminantia)", 0},
    {0, "equalization(saturation)", "平坦化(彩度)", "aequatio(saturatio)", 0},
    {0, "equalization(value)", "平坦化(明度)", "aequatio(valor)", 0},
    {0, "contrast    (RGB)", "コントラスト(RGB)", "contrastus  (RVC)", 0},
    {0, "contrast    (luminance)", "コントラスト(輝度)", "contrastus  (luminantia)", 0},
    {0, "skin process(RGB)", "肌処理(RGB)", "cura cutis  (RVC)", 0},
    {0, "skin process(luminance)", "肌処理(輝度)", "cura cutis  (luminantia)", 0},
    {0, "stretching  (RGB)", "伸張(RGB)", "extensio    (RVC)", 0},
    {0, "stretching  (luminance)", "伸張(輝度)", "extensio    (luminantia)", 0},
    {0, "split       (RGB)", "分割(RGB)", "divisio     (RVC)", 0},
    EndOfLabels,
};

// 11 sources, values 0..10. Unlike ChannelList it starts with luminance and has no colour, hue or
// value entry, so names the two share sit at different indices.
inline constexpr LabelText ToneSourceList[] = {
    {0, "luminance", "輝度", "luminantia", 0},
    {0, "red", "赤", "ruber", 0},
    {0, "green", "緑", "viridis", 0},
    {0, "blue", "青", "caeruleus", 0},
    {0, "RGB minimum", "RGB最小", "RVC minimum", 0},
    {0, "RGB median", "RGB中央値", "RVC medianum", 0},
    {0, "RGB maximum", "RGB最大", "RVC maximum", 0},
    {0, "RGB average", "RGB平均", "RVC medium", 0},
    {0, "saturation S", "彩度S", "saturatio S", 0},
    {0, "difference U", "色差U", "differentia U", 0},
    {0, "difference V", "色差V", "differentia V", 0},
    EndOfLabels,
};

// Seven entries; the number of colours is the index plus two, so value 3 names five colours. The
// English number words are padded with blanks to five letters.
inline constexpr LabelText ToneCountList[] = {
    {0, "two   colors specified", "2色指定", "duo colores definiti", 0},
    {0, "three colors specified", "3色指定", "tres colores definiti", 0},
    {0, "four  colors specified", "4色指定", "quattuor colores definiti", 0},
    {0, "five  colors specified", "5色指定", "quinque colores definiti", 0},
    {0, "six   colors specified", "6色指定", "sex colores definiti", 0},
    {0, "seven colors specified", "7色指定", "septem colores definiti", 0},
    {0, "eight colors specified", "8色指定", "octo colores definiti", 0},
    EndOfLabels,
};

// Six channels with no RGB entry, so red is 0 here but 1 in ChannelList, and luminance is 3 here
// but 4 there.
inline constexpr LabelText SubstitutionChannelList[] = {
    {0, "channel(red)", "チャンネル(赤)", "canalis(ruber)", 0},
    {0, "channel(green)", "チャンネル(緑)", "canalis(viridis)", 0},
    {0, "channel(blue)", "チャンネル(青)", "canalis(caeruleus)", 0},
    {0, "channel(luminance)", "チャンネル(輝度)", "canalis(luminantia)", 0},
    {0, "channel(difference U)", "チャンネル(色差U)", "canalis(differentia U)", 0},
    {0, "channel(difference V)", "チャンネル(色差V)", "canalis(differentia V)", 0},
    EndOfLabels,
};

// Ten entries in two groups of the same shape: 0..4 swap or rotate R, G and B, and 5..9 do the
// same for Y, U and V, so values v and v + 5 correspond. The Japanese texts write Y as 輝度.
inline constexpr LabelText ChannelSwapList[] = {
    {0, "R ←→ G", "赤 ←→ 緑", "R ←→ V", 0},
    {0, "G ←→ B", "緑 ←→ 青", "V ←→ C", 0},
    {0, "B ←→ R", "青 ←→ 赤", "C ←→ R", 0},
    {0, "R ← G ← B", "赤 ← 緑 ← 青", "R ← V ← C", 0},
    {0, "R → G → B", "赤 → 緑 → 青", "R → V → C", 0},
    {0, "Y ←→ U", "輝度 ←→ U", "Y ←→ U", 0},  // the channels' letters read the same in every language
    {0, "U ←→ V", "U ←→ V", "U ←→ V", 0},
    {0, "V ←→ Y", "V ←→ 輝度", "V ←→ Y", 0},
    {0, "Y ← U ← V", "輝度 ← U ← V", "Y ← U ← V", 0},
    {0, "Y → U → V", "輝度 → U → V", "Y → U → V", 0},
    EndOfLabels,
};

// 11 methods, values 0..10. The last three, 8..10, are the error-diffusion ones, as their Japanese
// and Latin texts say; the English gives only the names.
inline constexpr LabelText DitherList[] = {
    {0, "fixed threshold", "固定しきい値", "limen fixum", 0},
    {0, "seamless", "シームレス", "sine sutura", 0},
    {0, "bayer", "ベイヤー", "matrix ordinata", 0},
    {0, "halftone", "網点", "semitonium", 0},
    {0, "screw", "渦巻き", "cochlea", 0},
    {0, "horizontal line type", "横線型", "lineae horizontales", 0},
    {0, "vertical line type", "縦線型", "lineae verticales", 0},
    {0, "diagonal line type", "斜線型", "lineae obliquae", 0},
    {0, "floyd-steinberg", "誤差拡散(フロイド-スタインバーグ)", "diffusio erroris floyd-steinberg", 0},
    {0, "jarvis-judice-ninke", "誤差拡散(ジャービス-ジュディス-ニンケ)", "diffusio erroris jarvis-judice-ninke", 0},
    {0, "shiau-fan", "誤差拡散(シャウ-ファン)", "diffusio erroris shiau-fan", 0},
    EndOfLabels,
};

// Two entries: 0 keeps the maximum layer, 1 the minimum.
inline constexpr LabelText LayerList[] = {
    {0, "leave maximum layer", "最大のレイヤーを残す", "stratum maximum relinquere", 0},
    {0, "leave minimum layer", "最小のレイヤーを残す", "stratum minimum relinquere", 0},
    EndOfLabels,
};

}  // namespace kestrova

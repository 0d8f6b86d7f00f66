#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// The drop-down lists first met in the artistic filters. The chosen index is
// the parameter's value. (The dither list is the colour category's, the
// shape list of "adaptationism" the adaptive mosaic's tile split list.)

// The inks of a retro print: pastel tones, gothic, one colour or several.
inline constexpr LabelText PrintToneList[] = {
    {0, "pastel tones", "パステル調", "toni pastelli", 0},
    {0, "gothic", "ゴシック", "gothicus", 0},
    {0, "single color", "単色", "color unicus", 0},
    {0, "multiple colors", "多色", "colores multiplices", 0},
    EndOfLabels,
};

// The symbols strewn over a picture; the index is the ScatterSymbols shape
// (9 mixes the first three at random). The signs read the same in every
// language.
inline constexpr LabelText SymbolList[] = {
    {0, "○", "○", "○", 0},    {0, "□", "□", "□", 0},       {0, "◇", "◇", "◇", 0}, {0, "＋", "＋", "＋", 0},
    {0, "―", "―", "―", 0},    {0, "│", "│", "│", 0},       {0, "×", "×", "×", 0}, {0, "＼", "＼", "＼", 0},
    {0, "／", "／", "／", 0}, {0, "○□◇", "○□◇", "○□◇", 0}, EndOfLabels,
};

}  // namespace kestrova

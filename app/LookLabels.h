#pragma once

#include "labels/LabelText.h"

namespace kestrova {

// The editor's texts for looks and variations.

// Menu item: replays the chain of effects saved with a picture file on the
// current picture.
inline constexpr LabelText L_applyLookOf = {0, "apply the look of…", "保存画像のルックを適用…", "speciem imaginis applicare…", 0};
// Said in the status line, followed by the file and the reason.
inline constexpr LabelText L_lookRefused = {0, "no look to apply in", "適用できるルックがありません", "nulla species applicanda in", 0};
// The toolbar toggle and menu item of the grid of nine random parameter sets.
inline constexpr LabelText L_variations = {0, "variations", "バリエーション", "variationes", 0};
// The variations view's button that draws nine other sets.
inline constexpr LabelText L_moreVariations = {0, "more", "ほかの組み合わせ", "plures", 0};
// The zoom of the preview: the picture's pixels one to one, and fitted whole.
inline constexpr LabelText L_zoomActual = {0, "1:1", "1:1", "1:1", 0};
inline constexpr LabelText L_zoomFit = {0, "fit", "全体", "totum", 0};

}  // namespace kestrova

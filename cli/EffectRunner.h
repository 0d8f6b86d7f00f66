#pragma once

#include <optional>
#include <string>

#include "engine/core/Dib.h"
#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova::cli {

// The panel controller without a window, with the catalog installed: defines
// an effect's parameters at their defaults, takes overrides, and renders it.
class EffectRunner {
public:
    EffectRunner();

    // Selects category:effect and defines its parameters at their defaults.
    // False (with a reason) for an effect that does not exist or, unless
    // setupOnly, is not built.
    bool select(int32_t category, int32_t effect, std::string& reason, bool setupOnly = false);

    // The slot of a defined slider row, combo or check row, or of the n-th
    // parameter with this English label; null when there is none.
    ParamSlot* slider(int32_t row);
    ParamSlot* combo(int32_t row);
    ParamSlot* check(int32_t row);
    ParamSlot* byLabel(const std::string& english, int32_t occurrence);

    // Sets a parameter's value; a slider with a step keeps its range (the
    // value is clamped, and clamped is set).
    void setValue(ParamSlot& slot, int32_t value, bool& clamped);

    // Records the selected effect and runs it over the picture; the picked
    // point is in 1/10,000 of width and height. Null when the run failed or
    // was aborted. A step limit runs only the first steps recorded, to look
    // at a recipe's picture halfway.
    DibPtr render(const Dib& picture, const std::optional<std::pair<int32_t, int32_t>>& point,
                  std::optional<int32_t> stepLimit = std::nullopt);

    CAdjustCtrl panel;
    ImageEngine engine;
};

// "C:E" as a category and an effect index.
std::optional<std::pair<int32_t, int32_t>> parseEffectName(const std::string& text);

}  // namespace kestrova::cli

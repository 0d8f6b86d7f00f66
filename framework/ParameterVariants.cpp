#include "framework/ParameterVariants.h"

#include <algorithm>
#include <random>

namespace kestrova {
namespace {

// A number in 0 .. n - 1, every one equally likely: the generator's 32-bit
// outputs are drawn again above the last whole multiple of n. (The standard
// library's distributions differ between implementations; this does not.)
uint32_t below(std::mt19937& random, uint32_t n) {
    const uint64_t range = uint64_t(1) << 32;
    const uint64_t limit = range - range % n;
    for (;;) {
        const uint64_t drawn = random();
        if (drawn < limit) return uint32_t(drawn % n);
    }
}

void appendValues(std::string& line, const std::vector<LookParameter>& values) {
    if (values.empty()) return;
    if (!line.empty()) line += " / ";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) line += ' ';
        line += std::to_string(values[i].value);
    }
}

}  // namespace

std::vector<LookStep> parameterVariants(const CAdjustCtrl& panel, int32_t count, uint32_t seed,
                                        const int32_t* pickPoint) {
    std::mt19937 random(seed);
    const LookStep current = lookStepFromPanel(panel, pickPoint);
    std::vector<LookStep> variants;
    for (int32_t n = 0; n < count; ++n) {
        LookStep variant = current;
        for (LookParameter& p : variant.sliders) {
            const ParamSlot& slot = panel.paramSlots[p.row * kSlotKinds + kSlotLabel];
            const int64_t span = int64_t(slot.maximum) - slot.minimum;
            // A colour's page is no grid: every colour may come.
            const int64_t grid = slot.displayMode == kDisplayHex || slot.step <= 0 ? 1 : slot.step;
            const int64_t points = span < 0 ? 1 : std::min<int64_t>(span / grid + 1, UINT32_MAX);
            p.value = int32_t(slot.minimum + grid * int64_t(below(random, uint32_t(points))));
        }
        for (LookParameter& p : variant.combos) {
            const int32_t items = countLabels(panel.paramSlots[p.row * kSlotKinds + kSlotCombo].label);
            p.value = items > 0 ? int32_t(below(random, uint32_t(items))) : 0;
        }
        for (LookParameter& p : variant.checks) p.value = int32_t(below(random, 2));
        variants.push_back(std::move(variant));
    }
    return variants;
}

std::string variantLabel(const LookStep& variant) {
    std::string line;
    appendValues(line, variant.sliders);
    appendValues(line, variant.combos);
    appendValues(line, variant.checks);
    return line;
}

}  // namespace kestrova

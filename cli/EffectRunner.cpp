/*
 * Runs the effect panel controller without a window, with the catalog installed. select sets one
 * effect's parameters to their defaults. The slot lookups and setValue then let a caller override
 * them, and render records the effect into the engine and runs it over a picture. The lookups read
 * whatever the panel last defined, so select must come before them and before render.
 * parseEffectName turns "C:E" text into the pair that select takes. The constructor also ties the
 * engine's abort check to the Ctrl-C flag, so a run stops once the user interrupts.
 */
#include "cli/EffectRunner.h"

#include <algorithm>
#include <cstring>

#include "cli/Arguments.h"
#include "effects/EffectCatalog.h"
#include "engine/executor/ExecuteSteps.h"

namespace kestrova::cli {

EffectRunner::EffectRunner() {
    panel.initCatalog(effectCatalog());
    engine.abortRequested = interrupted;
}

bool EffectRunner::select(int32_t category, int32_t effect, std::string& reason, bool setupOnly) {
    if (!panel.effectEntry(category, effect)) {
        reason = "no such effect";
        return false;
    }
    if (!setupOnly && !panel.effectAvailable(category, effect)) {
        reason = "not built yet";
        return false;
    }
    panel.selectCategory(category);
    panel.selectEffect(engine, effect);
    panel.resetPanel();  // defaults, whatever an earlier use of the effect left
    return true;
}

ParamSlot* EffectRunner::slider(int32_t row) {
    // A row outside 0..kPanelRows-1 returns null without touching the panel, and so does a slot
    // the effect did not define.
    if (row < 0 || row >= kPanelRows) return nullptr;
    ParamSlot& slot = panel.slotAt(row, kSlotLabel);
    return slot.defined ? &slot : nullptr;
}

ParamSlot* EffectRunner::combo(int32_t row) {
    if (row < 0 || row >= kPanelRows) return nullptr;
    ParamSlot& slot = panel.slotAt(row, kSlotCombo);
    return slot.defined ? &slot : nullptr;
}

ParamSlot* EffectRunner::check(int32_t row) {
    if (row < 0 || row >= kPanelRows) return nullptr;
    ParamSlot& slot = panel.slotAt(row, kSlotCheck);
    return slot.defined ? &slot : nullptr;
}

ParamSlot* EffectRunner::byLabel(const std::string& english, int32_t occurrence) {
    for (int32_t row = 0; row < kPanelRows; ++row) {
        for (int32_t kind : {kSlotLabel, kSlotCombo, kSlotCheck}) {
            ParamSlot& slot = panel.slotAt(row, kind);
            // A combo's label is its item list: it is found by its row only.
            if (!slot.defined || kind == kSlotCombo || !slot.label || !slot.label->english) continue;
            // occurrence counts down at each match. With 0 the first match is returned; with 1 the
            // first match lowers it to 0 and the second is returned. A negative value never
            // matches.
            if (english == slot.label->english && occurrence-- == 0) return &slot;
        }
    }
    return nullptr;
}

void EffectRunner::setValue(ParamSlot& slot, int32_t value, bool& clamped) {
    clamped = false;
    // Only kinds up to kSlotSpin that have a nonzero step are clamped. For example, with range
    // 0..100 a value of 150 becomes 100 and sets clamped.
    if (slot.kind <= kSlotSpin && slot.step != 0) {
        const int32_t limited = std::clamp(value, slot.minimum, slot.maximum);
        clamped = limited != value;
        value = limited;
    }
    panel.setParamValue(slot, value);
}

DibPtr EffectRunner::render(const Dib& picture, const std::optional<std::pair<int32_t, int32_t>>& point,
                           std::optional<int32_t> stepLimit) {
    int32_t pickPoint[2] = {10000, 10000};  // none in force
    if (point) {
        pickPoint[0] = point->first;
        pickPoint[1] = point->second;
    }
    // engine.pickPoint points at this local array, which is why it is reset to null after the run,
    // before the array goes out of scope.
    engine.pickPoint = pickPoint;
    engine.resetRun();
    panel.mode = kRunMode;
    panel.activateEffect(engine);
    // The count can only be lowered. With 5 recorded steps, a limit of 3 runs 3 steps and a limit
    // of 10 still runs 5.
    if (stepLimit) engine.run.steps.count = std::min(engine.run.steps.count, *stepLimit);
    DibPtr result = ExecuteSteps(engine, &picture);
    engine.pickPoint = nullptr;
    return result;
}

std::optional<std::pair<int32_t, int32_t>> parseEffectName(const std::string& text) {
    const auto colon = text.find(':');
    // Text without a colon is refused. Both halves go through parseNumber, so "0x1:2" is accepted
    // and "3:" is not.
    if (colon == std::string::npos) return std::nullopt;
    const auto category = parseNumber(text.substr(0, colon));
    const auto effect = parseNumber(text.substr(colon + 1));
    if (!category || !effect) return std::nullopt;
    return std::pair{*category, *effect};
}

}  // namespace kestrova::cli

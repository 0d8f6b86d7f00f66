/*
 * Installs the catalog and moves the panel between categories and effects. initCatalog fills the
 * slot template, resets each category's selection, counts effects to give each category a block of
 * global indices, and binds or unbinds the controls. selectCategory and selectEffect point
 * current_ at the memory record firstIndex + selected. selectEffect forces setup mode, so
 * activateEffect clears the panel, runs the handler to define parameters, marks the record
 * remembered and switches to run mode.
 */
#include <algorithm>

#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {

void CAdjustCtrl::initCatalog(const std::array<CategoryRecord, kCategories>& catalog, PanelControls* controls,
                              const ControlIdTable& controlIds) {
    fillTemplate(controlIds);
    categories = catalog;
    for (CategoryRecord& category : categories) {
        category.selected = 0;
        category.firstIndex = 0;
        category.count = 0;
    }
    countEffects();
    controls_ = controls;
    bound_ = controls != nullptr;
    notificationsEnabled_ = bound_;
    // undefineAll copies template_, so it relies on fillTemplate having run above.
    undefineAll();
    // Must follow countEffects, which sets the firstIndex used here.
    current_ = &memory_[categories[currentCategory].firstIndex + categories[currentCategory].selected];
}

void CAdjustCtrl::countEffects() {
    int32_t total = 0;
    for (CategoryRecord& category : categories) {
        // Counts 3 and 5 give firstIndex 0 and 3, and totalEffects becomes 8.
        category.count = category.effects ? countLabels(category.effects) : 0;
        category.firstIndex = total;
        total += category.count;
    }
    totalEffects = total;
}

void CAdjustCtrl::activateEffect(ImageEngine& engine) {
    const CategoryRecord& current = categories[currentCategory];
    if (mode == kRunMode) {
        if (current.handler) current.handler(*this, engine);
        return;
    }
    if (bound_ && controls_) {
        for (const ParamSlot& slot : paramSlots) {
            // Skips empty slots and ids the window lacks; controls stay disabled and undrawn until
            // the handler's definitions and setPanelVisibility run.
            if (slot.controlId == 0 || !controls_->exists(slot.controlId)) continue;
            controls_->setRedraw(slot.controlId, false);
            controls_->setEnabled(slot.controlId, false);
        }
    }
    undefineAll();
    if (current.handler) current.handler(*this, engine);
    // Only marked once the handler has defined the slots.
    memory_[current.firstIndex + current.selected].remembered = 1;
    setPanelVisibility(true);
    mode = kRunMode;
}

void CAdjustCtrl::selectCategory(int32_t category) {
    currentCategory = std::clamp(category, 0, kCategories - 1);
    const CategoryRecord& current = categories[currentCategory];
    current_ = &memory_[current.firstIndex + current.selected];
}

void CAdjustCtrl::selectEffect(ImageEngine& engine, int32_t effect) {
    CategoryRecord& current = categories[currentCategory];
    // An empty category (count 0) clamps to effect 0 rather than -1.
    current.selected = std::clamp(effect, 0, std::max(current.count - 1, 0));
    mode = kSetupMode;
    current_ = &memory_[current.firstIndex + current.selected];
    engine.resetRun();
    activateEffect(engine);
}

const LabelText* CAdjustCtrl::effectEntry(int32_t category, int32_t effect) const {
    if (category < 0 || category >= kCategories) return nullptr;
    const CategoryRecord& record = categories[category];
    if (!record.effects || effect < 0 || effect >= record.count) return nullptr;
    return &record.effects[effect];
}

bool CAdjustCtrl::effectAvailable(int32_t category, int32_t effect) const {
    return effectEntry(category, effect) && categories[category].available &&
           categories[category].available(effect);
}

uint64_t CAdjustCtrl::currentPickMode() const {
    const LabelText* entry = effectEntry(currentCategory, category().selected);
    // A flag value at or above PickCentre carries a pick mode; the effect's own mode wins over any
    // combo's.
    if (entry && entry->flags >= PickCentre) return entry->flags & PickModeMask;
    for (int32_t row = 0; row < kPanelRows; ++row) {
        const ParamSlot& combo = paramSlots[row * kSlotKinds + kSlotCombo];
        if (!combo.defined || !combo.label) continue;
        const int32_t index = current_->values[row * kSlotKinds + kSlotCombo];
        const int32_t count = countLabels(combo.label);
        // A stored index outside the combo's items is skipped.
        if (index < 0 || index >= count) continue;
        if (combo.label[index].flags >= PickCentre) return combo.label[index].flags & PickModeMask;
    }
    return 0;
}


}  // namespace kestrova

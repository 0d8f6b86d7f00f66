/*
 * Keeps a panel of parameter controls and the stored values behind them in step. Each of
 * kPanelRows rows has kSlotKinds slots: the slider parts kSlotLabel through kSlotSpin, plus a
 * combo and a check. defineSlider, defineCombo and defineCheck each claim the first free row of
 * their kind. Values live in the current memory record, one per slot, and pushSlotValue and
 * showValue write them into controls_ with notifications off. controlChanged reads a control the
 * user moved, stores the result, and propagateRowValue copies it to the other parts of the row or
 * to every row of a linked group. Controls are touched only while bound_ is set and controls_ is
 * present.
 */
#include "framework/CAdjustCtrl.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/LabelString.h"

namespace kestrova {
namespace {

// Switches the notifications off for the duration of a control update, so
// that the control's own change notifications are ignored.
class NotificationsOff {
public:
    // The previous state is restored on destruction, so nested guards give back the outer setting
    // rather than forcing true.
    explicit NotificationsOff(bool& flag) : flag_(flag), saved_(flag) { flag_ = false; }
    ~NotificationsOff() { flag_ = saved_; }

private:
    bool& flag_;
    bool saved_;
};

// Relies on the slider parts being the kinds numbered up to kSlotSpin.
bool isSliderKind(int32_t kind) { return kind <= kSlotSpin; }

// A slider's value as its edit box shows it.
std::string editText(int32_t value, int32_t displayMode) {
    char text[64];
    // Hex shows the full 32-bit pattern, so -1 shows as ffffffff. A positive mode gives the number
    // of decimals: value 1234 with mode 2 shows 12.34.
    if (displayMode == kDisplayHex) std::snprintf(text, sizeof text, "%08x", static_cast<uint32_t>(value));
    else if (displayMode == kDisplayOctal) std::snprintf(text, sizeof text, "%o", static_cast<uint32_t>(value));
    else if (displayMode <= 0) std::snprintf(text, sizeof text, "%d", value);
    else {
        const int decimals = std::clamp(displayMode, 1, 4);
        std::snprintf(text, sizeof text, "%.*f", decimals, value * std::pow(0.1, displayMode));
    }
    return text;
}

// Typed text read back by the slider's display mode; what the C conversion
// makes of text that does not parse (0 for no digits).
int32_t parseEditText(const std::string& text, int32_t displayMode) {
    // Hex and octal go through unsigned conversion, so an eight-digit pattern such as ffffffff
    // reads back as the negative value editText wrote.
    if (text.empty()) return 0;
    if (displayMode == kDisplayHex) return static_cast<int32_t>(std::strtoul(text.c_str(), nullptr, 16));
    if (displayMode == kDisplayOctal) return static_cast<int32_t>(std::strtoul(text.c_str(), nullptr, 8));
    if (displayMode < 1) return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    const int decimals = std::clamp(displayMode, 1, 4);
    // In decimal mode the typed number is scaled back up and truncated toward zero: 1.5 in mode 1
    // gives 15. Results beyond int32 saturate, and NaN, which fails both comparisons, gives
    // INT32_MIN.
    const double value = std::strtod(text.c_str(), nullptr) * std::pow(10.0, decimals);
    if (!(value > INT32_MIN && value < INT32_MAX)) return value > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

// current_ starts at the first of the kEffectMemoryRecords records, so storedValue reads that
// record until it is moved.
CAdjustCtrl::CAdjustCtrl()
    : memory_(std::make_unique<EffectMemoryRecord[]>(kEffectMemoryRecords)), current_(memory_.get()) {
    fillTemplate(kPanelControlIds);
    undefineAll();
}

void CAdjustCtrl::fillTemplate(const ControlIdTable& controlIds) {
    for (int32_t row = 0; row < kPanelRows; ++row)
        for (int32_t kind = 0; kind < kSlotKinds; ++kind)
            template_[row * kSlotKinds + kind] = {row, kind, controlIds[row][kind]};
}

CAdjustCtrl::~CAdjustCtrl() = default;

// Uses the same row * kSlotKinds + kind layout as the slot arrays, so every slot has exactly one
// value word.
int32_t& CAdjustCtrl::storedValue(const ParamSlot& slot) const {
    return current_->values[slot.row * kSlotKinds + slot.kind];
}

bool CAdjustCtrl::hasControl(const ParamSlot& slot) const {
    return bound_ && controls_ && slot.controlId != 0 && controls_->exists(slot.controlId);
}

void CAdjustCtrl::defineSlider(const LabelText& label, int32_t minimum, int32_t maximum, int32_t defaultValue,
                               int32_t step, int32_t flags) {
    // A row with no trackbar control ends the search, so later rows are never used for sliders.
    int32_t row = 0;
    while (row < kPanelRows && slotAt(row, kSlotTrackbar).defined) ++row;
    if (row == kPanelRows || slotAt(row, kSlotTrackbar).controlId == 0) return;
    // Hundredths wins over hex, and hex over octal. The low byte of flags is the link group,
    // capped at kPanelRows.
    const int32_t displayMode = (flags & kShowHundredths) ? 2
                                : (flags & kShowHex)      ? kDisplayHex
                                : (flags & kShowOctal)    ? kDisplayOctal
                                                          : kDisplayDecimal;
    const int32_t linkGroup = std::min(flags & 0xFF, kPanelRows);
    // Every part of the row gets the same range, step, link group and default, so any part can
    // stand for the slider.
    for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) {
        ParamSlot& slot = slotAt(row, kind);
        slot.defined = 1;
        slot.label = &label;
        slot.defaultValue = defaultValue;
        slot.minimum = minimum;
        slot.maximum = maximum;
        slot.step = step;
        slot.linkGroup = linkGroup;
        slot.displayMode = displayMode;
        pushSlotValue(slot, defaultValue, true);
    }
}

// items is an array ended by an entry whose english is null; showValue walks it up to that entry.
void CAdjustCtrl::defineCombo(const LabelText* items, int32_t defaultIndex) {
    for (int32_t row = 0; row < kPanelRows; ++row) {
        ParamSlot& slot = slotAt(row, kSlotCombo);
        if (slot.controlId == 0) return;  // rows 5..11 have none: a sixth is ignored
        if (slot.defined) continue;
        slot.defined = 1;
        slot.label = items;
        slot.defaultValue = defaultIndex;
        pushSlotValue(slot, defaultIndex, true);
        return;
    }
}

void CAdjustCtrl::defineCheck(const LabelText& label, int32_t defaultState) {
    for (int32_t row = 0; row < kPanelRows; ++row) {
        ParamSlot& slot = slotAt(row, kSlotCheck);
        if (slot.controlId == 0) return;  // rows 5..11 have none: a sixth is ignored
        if (slot.defined) continue;
        slot.defined = 1;
        slot.label = &label;
        slot.defaultValue = defaultState;
        pushSlotValue(slot, defaultState, true);
        return;
    }
}

// When initialising a remembered record, the stored value wins over the given default, so a new
// definition shows the remembered setting. Otherwise the value is stored.
void CAdjustCtrl::pushSlotValue(ParamSlot& slot, int32_t value, bool initialise) {
    NotificationsOff off(notificationsEnabled_);
    int32_t& stored = storedValue(slot);
    if (initialise && current_->remembered) value = stored;
    else stored = value;
    showValue(slot, value, initialise);
}

void CAdjustCtrl::showValue(const ParamSlot& slot, int32_t value, bool initialise) {
    if (!hasControl(slot)) return;
    const int32_t id = slot.controlId;
    switch (slot.kind) {
        case kSlotLabel:
            if (initialise) controls_->setText(id, labelString(slot.label));
            break;
        case kSlotTrackbar:
        case kSlotSpin:
            // Controls run from 0 to maximum - minimum, offset by the minimum: with range
            // -100..100, value 0 sits at position 100.
            if (initialise) controls_->setRange(id, slot.maximum - slot.minimum, slot.kind == kSlotTrackbar ? slot.step : 0);
            controls_->setPosition(id, value - slot.minimum);
            break;
        case kSlotEdit: controls_->setText(id, editText(value, slot.displayMode)); break;
        case kSlotCombo: {
            if (initialise) {
                std::vector<std::string> items;
                for (const LabelText* item = slot.label; item && item->english; ++item)
                    items.push_back(labelString(item));
                controls_->setItems(id, items);
            }
            const int32_t count = controls_->itemCount(id);
            // The selection is clamped into the item list; a negative count leaves the selection
            // untouched.
            if (count >= 0) controls_->setSelection(id, std::clamp(value, 0, std::max(count - 1, 0)));
            break;
        }
        case kSlotCheck:
            if (initialise) controls_->setText(id, labelString(slot.label));
            controls_->setChecked(id, value != 0);
            break;
    }
}

// A slider value goes to all its parts, so the trackbar, spin and edit box never disagree.
void CAdjustCtrl::setParamValue(const ParamSlot& slot, int32_t value) {
    if (!isSliderKind(slot.kind)) {
        pushSlotValue(slotAt(slot.row, slot.kind), value, false);
        return;
    }
    for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) pushSlotValue(slotAt(slot.row, kind), value, false);
}

// A null or undefined slot reads 0. A slot with no live control reads its stored value.
int32_t CAdjustCtrl::readSlotControl(const ParamSlot* slot) const {
    if (!slot || !slot->defined) return 0;
    if (!hasControl(*slot)) return storedValue(*slot);
    const int32_t id = slot->controlId;
    switch (slot->kind) {
        case kSlotTrackbar:
        case kSlotSpin: return controls_->position(id) + slot->minimum;
        case kSlotCombo: return controls_->selection(id);
        case kSlotCheck: return controls_->checked(id) ? 1 : 0;
        case kSlotEdit: return parseEditText(controls_->text(id), slot->displayMode);
        default: return storedValue(*slot);
    }
}

// Matches by the label's address, not its text, and counts each row once even when several of its
// parts share the label. n = 1 therefore finds the second row using that label.
const ParamSlot* CAdjustCtrl::findSlot(const LabelText& label, int32_t n) const {
    for (int32_t row = 0; row < kPanelRows; ++row) {
        for (int32_t kind = 0; kind < kSlotKinds; ++kind) {
            const ParamSlot& slot = paramSlots[row * kSlotKinds + kind];
            if (slot.label != &label) continue;
            if (n-- == 0) return &slot;
            break;  // each row counts once
        }
    }
    return nullptr;
}

ParamSlot* CAdjustCtrl::findSlot(const LabelText& label, int32_t n) {
    return const_cast<ParamSlot*>(static_cast<const CAdjustCtrl*>(this)->findSlot(label, n));
}

int32_t CAdjustCtrl::paramValue(const LabelText& label, int32_t n) const { return readSlotControl(findSlot(label, n)); }

// Only the first row with the label is affected; for a slider, every part of that row is.
void CAdjustCtrl::enableParam(const LabelText& label, bool enable) {
    const ParamSlot* slot = findSlot(label, 0);
    if (!slot || !bound_ || !controls_) return;
    if (!isSliderKind(slot->kind)) {
        if (hasControl(*slot)) controls_->setEnabled(slot->controlId, enable);
        return;
    }
    for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) {
        const ParamSlot& part = paramSlots[slot->row * kSlotKinds + kind];
        if (hasControl(part)) controls_->setEnabled(part.controlId, enable);
    }
}

// Returns true when the caller should act on a new value. While scrolling it returns true only at
// the end of the scroll. It returns false when unbound, while the panel itself is updating
// controls, or for unknown ids.
bool CAdjustCtrl::controlChanged(int32_t controlId, bool scroll, bool endOfScroll) {
    if (!bound_ || !notificationsEnabled_ || controlId == 0) return false;
    auto found = std::find_if(paramSlots.begin(), paramSlots.end(),
                              [&](const ParamSlot& s) { return s.defined && s.controlId == controlId; });
    if (found == paramSlots.end()) return false;
    ParamSlot& slot = *found;
    int32_t value = readSlotControl(&slot);
    // Clicking a colour parameter's name opens the colour dialog.
    if (slot.kind == kSlotLabel && slot.label && slot.label->flags == ColourParameterMark && controls_) {
        // Only the low 24 bits go to the dialog; a cancelled dialog keeps the read value.
        if (const auto chosen = controls_->chooseColour(value & 0xFFFFFF)) value = *chosen;
    }
    if (slot.step != 0) value = std::clamp(value, slot.minimum, slot.maximum);
    // A scroll always stores and propagates, even when the value is unchanged.
    if (!scroll && value == storedValue(slot)) return false;
    storedValue(slot) = value;
    propagateRowValue(slot, value);
    return scroll ? endOfScroll : true;
}

void CAdjustCtrl::propagateRowValue(const ParamSlot& slot, int32_t value) {
    if (!slot.defined || !isSliderKind(slot.kind)) return;
    const int32_t group = slot.linkGroup;
    // The group is linked when the check box of row group - 1 is on. Then every row whose
    // same-kind slot carries the group gets the value. With linkGroup 2 and row 1 checked, all
    // group-2 sliders move together.
    const bool linked = group >= 1 && group <= kPanelRows && current_->values[(group - 1) * kSlotKinds + kSlotCheck] != 0;
    for (int32_t row = 0; row < kPanelRows; ++row) {
        if (linked ? paramSlots[row * kSlotKinds + slot.kind].linkGroup != group : row != slot.row) continue;
        for (int32_t kind = kSlotLabel; kind <= kSlotSpin; ++kind) {
            const ParamSlot& part = paramSlots[row * kSlotKinds + kind];
            // The changed slot is skipped, since its control already shows the value. Labels get
            // the value stored but not drawn, because they show text.
            if (&part == &slot) continue;
            storedValue(part) = value;
            NotificationsOff off(notificationsEnabled_);
            if (kind != kSlotLabel) showValue(part, value, false);
        }
    }
}

// Redraw and input are switched off before the defaults are pushed. pushSlotValue runs without
// initialise, so defaults replace remembered values, and setPanelVisibility(true) turns redraw
// back on.
void CAdjustCtrl::resetPanel() {
    if (bound_ && controls_) {
        for (const ParamSlot& slot : paramSlots) {
            if (!hasControl(slot)) continue;
            controls_->setRedraw(slot.controlId, false);
            controls_->setEnabled(slot.controlId, false);
        }
    }
    for (ParamSlot& slot : paramSlots)
        if (slot.defined) pushSlotValue(slot, slot.defaultValue, false);
    setPanelVisibility(true);
}

void CAdjustCtrl::setPanelVisibility(bool show) {
    if (!bound_ || !controls_) return;
    for (const ParamSlot& slot : paramSlots) {
        if (!hasControl(slot)) continue;
        controls_->setRedraw(slot.controlId, show);
        if (show) {
            // Only defined slots are enabled; hiding below turns off redraw and input but leaves
            // visibility unchanged.
            controls_->setEnabled(slot.controlId, slot.defined != 0);
            // Combo boxes stay in view, greyed out when not in use.
            controls_->setVisible(slot.controlId, slot.defined || slot.kind == kSlotCombo);
        } else {
            controls_->setEnabled(slot.controlId, false);
        }
    }
}

// A panel cannot be bound without controls, so later bound_ checks imply a control set.
void CAdjustCtrl::setBound(bool bound) { bound_ = bound && controls_ != nullptr; }

}  // namespace kestrova

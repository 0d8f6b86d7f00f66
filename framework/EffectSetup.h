#pragma once

// An effect's parameters as data: the sliders, drop-down lists and check boxes
// that setup mode defines, each kind in its order of rows. Category tables
// are written with the short makers below so that a row reads like the
// catalog:
//
//   /* 1 brightness */ {
//       .sliders = {S(L_red, -100, 100, 0, 10, Link(1)), S(L_green, -100, 100, 0, 10, Link(1)), ...},
//       .checks = {C(L_rgbFixedRatio, On), C(L_nonLinear, On)}},

#include <array>
#include <cstdint>

#include "framework/CAdjustCtrl.h"
#include "labels/LabelText.h"

namespace kestrova {

struct SliderDefinition {
    const LabelText* label;  // null ends the list
    int32_t minimum, maximum, defaultValue, step, flags;
};

struct ComboDefinition {
    const LabelText* items;  // null ends the list
    int32_t defaultIndex;
};

struct CheckDefinition {
    const LabelText* label;  // null ends the list
    int32_t defaultState;
};

struct EffectSetup {
    std::array<SliderDefinition, kPanelRows> sliders{};
    std::array<ComboDefinition, 5> combos{};
    std::array<CheckDefinition, 5> checks{};
};

inline constexpr int32_t On = 1;
inline constexpr int32_t Off = 0;
inline constexpr int32_t Hundredths = kShowHundredths;  // the value is in hundredths
constexpr int32_t Link(int32_t group) { return group; }

constexpr SliderDefinition S(const LabelText& label, int32_t minimum, int32_t maximum, int32_t defaultValue,
                             int32_t step, int32_t flags = 0) {
    return {&label, minimum, maximum, defaultValue, step, flags};
}

// A colour picked in the colour dialog, shown as hexadecimal 0x00BBGGRR.
constexpr SliderDefinition Colour(const LabelText& label, int32_t defaultValue) {
    return {&label, 0, 0xFFFFFF, defaultValue, 4096, kShowHex};
}

constexpr ComboDefinition Combo(const LabelText* items, int32_t defaultIndex) { return {items, defaultIndex}; }

constexpr CheckDefinition C(const LabelText& label, int32_t defaultState) { return {&label, defaultState}; }

// Defines the effect's parameters on the panel: sliders, then lists, then checks.
inline void defineEffect(CAdjustCtrl& panel, const EffectSetup& setup) {
    for (const SliderDefinition& s : setup.sliders) {
        if (!s.label) break;
        panel.defineSlider(*s.label, s.minimum, s.maximum, s.defaultValue, s.step, s.flags);
    }
    for (const ComboDefinition& c : setup.combos) {
        if (!c.items) break;
        panel.defineCombo(c.items, c.defaultIndex);
    }
    for (const CheckDefinition& c : setup.checks) {
        if (!c.label) break;
        panel.defineCheck(*c.label, c.defaultState);
    }
}

}  // namespace kestrova

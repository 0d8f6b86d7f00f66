#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dib.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {

struct ImageEngine;

// A look: the chain of effects that made a picture, so that it can be
// replayed on another one. Saved pictures carry it as a text chunk of their
// PNG file; `kestrova-cli apply --recipe` and the editor's "Apply the look
// of…" read it back.
//
// The text, one line per item, numbers in decimal:
//
//   kestrova-look 1
//   resolution 15          working-resolution preset the chain was made at
//   scaling 2              scaling algorithm
//   effect 1:5             category:effect, then its parameters:
//   slider 0 40            slider row, value
//   combo 0 2              list row, item
//   check 1 0              check row, 0 or 1
//   point 5000 2500        the picked point, in 1/10,000 (when one was in force)
//   effect 0:23
//   ...
//
// A step gives every parameter its effect defines, each row once.

inline constexpr std::string_view kLookKeyword = "kestrova-look";
inline constexpr int32_t kLookVersion = 1;
// More effects than anyone chains, few enough that a foreign chunk cannot
// make the program work for hours.
inline constexpr size_t kLookMaxSteps = 256;
inline constexpr size_t kLookMaxText = 65536;

struct LookParameter {
    int32_t row;
    int32_t value;
    bool operator==(const LookParameter&) const = default;
};

// One effect of the chain with the values of its parameters.
struct LookStep {
    int32_t category = 0;
    int32_t effect = 0;
    std::vector<LookParameter> sliders, combos, checks;
    std::optional<std::pair<int32_t, int32_t>> point;
    bool operator==(const LookStep&) const = default;
};

struct Look {
    int32_t resolution = 0;  // preset of the working resolution
    int32_t scaling = 0;     // ScalingAlgorithm
    std::vector<LookStep> steps;
    bool operator==(const Look&) const = default;
};

std::string formatLook(const Look& look);

// Reads a look's text strictly: the version must be this program's, every
// line a known item with numbers in their ranges, nothing repeated or left
// out. Whether the effects exist is for setUpLookStep. On failure returns
// nothing and says why in reason.
std::optional<Look> parseLook(std::string_view text, std::string& reason);

// The selected effect of the panel's current category with the values its
// parameters have now, and the picked point when one is in force.
LookStep lookStepFromPanel(const CAdjustCtrl& panel, const int32_t* pickPoint);

// Selects the step's effect on the panel (as setup mode does) and gives its
// parameters the step's values. Refused, with the reason, for an effect that
// does not exist or is not built, and for parameters that do not fit what the
// effect defines (a row it does not use, one of its rows left out, a value
// outside the slider's range or past the list's end).
bool setUpLookStep(CAdjustCtrl& panel, ImageEngine& engine, const LookStep& step, std::string& reason);

// The look of a picture made from one with lookText (empty for a source) by
// further steps. A source's chain starts at the given working resolution and
// scaling. Empty when the chain grows past kLookMaxSteps.
std::string extendLook(const std::string& lookText, const std::vector<LookStep>& steps, int32_t resolution,
                       int32_t scaling);

// Sets the step up on the panel and renders it over picture with the step's
// point. Null when the step is refused (reason says why), or when the run
// failed or was stopped (reason is then empty).
DibPtr renderLookStep(CAdjustCtrl& panel, ImageEngine& engine, const LookStep& step, const Dib& picture,
                      std::string& reason);

// Gives the selected effect's parameters the values of a step (of the same
// effect); rows the effect does not define are passed over.
void putOnPanel(CAdjustCtrl& panel, const LookStep& step);

}  // namespace kestrova

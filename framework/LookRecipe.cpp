/*
 * Writes a chain of effects as text, reads it back, and replays its steps on the parameter panel
 * and image engine. formatLook emits the lines in the order parseLook demands: the header, the
 * resolution and scaling, then each effect followed by its sliders, combos, checks and point.
 * parseLook checks each line's shape and ranges, but whether an effect exists is left to
 * setUpLookStep. setUpLookStep selects an effect and checks a step against its defined slots
 * before putOnPanel writes the values, and renderLookStep runs such a step over a picture.
 */
#include "framework/LookRecipe.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "engine/executor/ExecuteSteps.h"
#include "labels/SettingsLists.h"

namespace kestrova {
namespace {

// Rows a combo or check line may name; slider rows run up to kPanelRows instead.
constexpr int32_t kLookCombos = 5, kLookChecks = 5;
// Point coordinates lie in 0..9999; 10000 itself falls outside, which renderLookStep uses to mean
// that no point is in force.
constexpr int32_t kPickUnits = 10000;
// The largest category holds fewer effects than this.
constexpr int32_t kLookMaxEffect = 1000;

// Shows text in error messages: at most 40 bytes, with each control or non-ASCII byte shown as
// '?', so one multibyte UTF-8 letter becomes several. A 50-byte line gives its first 40 bytes
// followed by "...'".
std::string quoted(std::string_view text) {
    constexpr size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return "'" + shown + (text.size() > kShown ? "...'" : "'");
}

// A whole decimal number: an optional minus and digits, nothing else.
std::optional<int32_t> number(std::string_view text) {
    // Empty text and a leading plus are refused here, and a lone or doubled minus on the next
    // line, before from_chars reads the rest.
    if (text.empty() || text.front() == '+') return std::nullopt;
    if (text.front() == '-' && (text.size() == 1 || text[1] == '-')) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflow of int32_t and any trailing byte ("12a") both fail. Leading zeros pass, so "007"
    // gives 7 and "-0" gives 0.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// n separators give n + 1 parts, with empty parts kept: "a  b" split on ' ' gives "a", "" and "b",
// and empty text gives one empty part, so callers may always take front().
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

void appendParameters(std::string& text, const char* name, const std::vector<LookParameter>& parameters) {
    for (const LookParameter& p : parameters)
        text += std::string(name) + " " + std::to_string(p.row) + " " + std::to_string(p.value) + "\n";
}

// The defined slots of one kind, row by row.
std::vector<const ParamSlot*> definedSlots(const CAdjustCtrl& panel, int32_t kind) {
    std::vector<const ParamSlot*> slots;
    for (int32_t row = 0; row < kPanelRows; ++row) {
        const ParamSlot& slot = panel.paramSlots[row * kSlotKinds + kind];
        if (slot.defined) slots.push_back(&slot);
    }
    return slots;
}

std::vector<LookParameter> valuesOf(const CAdjustCtrl& panel, int32_t kind) {
    std::vector<LookParameter> values;
    for (const ParamSlot* slot : definedSlots(panel, kind)) values.push_back({slot->row, panel.readSlotControl(slot)});
    return values;
}

// Checks one kind of a step's parameters against what the effect defines.
bool fitsDefinition(const CAdjustCtrl& panel, int32_t kind, const char* name,
                    const std::vector<LookParameter>& given, std::string& reason) {
    // Each given row must match a defined one. For sliders and lists the value must also be in
    // range; checks pass with any value, since parseLook already limits them to 0 or 1.
    const std::vector<const ParamSlot*> defined = definedSlots(panel, kind);
    for (const LookParameter& p : given) {
        const auto slot = std::find_if(defined.begin(), defined.end(), [&](const ParamSlot* s) { return s->row == p.row; });
        if (slot == defined.end()) {
            reason = std::string("the effect has no ") + name + " in row " + std::to_string(p.row);
            return false;
        }
        if (kind == kSlotLabel && (p.value < (*slot)->minimum || p.value > (*slot)->maximum)) {
            reason = std::string(name) + " " + std::to_string(p.row) + ": " + std::to_string(p.value) + " is outside " +
                     std::to_string((*slot)->minimum) + ".." + std::to_string((*slot)->maximum);
            return false;
        }
        // Only the upper end is tested here; parseLook refuses a negative item.
        if (kind == kSlotCombo && p.value >= countLabels((*slot)->label)) {
            reason = std::string(name) + " " + std::to_string(p.row) + ": item " + std::to_string(p.value) +
                     " is past the end of its " + std::to_string(countLabels((*slot)->label)) + " items";
            return false;
        }
    }
    // With rows unique, as parseLook makes them, and each one matched above, equal counts mean no
    // defined row was left out. For example, sliders defined in rows 0 and 2 with the look giving
    // only row 0 pass the loop but fail here, 2 against 1.
    if (given.size() != defined.size()) {
        reason = "the effect has " + std::to_string(defined.size()) + " " + name + "s; the look gives " +
                 std::to_string(given.size());
        return false;
    }
    return true;
}

}  // namespace

// Validates nothing. A Look from parseLook comes back as text that parses again, with parameters
// grouped by kind whatever their order was in the source.
std::string formatLook(const Look& look) {
    std::string text = std::string(kLookKeyword) + " " + std::to_string(kLookVersion) + "\n";
    text += "resolution " + std::to_string(look.resolution) + "\n";
    text += "scaling " + std::to_string(look.scaling) + "\n";
    for (const LookStep& step : look.steps) {
        text += "effect " + std::to_string(step.category) + ":" + std::to_string(step.effect) + "\n";
        appendParameters(text, "slider", step.sliders);
        appendParameters(text, "combo", step.combos);
        appendParameters(text, "check", step.checks);
        if (step.point)
            text += "point " + std::to_string(step.point->first) + " " + std::to_string(step.point->second) + "\n";
    }
    return text;
}

std::optional<Look> parseLook(std::string_view text, std::string& reason) {
    if (text.size() > kLookMaxText) {
        reason = "the look is longer than " + std::to_string(kLookMaxText) + " bytes";
        return std::nullopt;
    }
    // One newline may end the text; no other line is empty.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    const std::vector<std::string_view> lines = splitOn(text, '\n');
    // The header must be exactly the keyword and one number, separated by a single space.
    const std::vector<std::string_view> head = splitOn(lines.front(), ' ');
    if (head.size() != 2 || head[0] != kLookKeyword) {
        reason = "not a look (it starts " + quoted(lines.front()) + ")";
        return std::nullopt;
    }
    // An unreadable version is an empty optional, which compares unequal to kLookVersion and so
    // gets the same message.
    const std::optional<int32_t> version = number(head[1]);
    if (version != kLookVersion) {
        reason = "version " + quoted(head[1]) + " of the look is not one this program reads (it reads " +
                 std::to_string(kLookVersion) + ")";
        return std::nullopt;
    }

    Look look;
    bool haveResolution = false, haveScaling = false;
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::string where = "line " + std::to_string(n + 1) + " " + quoted(lines[n]) + ": ";
        const std::vector<std::string_view> words = splitOn(lines[n], ' ');
        const std::string_view item = words.front();
        // fail puts the line's number and quoted text before the reason and yields nullopt, which
        // the caller's return turns into an empty optional<Look>.
        const auto fail = [&](const std::string& why) {
            reason = where + why;
            return std::nullopt;
        };
        constexpr std::string_view kItems[] = {"effect", "resolution", "scaling", "slider", "combo", "check", "point"};
        if (std::find(std::begin(kItems), std::end(kItems), item) == std::end(kItems))
            return fail("unknown item " + quoted(item));
        // Checks run in this order: shape, category range, effect below kLookMaxEffect, step
        // limit, then line order. "effect 1:5" splits on ':' into category 1 and effect 5.
        if (item == "effect") {
            if (words.size() != 2) return fail("expects effect CATEGORY:EFFECT");
            const std::vector<std::string_view> name = splitOn(words[1], ':');
            const std::optional<int32_t> category = name.size() == 2 ? number(name[0]) : std::nullopt;
            const std::optional<int32_t> effect = name.size() == 2 ? number(name[1]) : std::nullopt;
            if (!category || !effect) return fail("expects effect CATEGORY:EFFECT");
            if (*category < 0 || *category >= kCategories) return fail("no category " + std::to_string(*category));
            if (*effect < 0 || *effect >= kLookMaxEffect) return fail("no effect " + std::to_string(*effect));
            if (look.steps.size() == kLookMaxSteps)
                return fail("more than " + std::to_string(kLookMaxSteps) + " effects");
            if (!haveResolution || !haveScaling) return fail("the resolution and scaling come before the effects");
            look.steps.push_back({*category, *effect, {}, {}, {}, std::nullopt});
            continue;
        }
        // Each of the two is given once, before any effect, as an index into its preset list: a
        // list of 3 entries allows 0..2.
        if (item == "resolution" || item == "scaling") {
            const bool resolution = item == "resolution";
            bool& have = resolution ? haveResolution : haveScaling;
            const std::optional<int32_t> value = words.size() == 2 ? number(words[1]) : std::nullopt;
            if (!value) return fail("expects " + std::string(item) + " and one whole number");
            if (have) return fail(std::string(item) + " given twice");
            if (!look.steps.empty()) return fail("the resolution and scaling come before the effects");
            const int32_t presets = countLabels(resolution ? WorkingResolutionList : ScalingAlgorithmList);
            if (*value < 0 || *value >= presets)
                return fail("no " + std::string(item) + " " + std::to_string(*value) + " (0.." +
                            std::to_string(presets - 1) + ")");
            (resolution ? look.resolution : look.scaling) = *value;
            have = true;
            continue;
        }
        // Every other item holds two numbers.
        if (words.size() != 3) return fail("expects " + std::string(item) + " and two whole numbers");
        const std::optional<int32_t> first = number(words[1]), second = number(words[2]);
        if (!first || !second) return fail("expects " + std::string(item) + " and two whole numbers");
        // Parameters and the point belong to the effect line read most recently.
        if (look.steps.empty()) return fail("a parameter before any effect");
        LookStep& step = look.steps.back();
        if (item == "point") {
            if (step.point) return fail("a second point for one effect");
            if (*first < 0 || *first >= kPickUnits || *second < 0 || *second >= kPickUnits)
                return fail("the point lies outside 0..9999");
            step.point = std::pair{*first, *second};
            continue;
        }
        std::vector<LookParameter>* parameters = item == "slider"  ? &step.sliders
                                                 : item == "combo" ? &step.combos
                                                                   : &step.checks;
        const int32_t rows = item == "slider" ? kPanelRows : item == "combo" ? kLookCombos : kLookChecks;
        if (*first < 0 || *first >= rows)
            return fail("no " + std::string(item) + " row " + std::to_string(*first) + " (0.." +
                        std::to_string(rows - 1) + ")");
        // A repeated row is refused, which fitsDefinition's count test relies on.
        if (std::any_of(parameters->begin(), parameters->end(), [&](const LookParameter& p) { return p.row == *first; }))
            return fail(std::string(item) + " row " + std::to_string(*first) + " given twice");
        // A list item's upper end and a slider's range depend on the effect, so fitsDefinition
        // tests them.
        if (item == "combo" && *second < 0) return fail("a negative list item");
        if (item == "check" && *second != 0 && *second != 1) return fail("a check is 0 or 1");
        parameters->push_back({*first, *second});
    }
    if (look.steps.empty()) {
        reason = "the look holds no effect";
        return std::nullopt;
    }
    return look;
}

// The casts to uint32_t turn a negative coordinate into a huge one, so one comparison tests both
// ends: -1 and 10000 both fail and leave no point.
LookStep lookStepFromPanel(const CAdjustCtrl& panel, const int32_t* pickPoint) {
    LookStep step;
    step.category = panel.currentCategory;
    step.effect = panel.category().selected;
    // Handlers read a slider through its label's slot.
    step.sliders = valuesOf(panel, kSlotLabel);
    step.combos = valuesOf(panel, kSlotCombo);
    step.checks = valuesOf(panel, kSlotCheck);
    if (pickPoint && uint32_t(pickPoint[0]) < uint32_t(kPickUnits) && uint32_t(pickPoint[1]) < uint32_t(kPickUnits))
        step.point = std::pair{pickPoint[0], pickPoint[1]};
    return step;
}

// The effect is selected and its panel reset before the check, because definedSlots reads the
// slots of the effect now selected. A refusal after that leaves the panel on the new effect with
// its reset values, never with part of the step.
bool setUpLookStep(CAdjustCtrl& panel, ImageEngine& engine, const LookStep& step, std::string& reason) {
    const std::string name = std::to_string(step.category) + ":" + std::to_string(step.effect);
    if (!panel.effectEntry(step.category, step.effect)) {
        reason = "the look names effect " + name + ", which this program does not have";
        return false;
    }
    if (!panel.effectAvailable(step.category, step.effect)) {
        reason = "the look names effect " + name + ", which is not built yet";
        return false;
    }
    panel.selectCategory(step.category);
    panel.selectEffect(engine, step.effect);
    panel.resetPanel();
    // Kinds are checked in the order sliders, lists, checks; the first misfit is reported,
    // prefixed with the effect's name.
    for (const auto& [kind, what, given] : {std::tuple{kSlotLabel, "slider", &step.sliders},
                                            std::tuple{kSlotCombo, "list", &step.combos},
                                            std::tuple{kSlotCheck, "check", &step.checks}}) {
        if (!fitsDefinition(panel, kind, what, *given, reason)) {
            reason = "effect " + name + ": " + reason;
            return false;
        }
    }
    putOnPanel(panel, step);
    return true;
}

std::string extendLook(const std::string& lookText, const std::vector<LookStep>& steps, int32_t resolution,
                       int32_t scaling) {
    std::string reason;
    // A missing or unreadable lookText starts a fresh chain at the given resolution and scaling,
    // and its parse error is dropped; a readable one keeps its own settings.
    Look look = parseLook(lookText, reason).value_or(Look{resolution, scaling, {}});
    // A chain longer than a look may hold is not kept at all: half of it
    // would replay as something else.
    if (look.steps.size() + steps.size() > kLookMaxSteps) return {};
    // Reached only within the limit: 250 steps plus 10 would make 260, above 256, and return empty
    // above.
    look.steps.insert(look.steps.end(), steps.begin(), steps.end());
    return formatLook(look);
}

DibPtr renderLookStep(CAdjustCtrl& panel, ImageEngine& engine, const LookStep& step, const Dib& picture,
                      std::string& reason) {
    // Cleared first, so a null result with an empty reason means the run failed or was stopped,
    // not that the step was refused.
    reason.clear();
    if (!setUpLookStep(panel, engine, step, reason)) return nullptr;
    int32_t pickPoint[2] = {kPickUnits, kPickUnits};  // none in force
    if (step.point) {
        pickPoint[0] = step.point->first;
        pickPoint[1] = step.point->second;
    }
    // The engine points at this local array only for the run. It is set back to null afterwards so
    // that nothing is left pointing into the finished call.
    engine.pickPoint = pickPoint;
    engine.resetRun();
    panel.mode = kRunMode;
    panel.activateEffect(engine);
    DibPtr result = ExecuteSteps(engine, &picture);
    engine.pickPoint = nullptr;
    return result;
}

void putOnPanel(CAdjustCtrl& panel, const LookStep& step) {
    for (const auto& [kind, given] : {std::pair{kSlotLabel, &step.sliders}, std::pair{kSlotCombo, &step.combos},
                                      std::pair{kSlotCheck, &step.checks}}) {
        for (const LookParameter& p : *given) {
            // No range check is made here; setUpLookStep calls this only after fitsDefinition has
            // passed. Rows the selected effect leaves undefined are skipped.
            const ParamSlot& slot = panel.slotAt(p.row, kind);
            if (slot.defined) panel.setParamValue(slot, p.value);
        }
    }
}

}  // namespace kestrova

#pragma once

// One vocabulary for the recipe tests of every category. A row names the
// effect, the panel values to set and, in recording order, what the recipe
// must record:
//
//   Step(TentBlur, 3, kOnePassTent, 0)  a step with its arguments
//   Copy()                              a CopyInputToOutput step
//   Again()                             the next record of a step recorded with a count
//   Op(kScreen | kOperandSaved, 40, 0)  a colour operation on the step before
//   Post({{kFillColour, 255}})          a post-stage block on the step before, with its words
//   Inputs({{kInputSaturation, -100}})  the InputAdjustments of the next step
//
// Words of the channel tone blocks read redBlock(kGamma) and so on
// (tests/engine/ToneBlockWords.h).
//
// and the run settings it makes. checkRow records the row's recipe and
// compares every field of every StepRecord, the run settings and the pending
// words, which must all have been handed to a step.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "effects/EffectCatalog.h"
#include "effects/kit/RecipeKit.h"
#include "engine/Vocabulary.h"
#include "engine/core/BasicSteps.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/StepRecord.h"
#include "framework/CAdjustCtrl.h"
#include "tests/engine/ToneBlockWords.h"

namespace kestrova::testing {

// A value for the n-th parameter bearing a label: a slider's or check box's
// label, or the items of a drop-down list.
struct Value {
    const LabelText* label;
    int32_t value;
    int32_t n = 0;
};
inline Value V(const LabelText& label, int32_t value, int32_t n = 0) { return {&label, value, n}; }
inline Value V(const LabelText* list, int32_t value, int32_t n = 0) { return {&list[0], value, n}; }

using StageWordValues = std::vector<std::pair<StageWord, int32_t>>;  // every other word 0
using InputWordValues = std::vector<std::pair<InputAdjustmentWord, int32_t>>;

// One event of a recording, as the recipe makes it.
struct Item {
    enum Kind { kStep, kAgain, kOp, kPost, kInputs } kind;
    AnyStepFunction function = nullptr;  // kStep: the primitive, in the slot of its argument count
    int32_t argc = 0;
    std::vector<int32_t> arguments;
    OpSlot op{};                 // kOp
    StageWordValues stageWords;  // kPost
    InputWordValues inputWords;  // kInputs
};
using Items = std::vector<Item>;

// One int32_t argument of the primitive per value given; this also picks the
// overload with integer arguments of a primitive that has another.
template <class T>
using ArgumentFor = std::conditional_t<true, int32_t, T>;

template <class... Values>
Item Step(void (*primitive)(ImageEngine&, ArgumentFor<Values>...), Values... values) {
    return {.kind = Item::kStep,
            .function = reinterpret_cast<AnyStepFunction>(primitive),
            .argc = int32_t(sizeof...(Values)),
            .arguments = {int32_t(values)...}};
}
inline Item Copy() { return {.kind = Item::kStep, .function = reinterpret_cast<AnyStepFunction>(CopyInputToOutput)}; }
inline Item Again() { return {.kind = Item::kAgain}; }
inline Item Op(OpWord opWord, int32_t amount, int32_t extra) {
    return {.kind = Item::kOp, .op = {opWord, amount, extra}};
}
inline Item Post(StageWordValues words) { return {.kind = Item::kPost, .stageWords = std::move(words)}; }
inline Item Inputs(InputWordValues words) { return {.kind = Item::kInputs, .inputWords = std::move(words)}; }

inline Items operator+(Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The run settings a recipe makes; the others stay 0.
struct Settings {
    int32_t seed = 0, background = 0, columnsFirst = 0, copyA = 0;
};

struct Row {
    int32_t effect;
    const char* what;  // what the row shows or catches
    std::vector<Value> values;
    Items items;
    Settings settings = {};
    bool picked = false;  // a PickPoint in force
};

inline std::string nameOf(const Row& row) { return std::to_string(row.effect) + " (" + row.what + ")"; }
inline void PrintTo(const Row& row, std::ostream* os) { *os << nameOf(row); }

// Sets a value as the panel's controls would: a slider's whole row, or the
// list or check box itself.
inline void setValue(CAdjustCtrl& panel, const Value& v) {
    int32_t n = v.n;
    for (int32_t row = 0; row < kPanelRows; ++row) {
        for (int32_t kind = 0; kind < kSlotKinds; ++kind) {
            ParamSlot& slot = panel.slotAt(row, kind);
            if (!slot.defined || slot.label != v.label || n-- > 0) continue;
            panel.setParamValue(slot, v.value);
            EXPECT_EQ(panel.paramValue(*v.label, v.n), v.value) << v.label->english;
            return;
        }
    }
    ADD_FAILURE() << "no parameter " << v.label->english << " #" << v.n;
}

// Selects the effect at its defaults, sets the values and records its recipe.
inline void record(CAdjustCtrl& panel, ImageEngine& engine, int32_t category, int32_t effect,
                   const std::vector<Value>& values, bool picked = false) {
    static const int32_t kPicked[2] = {2500, 7500};
    static const int32_t kNone[2] = {10000, 10000};
    panel.selectCategory(category);
    panel.selectEffect(engine, effect);
    panel.resetPanel();  // the defaults, whatever an earlier recording left in the effect's memory
    for (const Value& v : values) setValue(panel, v);
    engine.pickPoint = picked ? kPicked : kNone;
    engine.resetRun();
    panel.mode = kRunMode;
    panel.activateEffect(engine);
    engine.pickPoint = nullptr;
}

// What the engine must hold after recording the items.
struct ExpectedRecord {
    AnyStepFunction function;
    int32_t argc;
    std::vector<int32_t> arguments;
    int32_t repeatIndex;
    std::vector<int32_t> stages;
    std::vector<OpSlot> ops;
    StageWordValues stageWords;
    InputWordValues inputWords;
};

inline std::vector<ExpectedRecord> expectedRecords(const Items& items) {
    std::vector<ExpectedRecord> records;
    InputWordValues pendingInputs;
    for (const Item& item : items) {
        switch (item.kind) {
            case Item::kStep:
                records.push_back({item.function, item.argc, item.arguments, 0, {}, {}, {}, pendingInputs});
                pendingInputs.clear();
                break;
            case Item::kAgain: {
                ExpectedRecord copy = records.back();  // the whole record is copied, adjustments included
                ++copy.repeatIndex;
                records.push_back(copy);
                break;
            }
            case Item::kOp:
                records.back().stages.push_back(kStageColourOp);
                records.back().ops.push_back(item.op);
                break;
            case Item::kPost:
                records.back().stages.push_back(kStagePostStages);
                records.back().stageWords = item.stageWords;
                break;
            case Item::kInputs:
                pendingInputs = item.inputWords;
                break;
        }
    }
    return records;
}

template <class Word, size_t N>
std::array<int32_t, N> allWords(const std::vector<std::pair<Word, int32_t>>& words) {
    std::array<int32_t, N> all{};
    for (auto [index, value] : words) all[size_t(index)] = value;
    return all;
}

// Compares the recorded StepList with the items, record by record and field
// by field.
inline void checkRecording(const ImageEngine& engine, const Items& items) {
    const StepList& list = engine.run.steps;
    EXPECT_EQ(list.overflow, 0);
    const std::vector<ExpectedRecord> expected = expectedRecords(items);
    ASSERT_EQ(list.count, int32_t(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const StepRecord& r = list.records[i];
        const ExpectedRecord& e = expected[i];
        for (int32_t slot = 0; slot <= kMaxStepArguments; ++slot)
            EXPECT_EQ(r.functions[size_t(slot)], slot == e.argc ? e.function : nullptr) << "function slot " << slot;
        for (int32_t a = 0; a < kMaxStepArguments; ++a)
            EXPECT_EQ(r.arguments[size_t(a)], a < e.argc ? e.arguments[size_t(a)] : 0) << "argument " << a;
        EXPECT_EQ(r.repeatIndex, e.repeatIndex);
        for (size_t s = 0; s < r.stages.size(); ++s)
            EXPECT_EQ(r.stages[s], s < e.stages.size() ? e.stages[s] : kStageEmpty) << "stage code " << s;
        for (size_t s = 0; s < r.opSlots.size(); ++s) {
            const OpSlot want = s < e.ops.size() ? e.ops[s] : OpSlot{};
            EXPECT_EQ(r.opSlots[s].opWord, want.opWord) << "op slot " << s << " word";
            EXPECT_EQ(r.opSlots[s].amount, want.amount) << "op slot " << s << " amount";
            EXPECT_EQ(r.opSlots[s].extra, want.extra) << "op slot " << s << " extra";
        }
        const auto stageWords = allWords<StageWord, kStageParamWords>(e.stageWords);
        for (int32_t w = 0; w < kStageParamWords; ++w)
            EXPECT_EQ(r.stageParams[size_t(w)], stageWords[size_t(w)]) << "SP[" << w << "]";
        const auto inputWords = allWords<InputAdjustmentWord, kInputAdjustmentWords>(e.inputWords);
        for (int32_t w = 0; w < kInputAdjustmentWords; ++w)
            EXPECT_EQ(r.inputAdjustments[size_t(w)], inputWords[size_t(w)]) << "IA[" << w << "]";
    }
}

// Records the row's recipe and checks the recording, the run settings and
// that nothing is left pending for a later step.
// Which alpha a recipe keeps: neither, the alpha (UseAlpha) or the source's
// (UseSourceAlpha).
enum AlphaChoice { kNoAlpha, kAlpha, kSourceAlpha };

// A row of a category whose recipes choose their alpha and may keep copy B.
struct AlphaRow {
    Row row;
    AlphaChoice alpha;
    int32_t copyB = 0;
};

inline void checkRow(CAdjustCtrl& panel, ImageEngine& engine, int32_t category, const Row& row, int32_t copyB = 0) {
    SCOPED_TRACE(nameOf(row));
    record(panel, engine, category, row.effect, row.values, row.picked);
    checkRecording(engine, row.items);
    const RunSettings& s = engine.run.settings;
    EXPECT_EQ(s.seed, row.settings.seed);
    EXPECT_EQ(s.background, row.settings.background);
    EXPECT_EQ(s.columnsFirst, row.settings.columnsFirst);
    EXPECT_EQ(s.copyA, row.settings.copyA);
    EXPECT_EQ(s.copyB, copyB);
    EXPECT_EQ(s.fixedOrientation, 0);
    for (int32_t w = 0; w < kStageParamWords; ++w) EXPECT_EQ(engine.run.pendingStageParams[w], 0) << "SP " << w;
    for (int32_t w = 0; w < kInputAdjustmentWords; ++w)
        EXPECT_EQ(engine.run.pendingInputAdjustments[w], 0) << "IA " << w;
}

// The same, and the alpha the row keeps.
inline void checkRow(CAdjustCtrl& panel, ImageEngine& engine, int32_t category, const AlphaRow& r) {
    checkRow(panel, engine, category, r.row, r.copyB);
    SCOPED_TRACE(nameOf(r.row));
    EXPECT_EQ(engine.run.settings.alphaInUse, r.alpha == kAlpha ? 1 : 0);
    EXPECT_EQ(engine.run.settings.sourceAlpha, r.alpha == kSourceAlpha ? 1 : 0);
}

}  // namespace kestrova::testing

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/PanelControls.h"
#include "labels/LabelText.h"

namespace kestrova {

struct ImageEngine;
class CAdjustCtrl;

inline constexpr int kPanelRows = 12;
inline constexpr int kSlotKinds = 6;
inline constexpr int kPanelSlots = kPanelRows * kSlotKinds;

enum SlotKind : int32_t {
    kSlotLabel = 0,
    kSlotTrackbar = 1,
    kSlotEdit = 2,
    kSlotSpin = 3,
    kSlotCombo = 4,
    kSlotCheck = 5,
};

// How an edit box shows a slider's value: decimal, octal, hexadecimal, or
// N > 0 decimals of a value held in 10^-N units.
enum DisplayMode : int32_t { kDisplayDecimal = 0, kDisplayOctal = -8, kDisplayHex = -16 };

// defineSlider flags: the low byte is the LinkGroup; the first of these bits wins.
enum SliderFlag : int32_t {
    kShowHundredths = 0x40000000,
    kShowHex = 0x10000000,
    kShowOctal = 0x20000000,
};

// One control of the panel: row 0..11 and kind, with the parameter the current
// effect has put on it.
struct ParamSlot {
    int32_t row;
    int32_t kind;
    int32_t controlId;  // 0: this row has no control of this kind
    int32_t defined;    // non-zero while the current effect uses the slot
    const LabelText* label;  // the parameter's label; for a combo, its item array
    int32_t defaultValue;
    int32_t minimum, maximum;  // sliders only
    int32_t step;       // trackbar page size; non-zero also clamps typed values
    int32_t linkGroup;  // 0 or 1..12 (sliders only)
    int32_t displayMode;
};

using SlotTable = std::array<ParamSlot, kPanelSlots>;  // row-major: row * 6 + kind
using ControlIdTable = std::array<std::array<int32_t, kSlotKinds>, kPanelRows>;

// The panel's controls: label, trackbar, edit, spin, combo, check per row.
inline constexpr ControlIdTable kPanelControlIds{{
    {1003, 1002, 1004, 1006, 1037, 1046},
    {1009, 1010, 1011, 1012, 1071, 1075},
    {1013, 1014, 1015, 1016, 1072, 1076},
    {1017, 1018, 1019, 1020, 1073, 1077},
    {1021, 1022, 1023, 1024, 1074, 1078},
    {1025, 1026, 1027, 1028, 0, 0},
    {1029, 1030, 1031, 1032, 0, 0},
    {1033, 1034, 1035, 1036, 0, 0},
    {1038, 1039, 1040, 1041, 0, 0},
    {1042, 1043, 1044, 1045, 0, 0},
    {1047, 1048, 1049, 1050, 0, 0},
    {1051, 1052, 1053, 1054, 0, 0},
}};

// The remembered parameter values of one effect, one per slot.
struct EffectMemoryRecord {
    int32_t remembered;
    std::array<int32_t, kPanelSlots> values;
};
static_assert(sizeof(EffectMemoryRecord) == 292);
inline constexpr int kEffectMemoryRecords = 2000;

enum PanelMode : int32_t { kSetupMode = 0, kRunMode = 1 };

// A category's handler: in setup mode it defines the selected effect's
// parameters; in run mode it reads them and records the effect on the engine.
// It does nothing for an index beyond its table.
using CategoryHandler = void (*)(CAdjustCtrl& panel, ImageEngine& engine);
// Whether an effect of the category is built (its setup and its recipe).
using EffectAvailability = bool (*)(int32_t effect);

struct CategoryRecord {
    const LabelText* name;
    LabelText* effects;  // ends with a record whose english is null
    CategoryHandler handler;
    EffectAvailability available;
    int32_t selected;    // kept while other categories are shown
    int32_t firstIndex;  // global index of the category's first effect
    int32_t count;
};

inline constexpr int kCategories = 8;

// The parameter panel's controller: the slot table, the catalog and the
// remembered values of every effect. Bound to the window's controls through
// PanelControls, or unbound, when it works on EffectMemory alone.
class CAdjustCtrl {
public:
    CAdjustCtrl();
    virtual ~CAdjustCtrl();
    CAdjustCtrl(const CAdjustCtrl&) = delete;
    CAdjustCtrl& operator=(const CAdjustCtrl&) = delete;

    // Definitions made by handlers in setup mode; each takes the next free
    // control of its kind, and one beyond the panel's controls is ignored.
    void defineSlider(const LabelText& label, int32_t minimum, int32_t maximum, int32_t defaultValue, int32_t step,
                      int32_t flags = 0);
    void defineCombo(const LabelText* items, int32_t defaultIndex);
    void defineCheck(const LabelText& label, int32_t defaultState);

    // The value of the first (or n-th, from 0) parameter bearing this label;
    // 0 when there is none.
    int32_t paramValue(const LabelText& label, int32_t n = 0) const;
    void enableParam(const LabelText& label, bool enable);

    void pushSlotValue(ParamSlot& slot, int32_t value, bool initialise);
    // Sets a parameter as if the user had: a slider's whole row (label,
    // trackbar, edit, spin), or the one combo or check box.
    void setParamValue(const ParamSlot& slot, int32_t value);
    int32_t readSlotControl(const ParamSlot* slot) const;
    void propagateRowValue(const ParamSlot& slot, int32_t value);
    // A control of the panel changed (a click, a selection, typed text, or a
    // scroll; endOfScroll when a drag or spin press ended). True when a
    // parameter changed and the picture must be processed again.
    bool controlChanged(int32_t controlId, bool scroll, bool endOfScroll);
    void resetPanel();
    void setPanelVisibility(bool show);

    // The catalog. initCatalog installs the eight categories and, when
    // controls are given, binds the panel to them; without controls the
    // controller works on EffectMemory alone.
    void initCatalog(const std::array<CategoryRecord, kCategories>& catalog, PanelControls* controls = nullptr,
                     const ControlIdTable& controlIds = kPanelControlIds);
    void countEffects();
    // Run mode: the handler records the effect on the engine. Setup mode: the
    // panel is cleared, the handler defines the effect's parameters, the
    // effect's values are remembered from now on, and the mode becomes run.
    void activateEffect(ImageEngine& engine);
    // A category tab: the category's selected effect becomes current.
    void selectCategory(int32_t category);
    // An effect of the current category: its setup runs (the engine's
    // recording is cleared first).
    void selectEffect(ImageEngine& engine, int32_t effect);
    // The selected effect's PickMode, or that of the first combo item chosen
    // on the panel that has one; 0 when there is none.
    uint64_t currentPickMode() const;
    bool effectAvailable(int32_t category, int32_t effect) const;
    const LabelText* effectEntry(int32_t category, int32_t effect) const;

    // Unbinds or binds again (the thumbnail renderer works unbound).
    void setBound(bool bound);

    PanelMode mode = kSetupMode;
    SlotTable paramSlots{};
    std::array<CategoryRecord, kCategories> categories{};
    int32_t currentCategory = 0;
    int32_t totalEffects = 0;

    EffectMemoryRecord& currentRecord() const { return *current_; }
    EffectMemoryRecord& memoryRecord(int32_t globalIndex) const { return memory_[globalIndex]; }
    const CategoryRecord& category() const { return categories[currentCategory]; }
    ParamSlot& slotAt(int32_t row, int32_t kind) { return paramSlots[row * kSlotKinds + kind]; }
    bool bound() const { return bound_; }

private:
    ParamSlot* findSlot(const LabelText& label, int32_t n);
    const ParamSlot* findSlot(const LabelText& label, int32_t n) const;
    int32_t& storedValue(const ParamSlot& slot) const;
    void showValue(const ParamSlot& slot, int32_t value, bool initialise);
    bool hasControl(const ParamSlot& slot) const;
    void undefineAll() { paramSlots = template_; }
    void fillTemplate(const ControlIdTable& controlIds);

    std::unique_ptr<EffectMemoryRecord[]> memory_;
    EffectMemoryRecord* current_;
    SlotTable template_{};
    PanelControls* controls_ = nullptr;
    bool notificationsEnabled_ = false;
    bool bound_ = false;
};

// Records the effect's last step: the result combined with the source picture
// by CompositingList item listIndex at amount percent, with the OpWord bits the
// effect fixes. Nothing is recorded for item 0 at 100.
void composeResult(ImageEngine& engine, int32_t listIndex, int32_t amount, int32_t bits);

}  // namespace kestrova

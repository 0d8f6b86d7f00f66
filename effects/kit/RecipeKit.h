#pragma once

// What the run-mode recipes of every category share: reading the panel by
// label, writing the pending StageParams and InputAdjustments by name, packed
// colours, the arguments shared primitives are most often given, and the
// channel-block permutation. The engine's numbers themselves are named in
// engine/Vocabulary.h.
//
// A recipe is one small function per effect, named after the effect, that
// reads the panel's values and records the effect's steps straight through:
//
//   /* 68 ghost */ void Ghost(CAdjustCtrl& panel, ImageEngine& engine) {
//       const Panel pv{panel};
//       SP(engine, stageWord(kAllColoursBlock, kGamma)) = pv(L_gamma);
//       RunPostStages(engine, 0);
//       ...

#include <cstdint>
#include <limits>

#include "engine/Vocabulary.h"
#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"
#include "labels/ParameterLabels.h"

namespace kestrova {

// A run-mode recipe.
using Recipe = void (*)(CAdjustCtrl& panel, ImageEngine& engine);

// Reading the panel by label; a second parameter with the same label is n = 1.
struct Panel {
    CAdjustCtrl& panel;
    int32_t operator()(const LabelText& label, int32_t n = 0) const { return panel.paramValue(label, n); }
    int32_t list(const LabelText* items, int32_t n = 0) const { return panel.paramValue(items[0], n); }
    bool ticked(const LabelText& label) const { return panel.paramValue(label) != 0; }
};

// A packed colour of hue (degrees), saturation and value (percent).
constexpr int32_t colour(int32_t hue, int32_t saturation, int32_t value) {
    return (hue + 360) * 65536 + saturation * 256 + value;
}
inline constexpr int32_t kBlack = colour(-1, 100, 0);  // 0x1676400, the vignette colour of the looks
inline constexpr int32_t kWhite = colour(-1, 100, 100);

// The packed colour of the panel's "hue", "saturation" and "value".
inline int32_t panelColour(const Panel& pv) { return colour(pv(L_hue), pv(L_saturation), pv(L_value)); }

// The seed of the effects that draw at random: "random" times 113, so every
// position of the slider gives another pattern.
inline int32_t effectSeed(const Panel& pv) { return 113 * pv(L_random); }

// A word of the pending StageParams and InputAdjustments, which the next
// RunPostStages and CommitInputAdjustments hand to a step.
// True when the user has picked a point on the preview.
inline bool pointPicked(const ImageEngine& engine) {
    return engine.pickPoint && uint32_t(engine.pickPoint[0]) < 10000 && uint32_t(engine.pickPoint[1]) < 10000;
}

inline int32_t& SP(ImageEngine& engine, StageWord word) { return engine.run.pendingStageParams[word]; }
inline int32_t& IA(ImageEngine& engine, InputAdjustmentWord word) { return engine.run.pendingInputAdjustments[word]; }

// Arguments the area primitives are most often given: the BoxBlur and
// WindowMean amount that puts the mean in place of the pixel; the WindowMean
// second weight that treats every channel by the first. (TentBlur's single
// pass, kOnePassTent, is in TentBlur.h.)
inline constexpr int32_t kPlainMean = -100;
inline constexpr int32_t kWindowPerChannel = std::numeric_limits<int32_t>::min();

// The two closing blends of the layered effects: the layer laid over the
// source picture, or over the picture as it stands, by alpha compositing.
inline constexpr OpWord kOverSource = kNormal | kOperandSource | kPostAlphaComposite;
inline constexpr OpWord kOverPicture = kNormal | kPostAlphaComposite;

// The final compositing most effects end with: the result blended with the
// source picture (`bits` choose the operand) by the item of the panel's
// compositing list at `amount` percent.
void composeByList(CAdjustCtrl& panel, ImageEngine& engine, int32_t amount, int32_t bits);

// The tone-stage colour ramp: the gradient-map stage from black through
// `middle` to white, trigger 12, for the next RunPostStages.
void GradientThrough(ImageEngine& engine, int32_t middle);

// Reorders the red, green and blue tone blocks of the pending StageParams:
// 0 none; 1 green <-> blue; 2 red <-> green; 3 red <- green <- blue <- red;
// 4 red <- blue, green <- red, blue <- green; 5 red <-> blue.
void PermuteChannelBlocks(ImageEngine& engine, int32_t preset);

}  // namespace kestrova

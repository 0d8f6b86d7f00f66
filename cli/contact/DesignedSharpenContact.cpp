// Contact cells of the edge-aware sharpeners: warp sharpening, masked
// sharpening, extremum sharpening and the shock filter, each at the effects'
// defaults and at a stronger or coarser setting, recorded as the effects
// record them.

#include <climits>

#include "cli/contact/ContactFamilies.h"
#include "engine/Vocabulary.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/sharpen/MSharpen.h"
#include "engine/primitives/sharpen/ShockFilter.h"
#include "engine/primitives/sharpen/WarpSharp.h"
#include "engine/primitives/sharpen/XSharpen.h"

namespace kestrova::cli {
namespace {

// Two WarpSharp passes are recorded around a tent blur. The kWarpEdgeMap pass comes first and the
// blur uses kTentHeight16. CopyInputToOutput then starts the output again from the input before
// the kWarpPixels pass.
void recordWarpSharp(ImageEngine& engine, int32_t depth, int32_t blur, int32_t bump, int32_t cubic) {
    WarpSharp(engine, depth, blur, bump, cubic, kWarpEdgeMap);
    TentBlur(engine, blur, kTentHeight16, 0);
    CopyInputToOutput(engine, {});
    WarpSharp(engine, depth, blur, bump, cubic, kWarpPixels);
}

// A window mean with INT32_MIN as its third argument is recorded before MSharpen in every masked
// cell.
void recordMSharpen(ImageEngine& engine, int32_t threshold, int32_t strength, int32_t showMask) {
    WindowMean(engine, 1, -100, INT32_MIN, 0);
    MSharpen(engine, threshold, strength, showMask);
}

void recordXSharpen(ImageEngine& engine, int32_t threshold, int32_t strength, int32_t radius) {
    // The channel mode is written into the pending input adjustments and committed before XSharpen
    // is recorded. Without the commit, the pending value would not have been applied by the time
    // the sharpener is recorded.
    engine.run.pendingInputAdjustments[kInputChannelMode] = 6;
    CommitInputAdjustments(engine);
    XSharpen(engine, threshold, strength, radius);
}

// The smoothness is the tent blur's radius. The shock filter then runs for the given number of
// repetitions on the blurred picture.
void recordShock(ImageEngine& engine, int32_t smoothness, int32_t repetition) {
    TentBlur(engine, smoothness, 0, 0);
    ShockFilter(engine, repetition);
}

std::vector<ContactEntry> designedSharpenCells() {
    // The first cell only copies the input, giving an unsharpened reference beside the twelve
    // sharpened cells.
    return {
        {"original", [](ImageEngine& e) { CopyInputToOutput(e, {}); }},
        {"warp 128 b3 bump128", [](ImageEngine& e) { recordWarpSharp(e, 128, 3, 128, -6); }},
        {"warp 256 b3 bump64", [](ImageEngine& e) { recordWarpSharp(e, 256, 3, 64, -6); }},
        {"warp 128 b6 cubic0", [](ImageEngine& e) { recordWarpSharp(e, 128, 6, 128, 0); }},
        {"msharpen 15 255", [](ImageEngine& e) { recordMSharpen(e, 15, 255, 0); }},
        {"msharpen 5 128", [](ImageEngine& e) { recordMSharpen(e, 5, 128, 0); }},
        {"msharpen mask 15", [](ImageEngine& e) { recordMSharpen(e, 15, 255, 1); }},
        {"xsharpen 60 255", [](ImageEngine& e) { recordXSharpen(e, 60, 255, 0); }},
        {"xsharpen 30 128", [](ImageEngine& e) { recordXSharpen(e, 30, 128, 0); }},
        {"xsharpen 60 255 r3", [](ImageEngine& e) { recordXSharpen(e, 60, 255, 3); }},
        {"shock s4 x8", [](ImageEngine& e) { recordShock(e, 4, 8); }},
        {"shock s1 x2", [](ImageEngine& e) { recordShock(e, 1, 2); }},
        {"shock s8 x8", [](ImageEngine& e) { recordShock(e, 8, 8); }},
    };
}

// The static object registers the "designed-sharpen" family with its builder.
const ContactFamily family("designed-sharpen", "warp, masked and extremum sharpening and the shock filter",
                           designedSharpenCells);

}  // namespace
}  // namespace kestrova::cli

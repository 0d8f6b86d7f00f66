/*
 * Implements the shared recipe helpers that write several pending engine words at once: the
 * list-driven final composite, the three-stop gradient ramp, and the reordering of whole tone
 * blocks.
 */
#include "effects/kit/RecipeKit.h"

#include <algorithm>
#include <array>

#include "labels/CompositingList.h"

namespace kestrova {

void composeByList(CAdjustCtrl& panel, ImageEngine& engine, int32_t amount, int32_t bits) {
    composeResult(engine, Panel{panel}.list(CompositingList), amount, bits);
}

void GradientThrough(ImageEngine& engine, int32_t middle) {
    SP(engine, gradientColour(0)) = kBlack;
    SP(engine, gradientColour(1)) = middle;
    SP(engine, gradientColour(2)) = kWhite;
    SP(engine, kGradientType) = 12;
}

void PermuteChannelBlocks(ImageEngine& engine, int32_t preset) {
    // The block each of red, green and blue takes its words from.
    static constexpr ToneBlock kSources[6][3] = {
        {kRedBlock, kGreenBlock, kBlueBlock}, {kRedBlock, kBlueBlock, kGreenBlock},
        {kGreenBlock, kRedBlock, kBlueBlock}, {kGreenBlock, kBlueBlock, kRedBlock},
        {kBlueBlock, kRedBlock, kGreenBlock}, {kBlueBlock, kGreenBlock, kRedBlock}};
    // Preset 0, and any value outside 1..5, leaves the words unchanged.
    if (preset < 1 || preset > 5) return;
    auto& words = engine.run.pendingStageParams;
    // The three blocks are copied out before any are written, so a cycle such as preset 3 reads
    // every source intact. For preset 5, red's block takes blue's words and blue's takes red's.
    std::array<int32_t, 3 * kToneBlockSize> blocks;
    std::copy_n(words.begin(), blocks.size(), blocks.begin());
    for (ToneBlock target : {kRedBlock, kGreenBlock, kBlueBlock})
        std::copy_n(blocks.begin() + kToneBlockSize * kSources[preset][target], kToneBlockSize,
                    words.begin() + kToneBlockSize * target);
}

}  // namespace kestrova

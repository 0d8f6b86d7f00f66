#include "effects/kit/RecipeKit.h"

#include <algorithm>
#include <array>

namespace kestrova {

void PermuteChannelBlocks(ImageEngine& engine, int32_t preset) {
    // The block each of red, green and blue takes its words from.
    static constexpr ToneBlock kSources[6][3] = {
        {kRedBlock, kGreenBlock, kBlueBlock}, {kRedBlock, kBlueBlock, kGreenBlock},
        {kGreenBlock, kRedBlock, kBlueBlock}, {kGreenBlock, kBlueBlock, kRedBlock},
        {kBlueBlock, kRedBlock, kGreenBlock}, {kBlueBlock, kGreenBlock, kRedBlock}};
    if (preset < 1 || preset > 5) return;
    auto& words = engine.run.pendingStageParams;
    std::array<int32_t, 3 * kToneBlockSize> blocks;
    std::copy_n(words.begin(), blocks.size(), blocks.begin());
    for (ToneBlock target : {kRedBlock, kGreenBlock, kBlueBlock})
        std::copy_n(blocks.begin() + kToneBlockSize * kSources[preset][target], kToneBlockSize,
                    words.begin() + kToneBlockSize * target);
}

}  // namespace kestrova

/*
 * Records the frost height that the freezing effects share, and the smear that moves copy B along
 * it. RecordFrostLayers merges FrostLayer passes of sizes 15, 10 and 5 through copy A, so copy A
 * must be kept first. SmearCopyBAlongFrost then works on that frost as the current picture and
 * samples copy B, which must already hold the picture to move.
 */
#include "effects/kit/FrostLayers.h"

#include "effects/kit/RecipeKit.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/pattern/FrostCrystals.h"
#include "engine/primitives/rank/MaximumFilter.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// Frost drawn dark on white, then cut at half grey and turned into white
// needles on black.
void FrostLayer(ImageEngine& engine, int32_t size) {
    FrostCrystals(engine, 0, 8, size, 0, 0);
    // These words only sit in the pending StageParams. They take effect when RunPostStages hands
    // them to its step.
    SP(engine, stageWord(kAllColoursBlock, kBinaryThreshold)) = 128;
    SP(engine, stageWord(kAllColoursBlock, kXorMask)) = 255;
    RunPostStages(engine, 0);
}

}  // namespace

void RecordFrostLayers(ImageEngine& engine) {
    FrostLayer(engine, 15);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    FrostLayer(engine, 10);
    // Copy A is saved again after each screen. That way the size-5 layer is screened over the
    // already merged 15 and 10 layers, not over one layer alone.
    ApplyColourOp(engine, kScreen | kOperandCopyA, 66, 0);
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    FrostLayer(engine, 5);
    ApplyColourOp(engine, kScreen | kOperandCopyA, 33, 0);
    MaximumFilter(engine, 0, 100);
    ApplyColourOp(engine, kThreshold, 100, 0);
    ApplyColourOp(engine, kInvert, 100, 0);
}

void SmearCopyBAlongFrost(ImageEngine& engine, int32_t strength, int32_t dose) {
    ApplyColourOp(engine, kLumaOutputRange, 64, 128);
    TentBlur(engine, 2, 0, 0);
    SetNeighbourhood(engine, kOutlineLaplacian, 1, 100, kSecondEdgeImage);
    RunPostStages(engine, 1);
    ApplyColourOp(engine, kLumaToMarkPlane, 100, 0);
    ApplyColourOp(engine, kNormal, 0, 0);
    BoxBlur(engine, 2, -99, 0, 0, 0);
    SmudgeDisplace(engine, strength, kSmudgeSampleCopyB);
    ApplyColourOp(engine, kLinearLight | kExchangeLines | kOperandMarkGrey, dose, 0);
}

}  // namespace kestrova

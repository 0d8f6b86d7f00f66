// Recipes of the distortion effects' random lenses, divisions, extrusions,
// duplicates, radial synthesis and tiles: effects 113..125.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/tile/DiffusionTiles.h"
#include "engine/primitives/tile/DuplicateAlign.h"
#include "engine/primitives/tile/DuplicateRandom.h"
#include "engine/primitives/tile/ExtrusionBlocks.h"
#include "engine/primitives/tile/MirrorTiles.h"
#include "engine/primitives/tile/SeamlessDuplicate.h"
#include "engine/primitives/tone/HistogramPrimitives.h"
#include "engine/primitives/warp/LinearDivision.h"
#include "engine/primitives/warp/RadialDivision.h"
#include "engine/primitives/warp/RandomLenses.h"
#include "engine/primitives/warp/SynthesisRadial.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// Items of the tile direction list.
enum TileDirection : int32_t { kBothDirections = 0, kHorizontalDirection = 1, kVerticalDirection = 2 };

// ExtrusionBlocks' top faces show the blocks' own pixels.
inline constexpr int32_t kPictureOnTop = 0;
// DuplicateAlign lays each copy in the middle of its cell.
inline constexpr int32_t kCopiesCentred = 0;

// Beads of glass of the chosen kind and shape scattered over the picture.
/* 113 lens(random) */ void LensRandom(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RandomLenses(engine, pv.list(LensKindList), pv.list(LensShapeList), pv(L_size), pv(L_dose), pv(L_threeDimensional));
}

// The picture cut into sectors about the centre, each turned by "dose".
/* 114 radial division */ void RadialDivisionEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    RadialDivision(engine, pv(L_division), pv(L_dose));
}

// Bands slid by random amounts. The steps alternate rows and columns, so the
// list picks the steps: rows slide sideways, columns (run first) slide up and
// down, and both directions slide the rows and then the columns.
/* 115 linear division */ void LinearDivisionEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    const int32_t direction = pv.list(TileDirectionList);
    if (direction == kVerticalDirection) SetColumnsFirst(engine);
    LinearDivision(engine, pv(L_division), pv(L_dose), pv(L_rewind));
    if (direction == kBothDirections) LinearDivision(engine, pv(L_division), pv(L_dose), pv(L_rewind));
}

// Blocks pushed up towards the viewer by random heights.
/* 116 extrusion */ void Extrusion(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    ExtrusionBlocks(engine, pv(L_size), kPictureOnTop, pv(L_height), pv(L_random));
}

// Reduced prints scattered over the picture, or over transparency when
// "overlapping original" is off.
/* 118 duplicate(random) */ void DuplicateRandomEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    SetSeed(engine, effectSeed(pv));
    UseAlpha(engine);
    DuplicateRandom(engine, pv(L_magnification), pv(L_frameSize), -int32_t(pv.ticked(L_overlappingOriginal)) + 1);
}

// Grids of "repetition" x "repetition" copies down to one, each laid over
// the ones before (kept in copy A) by its alpha.
/* 119 duplicate(align) */ void DuplicateAlignEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    KeepCopyA(engine);
    const int32_t repetition = pv(L_repetition);
    for (int32_t i = 0; i < repetition; ++i) {
        DuplicateAlign(engine, repetition - i, kCopiesCentred);
        if (i > 0) ApplyColourOp(engine, kNormal | kOperandCopyA | kPostAlphaComposite, 100, 1);
        ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    }
}

// The picture as a seamless tile, laid 2 x 2.
/* 120 duplicate(seamless) */ void DuplicateSeamless(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SeamlessDuplicate(engine, pv(L_opacity), pv.list(TileDirectionList));
}

// "repetition" turned layers averaged into a radial pattern; mirrored
// layers under "inversion".
/* 122 synthesis(radial) */ void SynthesisRadialEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    const int32_t repetition = pv(L_repetition);
    const int32_t joined = pv.ticked(L_inversion) ? kSynthesisMirroredMean : kSynthesisMean;
    for (int32_t i = 0; i < repetition; ++i)
        SynthesisRadial(engine, pv(L_magnification), i * 360 / repetition, i == 0 ? kSynthesisFirst : joined);
    if (pv.ticked(L_equalization)) EqualizeHistogram(engine, 0, 100);
}

// The picture reduced into mirrored tiles meeting at the centre.
/* 124 mirrored tiles */ void MirroredTiles(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    MirrorTiles(engine, pv(L_division), pv.list(TileDirectionList));
}

// Tiles scattered over transparency.
/* 125 diffusion tiles */ void DiffusionTilesEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetBackground(engine, -1);
    SetSeed(engine, effectSeed(pv));
    DiffusionTiles(engine, pv(L_size), pv(L_dose));
}

constexpr RecipeEntry kRecipes[] = {
    {113, LensRandom},
    {114, RadialDivisionEffect},
    {115, LinearDivisionEffect},
    {116, Extrusion},
    {118, DuplicateRandomEffect},
    {119, DuplicateAlignEffect},
    {120, DuplicateSeamless},
    {122, SynthesisRadialEffect},
    {124, MirroredTiles},
    {125, DiffusionTilesEffect},
};

}  // namespace

const RecipeFamily kDistortDivisionRecipes{kRecipes};

}  // namespace kestrova

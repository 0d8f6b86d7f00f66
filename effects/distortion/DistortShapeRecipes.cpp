// Recipes of the distortion effects' rendered shapes, Voronoi cells and glass
// templates: effects 70, 84, 85 and 92. The shapes and cells make a layer of
// heights; the relief finishes refract the picture along its slopes.

#include <cstdint>

#include "effects/distortion/DistortRecipes.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/cells/VoronoiCells.h"
#include "engine/primitives/cells/VoronoiEdges.h"
#include "engine/primitives/pattern/RenderShapes.h"
#include "engine/primitives/warp/GlassTemplate.h"
#include "labels/DistortLists.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// RenderShapes words: the shape list's index is added to them.
inline constexpr int32_t kCreasedFacets = 0x820000;  // sizes varied, tilted facets, over the picture
inline constexpr int32_t kGlassDomes = 0x4060000;    // sizes varied, domed, on a black ground
inline constexpr int32_t kGreyStrengths = 0xff0080;  // strengths 128..255
inline constexpr int32_t kWhiteShapes = -1;
inline constexpr int32_t kVoronoiBorderWidth = 3;

/* 70 crumple(shape) */ void CrumpleShape(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    // Three quarters of the size apart, so the facets overlap into creases.
    RenderShapes(engine, pv.list(NoiseShapeList) + kCreasedFacets, kGreyStrengths, size, size * 3 / 4, kWhiteShapes,
                 kShapesOverThePicture, 0, kNoShapeLimit);
    BoxBlur(engine, 32, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kReliefDifference, 100, 0);
    ApplyColourOp(engine, kOverlay, 100, 0);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ApplyColourOp(engine, kLumaOutputRange, 0, 127);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
    ReliefRecipe(engine, ReliefType::kShade315, 4, 100, kMaxWeightedMix, 0, 0, 0);
}

/* 84 glass(shape noise) */ void GlassShapeNoise(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    UseSourceAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    RenderShapes(engine, pv.list(NoiseShapeList) + kGlassDomes, kGreyStrengths, 65537 * size, size * 50 / 100,
                 kWhiteShapes, kShapesOverThePicture, 256, kNoShapeLimit);
    ApplyColourOp(engine, kSaturation, -100, 0);
    ReliefRecipe(engine, ReliefType::kShade315, 4, 200, kOverlay, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 1, 100, kNormal, 0, 0, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 4, pv(L_strengthDistortion), kHardLight, pv(L_opacity), 0, 1);
}

/* 85 glass(VORONOI) */ void GlassVoronoi(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    SetBackground(engine, 0x808080);
    SetSeed(engine, effectSeed(pv));
    VoronoiCells(engine, pv.list(VoronoiDistanceList), 65537 * pv(L_division));
    VoronoiEdges(engine, pv.list(VoronoiReliefList), kVoronoiBorderWidth, kBlack, 0);
    TentBlur(engine, 4, 0, 0);
    ReliefRecipe(engine, ReliefType::kCloudRipples, 4, 200, kNormal, 0, 0, 0);
    BoxBlur(engine, 16, kPlainMean, 0, 0, 0);
    ApplyColourOp(engine, kLumaInverseOverlay, 100, 0);
    ReliefRecipe(engine, ReliefType::kSmear, 8, 8 * pv(L_strengthDistortion), kHardLight, pv(L_opacity), 2, 1);
}

// Processed along columns, the glass's ribs lie across the picture.
/* 92 glass(template) */ void GlassTemplateEffect(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseSourceAlpha(engine);
    if (pv.ticked(L_processVertical)) SetColumnsFirst(engine);
    GlassTemplate(engine, pv(L_division));
}

constexpr RecipeEntry kRecipes[] = {
    {70, CrumpleShape},
    {84, GlassShapeNoise},
    {85, GlassVoronoi},
    {92, GlassTemplateEffect},
};

}  // namespace

const RecipeFamily kDistortShapeRecipes{kRecipes};

}  // namespace kestrova

// Recipes of the spatial pen and brush renderings: coloured pencils, water
// based pen, crayon, rainbow brush, brush strokes and adaptive mosaic, and
// XDoG; effects 69, 121..124, 129 and 130.
//
// The pens and brushes draw with BrushStrokes along the outlines it marks
// and end with their own steps; XDoG ends with the compositing list.

#include <algorithm>
#include <cstdint>

#include "effects/kit/Outlines.h"
#include "effects/spatial/SpatialRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/primitives/mosaic/AdaptiveMosaic.h"
#include "engine/stages/PostStages.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// A medium a pen rendering draws with: the brush kind, its colour source,
// direction and style bits, its grain (0..100) and its opacity percent.
struct PenMedium {
    BrushMode mode;
    int32_t grain;
    int32_t opacity;
};

using enum BrushKind;
using enum StrokeDirectionCode;
constexpr ColourSource kDarkest = ColourSource::kDarkest, kMostSaturated = ColourSource::kMaxSaturation;

// The three brush types of each pen, by the index of the brush type list.
constexpr PenMedium kColouredPencils[3] = {
    {{.kind = kSoftPencil, .colour = kDarkest, .crossHatch = true, .direction = kDiagonal}, 50, 80},
    {{.kind = kPencil, .colour = kDarkest, .loose = true, .direction = kDiagonalJittered}, 40, 100},
    {{.kind = kDrawingPencil, .colour = kMostSaturated, .direction = kAllByLuma, .longStrokes = true}, 30, 100},
};
constexpr PenMedium kWaterBasedPens[3] = {
    {{.kind = kMarker, .colour = kMostSaturated, .direction = kDiagonalsAtRandom}, 0, 60},
    {{.kind = kLineDrawingBrush, .colour = kMostSaturated, .direction = kAllByLuma, .longStrokes = true}, 0, 90},
    {{.kind = kFeltPen, .colour = kMostSaturated, .direction = kAllByLuma}, 0, 75},
};
constexpr PenMedium kCrayons[3] = {
    {{.kind = kChalk, .colour = kDarkest, .crossHatch = true, .direction = kDiagonalsAtRandom}, 80, 100},
    {{.kind = kPastel, .colour = kMostSaturated, .loose = true, .direction = kDiagonalJittered}, 70, 90},
    {{.kind = kCrayon, .colour = kDarkest, .direction = kAllByLuma}, 60, 100},
};

constexpr int32_t kPenSeed = 121;

// The step's result so far kept in copy A, and the output started again from
// the source picture.
void SaveToCopyAThenSource(ImageEngine& engine) {
    ApplyColourOp(engine, kSaveToCopyA, 100, 0);
    ApplyColourOp(engine, kNormal | kOperandSource, 0, 0);
}

// The picture blurred by 4 kept in copy A; the source washed pale
// (channels into paper..255) as the paper; then the outlines drawn over it
// with the medium of the brush type list: strokes of `size` pixels stamped
// where the Sobel gradient of copy A at 2 pixels reaches the threshold that
// "outline strength" lowers, turned and coloured by copy A around each.
void DrawOutlinesWith(const Panel& pv, ImageEngine& engine, const PenMedium (&media)[3], int32_t size,
                      int32_t paper) {
    const PenMedium& medium = media[pv.list(BrushTypeList)];
    const int32_t threshold = 20 + 2 * (100 - pv(L_outlineStrength));
    const int32_t distance = 2;
    KeepCopyA(engine);
    TentBlur(engine, 4, 0, 0);
    SaveToCopyAThenSource(engine);
    ApplyColourOp(engine, kChannelOutputRange, paper, 255);
    BrushMode mode = medium.mode;
    mode.sample = BrushSample::kCopyA;
    BrushStrokes(engine, mode, BrushSizes{.min = size, .max = size}, BrushWeights{.opacity = medium.opacity},
                 BrushChances{.probability = 10000, .grain = medium.grain}, BrushGrid{.step = 1}, kPenSeed,
                 BrushEdges{.threshold = threshold, .distance = -distance});
}

// The picture blurred by "radius 1" kept in copy A, blurred again from the
// source by "radius 2", and the difference of the two sharpened by
// "sharpness" and cut softly at "threshold" with the steepness of
// "concentration": ink lines on white, grey or in the picture's colours.
/* 69 XDOG */ void XDoG(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    TentBlur(engine, pv(L_radius1), 0, 0);
    SaveToCopyAThenSource(engine);
    TentBlur(engine, pv(L_radius2), 0, 0);
    const int32_t grey = int32_t(pv.ticked(L_achromaticColor)) << 16;
    ApplyColourOp(engine, kDoGSoftThreshold | kOperandCopyA, pv(L_sharpness) + grey,
                  pv(L_threshold) + (pv(L_concentration) << 16));
    composeByList(panel, engine, 100, kOperandSource);
}

// Coloured pencil lines along the outlines on pale paper; "outline
// thickness" makes the strokes longer and broader.
/* 121 contour(colored pencils) */ void ContourColoredPencils(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    DrawOutlinesWith(pv, engine, kColouredPencils, 8 + 4 * t, 200);
}

// Water based pens: translucent strokes of the most saturated colour around
// each stroke, overlapping along the outlines on white.
/* 122 contour(water based pen) */ void ContourWaterBasedPen(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    DrawOutlinesWith(pv, engine, kWaterBasedPens, 8 + 4 * t, 230);
}

// Waxy, grainy crayon strokes along the outlines on pale paper.
/* 123 contour(crayon) */ void ContourCrayon(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t t = pv(L_outlineThickness);
    DrawOutlinesWith(pv, engine, kCrayons, 12 + 4 * t, 190);
}

// Round brushes from the finest to the broadest: rigger, liner, line drawing
// brush, detail round, long round, round, diffusion brush, wide round.
constexpr BrushKind kRoundBrushesByWidth[8] = {kRigger,    kLiner, kLineDrawingBrush, kDetailRound,
                                               kLongRound, kRound, kDiffusionBrush,   kWideRound};

// Strokes along the outlines in the colours of the rainbow: the picture
// blurred wide, its middle tones stretched, and mapped by its luma through
// the six hues and on into copy A, so the hue bands run along the picture's
// contours; round brushes of "brush size"
// and "brush length" stamped where the source's gradient passes
// "threshold", turned along copy A and coloured by it, over the picture
// faded towards white by "color fade".
/* 124 contour(rainbow brush) */ void ContourRainbowBrush(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    KeepCopyA(engine);
    TentBlur(engine, 8, 0, 0);
    ApplyColourOp(engine, kChannelInputRange, 48, 208);
    for (int32_t k = 0; k < 8; ++k) SP(engine, gradientColour(k)) = colour(60 * k % 360, 100, 50);
    SP(engine, kGradientType) = 17;  // eight colours
    RunPostStages(engine, 0);
    CopyInputToOutput(engine, {});
    SaveToCopyAThenSource(engine);
    ApplyColourOp(engine, kChannelOutputRange, 4 * pv(L_colorFade), 255);
    const BrushKind kind = kRoundBrushesByWidth[std::clamp(pv(L_brushSize), 1, 8) - 1];
    BrushStrokes(
        engine,
        BrushMode{
            .kind = kind, .colour = ColourSource::kSingle, .direction = kAllByLuma, .sample = BrushSample::kCopyA},
        BrushSizes{.min = pv(L_brushLength), .max = pv(L_brushLength)}, BrushWeights{.opacity = 100},
        BrushChances{.probability = 10000}, BrushGrid{.step = 1}, kPenSeed,
        BrushEdges{.threshold = 3 * pv(L_threshold), .distance = 1});
}

// Brush strokes of "brush size" in the stroke kind, colour source and
// direction of the lists, taken from the source and laid with darkened rims
// over the picture softened by an eighth of the size, wherever the source's
// gradient passes "threshold", on a grid of "interval" pixels and faded by
// "color fade"; "show contour" multiplies the picture's outlines over them.
/* 129 contour(brush stroke) */ void ContourBrushStroke(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const BrushMode mode{.kind = BrushKind(StrokeKindList[pv.list(StrokeKindList)].value),
                         .colour = ColourSource(StrokeColourSourceList[pv.list(StrokeColourSourceList)].value >> 8),
                         .direction = StrokeDirectionCode(StrokeDirectionList[pv.list(StrokeDirectionList)].value),
                         .sample = BrushSample::kSource};
    const int32_t size = pv(L_brushSize);
    const BrushWeights darkRimmed{.opacity = -(100 - pv(L_colorFade))};
    const bool contour = pv.ticked(L_showContour);
    if (contour) {
        KeepCopyA(engine);
        GreyOutlines(engine, 2, 1, 100, false);
        SaveToCopyAThenSource(engine);
    }
    TentBlur(engine, size / 8, 0, 0);
    BrushStrokes(engine, mode, BrushSizes{.min = size, .max = size}, darkRimmed, BrushChances{.probability = 10000},
                 BrushGrid{.step = pv(L_interval)}, kPenSeed, BrushEdges{.threshold = pv(L_threshold), .distance = 1});
    if (contour) ApplyColourOp(engine, kMultiply | kOperandCopyA, 100, 0);
}

// A mosaic whose tiles follow the outlines: the outlines of the greyed
// picture (blur "outline radius" / 4, "outline strength") kept in copy A
// guide a quadtree of cells from four times "size" down to a quarter of it,
// split wherever an outline darkens below "outline threshold"; the tiles take
// the shape of the list, flat in their mean colours with darker joints.
/* 130 contour(adaptive mosaic) */ void ContourAdaptiveMosaic(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    const int32_t size = pv(L_size);
    const int32_t jointShade = 30;
    KeepCopyA(engine);
    GreyOutlines(engine, pv(L_outlineRadius) / 4, 1, 2 * pv(L_outlineStrength), false);
    SaveToCopyAThenSource(engine);
    AdaptiveMosaic(engine, 4 * size, std::max(size / 4, 2), pv.list(MosaicShapeList), 255 - pv(L_outlineThreshold),
                   jointShade);
}

constexpr RecipeEntry kRecipes[] = {
    {69, XDoG},
    {121, ContourColoredPencils},
    {122, ContourWaterBasedPen},
    {123, ContourCrayon},
    {124, ContourRainbowBrush},
    {129, ContourBrushStroke},
    {130, ContourAdaptiveMosaic},
};

}  // namespace

const RecipeFamily kSpatialPenRecipes{kRecipes};

}  // namespace kestrova

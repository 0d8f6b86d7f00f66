// Recipes of the transparency effects' curtains, fences, pipes, blinds and go
// board: effects 34, 35, 37, 38 and 57.
// Each renders its object with alpha where it leaves the picture open and
// lays the result over the picture at "opacity", "overlapping original"
// passed on.

#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/scene/BlindCurtains.h"
#include "engine/primitives/scene/Curtain.h"
#include "engine/primitives/scene/FencePattern.h"
#include "engine/primitives/scene/GoBoard.h"
#include "engine/primitives/scene/PipeRender.h"
#include "engine/stages/PostStages.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyParameterLabels.h"

namespace kestrova {
namespace {

// Stage curtains of "division" folds in the packed colour, opened by
// "ratio(open close)" from the picked crossing, their hems swung by the two
// distortions, the folds made uneven by "random".
/* 34 curtain */ void Curtains(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, pv(L_random));
    Curtain(engine, pv(L_division), pv(L_ratioOpenClose), pv(L_distortionLeft), pv(L_distortionRight),
            panelColour(pv), pv(L_random));
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

// A wooden fence of "division(horizontal)" boards and twice "division(vertical)"
// rails: grey wood mapped from black through the packed colour to white.
/* 35 fence */ void Fence(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    FencePattern(engine, pv(L_divisionHorizontal), 2 * pv(L_divisionVertical));
    GradientThrough(engine, panelColour(pv));
    RunPostStages(engine, 1);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The picture inside "division" glass pipes "interval" apart, their axis at
// "angle" or toward the picked direction, shifted by "position".
/* 37 pipe */ void Pipe(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    PipeRender(engine, pv(L_division), pv(L_interval), pv(L_angle), pv(L_position));
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

// Venetian blinds of "division" groups of slats in the packed colour, open
// by "ratio(open close)", glossy by "reflectance", turned by "vertical".
/* 38 blind curtains */ void Blinds(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    BlindCurtains(engine, pv(L_division), pv(L_ratioOpenClose), pv(L_reflectance), pv(L_vertical),
                  panelColour(pv));
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

// A go board in the board colour with black and white stones on
// intersections chosen by "random", as many as "percentage kalpa" asks;
// laid over the picture at "opacity", around it the picture or, with
// "overlapping original", the board over the whole picture.
/* 57 go board */ void GoBoards(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    GoBoard(engine, colour(pv(L_blackstoneHue), pv(L_blackstoneSaturation), pv(L_blackstoneValue)),
            colour(pv(L_whitestoneHue), pv(L_whitestoneSaturation), pv(L_whitestoneValue)),
            colour(pv(L_boardHue), pv(L_boardSaturation), pv(L_boardValue)), pv(L_random), pv(L_percentageKalpa));
    closeCutOut(panel, engine, kOverPicture, pv(L_opacity));
}

constexpr RecipeEntry kRecipes[] = {
    {34, Curtains}, {35, Fence}, {37, Pipe}, {38, Blinds}, {57, GoBoards},
};

}  // namespace

const RecipeFamily kTransparencySceneRecipes{kRecipes};

}  // namespace kestrova

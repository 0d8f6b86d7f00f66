#include "effects/transparency/TransparencyCategory.h"

#include "effects/transparency/TransparencyRecipes.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialParameterLabels.h"
#include "labels/TransparencyLists.h"
#include "labels/TransparencyParameterLabels.h"

// Effects not offered yet, and what each waits for. An effect is available
// only when its setup and its whole recipe are built, so none of these runs
// as a silent copy of the picture.
//
//   waits for                  effects
//   PlainWeave                 13 plain weave
//   BlackThread                14 contour(black thread)
//   VoronoiCells, VoronoiEdges 17 voronoi(embroidery), 18 voronoi(metal)
//   PatternTiles               19 Suitable glass wire, 20 corrugated box
//                              packing, 27 frame(brick), 60 insert(mosaic),
//                              61 insert(adaptive mosaic)
//   PolygonTiling              21 Polygonal tiling
//   FramePicture               23 frame, 24 frame(texture), 25 frame(mirror))
//                              (25 also MirrorTiles)
//   FrameBevel                 26 frame(bevel)
//   BallRender                 28 ice ball, 29 water polo, 30 rock ball,
//                              45 mirror body(square) (also SquareMirror),
//                              46 mirror body(round)
//   CrystalBall                31 crystal ball, 41 sphere (also SphereMap)
//   Jewelry                    32 jewelry
//   CoinRelief                 33 coin
//   Curtain                    34 curtain
//   FencePattern               35 fence
//   Loupe                      36 loupe
//   PipeRender                 37 pipe
//   BlindCurtains              38 blind curtains
//   MaskingTape                39 masking tape
//   CompactDisc                40 compact disc
//   Planet                     42 planet
//   RenderShapes               47 connecting sphere, 71..75 the inserted
//                              dust, defocus, dance, bubbles and lines
//   CandleLight                48 candle light
//   SoapBubbles                49 soap bubbles
//   Stain                      52 stain
//   SpiderWeb                  54 spider web
//   VascularPlants             55 vascular plants
//   SelfSimilarTrees           56 self similar trees
//   GoBoard                    57 go board
//   LargeFormatPhoto           58 large format photo
//   InsertPattern              64 insert(cutting), 65 insert(patterned
//                              paving), 69 insert(neon circuit)
//   StreakPattern              66 insert(spark)
//   ScatterDots, TintDots      68 insert(blast), 70 insert(glitter)
//   FrostCrystals              77 insert(freezing)

namespace kestrova {
namespace {

// Greys out the parameters that do not act at the current settings: the
// waveforms of a gradation that has no waves, the saturation and value of a
// colour whose hue is -1 (grey), the pipe's angle once a direction is picked,
// the go board's kalpa share without randomness, and the colour of a shape
// drawn over the picture's own background colour.
void EnableParameters(CAdjustCtrl& panel, const ImageEngine& engine, int32_t effect) {
    const Panel pv{panel};
    switch (effect) {
        case 6: {
            const int32_t form = pv.list(GradationFormList);
            const int32_t curveWave = 1, triangleWave = 2, radial = 7;
            panel.enableParam(L_waveforms, form == curveWave || form == triangleWave || form == radial);
            break;
        }
        case 27:
        case 32:
        case 47:
        case 75:
            panel.enableParam(L_saturation, pv(L_hue) >= 0);
            panel.enableParam(L_value, pv(L_hue) >= 0);
            break;
        case 37:
            panel.enableParam(L_angle, !pointPicked(engine));
            break;
        case 57:
            panel.enableParam(L_percentageKalpa, pv(L_random) != 0);
            break;
        case 72:
        case 73:
            for (const LabelText* label : {&L_hue, &L_saturation, &L_value})
                panel.enableParam(*label, !pv.ticked(L_drawBackgroundColor));
            break;
        default:
            break;
    }
}

}  // namespace

void TransparencyCategoryHandler(CAdjustCtrl& panel, ImageEngine& engine) {
    const int32_t effect = panel.category().selected;
    if (effect < 0 || effect >= kTransparencyEffectCount) return;
    if (panel.mode == kSetupMode) {
        defineEffect(panel, transparencySetup(effect));
        return;
    }
    EnableParameters(panel, engine, effect);
    if (const Recipe recipe = transparencyRecipe(effect)) recipe(panel, engine);
}

bool transparencyEffectAvailable(int32_t effect) { return transparencyRecipe(effect) != nullptr; }

}  // namespace kestrova

// Recipes of the transparency effects' frames and prints: a moulded frame
// round the picture made of the picture itself, of a material texture or of
// mirrored tiles; the picture's border raised into a bevel; the picture as a
// large-format print.

#include "effects/transparency/TransparencyRecipes.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/frame/FrameBevel.h"
#include "engine/primitives/frame/FramePicture.h"
#include "engine/primitives/frame/LargeFormatPhoto.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "engine/primitives/tile/MirrorTiles.h"
#include "labels/DistortParameterLabels.h"
#include "labels/ParameterLabels.h"
#include "labels/SpatialLists.h"
#include "labels/SpatialParameterLabels.h"

namespace kestrova {
namespace {

// The frame laid over the picture: the source beneath, alpha compositing.
// The moulding with a bead, a panel and an inner bevel, in mid grey.
constexpr int32_t kMoulding = 3;
constexpr int32_t kFrameGrey = 0x1676432;

// The moulding's light and shade laid over the frame's material with linear
// light, then the frame over the picture.
void frameTheMaterial(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    FramePicture(engine, kMoulding, pv(L_frameSize), kFrameGrey);
    ApplyColourOp(engine, kLinearLight, 100, 0);
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// A frame moulded from the picture's own border.
/* 23 frame */ void Frame(CAdjustCtrl& panel, ImageEngine& engine) {
    UseAlpha(engine);
    frameTheMaterial(panel, engine);
}

// A frame moulded from a material texture.
/* 24 frame(texture) */ void FrameTexture(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    RenderTexture(engine, pv.list(BackgroundTextureList), 0, 0, 0);
    frameTheMaterial(panel, engine);
}

// A frame moulded from the picture in mirrored tiles of "division" cells.
/* 25 frame(mirror)) */ void FrameMirror(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    MirrorTiles(engine, pv(L_division), 0);
    frameTheMaterial(panel, engine);
}

// The picture's border raised into a bevel with rounded corners.
/* 26 frame(bevel) */ void FrameBevelled(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    FrameBevel(engine, pv(L_frameSize));
    closeCutOut(panel, engine, kOverSource, pv(L_opacity));
}

// The picture as a turned print with a white border and a shadow.
/* 58 large format photo */ void LargeFormatPrint(CAdjustCtrl& panel, ImageEngine& engine) {
    const Panel pv{panel};
    UseAlpha(engine);
    SetSeed(engine, effectSeed(pv));
    LargeFormatPhoto(engine, pv(L_size), pv(L_angle));
}

constexpr RecipeEntry kRecipes[] = {
    {23, Frame}, {24, FrameTexture}, {25, FrameMirror}, {26, FrameBevelled}, {58, LargeFormatPrint},
};

}  // namespace

const RecipeFamily kTransparencyFrameRecipes{kRecipes};

}  // namespace kestrova

#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The background textures RenderTexture draws, by index.
enum BackgroundTexture : int32_t {
    kTextureMarble = 0,
    kTextureStoneWall = 1,
    kTextureMetal = 2,
    kTextureGold = 3,
    kTextureSandPaper = 4,
    kTextureBrick = 5,
    kTextureFloorBoards = 6,
    kTextureWoodGrain = 7,
    kTextureParchment = 8,
    kTextureFence = 9,
    kTextureStrawMat = 10,
    kTextureCheckerboard = 11,
    kBackgroundTextures = 12,
};

// Where and how RenderTexture draws: the field's offset (in texture units),
// the salt of its hashes, texture units per pixel, the picture's size in
// units (for the parchment's darker rim and the fence's rails) and the
// colour change.
struct TextureField {
    int32_t texture;
    double offsetX, offsetY;
    uint32_t salt;
    double unitsPerPixel;
    double widthUnits, heightUnits;
    int32_t hue, saturation, value;
};

// Procedural background textures, generated (no files), replacing blue,
// green and red of every pixel (alpha and the other bytes kept):
//   texture a: 0 marble (veined white stone), 1 stone wall (irregular stones
//              in mortar, Voronoi cells), 2 metal (brushed steel), 3 gold
//              (brushed gold), 4 sand paper (grains), 5 brick (running bond
//              with mortar), 6 floor boards (planks with staggered joints),
//              7 wood grain (growth rings), 8 parchment (blotchy paper, darker
//              towards the rim), 9 fence (vertical pickets before two rails),
//              10 straw mat (woven straws with binding threads), 11
//              checkerboard; any other index renders neutral grey (128) so
//              that callers may ask for textures not drawn yet;
//   hue b:     -180..180 degrees turned round the colour wheel;
//   saturation c, value d: -100..100 percent towards grey / black (below 0)
//              or towards full colour / white (above 0).
// The noise is value noise summed over octaves (fractal Brownian motion) from
// a 32-bit hash of the lattice point; the field's place comes from the
// engine's random generator on the first line (so it follows the run's
// seed). Sizes are measured in units of 1/640 of the picture's longer side,
// so a preview and the full picture show the same texture. Lines
// independent; cost constant per pixel (at most five octaves).
void RenderTexture(ImageEngine& engine, int32_t texture, int32_t hue, int32_t saturation, int32_t value);

// The colour of the texture at picture pixel (x, y), as 0x00RRGGBB.
uint32_t TextureColour(const TextureField& field, int32_t x, int32_t y);

}  // namespace kestrova

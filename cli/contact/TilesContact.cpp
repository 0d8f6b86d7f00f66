// Contact cells of the tilings and tile patterns: the eight polygon tilings
// in shades, one in the picture's colours, and the tile patterns' heights,
// materials, adaptive outlines and mosaic styles.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/pattern/PatternTiles.h"
#include "engine/primitives/pattern/PolygonTiling.h"

namespace kestrova::cli {
namespace {

// Indexed by the loop counter, which is also passed as the tiling kind, so each name labels the
// kind at its own position.
constexpr const char* kTilingNames[] = {"cube",       "hexagon",         "rhombus", "parallelogram",
                                        "isosceles",  "right triangle",  "cross",   "arrow feather"};

// word holds ORed flag constants and is cast to int32_t at the call. The other fields go to
// PatternTiles in order, with 100 fixed between height and shift.
struct PatternCell {
    const char* name;
    uint32_t word;
    int32_t width, height, shift, noise, variation;
};

// The mosaic rows OR kTileMosaicStyle with one style constant; the adaptive rows combine joint or
// fan flags.
constexpr PatternCell kPatternCells[] = {
    {"concave circle", kTileConcaveCircle, 48, 48, 0, 0, 0},
    {"square pyramid", kTileSquarePyramid, 48, 48, 0, 0, 0},
    {"corrugated", kTileCorrugated, 48, 48, 0, 0, 64},
    {"brick frame", kTileBrickFrame, 64, 40, 1, 0, 0},
    {"adaptive black joints", kTileBlackJoints | kTileAdaptiveRectangleAndTriangle, 32, 32, 0, 0, 0},
    {"adaptive colour joints", kTileColourJoints | kTileAdaptiveRectangleAndTriangle, 24, 24, 0, 0, 0},
    {"adaptive fan", kTileAdaptiveFan, 32, 32, 0, 50, 0},
    {"mosaic gradation(blur)", kTileMosaicStyle | kMosaicGradationBlur, 32, 32, 0, 0, 0},
    {"mosaic corn", kTileMosaicStyle | kMosaicCorn, 24, 24, 1, 0, 0},
    {"mosaic fabric", kTileMosaicStyle | kMosaicFabric, 32, 32, 0, 0, 0},
    {"mosaic ball", kTileMosaicStyle | kMosaicBall, 24, 24, 1, 0, 0},
    {"mosaic aqua button", kTileMosaicStyle | kMosaicAquaButton, 32, 32, 0, 0, 30},
};

std::vector<ContactEntry> tileCells() {
    std::vector<ContactEntry> cells;
    // Each of the eight tilings passes 8 as its second argument together with kTilingShades; the
    // extra hexagon cell uses 12 and the mean-colour joints instead.
    for (int32_t kind = 0; kind < 8; ++kind)
        cells.push_back({kTilingNames[kind], [=](ImageEngine& engine) { PolygonTiling(engine, 8, kind, kTilingShades); }});
    cells.push_back({"hexagon mean colour", [](ImageEngine& engine) {
                         PolygonTiling(engine, 12, kTilingHexagon, kTilingMeanColourJoints);
                     }});
    for (const PatternCell& c : kPatternCells)
        cells.push_back({c.name, [=](ImageEngine& engine) {
                             SetSeed(engine, 113);
                             PatternTiles(engine, int32_t(c.word), c.width, c.height, 100, c.shift, c.noise, c.variation);
                         }});
    return cells;
}

const ContactFamily family("tiles", "polygon tilings and repeating tile patterns", tileCells);

}  // namespace
}  // namespace kestrova::cli

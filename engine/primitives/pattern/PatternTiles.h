#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The tile kinds of PatternTiles' first word (its low byte).
enum PatternTileKind : uint32_t {
    // Grey heights, white at the rims, one per tile: pressed into glass.
    kTileConcaveCircle = 0,   // a spherical dish in the ellipse the tile holds
    kTileConcaveSquare = 1,   // an upside-down pyramid: the centre deepest
    kTileConcaveRhombus = 2,  // a dish of rhombic contour lines
    kTileSquarePyramid = 3,   // a pyramid: the centre highest
    // Materials over the picture.
    kTileCorrugated = 26,   // pieces of corrugated board in the picture's colours, flutes
                            // across or down by piece, dark seams
    kTileBrickWall = 29,    // bricks in the run's background colour (a brick red without
                            // one), mortar joints, brick by brick a lighter or darker face
    kTileBrickFrame = 30,   // the same bricks in a frame one course wide, transparent inside
    // Adaptive mosaics of the picture (AdaptiveMosaic: quadtree cells of at
    // most `width`, split down to a quarter of it where the luma spans more
    // than 100, down to half of it for the lattice of kTileColourJoints),
    // flattened to their mean colours, the joints darkened 25 %;
    // rectangles, triangles, rectangles and triangles, or fans.
    kTileAdaptiveRectangle = 0x21,
    kTileAdaptiveTriangle = 0x22,
    kTileAdaptiveRectangleAndTriangle = 0x23,
    kTileAdaptiveFan = 0x24,
};

// The mosaic styles (the low byte when kTileMosaicStyle is set): tiles of
// the picture's mean colours, each painted in a style.
enum PatternMosaicStyle : uint32_t {
    kMosaicNormal = 0,           // flat
    kMosaicHorizontal = 1,       // each row of a tile its own mean: streaks
    kMosaicVertical = 2,         // each column its own mean
    kMosaicDiagonal = 3,         // each rising diagonal its own mean
    kMosaicGradationValue = 4,   // lighter towards the top-left corner, darker towards the other
    kMosaicGradationColour = 5,  // the means of the tile's four quarters blended across it
    kMosaicGradationBlur = 6,    // the tiles' means blended between the tiles' centres
    kMosaicCircle = 7,           // a disc on a dark ground
    kMosaicCorn = 8,             // a rounded kernel lit from the top left
    kMosaicTile = 9,             // a bevelled tile with light joints
    kMosaicColourTile = 10,      // the same with the colour saturated and posterised
    kMosaicFabric = 11,          // threads across and down in a basket weave
    kMosaicBox = 12,             // a box with light and dark bevels
    kMosaicBall = 13,            // a lit ball on a dark ground
    kMosaicPalette = 14,         // the mean snapped to 27 colours, dark joints
    kMosaicAquaButton = 15,      // a rounded glossy button
};

// Bits of the first word above the kind.
inline constexpr uint32_t kTileKindMask = 0xFF;
inline constexpr uint32_t kTileColourJoints = 0x4000000;  // black tiles, joints in the tile's colour at full brightness
inline constexpr uint32_t kTileBlackJoints = 0x8000000;   // white tiles, black joints
inline constexpr uint32_t kTileMosaicStyle = 0x10000000;  // the low byte is a PatternMosaicStyle
inline constexpr uint32_t kTileFillHoles = 0x20000000;    // laid tiles make the picture opaque
inline constexpr uint32_t kTileInsert = 0x80000000;       // tiles only where the picture is transparent

// PatternTiles(word, width, height, ratio, shift, noise, variation): a
// repeating tile pattern laid over the picture.
//   word:      the kind (PatternTileKind or, with kTileMosaicStyle, a
//              PatternMosaicStyle) and the bits above;
//   width, height: the tiles' size in pixels (1..1024), from the region's
//              top-left corner; the adaptive kinds take width as the largest
//              cell and ignore height;
//   ratio:     percent, how far the tiles replace the picture (0..100);
//   shift:     non-zero: every other row of tiles moved by half a tile (a
//              running bond);
//   noise:     percent, each tile's brightness moved by a random amount of
//              up to noise * 64 / 100 grey levels (0..100);
//   variation: low 16 bits, the corrugated board's fade of the picture's
//              colours towards card (0..256), or the mosaic styles' spread:
//              each tile's colour taken from a place moved at random by up to
//              that percent of a tile (0..100); high 16 bits, the percent of
//              tiles laid (0 reads as all; the adaptive kinds lay all).
// Tiles take the means of the picture's colours weighted by alpha, so
// partly clear areas take the colours that show around them.
// With kTileInsert each pixel's share of the tiles is also scaled by its
// transparency (255 - alpha) / 255; with kTileFillHoles the alpha rises by
// the same share towards 255. The frame's clear middle takes the alpha to 0
// by the ratio; otherwise alpha is kept. Random choices hash the tile's
// place with the run's seed. Whole-picture step (lines independent); cost
// linear in the pixels whatever the tile size, the adaptive kinds times
// their quadtree levels. The adaptive kinds' joints are the pixels whose
// right or lower neighbour has another colour.
void PatternTiles(ImageEngine& engine, int32_t word, int32_t width, int32_t height, int32_t ratio, int32_t shift,
                  int32_t noise, int32_t variation);

// What PatternTiles draws, for a picture of records (width x height): the
// result's words, alpha included.
WordPicture PatternTilesPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                uint32_t word, int32_t tileWidth, int32_t tileHeight, int32_t ratio, int32_t shift,
                                int32_t noise, int32_t variation, int32_t seed, int32_t background);

}  // namespace kestrova

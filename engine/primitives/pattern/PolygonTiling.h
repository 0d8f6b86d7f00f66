#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// The polygon tilings, by the index of the paving lists.
enum PolygonTilingKind : int32_t {
    kTilingCube = 0,               // hexagons cut into three rhombi: cubes seen from a corner
    kTilingHexagon = 1,            // regular hexagons, pointed top
    kTilingRhombus = 2,            // rhombi standing on a corner, taller than wide
    kTilingParallelogram = 3,      // rows of slanted parallelograms, every other row offset
    kTilingIsoscelesTriangle = 4,  // rows of up and down triangles as tall as their base
    kTilingRightTriangle = 5,      // squares cut along a diagonal that alternates square by square
    kTilingCross = 6,              // Greek crosses of five squares
    kTilingArrowFeather = 7,       // columns of slanted bands, neighbours mirrored into chevrons
};

// How the tiles are painted.
enum PolygonTilingPaint : int32_t {
    kTilingShades = 0,           // dark greys that tell neighbouring tiles apart, white joints
    kTilingMeanColour = 1,       // each tile the mean colour of the picture under it
    kTilingMeanColourJoints = 2, // the same with black joints
};

// PolygonTiling(division, kind, paint): the picture covered with a tiling of
// polygons, about `division` tiles across (2..256; the tile's period is the
// region's width / division, at least 3 pixels), starting at the region's
// top-left corner.
//   kind:  PolygonTilingKind (others read as the cube);
//   paint: PolygonTilingPaint (others read as the shades).
// The shades are 0, 8, 16 and 24 grey (a cube's top face 24, its left face
// 12, its right face 0): low enough that a ramp from the largest channel,
// full at 32, leaves the faces partly clear while the joints (white, 255)
// stand out; the joints are the pixels whose right or lower neighbour lies
// in another tile, one pixel wide. Alpha is kept.
// Each pixel's tile is found from its centre in closed form (nearest lattice
// point for the hexagons, floors of sheared coordinates for the others), so
// the cost is linear in the pixels and independent of the division. One
// step, lines independent: in shades each line works out its own tiles (two
// or three per pixel, its own and its neighbours'); the mean colours need
// the whole picture first, on the step's first line.
void PolygonTiling(ImageEngine& engine, int32_t division, int32_t kind, int32_t paint);

// PolygonTiling's result over a picture of records (width x height).
WordPicture PolygonTilingPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                 int32_t division, int32_t kind, int32_t paint);

}  // namespace kestrova

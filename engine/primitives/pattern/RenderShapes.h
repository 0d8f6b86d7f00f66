#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// RenderShapes(shapeWord, strengthRange, size, interval, colour, extent,
// softness, limit): shapes scattered over the picture as a noise of shapes,
// a layer of heights for a relief, or inserted lights, dust and bubbles.
//
// shapeWord:
//   bits 0..7  the shape: 0 circle, 1 square, 2 rhombus, 3 hexagon,
//              4 octagon, 5 heart, 6 diamond (a cut jewel), 7 star,
//              8 triangle, 9 crescent, 10 ring, 11 symbols (each shape one of
//              star, heart, crescent, rhombus, triangle, circle), 12 cross
//              (four thin rays), 13 bulb (a core in a soft glow), 14 bubble
//              (a thin bright rim, a faint body and a highlight); others: circle
//   bit 16     each shape turned by a random angle
//   bit 17     each shape 50..100 % of the size
//   bit 18     domed: a shape's weight falls from its centre to its edge as a
//              hemisphere does, so that a relief of the layer shows lenses
//   bit 20     shapes screened onto what lies below (lights add up) instead
//              of covering it
//   bit 21     a glint: four thin rays cross every shape
//   bit 22     a network: the centres lie on a ball of `extent` and each is
//              joined by lines to three neighbours (a mesh of triangles); the
//              far side of the ball is drawn darker
//   bit 23     tilted facets: each shape's weight slopes across it in a
//              random direction, as the facets of crumpled paper
//   bit 24     a halo: a faint glow around every shape, twice its radius
//   bit 25     free scatter: the centres fall anywhere at random, clumps and
//              gaps included, instead of one in each cell of a grid
//   bit 26     an opaque black ground under the shapes
//   bit 31     a transparent ground: the layer's alpha is the shapes'
//              coverage (bit 26 wins when both are set)
//   Without bits 26 and 31 the shapes are drawn over the step's input.
// strengthRange: each shape's strength (0..255, its opacity) is drawn
//   between byte 0 and byte 2 (either may be the larger).
// size: the shapes' diameter in pixels (1..1024), or a packed width (bits
//   0..15) and height (bits 16..31) when it is 65,536 or more; in a network,
//   twice the dots' diameter, the lines a tenth of it (at least one pixel).
// interval: the mean distance between shape centres in pixels (at least 2;
//   0 takes the size): one centre in each cell of a jittered grid.
// colour: -1 white (the strength alone makes the grey, for a layer of
//   heights); a colour value (ColourValueToRGB); a packed colour whose hue
//   field is 256..359 (hue -1) gives each shape a random hue at the word's
//   saturation and lightness.
// extent: the area the centres cover, in percent of the picture around the
//   effect's centre (100: the picture); in a network, the ball's diameter in
//   percent of the picture's shorter side (a ball far larger than the picture
//   shows as a flat net).
// softness: the edge fades over softness / 256 of the radius (0: a sharp,
//   anti-aliased edge; 256: from the centre out).
// limit: at most this many shapes (the network's dots and lines count as one
//   per centre).
// Random numbers come from the engine's generator (the run's seed) in the
// order of the centres. Whole-picture step, lines independent. Cost: the
// shapes' area (each shape's mask computed once per size and reused), about
// the picture's area times (size / interval)^2.
void RenderShapes(ImageEngine& engine, int32_t shapeWord, int32_t strengthRange, int32_t size, int32_t interval,
                  int32_t colour, int32_t extent, int32_t softness, int32_t limit);

// The extent of shapes spread over the whole picture, and a limit no picture
// reaches.
inline constexpr int32_t kShapesOverThePicture = 100;
inline constexpr int32_t kNoShapeLimit = 99'999'999;

// The layer RenderShapes draws over the given input picture (records of
// width x height): pixel words 0xAARRGGBB.
WordPicture RenderShapesPicture(ImageEngine& engine, const std::vector<PixelRecord>& input, int32_t width,
                                int32_t height, int32_t shapeWord, int32_t strengthRange, int32_t size,
                                int32_t interval, int32_t colour, int32_t extent, int32_t softness, int32_t limit);

}  // namespace kestrova

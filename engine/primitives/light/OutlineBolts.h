#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"
#include "engine/primitives/light/OutlineStamps.h"

namespace kestrova {

// What OutlineBolts draws between and from the outline points.
enum BoltKind : int32_t {
    kBoltLines = 0,      // straight lines joining every two points no farther apart than the reach, each
                         // point first moved at random by up to a quarter of the interval within its cell
    kBoltArcs = 1,       // each point joined to one random neighbour within the reach by a jagged arc
    kBoltBranching = 2,  // from each point a jagged bolt of the reach's length, forking into branches
};

// A jagged path from (x0, y0) to (x1, y1) by midpoint displacement: each
// segment longer than 6 pixels is split at its middle, moved across by up to
// roughness percent of its length either way (a random draw per split),
// at most 8 splits deep; the points in order, both ends included.
std::vector<std::array<double, 2>> JaggedPath(ImageEngine& engine, double x0, double y0, double x1, double y1,
                                               int32_t roughness);

// OutlineBolts(kind, interval, threshold, reach, roughness, thickness,
// colour, branches): lines, electric arcs or forked lightning drawn from the
// outline points of the step's input (OutlinePoints(interval, threshold)),
// light on black. reach is in pixels; roughness in percent (0 straight);
// thickness the line's width in tenths of a pixel (at least 5); colour a
// colour value, kFromSourcePicture (the source's colour at the first point,
// at full brightness) or kRainbowColours (a random hue per point). Jagged
// kinds have a white-hot middle third. Branching bolts fork branches times
// deep: two branches per bolt, half as long, thinner and dimmer. Lines keep
// the lighter of what is there and their own light. Whole-picture step
// (lines independent, alpha kept). Cost: one pass over the picture, then the
// drawn lines' areas.
void OutlineBolts(ImageEngine& engine, int32_t kind, int32_t interval, int32_t threshold, int32_t reach,
                  int32_t roughness, int32_t thickness, int32_t colour, int32_t branches);

// What OutlineBolts draws over the given input (and source) pictures.
WordPicture OutlineBoltsPicture(ImageEngine& engine, const std::vector<PixelRecord>& input,
                                const std::vector<PixelRecord>& source, int32_t width, int32_t height, int32_t kind,
                                int32_t interval, int32_t threshold, int32_t reach, int32_t roughness,
                                int32_t thickness, int32_t colour, int32_t branches);

}  // namespace kestrova

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Cubism(kind, size, light, lines): the picture broken into faceted planes,
// as the Cubists broke their subjects. Straight cuts at random places and
// angles run right across the picture; the convex pieces between them are
// the facets (those smaller than a ninth of a facet's size join a
// neighbour). Each facet shows the picture from a slightly moved viewpoint
// and is shaded from its own light: a ramp across the facet from a random
// direction, lighter on one side and darker on the other, so neighbouring
// planes seem to stand at different angles.
//   kind: 0 (the only kind so far);
//   size: the facets' typical width in 1/500 of the longer side (the
//         effects pass 32..64: about an eighth to a quarter of the picture);
//   light: -100..100, the share of the facets' shading and viewpoint shift
//         in percent; negative values also flatten each facet towards its
//         mean colour by that share, so the planes read as painted;
//   lines: 0, or the facets' borders darkened, lines pixels wide.
// The cuts, lights and shifts are drawn from the engine's generator on the
// step's first line. Whole-picture step (lines independent, alpha kept).
// Cost: linear in the picture times the cuts (the longer side over the
// facet width, times 3).
void Cubism(ImageEngine& engine, int32_t kind, int32_t size, int32_t light, int32_t lines);

WordPicture CubismPicture(ImageEngine& engine, const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                          int32_t size, int32_t light, int32_t lines);

}  // namespace kestrova

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Adaptive mosaic: tiles that are small where a guide picture has detail and
// large where it is flat, by quadtree subdivision. The picture is cut into
// square cells of `size` from the top-left corner (the last column and row
// take what is left); a cell is busy when the luma of the guide over it
// spans more than `threshold` (max - min); a busy cell is split into four
// quadrants (halves truncating, the right and lower ones taking the odd
// pixel) while the quadrants' shorter side stays at least `minimum`. Each
// final cell becomes one tile, or two by its shape:
//   shape 0  rectangles, and busy cells cut into two triangles;
//   shape 1  rectangles only;
//   shape 2  every cell cut into two triangles;
//   shape 3  fans: every cell cut into a quarter disc around one corner
//            (radius the cell's shorter side, to the pixels' centres) and
//            the rest.
// A triangle cut takes the diagonal ("\" or "/") and a fan the corner whose
// two parts differ least from their own mean colours (the smaller sum of
// squared channel differences; ties to "\" and to the first corner in the
// order top-left, top-right, bottom-left, bottom-right); cells that are cut
// split their quadrants one level earlier, at twice the minimum, so the cut
// tiles are not lost in the smallest cells. A tile is flattened to the mean
// colour of its pixels (truncating). With `grout` percent > 0 the last pixel
// of a tile towards its right or lower neighbour tile is darkened by that
// percent (channel * (100 - grout) / 100): the joints between the tiles.
//   guide: copy A when the run keeps it, else the step's input picture.
// Arguments are limited: size 2..256, minimum 1..size, threshold 0..255,
// shape 0..3, grout 0..100. Whole-picture step (lines independent, alpha
// kept). Cost: linear in the pixels times the number of quadtree levels
// (log2(size / minimum) + 1).
void AdaptiveMosaic(ImageEngine& engine, int32_t size, int32_t minimum, int32_t shape, int32_t threshold,
                    int32_t grout);

// AdaptiveMosaic's result over a picture and a guide of records (width x
// height, row by row).
WordPicture AdaptiveMosaicPicture(const std::vector<PixelRecord>& picture, const std::vector<uint8_t>& guideLuma,
                                  int32_t width, int32_t height, int32_t size, int32_t minimum, int32_t shape,
                                  int32_t threshold, int32_t grout);

}  // namespace kestrova

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// Fauvisme(flat, push, distortion): the picture as the Fauves painted it —
// flat areas of strong colour in hues nature does not give them, each area's
// lightness kept. Every area's hue turns to a colour of its tone's Fauve
// palette (shadows ultramarine, violet, cerulean or viridian; middle tones
// vermilion, magenta, turquoise, orange, green or purple; lights yellow,
// orange or lime), picked by the area's natural hue sector and tone and the
// run's seed, so that areas of one natural colour turn alike; greys take the
// palette colour whole.
//   flat: 0 every pixel on its own; n >= 1 flat areas: a median-cut palette
//         of 16 of the picture's colours, areas of one palette colour smaller
//         than (n * longer side / 100)^2 pixels merged into their neighbours
//         (as ColourReduction), each area then one colour, its pixels' mean;
//   push: the chroma (largest minus smallest channel) multiplied by push,
//         1 keeping it (held to 1..8; the luma stays, the chroma gives way
//         where a channel would leave 0..255);
//   distortion: 0..30, how far the hues turn (distortion / 15 of the way,
//         all of it from 15 up), each area a random twist of up to
//         +-distortion degrees besides, and the least chroma
//         4 * distortion * push, so that greys take colour too.
// Flat 0, push 1 and distortion 0 keep the picture (within rounding). Random twists hash the
// area's number with the run's seed. Whole-picture step (lines independent,
// alpha kept). Linear in the picture.
void Fauvisme(ImageEngine& engine, int32_t flat, int32_t push, int32_t distortion);

// What Fauvisme makes of a picture of records (width x height).
WordPicture FauvismePicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, int32_t flat,
                            int32_t push, int32_t distortion, int32_t seed);

// A colour of the given hue (degrees) and chroma (0..255) whose luma is
// luma: the chroma reduced as far as the channels' range requires.
void ColourOfHue(double hue, double chroma, double luma, double rgb[3]);

}  // namespace kestrova

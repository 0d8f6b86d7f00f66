#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {

// GaborFilter(radiusX, radiusY, angle, phase, waves, gain) — an oriented
// band-pass (Gabor, 1946; Daugman, 1985): every channel correlated with
//   g(x, y) = exp(-x^2 / 2sx^2 - y^2 / 2sy^2) * cos(k (x cos a - y sin a) + phase)
// less its own mean (so flat areas give nothing), shown around mid-grey:
//   out = clamp(128 + gain * response * 4 / sum of the envelope), rounded.
// Stripes of the filter's wavelength and direction come out at twice their
// contrast, light and dark, other detail fades to grey.
// - radiusX, radiusY 2..8 in the effect: the envelope's reach (3 sigma =
//   1.5 * radius) across and down (limited to 1..64);
// - angle in degrees (-180..180): the direction the waves travel, 0 to the
//   right (vertical stripes), 90 up (horizontal stripes);
// - phase in degrees: 0 answers light lines, 180 dark lines, +-90 edges;
// - waves: the waves over 3 sigma of the wider radius, so the wavelength is
//   1.5 * max(radiusX, radiusY) / waves pixels (0 or less counts as 1);
// - gain: the contrast of the result (0 or less counts as 1).
// The envelope is aligned with the axes, so the complex kernel
// exp(-x^2/2sx^2 + i kx x) * exp(-y^2/2sy^2 + i ky y) is separable: a pass
// along the rows and one down the columns, each linear in the radius.
// Whole-picture step (lines independent).
void GaborFilter(ImageEngine& engine, int32_t radiusX, int32_t radiusY, int32_t angle, int32_t phase,
                 int32_t waves, int32_t gain);

// The result over a picture of words (0x00RRGGBB).
WordPicture GaborPicture(const std::vector<uint32_t>& words, int32_t width, int32_t height, int32_t radiusX,
                         int32_t radiusY, int32_t angle, int32_t phase, int32_t waves, int32_t gain);

}  // namespace kestrova

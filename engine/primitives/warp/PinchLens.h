#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/primitives/mapping/TwistLens.h"

namespace kestrova {

// PinchLens(size, aspect, multiplier, waveforms, shape, steps, source): pulls
// the picture towards the effect centre inside a zone of the given shape (0
// ellipse, 1 rectangle, 2 rhombus, 3 lobed with `waveforms` lobes; size in
// percent of the half extents, aspect 50 even, as TwistLens reads them). A
// pixel at zone distance E < 1 reads the source at 1 + k (1 - E)^2 times its
// offset from the centre, k = multiplier / 100 x 3 / 8: multiplier 100 pulls
// the middle in by a factor 1.375, 800 (k = 3, the most that keeps the
// picture in order) by 4, negative multipliers (down to -100) swell the
// middle instead. The zone's edge and everything outside it stay in place.
// steps > 0 pulls in that many terraces instead of smoothly. Sources beyond
// the picture read its sides. source 1 reads copy A when one is kept.
// Recorded with seven arguments; one step, ring 0, write-back 1, lines
// independent.
void PinchLens(ImageEngine& engine, int32_t size, int32_t aspect, int32_t multiplier, int32_t waveforms,
               int32_t shape, int32_t steps, int32_t source);

// The factor a pixel at zone distance E reads its offset by.
double PinchFactor(double E, int32_t multiplier, int32_t steps);

// Where each pixel of the cursor's line samples, in 1/10,000 pixel from the
// picture's origin, pinched towards the centre (cx, cy) in the zone g;
// distances is room for the line's zone distances.
void PinchLensLine(const TwistGeometry& g, const ProcessRegion& region, double cx, double cy, int32_t multiplier,
                   int32_t steps, const ExecutionCursor& c, double* distances, int32_t* xs, int32_t* ys);

}  // namespace kestrova

#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// TintDots(amount, hue, saturation, whiten): colours light shapes on a dark
// ground (as ScatterDots leaves them): each pixel takes the colour of `hue`
// (degrees) at `saturation` percent, as bright as the pixel's largest
// channel, mixed over the pixel by `amount` percent. hue -1 gives random
// hues that change smoothly across the picture every few dozen pixels, so
// that neighbouring shapes differ and each shape is nearly one colour; the
// field comes from the run's generator. whiten (0..100) turns the brightest
// parts towards white by that percent, as the cores of lights. Alpha is
// kept. noHue says what hue -1 means: kRandomHues as above (the
// transparency inserts), or kUntinted, the shapes left as they are (white
// snow when a phenomenon's "hue" is at -1). Recorded with five arguments;
// lines independent.
enum TintWithoutHue : int32_t {
    kRandomHues = 0,
    kUntinted = 1,
};
void TintDots(ImageEngine& engine, int32_t amount, int32_t hue, int32_t saturation, int32_t whiten,
              int32_t noHue = kRandomHues);

}  // namespace kestrova

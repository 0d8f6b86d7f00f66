#pragma once

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The frost the freezing effects lay down (the distortion's and the inserted
// one): three layers of frost crystals, large to small, each cut at half grey
// and inverted into white needles on black, screened together through copy A
// (the larger ones kept there by 66% and 33%), thickened by a maximum, cut
// again and inverted: dark needles on white. Copy A must be kept.
void RecordFrostLayers(ImageEngine& engine);

}  // namespace kestrova

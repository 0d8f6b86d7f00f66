#pragma once

// The frost the freezing effects lay down (the distortion's and the inserted
// one), and the smear that moves a picture along it.

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Three layers of frost crystals, large to small, each cut at half grey and
// inverted into white needles on black, screened together through copy A
// (the larger ones kept there by 66% and 33%), thickened by a maximum, cut
// again and inverted: dark needles on white. Copy A must be kept.
void RecordFrostLayers(ImageEngine& engine);

// The frost as a height: its range narrowed to the middle greys and softened,
// its outline lit by the neighbourhood stage and kept as the mark plane; then
// copy B smeared along the height by `strength` and the frost's light laid
// over the result in linear light by `dose` percent.
void SmearCopyBAlongFrost(ImageEngine& engine, int32_t strength, int32_t dose);

}  // namespace kestrova

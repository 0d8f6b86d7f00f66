#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Jewelry(size): the working picture cut as a round brilliant seen from
// above, of radius `size` percent of the smaller half extent around the
// effect centre: an octagonal table in the middle showing the picture, a
// crown of sixteen facets round it each reflecting the picture mirrored
// across its own axis, sixteen girdle facets at the rim showing it turned
// about, every facet lit by its own tilt and parted by thin dark edges, with
// star-shaped sparkles. Outside the gem the picture is transparent. One
// step, lines independent.
void Jewelry(ImageEngine& engine, int32_t size);

}  // namespace kestrova

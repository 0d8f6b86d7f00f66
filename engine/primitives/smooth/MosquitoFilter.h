#pragma once

#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/LineNeighbourhood.h"

namespace kestrova {

// One line: for each colour channel, with c the pixel's value and n_k the
// values of its eight neighbours, d_k = |n_k - c| and m = max d_k + 1; the
// output = sum((m - d_k) * n_k) / sum(m - d_k), truncating. Neighbours that
// differ less weigh more; the pixel itself does not take part. Pixels beyond
// the picture's edges are the ring's clamped edge pixels. Alpha and the other
// bytes come from the input pixel.
void MosquitoFilterLine(const LineNeighbourhood& ring, std::span<PixelRecord> out);

// MosquitoFilter(): removes the ringing around sharp edges of compressed
// pictures over the 3 x 3 neighbourhood. No arguments (slot 0); one step,
// ring 1, write-back 1.
void MosquitoFilter(ImageEngine& engine, const StepRecord& record);

}  // namespace kestrova

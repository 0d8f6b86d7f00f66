#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The pull between two neighbours by their difference D (0..765): weights[D]
// = m ^ (D / 255 * d + 1), with d = sigma / (range / 100) and m = exp(-sqrt(2)
// / sigma), or exp(-sqrt(6) / sigma) when only the luma is compared. active
// is false when sigma or range is not positive: the line is then copied.
struct RecursiveSmoothSettings {
    bool active;
    bool lumaOnly;
    std::array<double, 766> weights;
};
RecursiveSmoothSettings RecursiveSmoothWeights(int32_t sigma, int32_t rangePercent, int32_t lumaFlag);

// One line: the weight of every gap from the neighbours' difference (the sum
// of the three channel differences, or the luma difference), then a forward
// and a backward recursive pass over the channels as doubles. gaps and
// channels are scratch for length - 1 and 3 * length doubles. Bytes other
// than blue, green and red come from in.
void RecursiveSmoothLine(std::span<const PixelRecord> in, const RecursiveSmoothSettings& settings,
                         std::span<double> gaps, std::span<double> channels, std::span<PixelRecord> out);

// RecursiveSmooth(sigma, range percent, luma flag): a domain-transform style
// recursive edge-preserving smoothing (after Gastal and Oliveira, 2011), one
// iteration, run along the rows and then along the columns; the pull between
// neighbours falls with their colour difference, so edges stay. Costs two
// passes over each line whatever sigma is. Recorded with three arguments,
// repeated twice, ring 1, write-back 1.
void RecursiveSmooth(ImageEngine& engine, int32_t sigma, int32_t rangePercent, int32_t lumaFlag);

}  // namespace kestrova

#pragma once

#include <cstdint>

namespace kestrova {

// Truncating division of a window's sum by its pixel count (count != 0), as a
// multiplication: windows keep their count along most of a line, so the
// reciprocal is worked out only when the count changes. Exact for sums below
// 2^24 and counts from 1 to 2^16: with R = ceil(2^40 / count) and
// e = R * count - 2^40 < count, sum * R / 2^40 exceeds sum / count by
// sum * e / (count * 2^40) < 1 / count, too little to carry it past the next
// whole number; and sum * R stays below 2^64. Other sums and counts divide
// plainly.
class SumDivision {
public:
    int32_t operator()(int32_t sum, int32_t count) {
        if (static_cast<uint32_t>(sum) >= (uint32_t{1} << 24) || count < 1 || count > (1 << 16)) return sum / count;
        if (count != count_) {
            count_ = count;
            reciprocal_ = ((uint64_t{1} << 40) + uint64_t(count) - 1) / uint64_t(count);
        }
        return static_cast<int32_t>(static_cast<uint64_t>(sum) * reciprocal_ >> 40);
    }

private:
    int32_t count_ = 0;
    uint64_t reciprocal_ = 0;
};

}  // namespace kestrova

#pragma once

// Pictures of records, for the tests of primitives that work on records
// rather than on a run.

#include <cstdint>
#include <vector>

#include "engine/core/Dib.h"
#include "engine/core/PixelRecord.h"

namespace kestrova::testing {

// Every record the same word.
inline std::vector<PixelRecord> flatRecords(int32_t width, int32_t height, uint32_t word) {
    std::vector<PixelRecord> records(size_t(width) * size_t(height));
    for (PixelRecord& r : records) setPixelWord(r, word);
    return records;
}

// The words of dib as records, row after row.
inline std::vector<PixelRecord> recordsOf(const Dib& dib) {
    std::vector<PixelRecord> records(dib.pixelCount());
    for (size_t i = 0; i < records.size(); ++i) setPixelWord(records[i], dib.pixels[i]);
    return records;
}

// For primitives that move pixels around: every column has its own blue,
// green and red, so a test sees where each channel of an output pixel came
// from.

// Pixel x of every row: blue 10 x, green 10 x + 1, red 10 x + 2.
inline std::vector<PixelRecord> channelRamp(int32_t width, int32_t height) {
    std::vector<PixelRecord> picture;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            PixelRecord p{};
            p.blue = uint8_t(10 * x);
            p.green = uint8_t(10 * x + 1);
            p.red = uint8_t(10 * x + 2);
            picture.push_back(p);
        }
    return picture;
}

}  // namespace kestrova::testing

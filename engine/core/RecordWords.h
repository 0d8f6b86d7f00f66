#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// PixelRecords as 64-bit words, for runs of records that the compiler
// vectorises: the pixel in the low 32 bits, then luma, inside and the spare
// bytes.
static_assert(offsetof(PixelRecord, luma) == 4 && offsetof(PixelRecord, inside) == 5 &&
              offsetof(PixelRecord, spare) == 6);
inline uint64_t loadRecord(const PixelRecord* r) {
    uint64_t record;
    std::memcpy(&record, r, 8);
    return record;
}
inline void storeRecord(PixelRecord* r, uint64_t record) { std::memcpy(r, &record, 8); }

// The spare bytes of a record word.
inline constexpr uint64_t kRecordSpareBytes = 0xFFFF'0000'0000'0000u;

// The record with its pixel set to word, its luma and inside flag filled and
// its spare bytes kept.
inline uint64_t recordWithWord(uint64_t record, uint32_t word, uint8_t inside) {
    const uint64_t luma = lumaOf(int(word >> 16 & 0xFF), int(word >> 8 & 0xFF), int(word & 0xFF));
    return (record & kRecordSpareBytes) | uint64_t(inside) << 40 | luma << 32 | word;
}

}  // namespace kestrova

#include "engine/core/WorkArena.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace kestrova {

bool WorkArena::reserve(int32_t longestLine) {
    const int32_t capacity = longestLine + 16;
    if (capacity <= lineCapacity_) return true;
    const size_t lineBytes = static_cast<size_t>(capacity) * sizeof(PixelRecord);
    const size_t scratchBytes = std::max(kScratchBytes, static_cast<size_t>(capacity) * kScratchBytesPerRecord);
    const size_t bytes = scratchBytes + (kRingLines + kLineBuffers) * lineBytes + kTailBytes +
                         static_cast<size_t>(capacity) * kEdgeBytesPerRecord;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[bytes]);
    if (!block) return false;
    std::memset(block.get(), 0, bytes);
    block_ = std::move(block);
    lineCapacity_ = capacity;
    scratchBytes_ = scratchBytes;
    return true;
}

WorkArena& processWorkArena() {
    static WorkArena* arena = new WorkArena;  // lives until the process ends
    return *arena;
}

}  // namespace kestrova

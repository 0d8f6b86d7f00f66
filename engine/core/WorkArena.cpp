#include "engine/core/WorkArena.h"

#include <cstring>
#include <new>

namespace kestrova {

bool WorkArena::reserve(int32_t longestLine) {
    const int32_t capacity = longestLine + 16;
    if (capacity <= lineCapacity_) return true;
    const size_t lineBytes = static_cast<size_t>(capacity) * sizeof(PixelRecord);
    const size_t bytes = kScratchBytes + (kRingLines + kLineBuffers) * lineBytes + kTailBytes +
                         static_cast<size_t>(capacity) * kEdgeBytesPerRecord;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[bytes]);
    if (!block) return false;
    std::memset(block.get(), 0, bytes);
    block_ = std::move(block);
    lineCapacity_ = capacity;
    return true;
}

WorkArena& processWorkArena() {
    static WorkArena* arena = new WorkArena;  // lives until the process ends
    return *arena;
}

}  // namespace kestrova

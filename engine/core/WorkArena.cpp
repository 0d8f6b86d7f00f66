#include "engine/core/WorkArena.h"

#include <algorithm>
#include <cstdlib>

namespace kestrova {

bool WorkArena::reserve(int32_t longestLine) {
    const int32_t capacity = longestLine + 16;
    if (capacity <= lineCapacity_) return true;
    const size_t lineBytes = static_cast<size_t>(capacity) * sizeof(PixelRecord);
    const size_t scratchBytes = std::max(kScratchBytes, static_cast<size_t>(capacity) * kScratchBytesPerRecord);
    const size_t bytes = scratchBytes + (kRingLines + kLineBuffers) * lineBytes + kTailBytes +
                         static_cast<size_t>(capacity) * kEdgeBytesPerRecord;
    // Zeroed by the allocator: a block this large comes straight from the
    // system already zero, page by page as it is first touched, so the
    // scratch a run never reaches costs nothing.
    uint8_t* block = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!block) return false;
    block_.reset(block);
    lineCapacity_ = capacity;
    scratchBytes_ = scratchBytes;
    return true;
}

WorkArena& processWorkArena() {
    static WorkArena* arena = new WorkArena;  // lives until the process ends
    return *arena;
}

}  // namespace kestrova

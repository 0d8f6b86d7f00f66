#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/PixelRecord.h"

namespace kestrova {

// The engine's working memory: one block allocated once and kept for the
// life of the process, so that a run allocates nothing per line. Layout:
//   general scratch (8 MiB or more) | LineRing (17 lines) | output, auxiliary, operand,
//   saved and extra line buffers | tail area for primitives | edge area.
// Every line buffer holds lineCapacity() records: the longest line plus 8
// records of padding on each side. The arena is sized for lines of 8,192
// pixels, enough for every working resolution; a longer picture grows it once
// before its run starts.
class WorkArena {
public:
    // The general scratch area: 8 MiB, or 1 KiB per record of the longest
    // line when that is more, so that arrays sized by the line (a box blur's
    // 131 lines of history among them) fit however long the lines are.
    static constexpr size_t kScratchBytes = 8'388'608;
    static constexpr size_t kScratchBytesPerRecord = 1024;
    static constexpr size_t kTailBytes = 98'304;
    static constexpr int kRingLines = 17;
    static constexpr int kLineBuffers = 5;
    static constexpr int32_t kDefaultLongestLine = 8192;
    // Per record of a line: the EdgeBuffer's four int32 edges plus two int32
    // lumas of output lines that the outline stage keeps (this line's and the
    // previous line's).
    static constexpr size_t kEdgeBytesPerRecord = 6 * sizeof(int32_t);

    WorkArena() { reserve(kDefaultLongestLine); }
    WorkArena(const WorkArena&) = delete;
    WorkArena& operator=(const WorkArena&) = delete;

    // Makes room for lines of longestLine pixels; false when memory runs out
    // (the arena then keeps its previous size).
    bool reserve(int32_t longestLine);

    int32_t lineCapacity() const { return lineCapacity_; }
    uint8_t* base() const { return block_.get(); }
    uint8_t* scratch() const { return block_.get(); }
    size_t scratchBytes() const { return scratchBytes_; }
    // Ring line k of 17 for lines of lineLength pixels (each lineLength + 16 records).
    PixelRecord* ringLine(int k, int32_t lineLength) const {
        return ring() + static_cast<size_t>(k) * (lineLength + 16);
    }
    PixelRecord* outputLine() const { return lineBuffer(0); }
    PixelRecord* auxiliaryLine() const { return lineBuffer(1); }
    PixelRecord* operandLine() const { return lineBuffer(2); }
    PixelRecord* savedLine() const { return lineBuffer(3); }
    // A third picture line for colour operations that combine three lines.
    PixelRecord* extraLine() const { return lineBuffer(4); }
    uint8_t* tail() const { return reinterpret_cast<uint8_t*>(lineBuffer(kLineBuffers)); }
    // lineCapacity() * kEdgeBytesPerRecord bytes for the post-stages' EdgeBuffer.
    uint8_t* edgeArea() const { return tail() + kTailBytes; }

private:
    PixelRecord* ring() const { return reinterpret_cast<PixelRecord*>(block_.get() + scratchBytes_); }
    PixelRecord* lineBuffer(int i) const {
        return ring() + static_cast<size_t>(kRingLines + i) * lineCapacity_;
    }

    struct FreeBlock {
        void operator()(uint8_t* block) const { std::free(block); }
    };
    std::unique_ptr<uint8_t, FreeBlock> block_;
    int32_t lineCapacity_ = 0;
    size_t scratchBytes_ = 0;
};

// The process-wide arena, allocated on first use and never freed.
WorkArena& processWorkArena();

}  // namespace kestrova

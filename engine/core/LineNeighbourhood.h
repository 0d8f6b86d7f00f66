#pragma once

// What the area primitives share: the lines around the current one, seen
// either along the line or with the picture's axes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"

namespace kestrova {

// The LineRing as an area primitive reads it: line(k) for k = -8..8 is the
// line k lines across from the current one and points at its first pixel;
// every line has 8 records of padding on each side, so along-line offsets of
// up to +-8 stay inside the buffer. Pixels read from outside the picture carry
// inside flag 0 and the nearest edge pixel's colour.
struct LineNeighbourhood {
    static constexpr int kReach = 8;

    std::array<const PixelRecord*, 2 * kReach + 1> lines;
    int32_t length;
    bool columns;  // the lines are picture columns

    const PixelRecord* line(int across) const { return lines[across + kReach]; }
    // By along-line position i and along/across offsets.
    const PixelRecord& at(int32_t i, int along, int across) const { return lines[across + kReach][i + along]; }
    // By the picture's axes: dx to the right, dy downwards, whichever way the
    // lines run.
    const PixelRecord& pixel(int32_t i, int dx, int dy) const {
        return columns ? lines[dx + kReach][i + dy] : lines[dy + kReach][i + dx];
    }
};

// The executor's LineRing for the current line (valid in execution mode for a
// step recorded with ring flag 1).
inline LineNeighbourhood RingNeighbourhood(const ImageEngine& engine) {
    LineNeighbourhood n{};
    for (int k = 0; k < 2 * LineNeighbourhood::kReach + 1; ++k) n.lines[k] = engine.run.lines.ring[k] + 8;
    n.length = engine.run.cursor.lineLength;
    n.columns = engine.run.cursor.columns != 0;
    return n;
}


// Copies the input line to the output line buffer (the result of every area
// primitive at radius 0).
inline void CopyInputLine(ImageEngine& engine) {
    std::memcpy(engine.run.lines.output, engine.run.lines.input,
                static_cast<size_t>(engine.run.cursor.lineLength) * sizeof(PixelRecord));
}

}  // namespace kestrova

#pragma once

// The cursors of every line of a region, rows and columns, as the executor
// sets them, for tests that call a primitive's line pass directly.

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova::testing {

// Row `line` of the region (columns false), or column `line`.
inline ExecutionCursor lineCursor(const ProcessRegion& region, bool columns, int32_t line) {
    ExecutionCursor c{};
    c.executing = 1;
    c.columns = columns;
    c.alongX = columns ? 0 : 1;
    c.alongY = columns ? 1 : 0;
    c.acrossX = columns ? 1 : 0;
    c.acrossY = columns ? 0 : 1;
    c.lineOffsetX = columns ? line : 0;
    c.lineOffsetY = columns ? 0 : line;
    c.lineLength = columns ? region.height : region.width;
    c.lineCount = columns ? region.width : region.height;
    c.lineNumber = line;
    return c;
}

// Every row of the region, then every column; every `stride`-th of each
// (the first and the last always) on a large region.
inline std::vector<ExecutionCursor> everyLine(const ProcessRegion& region, int32_t stride = 1) {
    std::vector<ExecutionCursor> lines;
    for (int32_t y = 0; y < region.height; ++y)
        if (y % stride == 0 || y == region.height - 1) lines.push_back(lineCursor(region, false, y));
    for (int32_t x = 0; x < region.width; ++x)
        if (x % stride == 0 || x == region.width - 1) lines.push_back(lineCursor(region, true, x));
    return lines;
}

}  // namespace kestrova::testing

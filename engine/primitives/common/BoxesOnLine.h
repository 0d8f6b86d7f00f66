#pragma once

// Finding the few of many drawn objects (spheres, shapes) that can reach a
// pixel: each object has a box in region-relative pixels outside which it
// draws nothing; a line first lists the boxes it crosses, then each pixel
// the boxes of that list that hold it. The lists keep the objects' order, so
// a pixel combines the objects that reach it in the order it would combine
// them all.

#include <cstdint>
#include <vector>

#include "engine/core/ImageEngine.h"

namespace kestrova {

struct PixelBox {
    double left, top, right, bottom;  // inclusive
};

// The indexes of the boxes the cursor's current line (a row, or a column)
// crosses, in order.
inline void BoxesAcrossLine(const std::vector<PixelBox>& boxes, const ExecutionCursor& c, std::vector<int32_t>& found) {
    found.clear();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const PixelBox& b = boxes[i];
        const bool crossed = c.columns ? c.lineOffsetX >= b.left && c.lineOffsetX <= b.right
                                       : c.lineOffsetY >= b.top && c.lineOffsetY <= b.bottom;
        if (crossed) found.push_back(int32_t(i));
    }
}

// Of the boxes listed for the line, those that hold (x, y), in order.
inline void BoxesAtPixel(const std::vector<PixelBox>& boxes, const std::vector<int32_t>& onLine, int32_t x, int32_t y,
                         std::vector<int32_t>& found) {
    found.clear();
    for (int32_t i : onLine) {
        const PixelBox& b = boxes[size_t(i)];
        if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) found.push_back(i);
    }
}

}  // namespace kestrova

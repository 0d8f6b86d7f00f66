#pragma once

// The bilinear samples of one line read in one call: a primitive puts each
// sample's position into the list, and TransferPixels reads them all as its
// point list of doubles. Each position is rounded to 1/10,000 pixel as it goes
// in, so a sample reads exactly what SampleBilinear reads at that position,
// without a call per pixel.

#include <cstddef>
#include <cstdint>

#include "engine/core/Positions.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

class SamplePoints {
public:
    // Room for count positions in the line's scratch; valid() is false when it does not fit.
    SamplePoints(LineScratch& scratch, int32_t count)
        : xy_(scratch.take<double>(2 * static_cast<size_t>(count > 0 ? count : 0))), count_(count) {}

    bool valid() const { return xy_ != nullptr; }

    // Sample i at (x, y) in pixels.
    void set(int32_t i, double x, double y) {
        xy_[2 * size_t(i)] = TenThousandths(x) / 10'000.0;
        xy_[2 * size_t(i) + 1] = TenThousandths(y) / 10'000.0;
    }

    // The first count samples of picture into line, one record each.
    void read(const ImageDescriptor& picture, int32_t count, PixelRecord* line) const {
        TransferPixels(picture, kTransferPoints | kTransferSubPixel | kTransferAdvance, 0, 0, count, xy_, line);
    }
    void read(const ImageDescriptor& picture, PixelRecord* line) const { read(picture, count_, line); }

private:
    double* xy_;
    int32_t count_;
};

}  // namespace kestrova

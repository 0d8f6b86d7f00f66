#pragma once

// The bilinear samples of one line read in one call: a primitive puts each
// sample's position into the list, and ReadSamples reads them all. Each
// position is rounded to 1/10,000 pixel as it goes in, so a sample reads
// exactly what SampleBilinear reads at that position, without a call per
// pixel.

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
        : xs_(scratch.take<int32_t>(static_cast<size_t>(count > 0 ? count : 0))),
          ys_(scratch.take<int32_t>(static_cast<size_t>(count > 0 ? count : 0))),
          count_(count) {}

    bool valid() const { return xs_ != nullptr && ys_ != nullptr; }

    // Sample i at (x, y) in pixels.
    void set(int32_t i, double x, double y) {
        xs_[size_t(i)] = TenThousandths(x);
        ys_[size_t(i)] = TenThousandths(y);
    }

    // Sample i at (x, y) in 1/10,000 pixel.
    void setTenThousandths(int32_t i, int32_t x, int32_t y) {
        xs_[size_t(i)] = x;
        ys_[size_t(i)] = y;
    }

    // The positions themselves, in 1/10,000 pixel, for a pass that sets a
    // whole line of them at once.
    int32_t* xs() { return xs_; }
    int32_t* ys() { return ys_; }

    // The first count samples of picture into line, one record each.
    void read(const ImageDescriptor& picture, int32_t count, PixelRecord* line) const {
        ReadSamples(picture, xs_, ys_, count, line);
    }
    void read(const ImageDescriptor& picture, PixelRecord* line) const { read(picture, count_, line); }

private:
    int32_t* xs_;  // in 1/10,000 pixel
    int32_t* ys_;
    int32_t count_;
};

}  // namespace kestrova

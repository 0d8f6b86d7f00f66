#pragma once

// A picture reduced by averaging boxes of pixels, for the tilings that lay
// the picture down small: sampling the reduced picture at one sample per
// output pixel shows thin lines and fine texture as their mean instead of
// dropping or aliasing them.

#include <cstdint>
#include <vector>

#include "engine/core/ImageDescriptor.h"

namespace kestrova {

struct ReducedPicture {
    std::vector<uint32_t> pixels;
    ImageDescriptor picture{};

    // Reduces source to width x height (each held to 1..the source's size):
    // pixel (i, j) is the rounded mean, channel by channel, of the source's
    // columns i W / width .. (i + 1) W / width - 1 and the rows likewise.
    void build(const ImageDescriptor& source, int32_t width, int32_t height);
};

}  // namespace kestrova

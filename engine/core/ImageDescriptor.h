#pragma once

#include <cstdint>

namespace kestrova {

struct Dib;

// How the engine sees one picture.
struct ImageDescriptor {
    int32_t width;
    int32_t height;
    uint16_t bitsPerPixel;  // always 32
    uint32_t* pixels;       // pixel (x, y) is pixels[x + y * width]
    uint8_t* markPlane;     // when set, every written pixel sets bit 0x80 of its byte here
    int32_t segmentTrim;    // pixels dropped from the end of every transfer (1 while drawing polylines)
    int32_t colourOnly;     // 1: writes keep the picture's alpha

    uint32_t& at(int32_t x, int32_t y) const { return pixels[x + static_cast<int64_t>(y) * width]; }
};

// Fills the descriptor from a picture; returns 0 (and leaves it empty) when
// there is no picture.
int32_t fillDescriptor(ImageDescriptor& descriptor, Dib* picture);

}  // namespace kestrova

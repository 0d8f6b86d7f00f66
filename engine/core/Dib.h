#pragma once

#include <cstdint>
#include <memory>

namespace kestrova {

// A 32-bit top-down picture: pixel (x, y) is the word at x + y * width, bytes
// blue, green, red, alpha in memory order. The picture owns its pixels; whoever
// holds the DibPtr last frees it.
struct Dib {
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<uint32_t[]> pixels;

    uint32_t* row(int32_t y) { return pixels.get() + static_cast<size_t>(y) * width; }
    const uint32_t* row(int32_t y) const { return pixels.get() + static_cast<size_t>(y) * width; }
    size_t pixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

using DibPtr = std::unique_ptr<Dib>;

// The largest picture the program holds: each side at most this many pixels
// and at most kMaxPicturePixels in all (1 GiB of pixels).
inline constexpr int32_t kMaxPictureSide = 32767;
inline constexpr int64_t kMaxPicturePixels = int64_t(1) << 28;

// Left as created (uninitialised) when passed as the fill of createDib32.
inline constexpr uint32_t kDibNoFill = 0x4321;

// Makes a picture of |height| rows. Returns null for width <= 0, height 0 or
// INT32_MIN, a size beyond the limits above, or a failed allocation.
// fill: kDibNoFill leaves the pixels unset; a value below 256, or one whose four
// bytes are all equal, is written to every byte; any other value is a pixel
// 0xAABBGGRR (blue = BB, green = GG, red = RR, alpha = AA).
DibPtr createDib32(int32_t width, int32_t height, uint32_t fill);

// A pixel-for-pixel copy, or null when memory runs out.
DibPtr copyDib(const Dib& source);

}  // namespace kestrova

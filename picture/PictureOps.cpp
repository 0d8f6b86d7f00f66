/*
 * Sizing and resampling of 32-bit pixel pictures. fitSize works out a size that fits a box while
 * keeping the aspect. scaleBlit does a fast nearest-neighbour stretch for display, optionally
 * composited over a checkerboard and letterboxed. scalePicture resamples through pixman, choosing
 * its filter from the scaling algorithm. The functions share no state, and the pixman images wrap
 * the Dib pixel buffers directly.
 */
#include "picture/PictureOps.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kestrova {

// Example: a 4000 x 3000 picture in a 1280 x 1024 box gives 1280 x 960, and a 3000 x 4000 picture
// in the same box gives 768 x 1024.
PictureSize fitSize(int32_t boxWidth, int32_t boxHeight, int32_t width, int32_t height) {
    // Heights are taken by magnitude, so a negative height counts as positive; widths are not.
    boxHeight = std::abs(boxHeight);
    height = std::abs(height);
    // Only the longer sides are compared, so 1200 x 1200 in a 1280 x 1024 box comes back
    // unchanged. A non-positive side also returns as is, which keeps the divisions below from
    // dividing by zero.
    if (std::max(width, height) <= std::max(boxWidth, boxHeight) || width <= 0 || height <= 0)
        return {width, height};
    int64_t w, h;
    // The box height is compared with the height the picture would have at the box width; the
    // product is taken in 64 bits so large sides cannot overflow.
    if (boxHeight < int64_t(boxWidth) * height / width) {
        w = int64_t(width) * boxHeight / height;
        h = boxHeight;
    } else {
        w = boxWidth;
        h = int64_t(boxWidth) * height / width;
    }
    // A very thin picture, for example 10000 x 1 into a width of 1280, would compute a height of
    // 0; it is raised to 1.
    return {static_cast<int32_t>(std::max<int64_t>(w, 1)), static_cast<int32_t>(std::max<int64_t>(h, 1))};
}

namespace {

// Composites a (premultiplied) pixel over the grey checkerboard at (x, y).
inline uint32_t overCheckerboard(uint32_t pixel, int32_t x, int32_t y) {
    // Bit 4 of x ^ y flips every 16 pixels: x 0..15 on row 0 gives 96, and x 16..31 gives 160.
    const uint32_t grey = (((x ^ y) >> 4) & 1) ? 160 : 96;
    const uint32_t alpha = pixel >> 24;
    uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = (pixel >> shift) & 0xFF;
        // Premultiplied "over": alpha 255 keeps c, and alpha 0 leaves only the grey.
        result |= ((c * alpha + grey * (255 - alpha)) / 255) << shift;
    }
    return result;
}

// Each destination pixel takes the source pixel at floor(x * source.width / w). Example: with a
// source 4 wide stretched to 8, x = 3 reads source column 1. The rectangle must lie inside the
// destination.
void stretch(Dib& destination, const Dib& source, PlacedRect rect, bool checkerboard) {
    const int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
    for (int32_t y = 0; y < h; ++y) {
        const uint32_t* from = source.row(static_cast<int32_t>(int64_t(y) * source.height / h));
        uint32_t* to = destination.row(rect.top + y) + rect.left;
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t pixel = from[int64_t(x) * source.width / w];
            to[x] = checkerboard ? overCheckerboard(pixel, rect.left + x, rect.top + y) : pixel;
        }
    }
}

}  // namespace

// Returns false only when either picture has no pixels. Plain mode stretches over the whole
// destination.
bool scaleBlit(Dib& destination, const Dib& source, BlitMode mode, uint32_t faceColour, PlacedRect* placed) {
    if (!destination.pixels || !source.pixels) return false;
    PlacedRect rect{0, 0, destination.width, destination.height};
    if (mode == BlitMode::Letterbox) {
        const int32_t dw = destination.width, dh = destination.height;
        int32_t w, h;
        // Example: a 400 x 300 destination with a 1280 x 1024 source gives 320 > 300, so the
        // height binds: h = 300, w = 375, left = 12.
        if (dh < int64_t(dw) * source.height / source.width) {
            h = dh;
            w = static_cast<int32_t>(int64_t(source.width) * dh / source.height);
        } else {
            w = dw;
            h = static_cast<int32_t>(int64_t(source.height) * dw / source.width);
        }
        w = std::max(w, 1);
        h = std::max(h, 1);
        rect.left = (dw - w) >> 1;
        rect.top = (dh - h) >> 1;
        rect.right = rect.left + w;
        rect.bottom = rect.top + h;
        // The whole destination is painted opaque face colour first; the centred picture is then
        // drawn over part of it.
        std::fill_n(destination.pixels.get(), destination.pixelCount(), faceColour | 0xFF000000u);
    }
    // Both Checkerboard and Letterbox composite over the checkerboard.
    stretch(destination, source, rect, mode != BlitMode::Plain);
    if (placed) *placed = rect;
    return true;
}

namespace {

// Owns one pixman reference. A null image, from a failed create, is simply skipped.
struct PixmanImage {
    pixman_image_t* image;
    ~PixmanImage() {
        if (image) pixman_image_unref(image);
    }
};

// Reconstruction and sampling kernels of the convolution modes. Sampling
// kernels widen with the reduction, so reductions are prefiltered; cubic
// without prefiltering samples 4 x 4 source pixels at any scale.
struct Kernels {
    pixman_kernel_t reconstruct, sample;
};

// scale is source size over destination size, so a value above 1 means reducing. NearestNeighbour
// and Linear fall to the default but are filtered without kernels in the caller.
Kernels kernelsFor(ScalingAlgorithm algorithm, double scale) {
    switch (algorithm) {
        case ScalingAlgorithm::Cubic: return {PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_IMPULSE};
        case ScalingAlgorithm::Fant: return {PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX};  // area averaging
        case ScalingAlgorithm::HighQualityCubic:
            // Reducing: a cubic stretched over the reduction; enlarging: cubic interpolation.
            return scale > 1 ? Kernels{PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_CUBIC}
                             : Kernels{PIXMAN_KERNEL_CUBIC, PIXMAN_KERNEL_IMPULSE};
        default: return {PIXMAN_KERNEL_IMPULSE, PIXMAN_KERNEL_IMPULSE};
    }
}

}  // namespace

DibPtr scalePicture(const Dib& source, int32_t width, int32_t height, ScalingAlgorithm algorithm) {
    if (!source.pixels) return nullptr;
    // Every pixel is written below.
    DibPtr result = createDib32(width, height, kDibNoFill);
    if (!result) return nullptr;
    // Same size: a byte copy with no filtering.
    if (width == source.width && height == source.height) {
        std::memcpy(result->pixels.get(), source.pixels.get(), source.pixelCount() * 4);
        return result;
    }
    // Our pixels are blue, green, red, alpha in memory: pixman's a8r8g8b8.
    PixmanImage from{pixman_image_create_bits(PIXMAN_a8r8g8b8, source.width, source.height,
                                              const_cast<uint32_t*>(source.pixels.get()), source.width * 4)};
    PixmanImage to{pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, result->pixels.get(), width * 4)};
    // from and to are declared after result, so they are unreferenced before result's buffer is
    // freed on any return.
    if (!from.image || !to.image) return nullptr;

    // The transform maps destination coordinates to source ones; 2560 to 1280 gives 2.0.
    const double scaleX = double(source.width) / width, scaleY = double(source.height) / height;
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform, pixman_double_to_fixed(scaleX), pixman_double_to_fixed(scaleY));
    pixman_image_set_transform(from.image, &transform);
    // PAD repeats edge pixels, so kernels reaching past the border do not blend in transparency.
    pixman_image_set_repeat(from.image, PIXMAN_REPEAT_PAD);

    if (algorithm == ScalingAlgorithm::NearestNeighbour) {
        pixman_image_set_filter(from.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    } else if (algorithm == ScalingAlgorithm::Linear) {
        pixman_image_set_filter(from.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    } else {
        const Kernels kx = kernelsFor(algorithm, scaleX), ky = kernelsFor(algorithm, scaleY);
        int count = 0;
        pixman_fixed_t* parameters = pixman_filter_create_separable_convolution(
            &count, pixman_double_to_fixed(scaleX), pixman_double_to_fixed(scaleY), kx.reconstruct, ky.reconstruct,
            kx.sample, ky.sample, 4, 4);
        if (!parameters) return nullptr;
        const bool set = pixman_image_set_filter(from.image, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, parameters, count);
        std::free(parameters);
        if (!set) return nullptr;
    }
    // PIXMAN_OP_SRC overwrites every destination pixel, which is why the result was created
    // unfilled.
    pixman_image_composite32(PIXMAN_OP_SRC, from.image, nullptr, to.image, 0, 0, 0, 0, 0, 0, width, height);
    return result;
}

}  // namespace kestrova

/*
 * Imitates block-transform compression over the whole picture. Each 8 x 8 block is first split
 * into a luma plane and two colour-difference planes; blocks at the right and bottom edges are
 * filled by repeating the last column and row. Each plane is transformed and its coefficients
 * rounded to multiples of a table step scaled by removal. The block is then either transformed
 * back to colour, or shown as grey log-scaled luma coefficient magnitudes. BlockDct records its
 * two arguments when not executing, and otherwise hands the whole picture to BlockDctPicture
 * through RunWholePictureStep.
 */
#include "engine/primitives/frequency/BlockDct.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int kBlock = 8;
using Block = std::array<double, kBlock * kBlock>;

// The quantisation tables of the baseline photographic coding, row by row
// (vertical frequency v down, horizontal u across).
constexpr std::array<int32_t, 64> kLuminanceTable = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,   //
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,   //
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,   //
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int32_t, 64> kChrominanceTable = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,  //
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,  //
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// basis[k][x] = a(k) cos((2x + 1) k pi / 16), a(0) = sqrt(1/8), else 1/2.
std::array<std::array<double, kBlock>, kBlock> dctBasis() {
    std::array<std::array<double, kBlock>, kBlock> basis{};
    for (int k = 0; k < kBlock; ++k)
        for (int x = 0; x < kBlock; ++x)
            basis[k][x] = (k == 0 ? std::sqrt(0.125) : 0.5) * std::cos((2 * x + 1) * k * std::numbers::pi / 16);
    return basis;
}

// One 8-point transform of the values at v[0], v[stride] ... v[7 stride], in
// place. The basis is even in x for even k and odd for odd k, so each half
// of the coefficients needs only the sums or the differences of mirrored
// values: 32 multiplications instead of 64.
void transform8(double* v, int stride, bool inverse) {
    // Built once, on the first call, and shared by both directions.
    static const auto basis = dctBasis();
    double out[kBlock];
    if (!inverse) {
        double sum[4], difference[4];
        for (int j = 0; j < 4; ++j) {
            sum[j] = v[j * stride] + v[(7 - j) * stride];
            difference[j] = v[j * stride] - v[(7 - j) * stride];
        }
        for (int k = 0; k < kBlock; ++k) {
            const double* half = k % 2 == 0 ? sum : difference;
            // half[j] pairs x = j with x = 7 - j, so only the first four basis entries are read;
            // for odd k, basis[k][7 - j] is -basis[k][j], and the difference carries that sign.
            out[k] = basis[k][0] * half[0] + basis[k][1] * half[1] + basis[k][2] * half[2] + basis[k][3] * half[3];
        }
    } else {
        // Even-k terms are the same at x = j and 7 - j and odd-k terms change sign, so both
        // outputs come from the same two partial sums.
        for (int j = 0; j < 4; ++j) {
            double even = 0, odd = 0;
            for (int k = 0; k < kBlock; k += 2) even += basis[k][j] * v[k * stride];
            for (int k = 1; k < kBlock; k += 2) odd += basis[k][j] * v[k * stride];
            out[j] = even + odd;
            out[7 - j] = even - odd;
        }
    }
    // The results go through out because every coefficient reads all eight inputs; writing into v
    // earlier would corrupt the later ones.
    for (int k = 0; k < kBlock; ++k) v[k * stride] = out[k];
}

// Forward (inverse = false) or inverse 8 x 8 transform, rows then columns.
void transform(Block& b, bool inverse) {
    for (int y = 0; y < kBlock; ++y) transform8(&b[size_t(y * kBlock)], 1, inverse);
    // The basis is orthonormal, so the inverse (its transpose) undoes the forward pass exactly,
    // apart from quantisation and rounding.
    for (int x = 0; x < kBlock; ++x) transform8(&b[size_t(x)], kBlock, inverse);
}

void quantise(Block& b, const std::array<int32_t, 64>& table, int32_t removal) {
    if (removal <= 0) return;
    for (int i = 0; i < 64; ++i) {
        // With table entry 16 and removal 50, q = 400 and a coefficient of 530 becomes
        // round(1.325) * 400 = 400; at removal 2 the step is the table entry itself.
        const double q = table[size_t(i)] * removal / 2.0;
        b[size_t(i)] = std::round(b[size_t(i)] / q) * q;
    }
}

uint8_t toByte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

WordPicture BlockDctPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                            int32_t removal, int32_t show) {
    WordPicture result = FilledWordPicture(width, height, 0);
    const int32_t strength = std::clamp(removal, 0, 100);
    // A coefficient magnitude of 2040 maps to 255; larger ones are clamped by toByte.
    const double showScale = 255 / std::log(1.0 + 2040);
    for (int32_t y0 = 0; y0 < height; y0 += kBlock)
        for (int32_t x0 = 0; x0 < width; x0 += kBlock) {
            Block Y{}, Cb{}, Cr{};
            for (int y = 0; y < kBlock; ++y)
                for (int x = 0; x < kBlock; ++x) {
                    // Indices past the edge are clamped, which repeats the last column and row.
                    const PixelRecord& p = picture[size_t(std::min(x0 + x, width - 1)) +
                                                   size_t(std::min(y0 + y, height - 1)) * size_t(width)];
                    const double r = p.red, g = p.green, b = p.blue;
                    const int i = y * kBlock + x;
                    Y[i] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
                    Cb[i] = -0.168736 * r - 0.331264 * g + 0.5 * b;
                    Cr[i] = 0.5 * r - 0.418688 * g - 0.081312 * b;
                }
            for (Block* plane : {&Y, &Cb, &Cr}) transform(*plane, false);
            quantise(Y, kLuminanceTable, strength);
            quantise(Cb, kChrominanceTable, strength);
            quantise(Cr, kChrominanceTable, strength);
            // With show nonzero the planes keep their quantised coefficients, and only Y's are
            // drawn.
            if (show == 0)
                for (Block* plane : {&Y, &Cb, &Cr}) transform(*plane, true);
            // Partial edge blocks write only the pixels that lie inside the picture.
            for (int y = 0; y < kBlock && y0 + y < height; ++y)
                for (int x = 0; x < kBlock && x0 + x < width; ++x) {
                    const int i = y * kBlock + x;
                    uint32_t word;
                    if (show != 0) {
                        const uint32_t g = toByte(std::log(1.0 + std::fabs(Y[i])) * showScale);
                        word = g | g << 8 | g << 16;
                    } else {
                        const double l = Y[i] + 128;
                        // The inverse colour conversion, packed with blue in the low byte, then
                        // green, then red in bits 16..23.
                        word = uint32_t(toByte(l + 1.772 * Cb[i])) |
                               uint32_t(toByte(l - 0.344136 * Cb[i] - 0.714136 * Cr[i])) << 8 |
                               uint32_t(toByte(l + 1.402 * Cr[i])) << 16;
                    }
                    result.at(x0 + x, y0 + y) = word;
                }
        }
    return result;
}

void BlockDct(ImageEngine& engine, int32_t removal, int32_t show) {
    if (!engine.executing()) {
        RecordStep(engine, BlockDct, kIndependentLineStep, removal, show);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return BlockDctPicture(picture, width, height, removal, show);
    });
}

}  // namespace kestrova

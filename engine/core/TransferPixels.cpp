#include "engine/core/TransferPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "engine/core/ColumnBandLines.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/RecordWords.h"
#include "engine/core/VectorLoops.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace kestrova {
namespace {

PixelRecord nullSink;

// Clamps a coordinate into 0..size-1; clears inside when it had to move.
inline int32_t clampInto(int32_t v, int32_t size, uint8_t& inside) {
    if (v < 0) {
        inside = 0;
        return 0;
    }
    if (v >= size) {
        inside = 0;
        return size - 1;
    }
    return v;
}

// The end of every read: refresh the luma, and a record from outside the
// picture carries no alpha.
inline void finishRecord(PixelRecord& r, uint8_t inside) {
    r.inside = inside;
    r.luma = lumaOf(r);
    if (!inside) r.alpha = 0;
}

inline void readAt(const ImageDescriptor& d, int32_t x, int32_t y, uint8_t inside, PixelRecord& r) {
    setPixelWord(r, d.at(x, y));
    finishRecord(r, inside);
}

// The picture word after one record is written over `old` in a write mode.
// keep holds the bits of the picture's own that stay (its alpha when colour-only).
inline uint32_t writtenWord(uint32_t old, const PixelRecord& r, int32_t mode, uint32_t keep) {
    uint32_t colour = pixelWord(r);
    if (mode == kWriteMultiply || mode == kWriteScreen) {
        colour &= 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t p = (old >> shift) & 0xFF, c = (pixelWord(r) >> shift) & 0xFF;
            const uint32_t v = mode == kWriteMultiply ? p * c / 255 : 255 - (255 - p) * (255 - c) / 255;
            colour |= v << shift;
        }
    } else if (mode != kWriteReplace) {
        colour = (colour & 0xFF000000u) | (old & 0x00FFFFFFu);  // other modes write only the alpha
    }
    return (old & keep) | (colour & ~keep);
}

// What a colour-only picture keeps of its own pixel on a write.
inline uint32_t keptBits(const ImageDescriptor& d) { return d.colourOnly ? 0xFF000000u : 0u; }

// The record written keeps its alpha even where it landed on a clamped
// pixel: a one-colour shape shares one record, and the pixels after an edge
// crossing would otherwise be drawn transparent.
inline void finishWritten(PixelRecord& r, uint8_t inside) {
    r.inside = inside;
    r.luma = lumaOf(r);
}

inline void writeAt(const ImageDescriptor& d, int32_t x, int32_t y, uint8_t inside, PixelRecord& r, int32_t mode) {
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(d.width);
    d.pixels[index] = writtenWord(d.pixels[index], r, mode, keptBits(d));
    if (d.markPlane) d.markPlane[index] |= 0x80;
    finishWritten(r, inside);
}

// Reads or writes the pixel at integer coordinates (x, y), clamped.
inline void transferAt(const ImageDescriptor& d, bool write, int32_t mode, int32_t x, int32_t y, PixelRecord& r) {
    uint8_t inside = 1;
    x = clampInto(x, d.width, inside);
    y = clampInto(y, d.height, inside);
    if (write) writeAt(d, x, y, inside, r, mode);
    else readAt(d, x, y, inside, r);
}

// A bilinear sample whose neighbours reach past the picture's border, with
// its top-left neighbour (x0, y0) and weights in 1/256. Neighbours outside
// the picture have no alpha and give no colour; a row without an inside
// neighbour gives its vertical weight to the other row.
[[gnu::noinline]] void sampleAtBorder(const ImageDescriptor& d, int32_t x0, int32_t y0, int32_t left, int32_t right,
                                     int32_t upper, int32_t lower, PixelRecord& r) {
    PixelRecord n[2][2];  // [row][column]
    uint8_t in[2][2];
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            uint8_t inside = 1;
            const int32_t x = clampInto(x0 + column, d.width, inside);
            const int32_t y = clampInto(y0 + row, d.height, inside);
            setPixelWord(n[row][column], d.at(x, y));
            if (!inside) n[row][column].alpha = 0;
            in[row][column] = inside;
        }
    }
    const int32_t alpha = ((left * n[0][0].alpha + right * n[0][1].alpha) * upper +
                           (left * n[1][0].alpha + right * n[1][1].alpha) * lower) >> 16;

    int32_t rowWeight[2] = {upper, lower};
    const bool rowHasInside[2] = {in[0][0] || in[0][1], in[1][0] || in[1][1]};
    if (!rowHasInside[0] && rowHasInside[1]) rowWeight[1] = 256;
    if (!rowHasInside[1] && rowHasInside[0]) rowWeight[0] = 256;

    // Channels 0..2 are the record's first three bytes: blue, green, red.
    uint8_t* out = reinterpret_cast<uint8_t*>(&r);
    for (int channel = 0; channel < 3; ++channel) {
        int32_t sum = 0;
        for (int row = 0; row < 2; ++row) {
            const uint8_t* l = reinterpret_cast<const uint8_t*>(&n[row][0]);
            const uint8_t* rr = reinterpret_cast<const uint8_t*>(&n[row][1]);
            int32_t value = 0;
            if (in[row][0] && in[row][1]) value = left * l[channel] + right * rr[channel];
            else if (in[row][0]) value = l[channel] * 256;
            else if (in[row][1]) value = rr[channel] * 256;
            sum += value * rowWeight[row];
        }
        out[channel] = static_cast<uint8_t>(sum >> 16);
    }
    r.alpha = static_cast<uint8_t>(alpha);
    finishRecord(r, in[0][0] | in[0][1] | in[1][0] | in[1][1]);
}

// The pixel word of a bilinear sample whose four neighbours lie inside the
// picture, top the top-left one: every channel, alpha too, is the plain
// weighted sum of the four, which is what sampleAtBorder gives then, without
// its per-neighbour clamping and per-row cases.
inline uint32_t interiorSample(const uint32_t* top, ptrdiff_t width, uint32_t left, uint32_t right, uint32_t upper,
                               uint32_t lower) {
    const uint32_t* bottom = top + width;
    // Two channels at a time, 16 bits apart: a row's weighted pair sum
    // is at most 256 x 255, so the lanes never carry into each other;
    // the rows are then weighed in 32-bit lanes of a 64-bit word.
    constexpr uint32_t kEven = 0x00FF00FFu;  // blue and red; green and alpha after a shift by 8
    auto rows = [&](uint32_t shift) {
        const uint32_t upperRow = left * (top[0] >> shift & kEven) + right * (top[1] >> shift & kEven);
        const uint32_t lowerRow = left * (bottom[0] >> shift & kEven) + right * (bottom[1] >> shift & kEven);
        auto widen = [](uint32_t pair) { return uint64_t(pair & 0xFFFF) | uint64_t(pair >> 16) << 32; };
        const uint64_t sum = widen(upperRow) * upper + widen(lowerRow) * lower;
        return uint32_t(sum >> 16 & 0xFF) | uint32_t(sum >> 48 & 0xFF) << 16;
    };
    return rows(0) | rows(8) << 8;
}

// One bilinear sample at (u, v) in pixels.
inline void sampleBilinear(const ImageDescriptor& d, double u, double v, PixelRecord& r) {
    // floor by truncation and a step down for negatives: the same values as
    // std::floor, without its library call on the processor baseline.
    const int32_t x0 = static_cast<int32_t>(u) - (u < static_cast<int32_t>(u));
    const int32_t y0 = static_cast<int32_t>(v) - (v < static_cast<int32_t>(v));
    const double fx = x0, fy = y0;
    const int32_t right = static_cast<int32_t>((u - fx) * 256), left = 256 - right;
    const int32_t lower = static_cast<int32_t>((v - fy) * 256), upper = 256 - lower;
    // All four neighbours inside, as nearly every sample of a mapping is.
    if (x0 >= 0 && y0 >= 0 && x0 < d.width - 1 && y0 < d.height - 1) {
        setPixelWord(r, interiorSample(d.pixels + (x0 + static_cast<int64_t>(y0) * d.width), d.width, left, right,
                                       upper, lower));
        finishRecord(r, 1);
        return;
    }
    sampleAtBorder(d, x0, y0, left, right, upper, lower, r);
}

// A position in 1/10,000 pixel split into its pixel and the weight of the
// next pixel in 1/256: floor(t x 256 / 10,000), whose low byte is the weight.
// These are the integers the floor of t / 10,000.0 and the truncated 256ths
// of its fraction give, for every int32 t.
struct SamplePlace {
    int32_t pixel;
    int32_t weight;
};
inline SamplePlace splitTenThousandths(int32_t t) {
    // t x 256 / 10,000 is t x 16 / 625; biased by 625 x 2^36 (more than
    // |t| x 16 can be) the division is unsigned, and so floors.
    constexpr int64_t kBias = int64_t(1) << 36;
    const uint64_t scaled = uint64_t(int64_t(t) * 16 + 625 * kBias) / 625;
    return {static_cast<int32_t>(int64_t(scaled >> 8) - (kBias >> 8)), static_cast<int32_t>(scaled & 255)};
}

// Walks the line that matches n pixels: forwards, backwards or not at all.
struct LineWalk {
    PixelRecord* record;
    ptrdiff_t step;

    LineWalk(uint32_t flags, PixelRecord* line, int32_t n) : record(line), step(0) {
        if (line == &nullSink || !(flags & kTransferAdvance)) return;
        step = (flags & kTransferBackwards) ? -1 : 1;
        if (step < 0) record = line + (n - 1);
    }
    PixelRecord& next() {
        PixelRecord& r = *record;
        record += step;
        return r;
    }
};

// A straight run of n pixels from position start along an axis of size
// pixels: how many lie before the picture, inside it and after it.
struct RunSplit {
    int32_t before, within, after;
};
inline RunSplit splitRun(int32_t start, int32_t n, int32_t size) {
    const int32_t before = static_cast<int32_t>(std::clamp<int64_t>(-int64_t(start), 0, n));
    const int32_t within = static_cast<int32_t>(std::clamp<int64_t>(int64_t(size) - std::max(start, 0), 0, n - before));
    return {before, within, n - before - within};
}

// Reads n pixels, stride words apart (0 repeats one pixel), into the walk's
// records: readAt per pixel, with the clamping done by the caller.
inline void readRun(const uint32_t* from, ptrdiff_t stride, int32_t n, uint8_t inside, LineWalk& walk) {
    const uint32_t keep = inside ? 0xFFFFFFFFu : 0x00FFFFFFu;  // no alpha from outside the picture
    // One record per pixel, in order; plain scalar code is the fastest here, as
    // the records' byte fields make a vectorised luma costlier than its saving.
    // (The walk is copied: stores to the records' bytes could alias it.)
    LineWalk at = walk;
    if (stride == 1 && at.step == 1) {
        // A row read forwards, the common case: each record is built as one
        // 64-bit word (the pixel, its luma and inside flag over the record's
        // own spare bytes) and stored at once.
        for (int32_t i = 0; i < n; ++i)
            storeRecord(at.record + i, recordWithWord(loadRecord(at.record + i), from[i] & keep, inside));
        at.record += n;
        walk = at;
        return;
    }
    for (int32_t i = 0; i < n; ++i, from += stride) {
        PixelRecord& r = at.next();
        setPixelWord(r, *from & keep);
        r.inside = inside;
        r.luma = lumaOf(r);
    }
    walk = at;
}

// Writes the walk's next n records to pixels stride words apart, in order
// (a repeated pixel takes every write in turn, as writeAt does).
inline void writeRun(const ImageDescriptor& d, size_t index, ptrdiff_t stride, int32_t n, uint8_t inside,
                     int32_t mode, LineWalk& walk) {
    const uint32_t keep = keptBits(d);
    uint32_t* to = d.pixels + index;
    LineWalk at = walk;
    for (int32_t i = 0; i < n; ++i, to += stride) {
        PixelRecord& r = at.next();
        *to = writtenWord(*to, r, mode, keep);
        finishWritten(r, inside);
    }
    walk = at;
    if (d.markPlane) {
        for (int32_t i = 0; i < n; ++i) d.markPlane[index + i * stride] |= 0x80;
    }
}

// Transfers n pixels from (x, y) along a row (or down a column): the fixed
// coordinate is clamped once, the moving one splits the run into the clamped
// pixels before the picture, the pixels inside it and the clamped ones after.
KESTROVA_VECTOR_LOOPS
void transferRun(const ImageDescriptor& d, bool write, int32_t mode, int32_t x, int32_t y, int32_t n, bool down,
                 LineWalk& walk) {
    uint8_t fixedInside = 1;
    const int32_t size = down ? d.height : d.width;
    const int32_t start = down ? y : x;
    const int32_t fixed = down ? clampInto(x, d.width, fixedInside) : clampInto(y, d.height, fixedInside);
    const ptrdiff_t along = down ? d.width : 1;
    const RunSplit split = splitRun(start, n, size);
    const int32_t first = std::clamp(start, 0, size - 1);
    const size_t origin = down ? static_cast<size_t>(fixed) : static_cast<size_t>(fixed) * static_cast<size_t>(d.width);
    const size_t parts[3] = {origin, origin + static_cast<size_t>(first) * along,
                             origin + static_cast<size_t>(size - 1) * along};
    const ptrdiff_t strides[3] = {0, along, 0};
    const int32_t counts[3] = {split.before, split.within, split.after};
    const uint8_t insides[3] = {0, fixedInside, 0};
    for (int part = 0; part < 3; ++part) {
        if (counts[part] == 0) continue;
        if (write) writeRun(d, parts[part], strides[part], counts[part], insides[part], mode, walk);
        else readRun(d.pixels + parts[part], strides[part], counts[part], insides[part], walk);
    }
}

}  // namespace

PixelRecord* NullSinkLine() { return &nullSink; }

void TransferRectangle(const ImageDescriptor& d, uint32_t flags, int32_t x, int32_t y, int32_t width,
                       int32_t height, PixelRecord* line) {
    if (width <= 0 || height <= 0) return;
    const int64_t total = int64_t(width) * height - d.segmentTrim;
    if (total < 1) return;
    const bool write = flags & kTransferWrite;
    const int32_t mode = static_cast<int32_t>(flags & kTransferModeMask);
    LineWalk walk(flags, line, static_cast<int32_t>(total));

    if (!write && (flags & kTransferSubPixel)) {
        for (int64_t i = 0; i < total; ++i) sampleBilinear(d, x / 10000.0, y / 10000.0, walk.next());
        return;
    }
    // A one-pixel-wide rectangle is a column: one run down the picture.
    if (width == 1) {
        transferRun(d, write, mode, x, y, static_cast<int32_t>(total), true, walk);
        return;
    }
    int64_t remaining = total;
    for (int32_t row = 0; row < height && remaining > 0; ++row) {
        const int32_t count = static_cast<int32_t>(std::min<int64_t>(width, remaining));
        remaining -= count;
        transferRun(d, write, mode, x, y + row, count, false, walk);
    }
}

void TransferSegment(const ImageDescriptor& d, uint32_t flags, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                     PixelRecord* line) {
    const int32_t dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int32_t sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    const int32_t longer = std::max(dx, dy), shorter = std::min(dx, dy);
    const int32_t n = longer + 1 - d.segmentTrim;
    if (n < 1) return;
    const bool write = flags & kTransferWrite;
    const int32_t mode = static_cast<int32_t>(flags & kTransferModeMask);
    LineWalk walk(flags, line, n);
    for (int32_t i = 0; i < n; ++i) {
        // One pixel per step along the longer axis; the other coordinate moves
        // by (shorter + 1) / (longer + 1) per step, truncated.
        const int32_t across = static_cast<int32_t>(int64_t(i) * (shorter + 1) / (longer + 1));
        const int32_t x = x0 + sx * (dx >= dy ? i : across);
        const int32_t y = y0 + sy * (dx >= dy ? across : i);
        if (!write && (flags & kTransferSubPixel)) sampleBilinear(d, x0 / 10000.0, y0 / 10000.0, walk.next());
        else transferAt(d, write, mode, x, y, walk.next());
    }
}

void TransferPixels(const ImageDescriptor& d, uint32_t flags, int32_t a, int32_t b, int32_t c, const void* points,
                    PixelRecord* line) {
    const uint32_t path = flags & kTransferPathMask;
    const int32_t low = static_cast<int16_t>(c & 0xFFFF);
    const int32_t high = c >> 16;
    if (path == kTransferRectangle) {
        TransferRectangle(d, flags, a, b, low, high, line);
        return;
    }
    if (path == kTransferSegment) {
        TransferSegment(d, flags, a, b, low, high, line);
        return;
    }
    // A list of c points, each offset by (a, b).
    const int32_t n = c - d.segmentTrim;
    if (n < 1 || !points) return;
    const bool write = flags & kTransferWrite;
    const int32_t mode = static_cast<int32_t>(flags & kTransferModeMask);
    LineWalk walk(flags, line, n);
    if (flags & kTransferSubPixel) {
        const double* p = static_cast<const double*>(points);
        for (int32_t i = 0; i < n; ++i) {
            PixelRecord& r = walk.next();
            const double u = a / 10000.0 + p[2 * i], v = b / 10000.0 + p[2 * i + 1];
            if (!write) sampleBilinear(d, u, v, r);
            else transferAt(d, true, mode, static_cast<int32_t>(u), static_cast<int32_t>(v), r);
        }
        return;
    }
    const int32_t* p = static_cast<const int32_t*>(points);
    for (int32_t i = 0; i < n; ++i) transferAt(d, write, mode, a + p[2 * i], b + p[2 * i + 1], walk.next());
}

namespace {

// Samples first..n of ReadSamples one at a time.
void readSamplesFrom(const ImageDescriptor& d, const int32_t* xs, const int32_t* ys, int32_t first, int32_t n,
                     PixelRecord* line) {
    for (int32_t i = first; i < n; ++i) {
        const SamplePlace x = splitTenThousandths(xs[i]), y = splitTenThousandths(ys[i]);
        if (x.pixel >= 0 && y.pixel >= 0 && x.pixel < d.width - 1 && y.pixel < d.height - 1) {
            const uint32_t word =
                interiorSample(d.pixels + (x.pixel + static_cast<int64_t>(y.pixel) * d.width), d.width,
                               uint32_t(256 - x.weight), uint32_t(x.weight), uint32_t(256 - y.weight),
                               uint32_t(y.weight));
            storeRecord(line + i, recordWithWord(loadRecord(line + i), word, 1));
            continue;
        }
        sampleAtBorder(d, x.pixel, y.pixel, 256 - x.weight, x.weight, 256 - y.weight, y.weight, line[i]);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define KESTROVA_SAMPLES_AVX2 1

#define KESTROVA_AVX2 __attribute__((target("avx2")))

// t / 10,000 of unsigned lanes below 2^31: t x 0xD1B71759 >> 45.
KESTROVA_AVX2 inline __m256i tenThousandthsOf(__m256i t) {
    const __m256i magic = _mm256_set1_epi64x(0xD1B71759);
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(t, magic), 45);
    const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(t, 32), magic), 45);
    return _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
}

// t / 1,000 of unsigned lanes: t x 274,877,907 >> 38.
KESTROVA_AVX2 inline __m256i thousandthsOf(__m256i t) {
    const __m256i magic = _mm256_set1_epi64x(274'877'907);
    const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(t, magic), 38);
    const __m256i odd = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(t, 32), magic), 38);
    return _mm256_or_si256(even, _mm256_slli_epi64(odd, 32));
}

// One row's weighted sums of a channel pair in 16-bit lanes: left x a + right x b.
KESTROVA_AVX2 inline __m256i rowPair(__m256i a, __m256i b, __m256i left, __m256i right) {
    return _mm256_add_epi16(_mm256_mullo_epi16(a, left), _mm256_mullo_epi16(b, right));
}

// The two rows' sums of one channel (the low or the high 16-bit lane) weighed
// by upper and lower, / 65,536.
template <int kShift>
KESTROVA_AVX2 inline __m256i columnSum(__m256i upperRow, __m256i lowerRow, __m256i upper, __m256i lower) {
    const __m256i lowHalves = _mm256_set1_epi32(0xFFFF);
    const __m256i u = kShift ? _mm256_srli_epi32(upperRow, 16) : _mm256_and_si256(upperRow, lowHalves);
    const __m256i l = kShift ? _mm256_srli_epi32(lowerRow, 16) : _mm256_and_si256(lowerRow, lowHalves);
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(u, upper), _mm256_mullo_epi32(l, lower)), 16);
}

KESTROVA_AVX2 inline __m256i evenBytes(__m256i p) { return _mm256_and_si256(p, _mm256_set1_epi32(0x00FF00FF)); }
KESTROVA_AVX2 inline __m256i oddBytes(__m256i p) {
    return _mm256_and_si256(_mm256_srli_epi32(p, 8), _mm256_set1_epi32(0x00FF00FF));
}

// Eight samples at a time in AVX2 registers: the interior test, the split
// and the weights in 32-bit lanes, the four neighbours gathered, the weighted
// sums of interiorSample channel by channel (the same integers), the luma and
// the records built in the registers. Samples that reach past the border are
// read one at a time afterwards. Returns the samples it read (a multiple of
// 8); the caller reads the rest.
KESTROVA_AVX2 int32_t readEightSamplesAtATime(const ImageDescriptor& d, const int32_t* xs, const int32_t* ys, int32_t n,
                                              PixelRecord* line) {
    // Interior samples have 0 <= t < (size - 1) x 10,000 on both axes: one
    // unsigned comparison each.
    if (d.width < 2 || d.height < 2 || d.width > 100'000 || d.height > 100'000 ||
        int64_t(d.width) * d.height > INT32_MAX)
        return 0;
    const __m256i xLimit = _mm256_set1_epi32(int32_t(uint32_t(d.width - 1) * 10'000u - 1u));
    const __m256i yLimit = _mm256_set1_epi32(int32_t(uint32_t(d.height - 1) * 10'000u - 1u));
    const __m256i signBit = _mm256_set1_epi32(INT32_MIN);
    const __m256i width = _mm256_set1_epi32(d.width);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i tenThousand = _mm256_set1_epi32(10'000);
    const __m256i weightOf = _mm256_set1_epi32(214'749);             // r * 16 / 625 = r * this >> 23 (r < 10,000)
    const __m256i full = _mm256_set1_epi32(256);
    const __m256i insideFlag = _mm256_set1_epi32(0x100);
    const __m256i keptSpare = _mm256_set1_epi64x(int64_t(0xFFFF'0000'0000'0000u));
    const int* pixels = reinterpret_cast<const int*>(d.pixels);

    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i tx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(xs + i));
        const __m256i ty = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ys + i));
        // Unsigned t <= limit, as signed comparisons of the biased words.
        const __m256i outsideX = _mm256_cmpgt_epi32(_mm256_xor_si256(tx, signBit), _mm256_xor_si256(xLimit, signBit));
        const __m256i outsideY = _mm256_cmpgt_epi32(_mm256_xor_si256(ty, signBit), _mm256_xor_si256(yLimit, signBit));
        const __m256i outside = _mm256_or_si256(outsideX, outsideY);
        // Outside lanes read the first pixel instead, and are read again below.
        const __m256i ux = _mm256_andnot_si256(outside, tx), uy = _mm256_andnot_si256(outside, ty);
        const __m256i x0 = tenThousandthsOf(ux), y0 = tenThousandthsOf(uy);
        const __m256i right = _mm256_srli_epi32(
            _mm256_mullo_epi32(_mm256_sub_epi32(ux, _mm256_mullo_epi32(x0, tenThousand)), weightOf), 23);
        const __m256i lower = _mm256_srli_epi32(
            _mm256_mullo_epi32(_mm256_sub_epi32(uy, _mm256_mullo_epi32(y0, tenThousand)), weightOf), 23);
        const __m256i left = _mm256_sub_epi32(full, right), upper = _mm256_sub_epi32(full, lower);
        // The 16-bit weights in both halves of their lanes.
        const __m256i left2 = _mm256_or_si256(left, _mm256_slli_epi32(left, 16));
        const __m256i right2 = _mm256_or_si256(right, _mm256_slli_epi32(right, 16));

        const __m256i index = _mm256_add_epi32(x0, _mm256_mullo_epi32(y0, width));
        const __m256i below = _mm256_add_epi32(index, width);
        const __m256i p00 = _mm256_i32gather_epi32(pixels, index, 4);
        const __m256i p01 = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(index, one), 4);
        const __m256i p10 = _mm256_i32gather_epi32(pixels, below, 4);
        const __m256i p11 = _mm256_i32gather_epi32(pixels, _mm256_add_epi32(below, one), 4);

        const __m256i upperEven = rowPair(evenBytes(p00), evenBytes(p01), left2, right2);
        const __m256i lowerEven = rowPair(evenBytes(p10), evenBytes(p11), left2, right2);
        const __m256i upperOdd = rowPair(oddBytes(p00), oddBytes(p01), left2, right2);
        const __m256i lowerOdd = rowPair(oddBytes(p10), oddBytes(p11), left2, right2);
        const __m256i blue = columnSum<0>(upperEven, lowerEven, upper, lower);
        const __m256i red = columnSum<16>(upperEven, lowerEven, upper, lower);
        const __m256i green = columnSum<0>(upperOdd, lowerOdd, upper, lower);
        const __m256i alpha = columnSum<16>(upperOdd, lowerOdd, upper, lower);
        const __m256i word = _mm256_or_si256(_mm256_or_si256(blue, _mm256_slli_epi32(green, 8)),
                                             _mm256_or_si256(_mm256_slli_epi32(red, 16), _mm256_slli_epi32(alpha, 24)));

        const __m256i weighed = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(red, _mm256_set1_epi32(299)), _mm256_mullo_epi32(green, _mm256_set1_epi32(587))),
            _mm256_mullo_epi32(blue, _mm256_set1_epi32(114)));
        const __m256i high = _mm256_or_si256(thousandthsOf(weighed), insideFlag);

        // Records i..i+3 and i+4..i+7: the word, then luma and inside, over the kept spare bytes.
        const __m256i low = _mm256_unpacklo_epi32(word, high), upperHalf = _mm256_unpackhi_epi32(word, high);
        __m256i* out = reinterpret_cast<__m256i*>(line + i);
        const __m256i first = _mm256_permute2x128_si256(low, upperHalf, 0x20);
        const __m256i second = _mm256_permute2x128_si256(low, upperHalf, 0x31);
        const __m256i oldFirst = _mm256_loadu_si256(out), oldSecond = _mm256_loadu_si256(out + 1);
        _mm256_storeu_si256(out, _mm256_or_si256(_mm256_andnot_si256(keptSpare, first), _mm256_and_si256(keptSpare, oldFirst)));
        _mm256_storeu_si256(out + 1,
                            _mm256_or_si256(_mm256_andnot_si256(keptSpare, second), _mm256_and_si256(keptSpare, oldSecond)));

        int mask = _mm256_movemask_ps(_mm256_castsi256_ps(outside));
        while (mask != 0) {
            const int lane = __builtin_ctz(unsigned(mask));
            mask &= mask - 1;
            readSamplesFrom(d, xs, ys, i + lane, i + lane + 1, line);
        }
    }
    return i;
}
#endif

}  // namespace

void ReadSamples(const ImageDescriptor& d, const int32_t* xs, const int32_t* ys, int32_t count, PixelRecord* line) {
    const int32_t n = count - d.segmentTrim;
    int32_t first = 0;
#ifdef KESTROVA_SAMPLES_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) first = readEightSamplesAtATime(d, xs, ys, n, line);
#endif
    readSamplesFrom(d, xs, ys, first, n, line);
}

void ReadPixel(const ImageDescriptor& d, int32_t x, int32_t y, PixelRecord& record) {
    TransferRectangle(d, kTransferRectangle | kTransferAdvance, x, y, 1, 1, &record);
}

void ReadRectangle(const ImageDescriptor& d, int32_t x, int32_t y, int32_t width, int32_t height, PixelRecord* line) {
    TransferRectangle(d, kTransferRectangle | kTransferAdvance, x, y, width, height, line);
}

void WriteRectangle(const ImageDescriptor& d, int32_t x, int32_t y, int32_t width, int32_t height,
                    PixelRecord* line) {
    TransferRectangle(d, kTransferRectangle | kTransferWrite | kTransferAdvance, x, y, width, height, line);
}

KESTROVA_VECTOR_LOOPS
void WriteLineOver(const ImageDescriptor& d, const ImageDescriptor& before, int32_t x, int32_t y, int32_t width,
                   int32_t height, PixelRecord* line) {
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(d.width);
    const ptrdiff_t stride = width == 1 ? d.width : 1;
    const int32_t n = width * height;
    const uint32_t keep = keptBits(d);
    uint32_t* to = d.pixels + index;
    const uint32_t* from = before.pixels + index;
    if (stride == 1) {
        for (int32_t i = 0; i < n; ++i) {
            const uint64_t record = loadRecord(line + i);
            const uint32_t word = uint32_t(record);
            to[i] = (from[i] & keep) | (word & ~keep);
            storeRecord(line + i, recordWithWord(record, word, 1));
        }
    } else {
        for (int32_t i = 0; i < n; ++i, to += stride, from += stride) {
            *to = writtenWord(*from, line[i], kWriteReplace, keep);
            finishWritten(line[i], 1);
        }
    }
    if (d.markPlane) {
        for (int32_t i = 0; i < n; ++i) d.markPlane[index + i * stride] |= 0x80;
    }
}

void FillRectangle(const ImageDescriptor& d, int32_t x, int32_t y, int32_t width, int32_t height,
                   PixelRecord& record) {
    TransferRectangle(d, kTransferRectangle | kTransferWrite, x, y, width, height, &record);
}

namespace {

// The band of columns that moves the current lines of d, when the step runs
// in bands of columns and d is a copy or the source.
ColumnBandLines* bandMoving(const RunBlock& run, const ImageDescriptor& d) {
    if (!run.columnBand || run.cursor.extentX != 1 || !d.pixels) return nullptr;
    if (d.pixels != run.copyA.pixels && d.pixels != run.copyB.pixels && d.pixels != run.source.pixels) return nullptr;
    return run.columnBand;
}

}  // namespace

void ReadCurrentLine(ImageEngine& engine, const ImageDescriptor& d, PixelRecord* buffer) {
    if (!engine.executing()) return;
    const ExecutionCursor& c = engine.run.cursor;
    if (ColumnBandLines* band = bandMoving(engine.run, d); band && band->readCurrent(d, c.lineStartX, c.lineStartY, c.extentY, buffer))
        return;
    ReadRectangle(d, c.lineStartX, c.lineStartY, c.extentX, c.extentY, buffer);
}

void WriteCurrentLine(ImageEngine& engine, const ImageDescriptor& d, PixelRecord* buffer) {
    if (!engine.executing()) return;
    const ExecutionCursor& c = engine.run.cursor;
    if (ColumnBandLines* band = bandMoving(engine.run, d); band && band->writeCurrent(d, c.lineStartX, c.lineStartY, c.extentY, buffer))
        return;
    WriteRectangle(d, c.lineStartX, c.lineStartY, c.extentX, c.extentY, buffer);
}

void CopyPicture(ImageEngine& engine, const ImageDescriptor& destination, const ImageDescriptor& source) {
    if (!engine.executing()) return;
    PixelRecord* buffer = engine.run.lines.operand;
    for (int32_t y = 0; y < source.height; ++y) {
        ReadRectangle(source, 0, y, source.width, 1, buffer);
        WriteRectangle(destination, 0, y, source.width, 1, buffer);
    }
}

}  // namespace kestrova

#include "engine/primitives/rank/MaximumFilter.h"

#include <algorithm>
#include <cstring>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

struct ChannelMax {
    int32_t blue = -1, green = -1, red = -1;  // -1: nothing counted yet

    void take(const PixelRecord& p) {
        blue = std::max<int32_t>(blue, p.blue);
        green = std::max<int32_t>(green, p.green);
        red = std::max<int32_t>(red, p.red);
    }
};

// Blue, green and red of records from..to - 1 as 32-bit words (alpha 0),
// stored as four bytes each so that the maxima below run over plain bytes;
// flip (0x00FFFFFF for the darkest values, else 0) turns each channel c into
// 255 - c, so that the largest flipped value is the smallest one. A pixel
// from outside the picture gives 0, which never wins over the pixel itself.
void packInsideColours(const PixelRecord* line, int32_t from, int32_t to, uint32_t flip, uint8_t* packed) {
    for (int32_t x = from; x < to; ++x, packed += 4) {
        const uint32_t colours = (pixelWord(line[x]) ^ flip) & (0x00FFFFFFu * line[x].inside);  // inside is 0 or 1
        std::memcpy(packed, &colours, sizeof colours);
    }
}

void takeMax(uint8_t* into, const uint8_t* from, size_t count) {
    for (size_t k = 0; k < count; ++k) into[k] = std::max(into[k], from[k]);
}

}  // namespace

void BlendExtreme(const PixelRecord& own, int32_t blue, int32_t green, int32_t red, int32_t w, PixelRecord& out) {
    out = own;
    out.blue = uint8_t(((256 - w) * own.blue + w * blue) >> 8);
    out.green = uint8_t(((256 - w) * own.green + w * green) >> 8);
    out.red = uint8_t(((256 - w) * own.red + w * red) >> 8);
}

int32_t MaximumFilterRadius(int32_t radius, int32_t longestSide) {
    if (radius < 0) radius = static_cast<int32_t>(-int64_t(radius) * longestSide / 1000);
    return ClampPick(radius, 0, 8);
}

void MaximumFilterLine(const LineNeighbourhood& ring, int32_t r, int32_t w, std::span<uint8_t> scratch,
                       std::span<PixelRecord> out) {
    const int32_t n = ring.length;
    if (r == 0) {
        for (int32_t i = 0; i < n; ++i) {
            ChannelMax m;
            for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}) m.take(ring.pixel(i, dx, dy));
            BlendExtreme(ring.pixel(i, 0, 0), m.blue, m.green, m.red, w, out[i]);
        }
        return;
    }
    ExtremeFilterLine(ring, r, w, false, scratch, out);
}

void ExtremeFilterLine(const LineNeighbourhood& ring, int32_t r, int32_t w, bool darkest, std::span<uint8_t> scratch,
                       std::span<PixelRecord> out) {
    const int32_t n = ring.length;
    const uint32_t flip = darkest ? 0x00FFFFFFu : 0u;
    // The neighbourhood is |dx|, |dy| <= r with |dx| + |dy| <= r + 1, the
    // same shape whichever way the lines run. Along the line it is columns
    // reaching h = r lines across at offsets 0 and +-1 and h = r + 1 - |a| at
    // offsets a = +-2..+-r. So the maxima across the nearest h lines,
    // grown one line each side at a time, are taken at the offsets of that h
    // as soon as they are complete: about 4r byte maxima per pixel and
    // channel instead of one per pixel of the neighbourhood.
    const size_t span = 4 * static_cast<size_t>(n + 2 * r), length = 4 * static_cast<size_t>(n);
    uint8_t* across = scratch.data();  // pixels -r..n + r - 1
    uint8_t* packed = across + span;
    uint8_t* best = packed + span;  // pixels 0..n - 1
    const uint8_t* centred = across + 4 * r;
    packInsideColours(ring.line(0), -r, n + r, flip, across);
    std::memset(best, 0, length);
    for (int32_t h = 1; h <= r; ++h) {
        for (int32_t side : {-h, h}) {
            packInsideColours(ring.line(side), -r, n + r, flip, packed);
            takeMax(across, packed, span);
        }
        const int32_t a = h == r ? 1 : r + 1 - h;
        takeMax(best, centred + 4 * a, length);
        takeMax(best, centred - 4 * a, length);
        if (h == r) takeMax(best, centred, length);
    }
    for (int32_t i = 0; i < n; ++i) {
        uint32_t m;
        std::memcpy(&m, best + 4 * i, sizeof m);
        m ^= flip;
        BlendExtreme(ring.line(0)[i], int32_t(m & 0xFF), int32_t(m >> 8 & 0xFF), int32_t(m >> 16 & 0xFF), w, out[i]);
    }
}

void MaximumFilter(ImageEngine& engine, int32_t radius, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, MaximumFilter, kIndependentLineStep, radius, ClampPick(dose, 0, 100));
        return;
    }
    RunExtremeFilter(engine, radius, dose, MaximumFilterLine);
}

void RunExtremeFilter(ImageEngine& engine, int32_t radius, int32_t dose, ExtremeFilterLineFunction line) {
    const int32_t r = MaximumFilterRadius(radius, engine.run.cursor.longestSide);
    const int32_t w = ClampPick(dose, 0, 100) * 256 / 100;
    const int32_t n = engine.run.cursor.lineLength;
    const size_t scratchBytes = MaximumFilterScratchBytes(n);
    LineScratch area(engine.arena);
    uint8_t* scratch = area.take<uint8_t>(scratchBytes);
    // Lines too long for the scratch area (hundreds of thousands of pixels)
    // are left as they are rather than written past its end.
    if (!scratch) {
        CopyInputLine(engine);
        return;
    }
    line(RingNeighbourhood(engine), r, w, {scratch, scratchBytes}, {engine.run.lines.output, size_t(n)});
}

}  // namespace kestrova

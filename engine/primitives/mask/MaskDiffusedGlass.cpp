/*
 * Scrambles the output picture by turning small patches half a turn in place. On the step's first
 * line PrepareGlass draws one random corner per patch slot and builds the patch's offsets. After
 * that, every line whose start lies on a multiple of half a patch turns up to perLine patches. A
 * positive size walks the corners forwards and a negative one walks them backwards. Each half turn
 * is its own inverse, so the reversed walk over the same corners undoes the turns.
 */
#include "engine/primitives/mask/MaskDiffusedGlass.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

struct GlassState {
    bool active = false;
    int32_t half = 0, perLine = 0, next = 0;
    std::vector<int32_t> offsets;          // (x, y) pairs of the patch shape
    std::vector<int32_t> corners;          // (x, y) pairs, one per patch
    std::vector<PixelRecord> patch, turned;
};

// Rounds up for positive b: ceilDivide(10, 4) is 3.
int64_t ceilDivide(int64_t a, int64_t b) { return (a + b - 1) / b; }

GlassState PrepareGlass(ImageEngine& engine, int32_t size, int32_t shape) {
    GlassState s;
    const ImageDescriptor& picture = engine.run.output;
    const ExecutionCursor& c = engine.run.cursor;
    const int64_t cells = std::abs(int64_t(size));
    // A patch under two pixels or wider than either side leaves active false, and every line then
    // returns at once.
    if (cells < 2 || cells > picture.width || cells > picture.height) return s;
    const int32_t n = int32_t(cells);
    s.active = true;
    s.half = n / 2;
    s.offsets = GlassPatchOffsets(n, shape);
    s.patch.resize(s.offsets.size() / 2);
    s.turned.resize(s.offsets.size() / 2);
    // Patches per working line, then rows of corners: for size 5 (half 2) and lines of 100 with 80
    // lines, that is 50 times 40, which gives 2000 corners.
    s.perLine = int32_t(ceilDivide(c.lineLength, s.half));
    const int64_t count = int64_t(s.perLine) * ceilDivide(c.lineCount, s.half);
    s.corners.resize(size_t(2 * count));
    // A corner from 0 to width - n keeps the whole patch inside the picture: width 100 and n 5
    // give 96 choices.
    const uint32_t roomX = uint32_t(picture.width - n + 1), roomY = uint32_t(picture.height - n + 1);
    for (int64_t k = 0; k < count; ++k) {
        const uint32_t p = EngineRandom(engine), q = EngineRandom(engine);
        s.corners[size_t(2 * k)] = int32_t(p % 123456789u % roomX);
        s.corners[size_t(2 * k + 1)] = int32_t(q % 123456789u % roomY);
    }
    s.next = size > 0 ? 0 : int32_t(count - 1);
    return s;
}

}  // namespace

std::vector<int32_t> GlassPatchOffsets(int32_t size, int32_t shape) {
    std::vector<int32_t> offsets;
    const int64_t limit = int64_t(size - 1) * (size - 1);
    for (int32_t j = 0; j < size; ++j)
        for (int32_t l = 0; l < size; ++l) {
            // Doubled distances from the cell's centre to the patch centre, kept as integers. For
            // size 4, l = 0 and l = 3 both give 3, and limit, (size - 1)^2, is the square of that
            // largest value.
            const int64_t k = std::abs(2 * l + 1 - size), i = std::abs(2 * j + 1 - size);
            int64_t d;
            switch (shape) {
                case kGlassCircle: d = k * k + i * i; break;
                case kGlassSquare: d = std::max(k, i) * std::max(k, i); break;
                case kGlassRhombus: d = (k + i) * (k + i); break;
                // kGlassOctagon and any unlisted shape value take this branch.
                default: {
                    const int64_t m = (std::max(k, i) + k + i) / 2;
                    d = m * m;
                }
            }
            // For size 3 (k and i in {0, 2}, limit 4), the circle, rhombus and octagon each drop
            // the four corners and keep five cells; the square keeps all nine.
            if (d > limit) continue;
            offsets.push_back(l);
            offsets.push_back(j);
        }
    return offsets;
}

void MaskDiffusedGlass(ImageEngine& engine, int32_t size, int32_t shape) {
    if (!engine.executing()) {
        // Patches reach across lines into the output picture: no LineRing, no
        // write-back, and the lines stay in order.
        RecordStep(engine, MaskDiffusedGlass, StepShape{1, 0, 0}, size, shape);
        return;
    }
    const ExecutionCursor& c = engine.run.cursor;
    GlassState& s = RunState<GlassState>(engine);
    if (c.firstLineOfStep) s = PrepareGlass(engine, size, shape);
    // Only lines whose start has x + y divisible by half do any turning.
    if (!s.active || (int64_t(c.lineStartX) + c.lineStartY) % s.half != 0) return;
    const ImageDescriptor& picture = engine.run.output;
    const int32_t points = int32_t(s.patch.size());
    const int32_t patches = int32_t(s.corners.size() / 2);
    for (int32_t k = 0; k < s.perLine && s.next >= 0 && s.next < patches; ++k) {
        const int32_t x = s.corners[size_t(2 * s.next)], y = s.corners[size_t(2 * s.next + 1)];
        s.next += size > 0 ? 1 : -1;
        TransferPixels(picture, kTransferPoints | kTransferAdvance, x, y, points, s.offsets.data(), s.patch.data());
        // Offsets come row by row from a shape symmetric about its centre, so reversing the list
        // pairs each pixel with its mirror through the centre: a half turn.
        std::reverse_copy(s.patch.begin(), s.patch.end(), s.turned.begin());
        TransferPixels(picture, kTransferPoints | kTransferAdvance | kTransferWrite, x, y, points, s.offsets.data(),
                       s.turned.data());
    }
}

}  // namespace kestrova

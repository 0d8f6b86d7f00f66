/*
 * Rotates concentric rectangular rings of the picture along themselves, one ring per executed line
 * with an even start. Shared per-run state carries the ring counter and the current ring size from
 * line to line. The size shrinks by two each time, so rings run from the outside in and lines must
 * come in order. Each ring is read from the source at turned positions and written to the output
 * at its own positions.
 */
#include "engine/primitives/mask/MaskTwist.h"

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// ring starts at 32 and counts processed rings. ringWidth and ringHeight give the next ring's
// size. points and turned hold (x, y) pairs, and pixels holds one ring.
struct TwistState {
    int32_t ring = 32, ringWidth = 0, ringHeight = 0;
    std::vector<int32_t> points, turned;
    std::vector<PixelRecord> pixels;
};

}  // namespace

// Each side leaves out its last corner, so every corner appears once. A 4 x 3 ring gives 3 + 2 + 3
// + 2 = 10 points.
std::vector<int32_t> RingPoints(int32_t left, int32_t top, int32_t ringWidth, int32_t ringHeight) {
    std::vector<int32_t> points;
    const int32_t right = left + ringWidth - 1, bottom = top + ringHeight - 1;
    auto add = [&](int32_t x, int32_t y) {
        points.push_back(x);
        points.push_back(y);
    };
    for (int32_t x = left; x < right; ++x) add(x, top);
    for (int32_t y = top; y < bottom; ++y) add(right, y);
    for (int32_t x = right; x > left; --x) add(x, bottom);
    for (int32_t y = bottom; y > top; --y) add(left, y);
    return points;
}

void MaskTwist(ImageEngine& engine, int32_t interval) {
    if (!engine.executing()) {
        // Rings cross every line: they are read from the source and written
        // into the output picture, lines in order.
        RecordStep(engine, MaskTwist, StepShape{1, 0, 0}, interval);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ImageDescriptor& picture = run.output;
    TwistState& s = RunState<TwistState>(engine);
    // A new step starts again from the full-picture ring.
    if (c.firstLineOfStep) {
        s.ring = 32;
        s.ringWidth = picture.width;
        s.ringHeight = picture.height;
    }
    // Lines with an odd start do nothing and leave the ring state as it is, so only even lines
    // move inwards.
    if ((int64_t(c.lineStartX) + c.lineStartY) % 2 != 0 || s.ringWidth < 2 || s.ringHeight < 2) return;
    const int32_t d = s.ringWidth, e = s.ringHeight;
    // The ring is centred. Each step inwards shifts left and top by one.
    s.points = RingPoints((picture.width - d) / 2, (picture.height - e) / 2, d, e);
    // The number of ring points, which is 10 for a 4 x 3 ring.
    const int64_t m = 2 * int64_t(d) + 2 * int64_t(e) - 4;
    // 512(d + e) - 1024 equals 256 * m, so that term is a multiple of m and adds no turn. The
    // second modulo makes the turn non-negative for a negative interval.
    const int64_t turn = ((512 * (int64_t(d) + e) + int64_t(interval) * (s.ring + 1) - 1024) % m + m) % m;
    s.turned.resize(s.points.size());
    // Position k takes the point turn + k places further on, wrapping around the ring.
    for (int64_t k = 0; k < m; ++k) {
        const int64_t from = (turn + k) % m;
        s.turned[size_t(2 * k)] = s.points[size_t(2 * from)];
        s.turned[size_t(2 * k + 1)] = s.points[size_t(2 * from + 1)];
    }
    s.pixels.resize(size_t(m));
    TransferPixels(run.source, kTransferPoints | kTransferAdvance, 0, 0, int32_t(m), s.turned.data(), s.pixels.data());
    TransferPixels(picture, kTransferPoints | kTransferAdvance | kTransferWrite, 0, 0, int32_t(m), s.points.data(),
                   s.pixels.data());
    // The next ring is one pixel inside on every side.
    s.ringWidth -= 2;
    s.ringHeight -= 2;
    ++s.ring;
}

}  // namespace kestrova

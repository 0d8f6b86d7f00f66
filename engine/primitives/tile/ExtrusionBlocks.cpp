/*
 * Draws the blocks on the first line of the step into a canvas started from the source, with a
 * float depth buffer of the same size, then emits one canvas line per line. Outside execution it
 * only records the step. Each block has growths from 1 at the ground to top at its top face.
 * ExtrusionAxisReach finds, per column and per row, which growths cover a pixel, and the pixel
 * takes the largest. The depth buffer keeps the largest seen over all blocks, so the order blocks
 * are drawn in does not decide what shows. Surfaces are sampled from the source row by row in
 * batches, then shaded by wall and height.
 */
#include "engine/primitives/tile/ExtrusionBlocks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/primitives/common/PieceCanvas.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

struct ExtrusionCanvas : PieceCanvas {
    std::vector<float> depth;
};

// The walls' light, indexed by axis (0 across, 1 down) and wall (1 the low
// end, facing left or up; 2 the high end, facing right or down).
constexpr int32_t kWallLight[2][3] = {{0, 50, -110}, {0, 80, -140}};

}  // namespace

// Solves f a0 <= p <= f a1 for f > 0, one inequality at a time. With a0 20, a1 40 and p 30, most
// is 1.5 on wall 1 and least is 0.75. With a0 -10, a1 10 and p 5, least is 0.5 and most stays
// infinite.
AxisReach ExtrusionAxisReach(double p, double a0, double a1) {
    AxisReach r{0, kInfinite, 0};
    // f a0 <= p: an upper bound where a0 > 0, a lower one where a0 < 0.
    if (a0 > 0) {
        r.most = p / a0;
        r.wall = 1;
    } else if (a0 < 0) {
        r.least = std::max(r.least, p / a0);
    } else if (p < 0) {
        // When that end is zero, no growth moves it, so a pixel on the wrong side can never be
        // covered; an infinite least empties the range.
        r.least = kInfinite;
    }
    // p <= f a1: a lower bound where a1 > 0, an upper one where a1 < 0.
    if (a1 > 0) {
        r.least = std::max(r.least, p / a1);
    } else if (a1 < 0) {
        // Only the tighter upper bound is kept, and the wall that sets it is the one the pixel
        // sees.
        if (p / a1 < r.most) {
            r.most = p / a1;
            r.wall = 2;
        }
    } else if (p > 0) {
        r.least = kInfinite;
    }
    return r;
}

void ExtrusionBlocks(ImageEngine& engine, int32_t size, int32_t face, int32_t height, int32_t random) {
    if (!engine.executing()) {
        RecordStep(engine, ExtrusionBlocks, StepShape{1, 0, 1, 1}, size, face, height, random);
        return;
    }
    const RunBlock& run = engine.run;
    ExtrusionCanvas& canvas = RunState<ExtrusionCanvas>(engine);
    if (run.cursor.firstLineOfStep) {
        const ImageDescriptor& source = run.source;
        const int32_t W = source.width, H = source.height;
        canvas.startFrom(source);
        // Every growth kept below is at least 1, so starting at 0 lets the first surface at a
        // pixel always win.
        canvas.depth.assign(canvas.pixels.size(), 0.0f);  // the growth seen so far: 1 at the ground
        const int32_t side = std::clamp(size, 2, 1024);
        const double tallest = std::clamp(height, 0, 100) * 0.004, spread = std::clamp(random, 0, 100) / 100.0;
        // The viewer's foot, in edge coordinates.
        const double cx = run.centre.centreX + 0.5, cy = run.centre.centreY + 0.5;
        LineScratch scratch(engine.arena);
        const int32_t longest = std::max(W, 1);
        SamplePoints points(scratch, longest);
        PixelRecord* samples = scratch.take<PixelRecord>(size_t(longest));
        int32_t* columns = scratch.take<int32_t>(size_t(longest));
        int16_t* lights = scratch.take<int16_t>(size_t(longest));
        AxisReach* reaches = scratch.take<AxisReach>(size_t(longest));  // per column, for the block at hand
        // If any scratch allocation failed, nothing is drawn onto the canvas.
        if (!points.valid() || !samples || !columns || !lights || !reaches) return;
        for (int32_t by = 0; by < H; by += side)
            for (int32_t bx = 0; bx < W; bx += side) {
                const int32_t bw = std::min(side, W - bx), bh = std::min(side, H - by);
                const double z = tallest * (1 - spread * RandomShareLowBits(engine));
                // Height 100 gives z up to 0.4 and a top of 1 / 0.6, about 1.67. Since z stays
                // below 1, top stays finite.
                const double top = 1 / (1 - z);
                const double ax0 = bx - cx, ax1 = bx + bw - cx, ay0 = by - cy, ay1 = by + bh - cy;
                uint32_t mean = 0;
                if (face) {
                    uint64_t sum[4] = {0, 0, 0, 0};
                    for (int32_t y = by; y < by + bh; ++y)
                        for (int32_t x = bx; x < bx + bw; ++x)
                            for (int32_t ch = 0; ch < 4; ++ch) sum[ch] += source.at(x, y) >> (8 * ch) & 0xFF;
                    const uint64_t area = uint64_t(bw) * uint64_t(bh);
                    // Adding area / 2 before dividing rounds each channel's mean to the nearest
                    // value. Area is at least 1 because bx < W and by < H.
                    for (int32_t ch = 0; ch < 4; ++ch) mean |= uint32_t((sum[ch] + area / 2) / area) << (8 * ch);
                }
                // The columns and rows the block and its top cover.
                const int32_t bx0 = std::max(0, int32_t(std::floor(cx + std::min(ax0, ax0 * top) - 1))),
                              bx1 = std::min(W, int32_t(std::ceil(cx + std::max(ax1, ax1 * top))) + 1);
                // The reach across depends only on the column. It is kept per column for this
                // block and reused for each of the block's rows.
                for (int32_t x = bx0; x < bx1; ++x) reaches[x] = ExtrusionAxisReach(x + 0.5 - cx, ax0, ax1);
                const int32_t y0 = std::max(0, int32_t(std::floor(cy + std::min(ay0, ay0 * top) - 1))),
                              y1 = std::min(H, int32_t(std::ceil(cy + std::max(ay1, ay1 * top))) + 1);
                for (int32_t y = y0; y < y1; ++y) {
                    const double py = y + 0.5 - cy;
                    const AxisReach down = ExtrusionAxisReach(py, ay0, ay1);
                    // Growths below 1 would lie under the ground and those above top would lie
                    // over the block's top, so both ends are cut.
                    const double rowLeast = std::max(1.0, down.least), rowMost = std::min(top, down.most);
                    if (!(rowLeast <= rowMost)) continue;
                    const double left = std::min(rowLeast * ax0, rowMost * ax0),
                                 right = std::max(rowLeast * ax1, rowMost * ax1);
                    const int32_t x0 = std::max(bx0, int32_t(std::floor(cx + left - 0.5))),
                                  x1 = std::min(bx1, int32_t(std::ceil(cx + right - 0.5)) + 1);
                    int32_t n = 0;
                    for (int32_t x = x0; x < x1; ++x) {
                        const double px = x + 0.5 - cx;
                        const AxisReach& across = reaches[x];
                        const double least = std::max(rowLeast, across.least);
                        double most = rowMost;
                        // By default the row's bound decides. It is the y wall when that bound
                        // falls below the top, and otherwise the top face (axis -1). A tighter
                        // column bound switches the choice to the x wall.
                        int32_t axis = down.most < top ? 1 : -1, wall = down.most < top ? down.wall : 0;
                        if (across.most < most) most = across.most, axis = 0, wall = across.wall;
                        if (!(least <= most)) continue;
                        // A larger growth is a surface higher up, nearer the viewer.
                        const float seen = float(most);
                        float& depth = canvas.depth[size_t(x) + size_t(y) * size_t(W)];
                        if (!(seen > depth)) continue;
                        depth = seen;
                        // The base point under the surface seen, held inside the block.
                        const double sx = std::clamp(cx + px / most, bx + 0.5, bx + bw - 0.5) - 0.5;
                        const double sy = std::clamp(cy + py / most, by + 0.5, by + bh - 0.5) - 0.5;
                        int32_t light = 0;
                        if (axis >= 0 && wall > 0) {
                            // The test avoids dividing by zero at height 0, where top is 1. A left
                            // wall halfway up gets 50 - 40 = 10, and a bottom wall at the ground
                            // gets -140 - 80 = -220.
                            const double up = top > 1 ? (most - 1) / (top - 1) : 1;  // 0 at the ground
                            light = kWallLight[axis][wall] - int32_t((1 - up) * 80);
                        }
                        // With face 1 the top face takes the block's mean directly and needs no
                        // sample.
                        if (face && axis < 0) {
                            canvas.pixels[size_t(x) + size_t(y) * size_t(W)] = mean;
                            continue;
                        }
                        points.set(n, sx, sy);
                        lights[n] = int16_t(light);
                        columns[n++] = x;
                    }
                    // Each row's queued points are read from the source in one batch. They are
                    // then shaded by their light and written to their columns.
                    points.read(source, n, samples);
                    uint32_t* row = canvas.pixels.data() + size_t(y) * size_t(W);
                    for (int32_t k = 0; k < n; ++k) {
                        PixelRecord& p = samples[k];
                        p.red = ShadedChannel(p.red, lights[k]);
                        p.green = ShadedChannel(p.green, lights[k]);
                        p.blue = ShadedChannel(p.blue, lights[k]);
                        row[columns[k]] = pixelWord(p);
                    }
                }
            }
    }
    EmitCanvasLine(engine, canvas);
}

}  // namespace kestrova

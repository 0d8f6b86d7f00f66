/*
 * Paints a go board layer one line at a time. On the first line of a step it fills the shared
 * GoBoardState: the three colours, the 19 x 19 stone layout drawn from hashes of `layout`, and
 * grain noise for every picture row and column. Later lines only read that state, so that filling
 * must come first. For each pixel the code then works out the board square, paints the board's
 * shadow outside it, and inside it paints wood grain darkened by grid ink, star points and stone
 * shadows. Last, it lays a shaded stone over the wood by its coverage.
 */
#include "engine/primitives/scene/GoBoard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/scene/SceneShading.h"

namespace kestrova {
namespace {

constexpr int32_t kLines = 19;
// Geometry, worked: step = side / (18 + 1.5). With side 390, step is 20, the outer lines sit at 15
// and 375, and a 15 margin is left to each edge.
constexpr double kMargin = 0.75;  // of a grid step, from the board's edge to the outer line
constexpr uint32_t kWoodSeed = 0x60B0A2Du;

enum Point : uint8_t { kEmpty, kBlackStone, kWhiteStone };

// Filled on the first line of a step and read by every later line of that step.
struct GoBoardState {
    std::array<uint8_t, kLines * kLines> points{};
    SceneRgb black, white, wood;
    // The wood's grain drifts by row and by column apart: its noise per row
    // and per column of the picture.
    std::vector<double> rowDrift, columnDrift;
};

// Indices 3, 9 and 15 on both axes give the nine star points.
bool StarPoint(int32_t i, int32_t j) { return (i == 3 || i == 9 || i == 15) && (j == 3 || j == 9 || j == 15); }

// The stone's shading at (nx, ny), the offset from its centre over its
// radius: a flat lens lit from the upper left.
void StoneLight(bool isBlack, double nx, double ny, double& light, double& gloss) {
    // Height of a unit hemisphere over (nx, ny), held at 0 outside the radius. Scaling x and y by
    // 0.7 and renormalising tilts the normal less, which flattens the dome into a lens.
    const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
    double sx = nx * 0.7, sy = ny * 0.7, sz = nz;
    const double length = std::sqrt(sx * sx + sy * sy + sz * sz);
    if (length > 0) sx /= length, sy /= length, sz /= length;
    constexpr double lx = -0.45, ly = -0.55, lz = 0.70;  // toward the light, unit length
    const double diffuse = std::max(0.0, sx * lx + sy * ly + sz * lz);
    // Halfway between the light and the eye above.
    constexpr double hx = lx / 1.8426, hy = ly / 1.8426, hz = (lz + 1) / 1.8426;
    const double h = std::max(0.0, sx * hx + sy * hy + sz * hz);
    // Repeated squaring gives h to the 32nd power, a tight highlight.
    const double h2 = h * h, h4 = h2 * h2, h8 = h4 * h4, h16 = h8 * h8, h32 = h16 * h16;
    if (isBlack) {
        light = 0.45 + 0.8 * diffuse;
        gloss = 0.5 * h32;
    } else {
        light = (0.72 + 0.3 * diffuse) * (0.85 + 0.15 * nz);
        gloss = 0.25 * h32;
    }
}

}  // namespace

void GoBoard(ImageEngine& engine, int32_t black, int32_t white, int32_t board, int32_t layout, int32_t share) {
    if (!engine.executing()) {
        RecordStep(engine, GoBoard, kIndependentLineStep, black, white, board, layout, share);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    GoBoardState& s = RunState<GoBoardState>(engine);
    if (c.firstLineOfStep) {
        s.black = SceneRgbOf(black);
        s.white = SceneRgbOf(white);
        s.wood = SceneRgbOf(board);
        // share 0 gives 0.05 of points occupied, share 10 gives 0.05 + 0.55 = 0.6. Values outside
        // 0..10 are clamped.
        const double occupied = 0.05 + std::clamp(share, 0, 10) * 0.055;
        for (int32_t j = 0; j < kLines; ++j)
            for (int32_t i = 0; i < kLines; ++i) {
                Point p = kEmpty;
                // A second hash, with rows shifted by kLines, picks the stone's colour from its
                // low bit. layout 0 skips hashing and leaves every point empty.
                if (layout != 0 && TearHash01(uint32_t(layout), i, j) < occupied)
                    p = (TearHash(uint32_t(layout), i, j + kLines) & 1) != 0 ? kBlackStone : kWhiteStone;
                s.points[size_t(j * kLines + i)] = p;
            }
    }
    const double side = std::min(r.width, r.height) * 0.94;
    const double left = (r.width - side) / 2, top = (r.height - side) / 2;
    const double step = side / (kLines - 1 + 2 * kMargin);
    const double perStep = 1 / step;
    const double first = kMargin * step, last = first + (kLines - 1) * step;
    // Lines stay at least a pixel wide, however small the step.
    const double lineHalf = std::max(0.5, step / 40);
    const double starRadius = std::max(1.2, step / 10);
    const double stoneRadius = step * 0.48;
    const double shadowX = step * 0.07, shadowY = step * 0.09;
    const double boardShadow = std::max(1.5, side * 0.02);
    // The drifts are indexed by picture y and x, so they are sized from the region's height and
    // width.
    if (c.firstLineOfStep) {
        s.rowDrift.assign(size_t(r.height), 0);
        s.columnDrift.assign(size_t(r.width), 0);
        for (int32_t y = 0; y < r.height; ++y) {
            const double v = (y + 0.5 - top) / side;
            s.rowDrift[size_t(y)] = 2 * SceneNoise(kWoodSeed, v * 3, 0) + 0.1 * SceneNoise(kWoodSeed, v * 60, 2);
        }
        for (int32_t x = 0; x < r.width; ++x) {
            const double u = (x + 0.5 - left) / side;
            s.columnDrift[size_t(x)] = 0.4 * SceneNoise(kWoodSeed, u * 30, 1);
        }
    }
    // The intersection nearest to a board position, or -1 off the grid.
    const auto nearest = [&](double bx, double by, int32_t& i, int32_t& j, double& dx, double& dy) {
        // Rounds to the nearest intersection. On a false return i, j, dx and dy keep their old
        // values.
        const double gi = std::floor((bx - first) * perStep + 0.5), gj = std::floor((by - first) * perStep + 0.5);
        if (gi < 0 || gj < 0 || gi >= kLines || gj >= kLines) return false;
        i = int32_t(gi);
        j = int32_t(gj);
        dx = bx - (first + i * step);
        dy = by - (first + j * step);
        return true;
    };
    PixelRecord* output = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t n = 0; n < c.lineLength; ++n, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[n];
        out = kZeroPixel;
        const double bx = x + 0.5 - left, by = y + 0.5 - top;
        // Distance to the nearest board edge, negative outside the square.
        const double inside = std::min(std::min(bx, side - bx), std::min(by, side - by));
        if (inside <= -0.5) {
            // The board's shadow falls to the lower right.
            const double sx = bx - boardShadow, sy = by - boardShadow;
            const double shadowInside = std::min(std::min(sx, side - sx), std::min(sy, side - sy));
            if (shadowInside > -boardShadow) {
                const double dim = 1 + std::min(shadowInside, 0.0) / boardShadow;
                out.inside = 1;
                out.alpha = SceneByte(100 * dim * dim);
            }
            continue;
        }
        // Grained wood: rings that wander down the board.
        const double u = bx / side;
        const double grain = SceneSine(u * 14 + s.rowDrift[size_t(y)] + s.columnDrift[size_t(x)]);
        double light = 0.9 + 0.07 * grain;
        int32_t i, j;
        double dx, dy;
        // Lines and star points, in the dark of the wood.
        double ink = 0;
        // The box test skips the grid lookup for pixels beyond the outer lines and their half
        // width.
        if (bx > first - lineHalf - 0.5 && bx < last + lineHalf + 0.5 && by > first - lineHalf - 0.5 &&
            by < last + lineHalf + 0.5 && nearest(bx, by, i, j, dx, dy)) {
            const double onLine =
                std::max(SceneCoverage(lineHalf - std::abs(dx)), SceneCoverage(lineHalf - std::abs(dy)));
            const double alongGrid =
                SceneCoverage(std::min(std::min(bx - first, last - bx), std::min(by - first, last - by)) + lineHalf);
            ink = onLine * alongGrid;
            if (StarPoint(i, j)) ink = std::max(ink, SceneCoverage(starRadius - std::sqrt(dx * dx + dy * dy)));
        }
        light *= 1 - 0.78 * ink;
        // A stone's soft shadow on the board.
        if (nearest(bx - shadowX, by - shadowY, i, j, dx, dy) && s.points[size_t(j * kLines + i)] != kEmpty) {
            const double d = std::sqrt(dx * dx + dy * dy);
            light *= 1 - 0.45 * std::clamp((stoneRadius + 1.5 - d) / 3, 0.0, 1.0);
        }
        ScenePaint(out, s.wood, light, 0, SceneCoverage(inside));
        if (nearest(bx, by, i, j, dx, dy) && s.points[size_t(j * kLines + i)] != kEmpty) {
            const double d = std::sqrt(dx * dx + dy * dy);
            const double cover = SceneCoverage(stoneRadius - d);
            if (cover > 0) {
                const bool isBlack = s.points[size_t(j * kLines + i)] == kBlackStone;
                double stoneLight, gloss;
                StoneLight(isBlack, dx / stoneRadius, dy / stoneRadius, stoneLight, gloss);
                // The stone is painted on a copy of the wood pixel and then blended over it by
                // coverage, which softens the rim.
                PixelRecord stone = out;
                ScenePaint(stone, isBlack ? s.black : s.white, stoneLight, gloss, 1);
                out = SceneOver(out, stone, cover);
            }
        }
    }
}

}  // namespace kestrova

/*
 * Draws randomly placed lenses onto a canvas kept for the step. On the first line the canvas
 * starts as a copy of the source, and RandomLensCount sets how many lenses to draw. Each lens
 * takes its diameter and box corner from the engine's generator before dropLens paints it over
 * earlier ones. Every line then emits its row of that canvas.
 */
#include "engine/primitives/warp/RandomLenses.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/SamplePoints.h"
#include "engine/primitives/common/PieceCanvas.h"
#include "engine/primitives/common/WarpMaps.h"
#include "engine/primitives/mapping/LatticeLenses.h"

namespace kestrova {
namespace {

struct RandomLensCanvas : PieceCanvas {};

// Sizes are held to 3..2000; both the lens count and the largest diameter use this.
int32_t heldSize(int32_t size) { return std::clamp(size, 3, 2000); }

// Applies the same shade through ShadedChannel to red, green and blue of a packed pixel word.
uint32_t shaded(uint32_t word, int32_t shade) {
    PixelRecord p{};
    setPixelWord(p, word);
    p.red = ShadedChannel(p.red, shade);
    p.green = ShadedChannel(p.green, shade);
    p.blue = ShadedChannel(p.blue, shade);
    return pixelWord(p);
}

// One lens of diameter d with its box's corner at (left, top).
void dropLens(ImageEngine& engine, PieceCanvas& canvas, const ImageDescriptor& source, const LatticeLens& lens,
              int32_t left, int32_t top, bool depth) {
    const int32_t d = lens.width, W = canvas.picture.width, H = canvas.picture.height;
    const double half = (d - 1) / 2.0;
    if (depth) {
        // The cast shadow, darkest under the bead's middle.
        const int32_t offset = std::max(2, d / 16);
        // The bounds skip shadow rows and columns that fall off the canvas, starting past negative
        // positions and stopping at H or W.
        for (int32_t i = std::max(0, -(top + offset)); i < d && top + offset + i < H; ++i)
            for (int32_t j = std::max(0, -(left + offset)); j < d && left + offset + j < W; ++j) {
                const double u = LatticeLensDistance(lens, j, i);
                if (u > 1) continue;
                uint32_t& p = canvas.pixels[size_t(left + offset + j) + size_t(top + offset + i) * size_t(W)];
                // The shade runs from -110 under the middle (u 0) to 0 at the rim (u 1); u 0.5
                // gives -int(110 x 0.9375) = -103.
                p = shaded(p, -int32_t(110 * (1 - u * u * u * u)));
            }
    }
    // These are the box columns that lie on the canvas; if there are none, only the shadow, which
    // is offset right, may have been drawn.
    const int32_t j0 = std::max(0, -left), j1 = std::min(d, W - left);
    if (j0 >= j1) return;
    LineScratch scratch(engine.arena);
    SamplePoints points(scratch, j1 - j0);
    PixelRecord* samples = scratch.take<PixelRecord>(size_t(j1 - j0));
    int32_t* columns = scratch.take<int32_t>(size_t(j1 - j0));
    int16_t* lights = scratch.take<int16_t>(size_t(j1 - j0));
    // If any arena allocation fails, the lens body is not drawn.
    if (!points.valid() || !samples || !columns || !lights) return;
    for (int32_t i = std::max(0, -top); i < d && top + i < H; ++i) {
        int32_t n = 0;
        for (int32_t j = j0; j < j1; ++j) {
            // B and w run from -1 at the box's first pixel to 1 at its last; with d 5, half is 2
            // and column 3 gives B 0.5.
            const double B = (j - half) / half, w = (i - half) / half;
            const double u = LatticeLensDistance(lens, B, w);
            // Pixels outside the lens shape keep what the canvas already holds.
            if (u > 1) continue;
            double E, D;
            LatticeLensSource(lens, j, i, B, w, u, E, D);
            const double fx = MirrorFolded(E / (d - 1) + 10000), fy = MirrorFolded(D / (d - 1) + 10000);
            points.set(n, std::clamp(left + fx * (d - 1), 0.0, double(W - 1)),
                       std::clamp(top + fy * (d - 1), 0.0, double(H - 1)));
            lights[n] = int16_t(depth ? BeadLight(B, w, u) : 0);
            // n counts only pixels inside the lens, so columns records where each gathered sample
            // goes back in the row.
            columns[n++] = left + j;
        }
        // A single bilinear read for the row's n positions, taken from the source and not from the
        // canvas.
        points.read(source, n, samples);
        uint32_t* row = canvas.pixels.data() + size_t(top + i) * size_t(W);
        for (int32_t k = 0; k < n; ++k) row[columns[k]] = shaded(pixelWord(samples[k]), lights[k]);
    }
}

}  // namespace

int32_t RandomLensCount(int32_t width, int32_t height, int32_t size) {
    const double d = heldSize(size);
    // For 100 pixels meanArea is about 4581, so a 1000 x 1000 picture gets lround(131.0) = 131
    // lenses.
    const double meanArea = 0.7853981633974483 * d * d * 7 / 12;  // pi / 4 x the mean of d^2 over d / 2 .. d
    // Negative extents count as 0, which still yields 1 lens because of the 1..4000 hold.
    return std::clamp(int32_t(std::lround(0.6 * std::max(width, 0) * std::max(height, 0) / meanArea)), 1, 4000);
}

int32_t BeadLight(double B, double w, double u) {
    // The rim weight u^6 is small inside the lens, for example 0.016 at u 0.5.
    const double rim = u * u * u * u * u * u;
    const double facing = -(B + w) * 0.7071067811865476;  // towards the upper left
    // The highlight peaks at 1 at (-0.45, -0.45) and reaches 0 at a distance of sqrt(1/8), about
    // 0.354, from there.
    const double spot = std::max(0.0, 1 - ((B + 0.45) * (B + 0.45) + (w + 0.45) * (w + 0.45)) * 8);
    // At the upper-left rim, where B = w = -0.707 and u is 1, facing is 1 and the light is 200; at
    // the lower-right rim it is -200.
    return std::clamp(int32_t(std::lround(rim * facing * 200 + spot * spot * 200)), -256, 256);
}

void RandomLenses(ImageEngine& engine, int32_t kind, int32_t shape, int32_t size, int32_t dose, int32_t depth) {
    if (!engine.executing()) {
        RecordStep(engine, RandomLenses, StepShape{1, 0, 1, 1}, kind, shape, size, dose, depth);
        return;
    }
    const RunBlock& run = engine.run;
    RandomLensCanvas& canvas = RunState<RandomLensCanvas>(engine);
    // The whole canvas is built once per step; later lines only emit their rows of it.
    if (run.cursor.firstLineOfStep) {
        const ImageDescriptor& source = run.source;
        canvas.startFrom(source);
        const int32_t largest = heldSize(size);
        const int32_t lenses = RandomLensCount(source.width, source.height, largest);
        for (int32_t k = 0; k < lenses; ++k) {
            const int32_t d = std::max(3, int32_t(largest * (0.5 + 0.5 * RandomShareLowBits(engine))));
            // Each box is centred on a random point of the picture, so it can hang past any edge.
            const int32_t left = int32_t(RandomShareLowBits(engine) * source.width) - d / 2;
            const int32_t top = int32_t(RandomShareLowBits(engine) * source.height) - d / 2;
            const LatticeLens lens{std::clamp(kind, 0, 2), shape & 0xFF, std::clamp(dose, 0, 100) * 0.01, 0, d, d};
            dropLens(engine, canvas, source, lens, left, top, depth != 0);
        }
    }
    EmitCanvasLine(engine, canvas);
}

}  // namespace kestrova

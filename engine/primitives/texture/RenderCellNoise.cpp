/*
 * Renders cellular noise as grey. Each place gets the two smallest distances to jittered feature
 * points in the 3 x 3 cells around it; a result function combines them, and the values are summed
 * over octaves whose frequency doubles and whose weight shrinks 0.65-fold. A CellNeighbourhood
 * caches one octave's nine points, so neighbouring places in the same cell reuse them.
 * CellNoiseLine computes the sums block by block, with per-metric and per-result template loops,
 * while CellNoiseSum and CellValue take the per-pixel path. RenderCellNoise runs as two repeats of
 * one step that share a CellMeasure: the first stores every pixel's float sum in the whole-picture
 * buffer and tracks the extremes, and the second rescales the stored values to 0..255 grey, so it
 * needs the first to have finished over the whole picture.
 */
#include "engine/primitives/texture/RenderCellNoise.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

// Beyond this many octaves the coordinates grow past what an int holds while
// the weight (0.65^16 < 0.001) no longer changes a grey level.
constexpr int32_t kMaxOctaves = 16;

// Squared Euclidean is the default, so any metric number outside 1..5 measures like 0. No square
// root is taken: the order of distances is kept, but F values are squared lengths. Flat X raises
// dx to the eighth power by three squarings, so dx = 0.5 adds only 0.0039 while |dy| counts in
// full.
float distanceOf(int32_t metric, float dx, float dy) {
    switch (metric) {
        case kCellManhattan: return std::fabs(dx) + std::fabs(dy);
        case kCellChebyshev: return std::max(std::fabs(dx), std::fabs(dy));
        case kCellSkewed: return dx * dx + dy * dy + dx * dy;
        case kCellFlatX: {
            const float x2 = dx * dx, x4 = x2 * x2;
            return x4 * x4 + std::fabs(dy);
        }
        case kCellFlatY: {
            const float y2 = dy * dy, y4 = y2 * y2;
            return std::fabs(dx) + y4 * y4;
        }
        default: return dx * dx + dy * dy;
    }
}

// The measurements a step's two repeats share, kept in the scratch area.
struct CellMeasure {
    // Drawn once, on the measuring repeat's first line, and read by every later line of both
    // repeats.
    CellPermutation permutation;
    // Running extremes of the measured sums; the scaling repeat maps the minimum to grey 0 and the
    // maximum to 255.
    float minimum, maximum;
};

}  // namespace

// Starts from the identity and makes one random swap per slot. Each swap exchanges two entries, so
// the result stays a permutation of 0..255. The build consumes 256 EngineRandom values, which
// shifts every later draw of the step.
void BuildCellPermutation(ImageEngine& engine, CellPermutation& p) {
    for (int32_t i = 0; i < 256; ++i) p[i] = i;
    for (int32_t i = 0; i < 256; ++i) std::swap(p[i], p[EngineRandom(engine) & 0xFF]);
}

namespace {

// The feature points of the 3 x 3 cells around cell (ix, iy), in the order
// the noise visits them. Pixels next to each other mostly share their cells,
// so a line keeps each octave's points while its pixels stay in one cell.
struct CellNeighbourhood {
    // INT32_MIN marks an empty neighbourhood, so a fresh one places its points on its first
    // lookup.
    int32_t ix = INT32_MIN, iy = INT32_MIN;
    float pointX[9], pointY[9];

    void placeAround(const CellPermutation& P, int32_t cellX, int32_t cellY) {
        ix = cellX;
        iy = cellY;
        int32_t k = 0;
        for (int32_t cy = iy - 1; cy <= iy + 1; ++cy)
            for (int32_t cx = ix - 1; cx <= ix + 1; ++cx, ++k) {
                // Each offset is a permutation entry / 256, so it lies in 0..255/256 and the point
                // stays inside its own cell. x and y start from different entries, P[1] and P[2].
                // Indices wrap by & 0xFF, so the offsets repeat every 256 cells in each direction.
                pointX[k] = cx + P[(P[(P[1] + cy) & 0xFF] + cx) & 0xFF] / 256.0f;
                pointY[k] = cy + P[(P[(P[2] + cy) & 0xFF] + cx) & 0xFF] / 256.0f;
            }
    }
};

// One neighbourhood per octave.
using CellOctaves = std::array<CellNeighbourhood, kMaxOctaves>;

// Keeps the two smallest distances in one pass: a new smallest pushes the old one down to F2. For
// distances 0.3, 0.1, 0.2, F1 ends at 0.1 and F2 at 0.2. Nine points are always compared, so F2
// ends below FLT_MAX for finite distances.
float cellValueAmong(const CellNeighbourhood& cells, int32_t metric, int32_t result, float px, float py) {
    float f1 = FLT_MAX, f2 = FLT_MAX;
    for (int32_t k = 0; k < 9; ++k) {
        const float d = distanceOf(metric, px - cells.pointX[k], py - cells.pointY[k]);
        if (d < f1) {
            f2 = f1;
            f1 = d;
        } else if (d < f2) {
            f2 = d;
        }
    }
    switch (result) {
        case kCellOneMinusF2: return 1 - f2;
        case kCellF2MinusF1: return f2 - f1;
        case kCellF2PlusF1: return f2 + f1;
        case kCellF1MinusF2: return f1 - f2;
        case kCellF2TimesF1: return f2 * f1;
        case kCellRatio: {
            const float high = std::max(f1, f2);
            // Gives 0 when both distances are 0, where the quotient would be 0 / 0.
            return high > 0 ? 1 - std::min(f1, f2) / high : 0.0f;
        }
        default: return 1 - f1;
    }
}

float cellValueNear(CellNeighbourhood& cells, const CellPermutation& P, int32_t metric, int32_t result, float px,
                    float py) {
    // Truncation toward zero picks the cell. The nine points are recomputed only when the place
    // has moved into another cell.
    const int32_t ix = static_cast<int32_t>(px), iy = static_cast<int32_t>(py);
    if (ix != cells.ix || iy != cells.iy) cells.placeAround(P, ix, iy);
    return cellValueAmong(cells, metric, result, px, py);
}

float cellNoiseSumNear(CellOctaves& octaveCells, const CellPermutation& permutation, int32_t metric, int32_t result,
                       int32_t octaves, int32_t frequency, int32_t minSide, int32_t x, int32_t y) {
    // With minSide 500 and frequency 100, q = 0.002, so pixel 250 lands at 0.5, half a cell in.
    // Each octave doubles q and adds 7i, which moves it to another part of the pattern.
    float q = (1.0f / static_cast<float>(minSide)) * static_cast<float>(frequency) * 0.01f;
    float sum = 0, weight = 1;
    // Octaves beyond kMaxOctaves are ignored, and zero or negative octaves give a sum of 0. Each
    // octave keeps its own neighbourhood because its cells are of a different size.
    for (int32_t i = 0; i < std::min(octaves, kMaxOctaves); ++i) {
        sum += weight * cellValueNear(octaveCells[size_t(i)], permutation, metric, result, x * q + 7.0f * i,
                                      y * q + 7.0f * i);
        q *= 2;
        // The weights run 1, 0.65, 0.4225 and so on.
        weight *= 0.65f;
    }
    return sum;
}

// distanceOf for one metric, for the line passes.
template <int32_t kMetric>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline float metricDistance(float dx, float dy) {
    // The same formulas as distanceOf, but chosen at compile time, so the inner loop carries no
    // switch.
    if constexpr (kMetric == kCellManhattan) return std::fabs(dx) + std::fabs(dy);
    if constexpr (kMetric == kCellChebyshev) return std::max(std::fabs(dx), std::fabs(dy));
    if constexpr (kMetric == kCellSkewed) return dx * dx + dy * dy + dx * dy;
    if constexpr (kMetric == kCellFlatX) {
        const float x2 = dx * dx, x4 = x2 * x2;
        return x4 * x4 + std::fabs(dy);
    }
    if constexpr (kMetric == kCellFlatY) {
        const float y2 = dy * dy, y4 = y2 * y2;
        return std::fabs(dx) + y4 * y4;
    }
    return dx * dx + dy * dy;
}

// The two smallest distances from each place to the nine feature points,
// as cellValueAmong finds them, with selections instead of its branches.
template <int32_t kMetric>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void nearestTwo(const CellNeighbourhood& cells, const float* px,
                                                                const float* py, int32_t count, float* f1s,
                                                                float* f2s) {
    for (int32_t j = 0; j < count; ++j) {
        float f1 = FLT_MAX, f2 = FLT_MAX;
        for (int32_t k = 0; k < 9; ++k) {
            const float d = metricDistance<kMetric>(px[j] - cells.pointX[k], py[j] - cells.pointY[k]);
            // f2 is updated first, from the old f1, which matches the else-if order of
            // cellValueAmong. Writing both updates as selections leaves the loop without branches.
            f2 = d < f1 ? f1 : (d < f2 ? d : f2);
            f1 = d < f1 ? d : f1;
        }
        f1s[j] = f1;
        f2s[j] = f2;
    }
}

// The pixels a line's passes take at a time.
constexpr int32_t kCellLaneBlock = 256;

// One octave over a block of a line: each run of places in the same cell
// finds its nearest points in one pass.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void octaveNearest(CellNeighbourhood& cells, const CellPermutation& P,
                                                          int32_t metric, const float* px, const float* py,
                                                          int32_t count, float* f1s, float* f2s) {
    // Splits the block into runs of places in the same cell. The neighbourhood is replaced only
    // when a run starts in another cell, and it carries over into the next block of the same
    // octave.
    for (int32_t first = 0; first < count;) {
        const int32_t ix = static_cast<int32_t>(px[first]), iy = static_cast<int32_t>(py[first]);
        int32_t end = first + 1;
        while (end < count && static_cast<int32_t>(px[end]) == ix && static_cast<int32_t>(py[end]) == iy) ++end;
        if (ix != cells.ix || iy != cells.iy) cells.placeAround(P, ix, iy);
        const int32_t n = end - first;
        // The metric is dispatched once per run rather than once per place.
        switch (metric) {
            case kCellManhattan: nearestTwo<kCellManhattan>(cells, px + first, py + first, n, f1s + first, f2s + first); break;
            case kCellChebyshev: nearestTwo<kCellChebyshev>(cells, px + first, py + first, n, f1s + first, f2s + first); break;
            case kCellSkewed: nearestTwo<kCellSkewed>(cells, px + first, py + first, n, f1s + first, f2s + first); break;
            case kCellFlatX: nearestTwo<kCellFlatX>(cells, px + first, py + first, n, f1s + first, f2s + first); break;
            case kCellFlatY: nearestTwo<kCellFlatY>(cells, px + first, py + first, n, f1s + first, f2s + first); break;
            default: nearestTwo<kCellEuclideanSquared>(cells, px + first, py + first, n, f1s + first, f2s + first); break;
        }
        first = end;
    }
}

// What cellValueAmong gives from the two distances, for a block.
template <int32_t kResult>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void addWeighted(const float* f1s, const float* f2s, int32_t count,
                                                                 float weight, float* sums) {
    for (int32_t j = 0; j < count; ++j) {
        const float f1 = f1s[j], f2 = f2s[j];
        float value;
        if constexpr (kResult == kCellOneMinusF2) value = 1 - f2;
        else if constexpr (kResult == kCellF2MinusF1) value = f2 - f1;
        else if constexpr (kResult == kCellF2PlusF1) value = f2 + f1;
        else if constexpr (kResult == kCellF1MinusF2) value = f1 - f2;
        else if constexpr (kResult == kCellF2TimesF1) value = f2 * f1;
        else if constexpr (kResult == kCellRatio) {
            const float high = std::max(f1, f2);
            value = high > 0 ? 1 - std::min(f1, f2) / high : 0.0f;
        } else value = 1 - f1;
        // Adds to sums rather than storing into them, so the caller must zero sums before the
        // first octave.
        sums[j] += weight * value;
    }
}

KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void addOctave(int32_t result, const float* f1s, const float* f2s,
                                                      int32_t count, float weight, float* sums) {
    switch (result) {
        case kCellOneMinusF2: addWeighted<kCellOneMinusF2>(f1s, f2s, count, weight, sums); break;
        case kCellF2MinusF1: addWeighted<kCellF2MinusF1>(f1s, f2s, count, weight, sums); break;
        case kCellF2PlusF1: addWeighted<kCellF2PlusF1>(f1s, f2s, count, weight, sums); break;
        case kCellF1MinusF2: addWeighted<kCellF1MinusF2>(f1s, f2s, count, weight, sums); break;
        case kCellF2TimesF1: addWeighted<kCellF2TimesF1>(f1s, f2s, count, weight, sums); break;
        case kCellRatio: addWeighted<kCellRatio>(f1s, f2s, count, weight, sums); break;
        default: addWeighted<kCellOneMinusF1>(f1s, f2s, count, weight, sums); break;
    }
}

// Each octave's places over a block: x * q + 7i as cellNoiseSumNear
// computes them.
KESTROVA_VECTOR_LOOPS KESTROVA_NO_TRAPS void octavePlaces(int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                                                         int32_t count, float q, float offset, float* px, float* py) {
    // j * alongX steps along the line in either direction. The int is converted to float before
    // scaling, as cellNoiseSumNear does, so both paths compute the same floats.
    for (int32_t j = 0; j < count; ++j) {
        px[j] = static_cast<float>(x + j * alongX) * q + offset;
        py[j] = static_cast<float>(y + j * alongY) * q + offset;
    }
}

}  // namespace

void CellNoiseLine(const CellPermutation& permutation, int32_t metric, int32_t result, int32_t octaves,
                   int32_t frequency, int32_t minSide, int32_t x, int32_t y, int32_t alongX, int32_t alongY,
                   int32_t count, float* sums) {
    // Declared outside the block loop so that each octave's neighbourhood survives from one block
    // to the next.
    CellOctaves octaveCells;
    float px[kCellLaneBlock], py[kCellLaneBlock], f1s[kCellLaneBlock], f2s[kCellLaneBlock];
    // Blocks of 256 keep the four work arrays on the stack; a count of 300 runs as blocks of 256
    // and 44.
    for (int32_t first = 0; first < count; first += kCellLaneBlock) {
        const int32_t n = std::min(kCellLaneBlock, count - first);
        float* blockSums = sums + first;
        std::fill(blockSums, blockSums + n, 0.0f);
        // q and the weight restart for each block, since every block runs through all the octaves
        // again.
        float q = (1.0f / static_cast<float>(minSide)) * static_cast<float>(frequency) * 0.01f;
        float weight = 1;
        for (int32_t i = 0; i < std::min(octaves, kMaxOctaves); ++i) {
            // The block's first pixel lies first steps along the line from (x, y).
            octavePlaces(x + first * alongX, y + first * alongY, alongX, alongY, n, q, 7.0f * i, px, py);
            octaveNearest(octaveCells[size_t(i)], permutation, metric, px, py, n, f1s, f2s);
            addOctave(result, f1s, f2s, n, weight, blockSums);
            q *= 2;
            weight *= 0.65f;
        }
    }
}

// A fresh neighbourhood is used for each call, so every call places its nine points anew.
float CellValue(const CellPermutation& P, int32_t metric, int32_t result, float px, float py) {
    CellNeighbourhood cells;
    return cellValueNear(cells, P, metric, result, px, py);
}

float CellNoiseSum(const CellPermutation& permutation, int32_t metric, int32_t result, int32_t octaves,
                   int32_t frequency, int32_t minSide, int32_t x, int32_t y) {
    CellOctaves octaveCells;
    return cellNoiseSumNear(octaveCells, permutation, metric, result, octaves, frequency, minSide, x, y);
}

void RenderCellNoise(ImageEngine& engine, int32_t metric, int32_t result, int32_t octaves, int32_t frequency) {
    if (!engine.executing()) {
        // The clamp keeps the index inside the record table. Only a record that is repeat 1 is
        // marked, so its lines may run in any order and either direction.
        const int32_t end = RecordStep(engine, RenderCellNoise, {2, 1, 1}, metric, result, octaves, frequency);
        // The second pass only scales the values the first measured, pixel
        // by pixel: its lines are independent of one another and may run
        // either way.
        StepRecord& scaling = engine.run.steps.records[size_t(std::clamp(end - 1, 0, kMaxSteps - 1))];
        if (scaling.repeatIndex == 1) scaling.independentLines = scaling.eitherWay = 1;
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    // Copies input to output first. If the buffer or the scratch is missing, the line therefore
    // returns unchanged, and the scaling repeat keeps the input's other bytes when it overwrites
    // blue, green and red.
    CopyInputLine(engine);  // the measuring repeat leaves the picture as it is
    PixelRecord* values = WholePictureBuffer(engine);
    if (!values) return;
    CellMeasure* measure = &RunState<CellMeasure>(engine);
    const bool measuring = run.steps.records[c.stepIndex].repeatIndex == 0;
    // Only the measuring repeat's first line resets the shared state, which the scaling repeat
    // then reads. The minimum starts at 10,000 and the maximum at 0, and the first values past
    // them replace them.
    if (measuring && c.firstLineOfStep) {
        BuildCellPermutation(engine, measure->permutation);
        measure->minimum = 10'000;
        measure->maximum = 0;
    }
    const int32_t width = run.region.width;
    const int32_t minSide = std::min(run.region.width, run.region.height);
    // The floor of 0.0001 keeps the division finite when every sum is equal; only the scaling
    // repeat uses it.
    const float range = std::max(measure->maximum - measure->minimum, 0.0001f);
    PixelRecord* out = run.lines.output;
    LineScratch scratch(engine.arena);
    float* sums = nullptr;
    if (measuring) {
        // A negative line length takes no scratch, and the loop below then does nothing.
        sums = scratch.take<float>(size_t(std::max(c.lineLength, 0)));
        if (!sums) return;
        CellNoiseLine(measure->permutation, metric, result, octaves, frequency, minSide, c.lineOffsetX, c.lineOffsetY,
                      c.alongX, c.alongY, c.lineLength, sums);
    }
    for (int32_t i = 0; i < c.lineLength; ++i) {
        const int32_t x = c.lineOffsetX + i * c.alongX, y = c.lineOffsetY + i * c.alongY;
        // The value of pixel (x, y) lives in bytes 0..3 of its record.
        PixelRecord& slot = values[static_cast<size_t>(x) + static_cast<size_t>(y) * width];
        float value;
        if (measuring) {
            value = sums[i];
            // memcpy stores the float's bytes into the record without reading the record as a
            // float.
            std::memcpy(&slot, &value, sizeof value);
            measure->minimum = std::min(measure->minimum, value);
            measure->maximum = std::max(measure->maximum, value);
        } else {
            std::memcpy(&value, &slot, sizeof value);
            // For minimum 0.2, maximum 1.2 and value 0.7, the grey is 0.5 * 255 / 1 = 127.5, which
            // the cast truncates to 127. Values outside the measured range clamp to 0 or 255.
            const float grey = std::clamp((value - measure->minimum) * 255 / range, 0.0f, 255.0f);
            out[i].blue = out[i].green = out[i].red = static_cast<uint8_t>(grey);
        }
    }
}

}  // namespace kestrova

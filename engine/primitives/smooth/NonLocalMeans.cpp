/*
 * Denoises an image one line at a time by non-local means. When the engine is not executing,
 * NonLocalMeans only records the step. When it is, it builds the settings once, on the step's
 * first line, into run state that later lines reuse, takes scratch from the arena and hands the
 * ring and the output line to NonLocalMeansLine. That function copies the window's lumas into flat
 * rows, measures patch distances with sliding column sums for every search offset, turns each
 * distance into a weight from the table, and divides the weighted colour sums.
 */
#include "engine/primitives/smooth/NonLocalMeans.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr int32_t kReach = LineNeighbourhood::kReach;
constexpr int32_t kMaxPatch = 3;
constexpr int32_t kWeightOne = 4096;
constexpr int32_t kWeightSteps = 1024;
// exp(-9) is below half of the smallest weight step, so distances beyond
// 9 n h^2 weigh nothing.
constexpr double kLastExponent = 9.0;
// A luma row or the column array spans length + 2 reach values, and reach = search + patch never
// exceeds kReach, so capacity + kPad always fits.
constexpr int32_t kPad = 2 * kReach;

}  // namespace

NonLocalMeansSettings NonLocalMeansTable(int32_t range, int32_t dispersion, int32_t patch) {
    NonLocalMeansSettings s;
    s.patch = std::clamp(patch, 0, kMaxPatch);
    // Clamping search after patch keeps search + patch within the ring's reach; the search radius
    // gives way.
    s.search = std::clamp(range, 0, kReach - s.patch);
    s.dispersion = dispersion;
    if (dispersion <= 0) return s;
    const double h = dispersion / 2.0;
    const double patchPixels = double((2 * s.patch + 1) * (2 * s.patch + 1));
    const double limit = kLastExponent * patchPixels * h * h;
    // The floor of 1 keeps the division below from being by zero when h is tiny.
    s.distanceLimit = std::max(1, int32_t(limit));
    // Example: dispersion 20, patch 1 gives h = 10, n = 9, limit 9 × 9 × 100 = 8100 and scale
    // (1024 << 16) / 8100 = 8285.
    s.distanceScale = int32_t((int64_t(kWeightSteps) << 16) / s.distanceLimit);
    for (int32_t k = 0; k < kWeightSteps; ++k) {
        const double distance = double(k) * double(s.distanceLimit) / kWeightSteps;
        // Entry k holds the weight of the distance k × limit / 1024.
        s.weights[size_t(k)] = int32_t(std::lround(kWeightOne * std::exp(-distance / (patchPixels * h * h))));
    }
    s.weights[kWeightSteps] = 0;
    return s;
}

size_t NonLocalMeansLumaCount(size_t capacity) { return size_t(2 * kReach + 1) * (capacity + kPad); }

void NonLocalMeansLine(const LineNeighbourhood& ring, const NonLocalMeansSettings& settings,
                       const NonLocalMeansScratch& scratch, std::span<PixelRecord> out) {
    const int32_t length = ring.length;
    const int32_t search = settings.search, patch = settings.patch, reach = search + patch;
    // lumas row k (-reach..reach) holds positions -reach..length + reach - 1.
    const size_t stride = size_t(length + 2 * reach);
    // The pointer is to position 0 of the row, so negative x down to -reach stays inside it.
    auto lumaRow = [&](int32_t across) { return scratch.lumas.data() + size_t(across + reach) * stride + reach; };
    for (int32_t across = -reach; across <= reach; ++across) {
        const PixelRecord* line = ring.line(across);
        int32_t* row = lumaRow(across);
        for (int32_t x = -reach; x < length + reach; ++x) row[x] = line[x].luma;
    }
    std::fill_n(scratch.blue.begin(), length, 0);
    std::fill_n(scratch.green.begin(), length, 0);
    std::fill_n(scratch.red.begin(), length, 0);
    std::fill_n(scratch.weight.begin(), length, 0);
    int32_t* columns = scratch.columns.data() + patch;  // positions -patch..length + patch - 1
    for (int32_t dy = -search; dy <= search; ++dy)
        for (int32_t dx = -search; dx <= search; ++dx) {
            // columns[x] becomes the squared luma differences at column x summed over the 2 patch
            // + 1 patch rows, for this offset only.
            std::fill_n(columns - patch, length + 2 * patch, 0);
            for (int32_t k = -patch; k <= patch; ++k) {
                const int32_t* own = lumaRow(k);
                const int32_t* other = lumaRow(dy + k) + dx;
                for (int32_t x = -patch; x < length + patch; ++x) {
                    const int32_t d = own[x] - other[x];
                    columns[x] += d * d;
                }
            }
            const PixelRecord* candidates = ring.line(dy) + dx;
            int32_t distance = 0;
            // The sum is primed with columns -patch..patch-1. Each step adds column x + patch and
            // then drops x - patch, so it always covers x - patch..x + patch. With patch 1, x = 0
            // sums columns -1, 0 and 1.
            for (int32_t x = -patch; x < patch; ++x) distance += columns[x];
            for (int32_t x = 0; x < length; ++x) {
                distance += columns[x + patch];
                // min(distance, limit) × scale stays near 2^26, so the product cannot overflow
                // int32.
                const int32_t index = (std::min(distance, settings.distanceLimit) * settings.distanceScale) >> 16;
                const int32_t w = settings.weights[size_t(index)];
                const PixelRecord& c = candidates[x];
                // Each candidate adds at most 4096 × 255 to a sum.
                scratch.blue[size_t(x)] += w * c.blue;
                scratch.green[size_t(x)] += w * c.green;
                scratch.red[size_t(x)] += w * c.red;
                scratch.weight[size_t(x)] += w;
                distance -= columns[x - patch];
            }
        }
    const PixelRecord* centre = ring.line(0);
    for (int32_t x = 0; x < length; ++x) {
        PixelRecord& o = out[size_t(x)];
        o = centre[x];
        // The pixel's own weight is the largest, so the sum is never 0.
        const int32_t total = scratch.weight[size_t(x)];
        // Adding total / 2 before dividing rounds to nearest.
        o.blue = uint8_t((scratch.blue[size_t(x)] + total / 2) / total);
        o.green = uint8_t((scratch.green[size_t(x)] + total / 2) / total);
        o.red = uint8_t((scratch.red[size_t(x)] + total / 2) / total);
        o.luma = lumaOf(o);
    }
}

void NonLocalMeans(ImageEngine& engine, int32_t range, int32_t dispersion, int32_t patch) {
    if (!engine.executing()) {
        RecordStep(engine, NonLocalMeans, kIndependentLineStep, range, dispersion, patch);
        return;
    }
    NonLocalMeansSettings& settings = RunState<NonLocalMeansSettings>(engine);
    if (engine.run.cursor.firstLineOfStep) settings = NonLocalMeansTable(range, dispersion, patch);
    // Covers range 0 as well as a patch that leaves no search radius.
    if (settings.search <= 0 || dispersion <= 0) {
        CopyInputLine(engine);
        return;
    }
    const size_t capacity = size_t(engine.arena.lineCapacity());
    LineScratch area(engine.arena);
    const size_t lumaCount = NonLocalMeansLumaCount(capacity);
    // The spans are taken in the order of NonLocalMeansScratch's fields. They are sized by the
    // longest line, not the current one, since reach is at most kReach.
    const NonLocalMeansScratch scratch{{area.take<int32_t>(lumaCount), lumaCount},
                                       {area.take<int32_t>(capacity + kPad), capacity + kPad},
                                       {area.take<int32_t>(capacity), capacity},
                                       {area.take<int32_t>(capacity), capacity},
                                       {area.take<int32_t>(capacity), capacity},
                                       {area.take<int32_t>(capacity), capacity}};
    NonLocalMeansLine(RingNeighbourhood(engine), settings, scratch,
                      {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova

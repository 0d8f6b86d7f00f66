/*
 * Computes exact squared Euclidean distances to the nearest set pixel with a lower envelope of
 * parabolas, first down each column and then along each row over the column results, and turns
 * them into a grey picture. The picture is built once, on the first line of the step, and kept in
 * the step's run state so that each line then copies its own row out of it.
 */
#include "engine/primitives/binary/DistanceTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {
namespace {

// Entries at or above this count as having no set pixel and add no parabola to the envelope.
constexpr int64_t kFar = INT64_MAX / 4;

// One-dimensional squared distance transform of f (n values, kFar where no
// set pixel lies on the line) into d, with the envelope's scratch arrays.
void parabolaEnvelope(const int64_t* f, int64_t* d, int32_t n, std::vector<int32_t>& vertex, std::vector<double>& bound) {
    int32_t k = -1;
    for (int32_t q = 0; q < n; ++q) {
        if (f[q] >= kFar) continue;
        // Drop parabolas the new one lies below everywhere to the right of their bound.
        while (k >= 0) {
            const int32_t p = vertex[size_t(k)];
            // This is where the parabola rooted at q crosses the one rooted at p; if it lies right
            // of bound[k], q takes over from there, otherwise p is hidden and dropped.
            const double s = (double(f[q] + int64_t(q) * q) - double(f[p] + int64_t(p) * p)) / (2.0 * (q - p));
            if (s > bound[size_t(k)]) {
                vertex[size_t(k + 1)] = q;
                bound[size_t(k + 1)] = s;
                break;
            }
            --k;
        }
        if (k < 0) {
            vertex[0] = q;
            bound[0] = -INFINITY;
        }
        ++k;
    }
    // With no finite entry the whole line stays far.
    if (k < 0) {
        std::fill(d, d + n, kFar);
        return;
    }
    int32_t j = 0;
    for (int32_t q = 0; q < n; ++q) {
        while (j < k && bound[size_t(j + 1)] < q) ++j;
        const int32_t p = vertex[size_t(j)];
        d[q] = int64_t(q - p) * (q - p) + f[p];
    }
}

}  // namespace

int64_t IntegerSquareRoot(int64_t v) {
    // The double root can be off by one for large v, so the two loops settle it to the exact
    // floor.
    int64_t r = int64_t(std::sqrt(double(v)));
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

std::vector<int64_t> SquaredDistances(const std::vector<uint8_t>& set, int32_t width, int32_t height) {
    const size_t w = size_t(width), h = size_t(height);
    std::vector<int64_t> distances(w * h);
    std::vector<int32_t> vertex(std::max(w, h) + 1);
    std::vector<double> bound(std::max(w, h) + 1);
    std::vector<int64_t> f(h), d(h);
    // Columns: distance to the nearest set pixel in the column.
    for (size_t x = 0; x < w; ++x) {
        for (size_t y = 0; y < h; ++y) f[y] = set[x + y * w] ? 0 : kFar;
        parabolaEnvelope(f.data(), d.data(), height, vertex, bound);
        for (size_t y = 0; y < h; ++y) distances[x + y * w] = d[y];
    }
    // Rows: the nearest over all columns.
    std::vector<int64_t> row(w);
    for (size_t y = 0; y < h; ++y) {
        // The row goes through a separate buffer because the envelope still reads its input while
        // it writes its output.
        parabolaEnvelope(distances.data() + y * w, row.data(), width, vertex, bound);
        std::copy(row.begin(), row.end(), distances.begin() + ptrdiff_t(y * w));
    }
    return distances;
}

void DistanceTransform(ImageEngine& engine, int32_t interval, int32_t inverted) {
    if (!engine.executing()) {
        RecordStep(engine, DistanceTransform, kIndependentLineStep, interval, inverted);
        return;
    }
    WordPicture& drawing = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const LumaPlane plane = StepLumaPlane(engine);
        const std::vector<int64_t> squared = SquaredDistances(TwoTonePixels(plane, inverted), plane.width, plane.height);
        const int64_t halo = std::clamp(interval, 1, 1024);
        drawing = FilledWordPicture(plane.width, plane.height, 0xFFFFFFu);
        for (size_t i = 0; i < squared.size(); ++i) {
            // floor(32 * distance) = floor(sqrt(1024 * d^2)); far pixels are white anyway.
            if (squared[i] >= int64_t(1) << 40) continue;
            // With squared distance 4 and halo 2, sqrt(4096) = 64 gives 128 + (64 - 32) / 2 = 144,
            // and a pixel right beside the set (squared 1) gets 128.
            const int64_t grey = squared[i] == 0 ? 0 : std::min<int64_t>(255, 128 + (IntegerSquareRoot(1024 * squared[i]) - 32) / halo);
            drawing.words[i] = uint32_t(grey) * 0x010101u;
        }
    }
    CopyResultLine(engine, drawing);
}

}  // namespace kestrova

#include "engine/primitives/smooth/RecursiveSmooth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"

namespace kestrova {

RecursiveSmoothSettings RecursiveSmoothWeights(int32_t sigma, int32_t rangePercent, int32_t lumaFlag) {
    RecursiveSmoothSettings s{};
    s.lumaOnly = lumaFlag != 0;
    // Without a spatial reach, or with a range of 0 (which would make every
    // gap weigh nothing through an infinite d), the picture stays as it is.
    s.active = sigma > 0 && rangePercent > 0;
    if (!s.active) return s;
    const double d = sigma / (rangePercent * 0.01);
    const double f = s.lumaOnly ? 1 : 3;
    const double e = std::pow(2.0, 0) * std::sqrt(f) * sigma;
    const double m = std::exp(-std::sqrt(2.0) / (e / std::sqrt(std::pow(4.0, 1) - 1)));
    for (size_t D = 0; D < s.weights.size(); ++D) s.weights[D] = std::pow(m, double(D) * 0.00392156862745098 * d + 1);
    return s;
}

void RecursiveSmoothLine(std::span<const PixelRecord> in, const RecursiveSmoothSettings& settings,
                         std::span<double> gaps, std::span<double> channels, std::span<PixelRecord> out) {
    const size_t n = in.size();
    std::copy(in.begin(), in.end(), out.begin());
    if (!settings.active || n < 2) return;
    for (size_t i = 0; i + 1 < n; ++i) {
        const PixelRecord &p = in[i], &q = in[i + 1];
        const int32_t D = settings.lumaOnly ? std::abs(lumaOf(q) - lumaOf(p))
                                            : std::abs(q.green - p.green) + std::abs(q.blue - p.blue) +
                                                  std::abs(q.red - p.red);
        gaps[i] = settings.weights[size_t(D)];
    }
    // Dividing by 255 (rather than multiplying by its reciprocal) brings every
    // level back to itself through "* 255" and truncation, so a flat line and
    // a single pixel come out unchanged.
    double* J = channels.data();
    for (size_t i = 0; i < n; ++i) {
        J[3 * i] = in[i].red / 255.0;
        J[3 * i + 1] = in[i].green / 255.0;
        J[3 * i + 2] = in[i].blue / 255.0;
    }
    for (size_t i = 1; i < n; ++i)
        for (size_t ch = 0; ch < 3; ++ch) {
            double& v = J[3 * i + ch];
            v = v + gaps[i - 1] * (J[3 * (i - 1) + ch] - v);
        }
    for (size_t i = n - 1; i-- > 0;)
        for (size_t ch = 0; ch < 3; ++ch) {
            double& v = J[3 * i + ch];
            v = v + gaps[i] * (J[3 * (i + 1) + ch] - v);
        }
    auto level = [](double v) { return uint8_t(std::clamp(std::trunc(v * 255), 0.0, 255.0)); };
    for (size_t i = 0; i < n; ++i) {
        out[i].red = level(J[3 * i]);
        out[i].green = level(J[3 * i + 1]);
        out[i].blue = level(J[3 * i + 2]);
    }
}

void RecursiveSmooth(ImageEngine& engine, int32_t sigma, int32_t rangePercent, int32_t lumaFlag) {
    if (!engine.executing()) {
        // Rows, then columns; each line is filtered on its own.
        RecordStep(engine, RecursiveSmooth, StepShape{2, 1, 1, 1}, sigma, rangePercent, lumaFlag);
        return;
    }
    RecursiveSmoothSettings& settings = RunState<RecursiveSmoothSettings>(engine);
    if (engine.run.cursor.firstLineOfStep) settings = RecursiveSmoothWeights(sigma, rangePercent, lumaFlag);
    const size_t length = size_t(engine.run.cursor.lineLength);
    const size_t capacity = size_t(engine.arena.lineCapacity());
    LineScratch scratch(engine.arena);
    const std::span<double> gaps{scratch.take<double>(capacity), length};
    const std::span<double> channels{scratch.take<double>(3 * capacity), 3 * length};
    RecursiveSmoothLine({engine.run.lines.input, length}, settings, gaps, channels, {engine.run.lines.output, length});
}

}  // namespace kestrova

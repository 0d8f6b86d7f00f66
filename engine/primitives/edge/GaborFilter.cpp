/*
 * Correlates each colour channel of a word picture with an axis-aligned Gabor kernel, split into a
 * complex row pass and a column pass. axisKernel builds the envelope and wave taps for one axis;
 * GaborPicture filters, removes the flat-area response and maps the result around 128. GaborFilter
 * records the step or, on a step's first line, fills run state with the whole result and then has
 * CopyResultLine write the current line from it.
 */
#include "engine/primitives/edge/GaborFilter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {
namespace {

using Complex = std::complex<double>;

// Taps -reach..reach of exp(-t^2 / 2 sigma^2) and of the same times exp(i k t).
struct AxisKernel {
    int32_t reach;
    std::vector<double> envelope;
    std::vector<Complex> wave;
};

// sigma is radius / 2 and reach ceil(3 sigma): radius 4 gives sigma 2, reach 6, 13 taps.
AxisKernel axisKernel(int32_t radius, double k) {
    const double sigma = radius / 2.0;
    AxisKernel kernel{int32_t(std::ceil(3 * sigma)), {}, {}};
    for (int32_t t = -kernel.reach; t <= kernel.reach; ++t) {
        const double e = std::exp(-double(t) * t / (2 * sigma * sigma));
        kernel.envelope.push_back(e);
        kernel.wave.push_back(e * std::polar(1.0, k * t));
    }
    return kernel;
}

}  // namespace

WordPicture GaborPicture(const std::vector<uint32_t>& words, int32_t width, int32_t height, int32_t radiusX,
                         int32_t radiusY, int32_t angle, int32_t phase, int32_t waves, int32_t gain) {
    const int32_t rx = std::clamp(radiusX, 1, 64), ry = std::clamp(radiusY, 1, 64);
    // Example: radii 4 and 2 with waves 2 give wavelength 3 pixels and k = 2 pi / 3.
    const double wavelength = 1.5 * std::max(rx, ry) / std::max(waves, 1);
    const double k = 2 * std::numbers::pi / wavelength, a = angle * std::numbers::pi / 180;
    // y runs downwards, so a wave travelling up has a negative y frequency.
    const AxisKernel kx = axisKernel(rx, k * std::cos(a)), ky = axisKernel(ry, -k * std::sin(a));
    // For flat input v the passes give w = v * sx * sy and e = v * envelopeSum, so w - dc * e is
    // zero.
    Complex dc{0, 0};
    double envelopeSum = 0;
    {
        Complex sx{0, 0}, sy{0, 0};
        double ex = 0, ey = 0;
        for (size_t i = 0; i < kx.wave.size(); ++i) sx += kx.wave[i], ex += kx.envelope[i];
        for (size_t i = 0; i < ky.wave.size(); ++i) sy += ky.wave[i], ey += ky.envelope[i];
        envelopeSum = ex * ey;
        dc = sx * sy / envelopeSum;  // the wave kernel's mean per unit of envelope
    }
    // Multiplying by exp(i phase) and taking the real part correlates with the cosine wave shifted
    // by phase.
    const Complex turn = std::polar(1.0, phase * std::numbers::pi / 180);
    // Dividing by the envelope sum keeps the scale independent of the radii; gain 1 gives 4 /
    // envelopeSum.
    const double scale = 4.0 * std::max(gain, 1) / envelopeSum;
    const size_t n = size_t(width) * size_t(height);
    // Row-pass results, reused for each channel.
    std::vector<Complex> rowWave(n);
    std::vector<double> rowEnvelope(n);
    WordPicture result = FilledWordPicture(width, height, 0);
    for (int ch = 0; ch < 3; ++ch) {
        // Coordinates are clamped to the picture, so edge pixels repeat; the shift 8 * ch picks
        // blue for ch 0, then green, then red.
        auto value = [&](int32_t x, int32_t y) {
            x = std::clamp(x, 0, width - 1);
            y = std::clamp(y, 0, height - 1);
            return double(words[size_t(x) + size_t(y) * size_t(width)] >> (8 * ch) & 0xFF);
        };
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                Complex w{0, 0};
                double e = 0;
                for (int32_t t = -kx.reach; t <= kx.reach; ++t) {
                    const double v = value(x + t, y);
                    w += kx.wave[size_t(t + kx.reach)] * v;
                    e += kx.envelope[size_t(t + kx.reach)] * v;
                }
                rowWave[size_t(x) + size_t(y) * size_t(width)] = w;
                rowEnvelope[size_t(x) + size_t(y) * size_t(width)] = e;
            }
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                Complex w{0, 0};
                double e = 0;
                for (int32_t t = -ky.reach; t <= ky.reach; ++t) {
                    // The column pass clamps rows the same way.
                    const size_t i = size_t(x) + size_t(std::clamp(y + t, 0, height - 1)) * size_t(width);
                    w += ky.wave[size_t(t + ky.reach)] * rowWave[i];
                    e += ky.envelope[size_t(t + ky.reach)] * rowEnvelope[i];
                }
                const double response = ((w - dc * e) * turn).real();
                // Responses beyond plus or minus 128 / scale saturate to 0 or 255.
                const double out = std::clamp(std::round(128 + response * scale), 0.0, 255.0);
                // The result starts at 0, so each channel's byte is set once by the OR and the top
                // byte stays 0.
                result.at(x, y) |= uint32_t(out) << (8 * ch);
            }
    }
    return result;
}

void GaborFilter(ImageEngine& engine, int32_t radiusX, int32_t radiusY, int32_t angle, int32_t phase,
                 int32_t waves, int32_t gain) {
    if (!engine.executing()) {
        RecordStep(engine, GaborFilter, kIndependentLineStep, radiusX, radiusY, angle, phase, waves, gain);
        return;
    }
    WordPicture& result = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const std::vector<PixelRecord> picture = ReadStepPicture(engine);
        const std::vector<uint32_t> words = PictureWords(picture);
        result = GaborPicture(words, engine.run.region.width, engine.run.region.height, radiusX, radiusY, angle,
                              phase, waves, gain);
    }
    CopyResultLine(engine, result);
}

}  // namespace kestrova

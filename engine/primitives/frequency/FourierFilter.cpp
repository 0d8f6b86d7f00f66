#include "engine/primitives/frequency/FourierFilter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/frequency/FourierTransform.h"

namespace kestrova {
namespace {

using Complex = std::complex<double>;

constexpr int32_t kMostRemoved = 1000;  // strength in 1/1000

// A padded plane of complex values, rows of `width`.
struct Plane {
    int32_t width = 0, height = 0;
    std::vector<Complex> values;
    Complex& at(int32_t x, int32_t y) { return values[size_t(x) + size_t(y) * size_t(width)]; }
};

// The length a side is padded to: room for a seamless blend of at least 16
// pixels or an eighth of the side.
int32_t paddedLength(int32_t side) { return FourierLength(side + std::max(16, side / 8)); }

// Fills the padding of row y from column `used` on with a linear blend from
// the row's last used value back to its first.
void blendRow(Plane& plane, int32_t y, int32_t used) {
    const Complex last = plane.at(used - 1, y), first = plane.at(0, y);
    const double span = double(plane.width - used + 1);
    for (int32_t x = used; x < plane.width; ++x) {
        const double t = double(x - used + 1) / span;
        plane.at(x, y) = last + (first - last) * t;
    }
}

// The same down the rows from row `used` on.
void blendColumns(Plane& plane, int32_t used) {
    const double span = double(plane.height - used + 1);
    for (int32_t y = used; y < plane.height; ++y) {
        const double t = double(y - used + 1) / span;
        for (int32_t x = 0; x < plane.width; ++x)
            plane.at(x, y) = plane.at(x, used - 1) + (plane.at(x, 0) - plane.at(x, used - 1)) * t;
    }
}

// Transforms the first `count` columns.
void transformColumns(Plane& plane, bool inverse, int32_t count) {
    const FourierTransform columns(plane.height);
    const size_t height = size_t(plane.height);
    // Columns go four at a time, so each pass over the rows reads whole
    // cache lines.
    constexpr int32_t kGroup = 4;
    std::vector<Complex> work(height), group(kGroup * height);
    for (int32_t x0 = 0; x0 < count; x0 += kGroup) {
        const int32_t inGroup = std::min(kGroup, count - x0);
        for (int32_t y = 0; y < plane.height; ++y)
            for (int32_t c = 0; c < inGroup; ++c) group[size_t(c) * height + size_t(y)] = plane.at(x0 + c, y);
        for (int32_t c = 0; c < inGroup; ++c) {
            Complex* column = &group[size_t(c) * height];
            inverse ? columns.inverse(column, work.data()) : columns.forward(column, work.data());
        }
        for (int32_t y = 0; y < plane.height; ++y)
            for (int32_t c = 0; c < inGroup; ++c) plane.at(x0 + c, y) = group[size_t(c) * height + size_t(y)];
    }
}

// Transforms every row, then every column.
void transformPlane(Plane& plane, bool inverse) {
    const FourierTransform rows(plane.width);
    std::vector<Complex> work(size_t(plane.width));
    for (int32_t y = 0; y < plane.height; ++y) {
        Complex* row = &plane.at(0, y);
        inverse ? rows.inverse(row, work.data()) : rows.forward(row, work.data());
    }
    transformColumns(plane, inverse, plane.width);
}

// A plane of real values (imaginary parts 0) needs half the work: two rows
// travel as one complex row, and since the transform of a real row is
// conjugate-symmetric, X(-k) = conj X(k), only the columns 0..width / 2 are
// transformed and kept.
int32_t realColumns(const Plane& plane) { return plane.width / 2 + 1; }

void forwardRealPlane(Plane& plane) {
    const int32_t n = plane.width;
    const FourierTransform rows(n);
    std::vector<Complex> row(static_cast<size_t>(n)), work(static_cast<size_t>(n));
    for (int32_t y = 0; y < plane.height; y += 2) {
        const bool pair = y + 1 < plane.height;
        for (int32_t x = 0; x < n; ++x)
            row[size_t(x)] = {plane.at(x, y).real(), pair ? plane.at(x, y + 1).real() : 0.0};
        rows.forward(row.data(), work.data());
        // Z = A + iB: A(k) = (Z(k) + conj Z(-k)) / 2, B(k) = (Z(k) - conj Z(-k)) / 2i.
        for (int32_t k = 0; k < realColumns(plane); ++k) {
            const Complex z = row[size_t(k)], mirror = std::conj(row[size_t((n - k) % n)]);
            plane.at(k, y) = (z + mirror) * 0.5;
            if (pair) plane.at(k, y + 1) = (z - mirror) * Complex{0.0, -0.5};
        }
    }
    transformColumns(plane, false, realColumns(plane));
}

void inverseRealPlane(Plane& plane) {
    transformColumns(plane, true, realColumns(plane));
    const int32_t n = plane.width;
    const FourierTransform rows(n);
    std::vector<Complex> row(static_cast<size_t>(n)), work(static_cast<size_t>(n));
    for (int32_t y = 0; y < plane.height; y += 2) {
        const bool pair = y + 1 < plane.height;
        for (int32_t k = 0; k < n; ++k) {
            // Columns past the middle from their mirror images.
            const bool kept = k < realColumns(plane);
            const int32_t at = kept ? k : n - k;
            const Complex a = plane.at(at, y), b = pair ? plane.at(at, y + 1) : Complex{};
            const Complex z = kept ? a + Complex{0.0, 1.0} * b : std::conj(a) + Complex{0.0, 1.0} * std::conj(b);
            row[size_t(k)] = z;
        }
        rows.inverse(row.data(), work.data());
        for (int32_t x = 0; x < n; ++x) {
            plane.at(x, y) = {row[size_t(x)].real(), 0.0};
            if (pair) plane.at(x, y + 1) = {row[size_t(x)].imag(), 0.0};
        }
    }
}

// 0 below edge - softness, 1 above edge + softness, a raised cosine between.
double rising(double f, double edge, double softness) {
    if (f <= edge - softness) return 0.0;
    if (f >= edge + softness) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * (f - edge + softness) / (2.0 * softness));
}

// Frequency index k of n as a fraction of the highest frequency, 0..1.
double fraction(int32_t k, int32_t n) { return 2.0 * double(std::min(k, n - k)) / double(n); }

uint8_t channelByte(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

FourierGain::FourierGain(int32_t range, int32_t strength, double softness)
    : removed_(std::clamp(strength, 0, kMostRemoved) / 1000.0), lowPass_(range >= 0) {
    const double share = std::min(std::abs(range), 100) / 100.0;
    edge_ = lowPass_ ? 1.0 - share : share;
    softness_ = std::max(edge_ / 10.0, softness);
}

double FourierGain::operator()(double fx, double fy) const {
    if (fx == 0.0 && fy == 0.0) return 1.0;  // the mean colour
    const double f = std::sqrt(fx * fx + fy * fy);
    const double taken = lowPass_ ? rising(f, edge_, softness_) : 1.0 - rising(f, edge_, softness_);
    return 1.0 - removed_ * taken;
}

WordPicture FourierFilterPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                 int32_t range, int32_t strength, int32_t spectrum) {
    WordPicture result = FilledWordPicture(width, height, 0);
    if (width <= 0 || height <= 0) return result;
    // Blue and green travel together as one complex plane, red as a real
    // plane: a real, even gain keeps the real and imaginary parts apart.
    Plane blueGreen{paddedLength(width), paddedLength(height), {}}, red = blueGreen;
    blueGreen.values.assign(size_t(blueGreen.width) * size_t(blueGreen.height), Complex{});
    red.values = blueGreen.values;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const PixelRecord& p = picture[size_t(x) + size_t(y) * size_t(width)];
            blueGreen.at(x, y) = {double(p.blue), double(p.green)};
            red.at(x, y) = {double(p.red), 0.0};
        }
        blendRow(blueGreen, y, width);
        blendRow(red, y, width);
    }
    blendColumns(blueGreen, height);
    blendColumns(red, height);
    transformPlane(blueGreen, false);
    forwardRealPlane(red);

    const int32_t nx = blueGreen.width, ny = blueGreen.height;
    // The edge is softened over at least a frequency step either way.
    const double softness = 2.0 / double(std::min(nx, ny));
    const FourierGain curve(range, strength, softness);
    std::vector<double> fractionsX(static_cast<size_t>(nx));
    for (int32_t kx = 0; kx < nx; ++kx) fractionsX[size_t(kx)] = fraction(kx, nx);
    for (int32_t ky = 0; ky < ny; ++ky) {
        const double fy = fraction(ky, ny);
        for (int32_t kx = 0; kx < nx; ++kx) {
            const double g = curve(fractionsX[size_t(kx)], fy);
            blueGreen.at(kx, ky) *= g;
            if (kx < realColumns(red)) red.at(kx, ky) *= g;
        }
    }

    if (spectrum != 0) {
        // Blue and green apart again: B(k) = (Z(k) + conj Z(-k)) / 2, G(k) =
        // (Z(k) - conj Z(-k)) / 2i.
        auto magnitudes = [&](int32_t kx, int32_t ky) {
            const Complex z = blueGreen.at(kx, ky);
            const Complex mirror = std::conj(blueGreen.at((nx - kx) % nx, (ny - ky) % ny));
            const Complex r = kx < realColumns(red) ? red.at(kx, ky) : red.at(nx - kx, (ny - ky) % ny);
            return std::array<double, 3>{std::abs(z + mirror) / 2.0, std::abs(z - mirror) / 2.0, std::abs(r)};
        };
        double largest = 0.0;
        for (int32_t ky = 0; ky < ny; ++ky)
            for (int32_t kx = 0; kx < nx; ++kx)
                for (double m : magnitudes(kx, ky)) largest = std::max(largest, m);
        const double scale = 255.0 / std::log1p(std::max(largest, 1.0));
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const int32_t kx = int32_t((int64_t(x) * nx / width + nx / 2) % nx);
                const int32_t ky = int32_t((int64_t(y) * ny / height + ny / 2) % ny);
                const std::array<double, 3> m = magnitudes(kx, ky);
                result.at(x, y) = uint32_t(channelByte(std::log1p(m[0]) * scale)) |
                                  uint32_t(channelByte(std::log1p(m[1]) * scale)) << 8 |
                                  uint32_t(channelByte(std::log1p(m[2]) * scale)) << 16;
            }
        return result;
    }

    transformPlane(blueGreen, true);
    inverseRealPlane(red);
    const double norm = 1.0 / (double(nx) * double(ny));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const Complex bg = blueGreen.at(x, y) * norm;
            result.at(x, y) = uint32_t(channelByte(bg.real())) | uint32_t(channelByte(bg.imag())) << 8 |
                              uint32_t(channelByte(red.at(x, y).real() * norm)) << 16;
        }
    return result;
}

void FourierFilter(ImageEngine& engine, int32_t range, int32_t strength, int32_t spectrum) {
    if (!engine.executing()) {
        RecordStep(engine, FourierFilter, kIndependentLineStep, range, strength, spectrum);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return FourierFilterPicture(picture, width, height, range, strength, spectrum);
    });
}

}  // namespace kestrova

/*
 * Computes discrete Fourier transforms by the Stockham method. The constructor factors the length
 * and lays out one Pass per factor. For each direction it precomputes every pass's twiddles and
 * its radix's roots of unity. run then applies the passes in that order, each reading one buffer
 * and writing the other, so the output needs no reordering.
 */
#include "engine/primitives/frequency/FourierTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrova {
namespace {

using Complex = std::complex<double>;

// The plain product: std::complex's operator* guards against infinities and
// NaNs at a cost the transform's finite values never need.
inline Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// exp(sign 2 pi i k / n), sign -1 forward.
Complex unitRoot(int64_t k, int64_t n, int direction) {
    // Direction 0 (forward) gives the negative angle and 1 the positive; taking k mod n first
    // keeps the angle within one turn, which matters for the roots, whose r * k reaches (p - 1)^2.
    const double angle = (direction ? 2.0 : -2.0) * std::numbers::pi * double(k % n) / double(n);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

int32_t FourierLength(int32_t atLeast) {
    // Tries each length upwards, stripping 2s, 3s and 5s: 17 gives 18 = 2 * 3 * 3, and zero or a
    // negative gives 1.
    for (int32_t n = std::max(atLeast, 1);; ++n) {
        int32_t rest = n;
        for (int32_t p : {2, 3, 5})
            while (rest % p == 0) rest /= p;
        if (rest == 1) return n;
    }
}

FourierTransform::FourierTransform(int32_t length) : length_(std::max(length, 1)) {
    std::vector<int32_t> factors;
    int32_t rest = length_;
    // Taking 4s first leaves at most one 2 for the prime loop, so 24 factors as 4, 2, 3; a length
    // of 1 has no factors and no passes, which makes both transforms the identity.
    while (rest % 4 == 0) {
        factors.push_back(4);
        rest /= 4;
    }
    for (int32_t p = 2; p <= rest; ++p)
        while (rest % p == 0) {
            factors.push_back(p);
            rest /= p;
        }
    // Each pass splits the remaining length n into sub-transforms of span n / radix while the
    // stride grows by the radix, so stride * span * radix is always the full length; for 24 the
    // passes are (4, 6, 1), (2, 3, 4), (3, 1, 8), twiddles from 0, 24 and 30.
    int32_t n = length_, stride = 1;
    size_t twiddleCount = 0, rootCount = 0;
    for (int32_t p : factors) {
        passes_.push_back({p, n / p, stride, twiddleCount, rootCount});
        twiddleCount += size_t(n);
        rootCount += size_t(p) * size_t(p);
        n /= p;
        stride *= p;
    }
    for (int direction = 0; direction < 2; ++direction) {
        twiddles_[direction].resize(twiddleCount);
        n = length_;
        for (const Pass& pass : passes_) {
            // Twiddle [j * radix + k] is a root of the pass's own remaining length n, not the
            // whole length, which is why n shrinks only after the pass's twiddles are filled.
            for (int32_t j = 0; j < pass.span; ++j)
                for (int32_t k = 0; k < pass.radix; ++k)
                    twiddles_[direction][pass.twiddles + size_t(j * pass.radix + k)] = unitRoot(int64_t(j) * k, n, direction);
            n /= pass.radix;
            for (int32_t k = 0; k < pass.radix; ++k)
                for (int32_t r = 0; r < pass.radix; ++r)
                    roots_[direction].push_back(unitRoot(int64_t(r) * k, pass.radix, direction));
        }
    }
}

void FourierTransform::run(Complex* data, Complex* work, int direction) const {
    // The passes alternate between data and work, so after an odd number of passes the result sits
    // in work and is copied back at the end.
    Complex* from = data;
    Complex* to = work;
    const std::vector<Complex>& twiddles = twiddles_[direction];
    // Multiplying by -i forward, +i inverse.
    const double turn = direction ? 1.0 : -1.0;
    for (const Pass& pass : passes_) {
        const int32_t p = pass.radix, m = pass.span, s = pass.stride;
        for (int32_t j = 0; j < m; ++j) {
            // One butterfly group per j: p inputs `across` apart, outputs s apart from s * p * j,
            // and output k is multiplied by w[k] after the butterfly; w[0] is 1, so out[t] is left
            // unmultiplied.
            const Complex* w = &twiddles[pass.twiddles + size_t(j * p)];
            const Complex* in = from + size_t(s) * size_t(j);
            Complex* out = to + size_t(s) * size_t(p * j);
            const size_t across = size_t(s) * size_t(m);  // from one input of a butterfly to the next
            if (p == 4) {
                for (int32_t t = 0; t < s; ++t) {
                    const Complex x0 = in[t], x1 = in[t + across], x2 = in[t + 2 * across], x3 = in[t + 3 * across];
                    const Complex sum02 = x0 + x2, diff02 = x0 - x2, sum13 = x1 + x3, diff13 = x1 - x3;
                    const Complex turned{-turn * diff13.imag(), turn * diff13.real()};  // diff13 x (-+i)
                    out[t] = sum02 + sum13;
                    out[t + s] = times(diff02 + turned, w[1]);
                    out[t + 2 * s] = times(sum02 - sum13, w[2]);
                    out[t + 3 * s] = times(diff02 - turned, w[3]);
                }
            } else if (p == 2) {
                for (int32_t t = 0; t < s; ++t) {
                    const Complex x0 = in[t], x1 = in[t + across];
                    out[t] = x0 + x1;
                    out[t + s] = times(x0 - x1, w[1]);
                }
            } else if (p == 3) {
                // exp(-+2 pi i / 3) = -1/2 -+ i sqrt(3)/2.
                const double sine = turn * std::numbers::sqrt3 / 2.0;
                for (int32_t t = 0; t < s; ++t) {
                    const Complex x0 = in[t], x1 = in[t + across], x2 = in[t + 2 * across];
                    const Complex sum = x1 + x2, diff = x1 - x2;
                    const Complex middle = x0 - 0.5 * sum;
                    const Complex turned{-sine * diff.imag(), sine * diff.real()};  // diff x (-+i sqrt(3)/2)
                    out[t] = x0 + sum;
                    out[t + s] = times(middle + turned, w[1]);
                    out[t + 2 * s] = times(middle - turned, w[2]);
                }
            } else {
                // Any other radix: the plain sum over its roots, roots[k * p + r]
                // = exp(-+2 pi i r k / p).
                const Complex* roots = &roots_[direction][pass.roots];
                for (int32_t t = 0; t < s; ++t)
                    for (int32_t k = 0; k < p; ++k) {
                        Complex sum = in[t];
                        for (int32_t r = 1; r < p; ++r) sum += times(in[t + size_t(r) * across], roots[k * p + r]);
                        out[t + size_t(k) * size_t(s)] = k == 0 ? sum : times(sum, w[k]);
                    }
            }
        }
        std::swap(from, to);
    }
    if (from != data) std::copy(from, from + length_, data);
}

}  // namespace kestrova

#include "engine/primitives/frequency/FourierTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrova {

int32_t FourierLength(int32_t atLeast) {
    for (int32_t n = std::max(atLeast, 1);; ++n) {
        int32_t rest = n;
        for (int32_t p : {2, 3, 5})
            while (rest % p == 0) rest /= p;
        if (rest == 1) return n;
    }
}

FourierTransform::FourierTransform(int32_t length) : length_(std::max(length, 1)) {
    int32_t rest = length_;
    for (int32_t p : {2, 3, 5})
        while (rest % p == 0) {
            factors_.push_back(p);
            rest /= p;
        }
    // A length with another prime factor is transformed as one naive pass.
    if (rest > 1) factors_.push_back(rest);
    roots_.resize(size_t(length_));
    for (int32_t t = 0; t < length_; ++t) {
        const double angle = -2.0 * std::numbers::pi * double(t) / double(length_);
        roots_[size_t(t)] = {std::cos(angle), std::sin(angle)};
    }
}

void FourierTransform::run(std::complex<double>* data, std::complex<double>* work, bool inverse) const {
    if (factors_.empty()) return;  // length 1: the transform is the value itself
    const int32_t n0 = length_;
    auto root = [&](int64_t t) {
        const std::complex<double> w = roots_[size_t(t % n0)];
        return inverse ? std::conj(w) : w;
    };
    std::complex<double>* from = data;
    std::complex<double>* to = work;
    int32_t n = n0, stride = 1;
    std::vector<std::complex<double>> a(size_t(*std::max_element(factors_.begin(), factors_.end())));
    for (int32_t p : factors_) {
        const int32_t m = n / p;
        const int32_t rootStep = n0 / n;  // exp(-2 pi i / n) = roots_[rootStep]
        for (int32_t j = 0; j < m; ++j)
            for (int32_t t = 0; t < stride; ++t) {
                if (p == 2) {
                    const std::complex<double> x0 = from[t + stride * j];
                    const std::complex<double> x1 = from[t + stride * (j + m)];
                    to[t + stride * (2 * j)] = x0 + x1;
                    to[t + stride * (2 * j + 1)] = (x0 - x1) * root(int64_t(j) * rootStep);
                    continue;
                }
                for (int32_t r = 0; r < p; ++r) a[size_t(r)] = from[t + stride * (j + r * m)];
                for (int32_t k = 0; k < p; ++k) {
                    std::complex<double> sum = a[0];
                    for (int32_t r = 1; r < p; ++r) sum += a[size_t(r)] * root(int64_t(r * k % p) * (n0 / p));
                    to[t + stride * (p * j + k)] = sum * root(int64_t(j) * k * rootStep);
                }
            }
        n = m;
        stride *= p;
        std::swap(from, to);
    }
    if (from != data) std::copy(from, from + n0, data);
}

}  // namespace kestrova

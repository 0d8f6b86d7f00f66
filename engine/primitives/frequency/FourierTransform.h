#pragma once

#include <complex>
#include <cstdint>
#include <vector>

namespace kestrova {

// The smallest length >= atLeast whose only prime factors are 2, 3 and 5
// (1 for atLeast <= 1): the lengths FourierTransform is fast for.
int32_t FourierLength(int32_t atLeast);

// A discrete Fourier transform of one length: Stockham's self-sorting
// mixed-radix algorithm, one pass per factor (4s first, then 2, 3, 5 and,
// slowly, any other prime), with its twiddle factors computed once, so the
// same input always gives the same bits. forward computes
// X[k] = sum x[j] exp(-2 pi i j k / n); inverse the same with +i and without
// the 1 / n.
class FourierTransform {
public:
    explicit FourierTransform(int32_t length);

    int32_t length() const { return length_; }
    // In place; work must hold length() values.
    void forward(std::complex<double>* data, std::complex<double>* work) const { run(data, work, 0); }
    void inverse(std::complex<double>* data, std::complex<double>* work) const { run(data, work, 1); }

private:
    struct Pass {
        int32_t radix;
        int32_t span;  // n / radix, the sub-transforms' length
        int32_t stride;
        size_t twiddles;  // where the pass's span x radix twiddles begin
        size_t roots;     // where the pass's radix x radix roots of unity begin
    };
    void run(std::complex<double>* data, std::complex<double>* work, int direction) const;

    int32_t length_;
    std::vector<Pass> passes_;
    // Per direction (forward, inverse): every pass's twiddles
    // exp(-+2 pi i j k / n) at [j * radix + k], and its radix's roots
    // exp(-+2 pi i r k / radix) at [k * radix + r].
    std::vector<std::complex<double>> twiddles_[2];
    std::vector<std::complex<double>> roots_[2];
};

}  // namespace kestrova

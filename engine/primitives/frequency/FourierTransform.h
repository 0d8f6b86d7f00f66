#pragma once

#include <complex>
#include <cstdint>
#include <vector>

namespace kestrova {

// The smallest length >= atLeast whose only prime factors are 2, 3 and 5
// (1 for atLeast <= 1): the lengths FourierTransform takes.
int32_t FourierLength(int32_t atLeast);

// A discrete Fourier transform of one length 2^a 3^b 5^c: Stockham's
// self-sorting mixed-radix algorithm, one pass per prime factor, with every
// twiddle factor read from one table of the length's roots of unity, so the
// same input always gives the same bits. forward computes
// X[k] = sum x[j] exp(-2 pi i j k / n); inverse the same with +i and without
// the 1 / n.
class FourierTransform {
public:
    explicit FourierTransform(int32_t length);

    int32_t length() const { return length_; }
    // In place; work must hold length() values.
    void forward(std::complex<double>* data, std::complex<double>* work) const { run(data, work, false); }
    void inverse(std::complex<double>* data, std::complex<double>* work) const { run(data, work, true); }

private:
    void run(std::complex<double>* data, std::complex<double>* work, bool inverse) const;

    int32_t length_;
    std::vector<int32_t> factors_;
    std::vector<std::complex<double>> roots_;  // exp(-2 pi i t / length)
};

}  // namespace kestrova

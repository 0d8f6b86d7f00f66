#pragma once

// Sines, cosines and arctangents for the mappings at a fraction of the
// library's cost, each with a margin that holds the library's own result.
//
// A mapping turns an angle into a sample position rounded to 1/10,000 pixel
// through steps that each keep the order of their input (products with fixed
// factors, sums, a fold within one period, the rounding itself). It computes
// the position at both ends of the margin: where the two agree, as they do
// for all but about one pixel in a thousand, the library's value lies between
// them and gives that same position; where they differ, it calls the
// library. Positions, and so the bytes, are those of the library's calls.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace kestrova {

// How far the library's result may lie from the approximations below: their
// own error stays under 2e-15 and the library's under a unit in the last
// place (about 2e-16 at these magnitudes).
inline constexpr double kTrigMargin = 1e-14;

// A value and a margin around it that holds the library's.
struct NearValue {
    double value = 0;
    double margin = kTrigMargin;
    double low() const { return value - margin; }
    double high() const { return value + margin; }
};

// The value between two bounds that a margin holds, with room for the
// rounding of the middle.
inline NearValue Between(double a, double b) {
    return {0.5 * a + 0.5 * b, 0.5 * std::abs(a - b) + kTrigMargin};
}

// The period MirrorFolded folds v in (its whole part), or INT64_MIN where
// v is too large to tell (or NaN).
inline int64_t FoldPeriod(double v) { return std::abs(v) < 4.0e18 ? static_cast<int64_t>(v) : INT64_MIN; }

// A sample coordinate in 1/10,000 pixel and the period its position was
// folded in: two that are equal enclose only that coordinate.
struct FoldedCoordinate {
    int64_t period;
    int32_t tenThousandths;
    bool operator==(const FoldedCoordinate&) const = default;
};

// The coordinate a position gives for every value within the margins, from
// the position at two ends: unfolded(end) keeps the order of the values, and
// folded(unfolded) the order of its argument within a fold period. Equal
// unfolded positions need no more (the sum with a large offset that most
// positions carry swallows the margin); otherwise the two coordinates must
// agree. False where they do not.
template <class Unfolded, class Folded>
bool SettledBetween(double least, double most, Unfolded&& unfolded, Folded&& folded, int32_t& tenThousandths) {
    const double low = unfolded(least), high = unfolded(most);
    const FoldedCoordinate a = folded(low);
    if (a.period == INT64_MIN) return false;
    if (!(low == high || a == folded(high))) return false;
    tenThousandths = a.tenThousandths;
    return true;
}

// The same for a position of one value within near's margin.
template <class Unfolded, class Folded>
bool SettledCoordinate(NearValue near, Unfolded&& unfolded, Folded&& folded, int32_t& tenThousandths) {
    return SettledBetween(
        near.low(), near.high(), [&](double v) { return unfolded(v); }, folded, tenThousandths);
}

// The same for a position of two values within their margins that keeps
// the order of a (reversed where aFactor is negative) and of b (likewise):
// its least and greatest come from opposite corners.
template <class Unfolded, class Folded>
bool SettledCoordinate(NearValue a, double aFactor, NearValue b, double bFactor, Unfolded&& unfolded,
                       Folded&& folded, int32_t& tenThousandths) {
    const bool aRises = aFactor >= 0, bRises = bFactor >= 0;
    const double aLeast = aRises ? a.low() : a.high(), aMost = aRises ? a.high() : a.low();
    const double bLeast = bRises ? b.low() : b.high(), bMost = bRises ? b.high() : b.low();
    const double low = unfolded(aLeast, bLeast), high = unfolded(aMost, bMost);
    const FoldedCoordinate first = folded(low);
    if (first.period == INT64_MIN) return false;
    if (!(low == high || first == folded(high))) return false;
    tenThousandths = first.tenThousandths;
    return true;
}

namespace bounded_trig_detail {

// v rounded to the nearest whole number (ties to even), for |v| < 2^51,
// without the library call of std::nearbyint on the processor baseline.
inline double roundedWhole(double v) {
    constexpr double kShift = 6755399441055744.0;  // 1.5 x 2^52
    return (v + kShift) - kShift;
}

// sin and cos of r, |r| <= pi / 4 (plus a hair), by their Taylor series to
// the 17th and 16th powers: the first term left out is below 1e-17.
inline void sinCosReduced(double r, double& s, double& c) {
    const double r2 = r * r;
    s = r + r * r2 *
                (-1.0 / 6 +
                 r2 * (1.0 / 120 +
                       r2 * (-1.0 / 5040 +
                             r2 * (1.0 / 362880 +
                                   r2 * (-1.0 / 39916800 +
                                         r2 * (1.0 / 6227020800 +
                                               r2 * (-1.0 / 1307674368000 + r2 * (1.0 / 355687428096000))))))));
    c = 1 + r2 * (-0.5 +
                  r2 * (1.0 / 24 +
                        r2 * (-1.0 / 720 +
                              r2 * (1.0 / 40320 +
                                    r2 * (-1.0 / 3628800 +
                                          r2 * (1.0 / 479001600 +
                                                r2 * (-1.0 / 87178291200 + r2 * (1.0 / 20922789888000))))))));
}

// atan t for |t| <= tan(pi / 8), by its series to the 39th power: the first
// term left out is below 1e-17.
inline double atanReduced(double t) {
    static constexpr std::array<double, 19> kCoefficients = [] {  // (-1)^k / (2k + 1), k = 1..19
        std::array<double, 19> c{};
        for (int k = 1; k <= 19; ++k) c[size_t(k - 1)] = (k % 2 ? -1.0 : 1.0) / (2 * k + 1);
        return c;
    }();
    const double t2 = t * t;
    double sum = kCoefficients[18];
#pragma GCC unroll 18
    for (int k = 17; k >= 0; --k) sum = kCoefficients[size_t(k)] + t2 * sum;
    return t + t * t2 * sum;
}

}  // namespace bounded_trig_detail

// sin and cos of every angle within angle's margin, each with a margin that
// holds std::sin and std::cos of it; false (and nothing set) for angles
// beyond 100,000 and NaN, which the caller leaves to the library.
inline bool BoundedSinCos(NearValue angle, NearValue& sine, NearValue& cosine) {
    using namespace bounded_trig_detail;
    const double a = angle.value;
    if (!(std::abs(a) < 100'000.0)) return false;
    // a less n quarter turns, the quarter turn in two parts: the first has
    // 33 bits, so that n times it is exact for n below 2^20.
    constexpr double kQuarterHigh = 1.57079632673412561417e+00;
    constexpr double kQuarterLow = 6.07710050650619224932e-11;
    const double n = roundedWhole(a * (2 / std::numbers::pi));
    const double r = (a - n * kQuarterHigh) - n * kQuarterLow;
    double s, c;
    sinCosReduced(r, s, c);
    switch (static_cast<int64_t>(n) & 3) {
        case 0: sine.value = s, cosine.value = c; break;
        case 1: sine.value = c, cosine.value = -s; break;
        case 2: sine.value = -s, cosine.value = -c; break;
        default: sine.value = -c, cosine.value = s; break;
    }
    // Neither moves faster than the angle.
    sine.margin = cosine.margin = kTrigMargin + angle.margin;
    return true;
}

// atan2(y, x) within kTrigMargin of std::atan2; false for a zero, infinite,
// NaN or tiny coordinate, which the caller leaves to the library.
inline bool BoundedAtan2(double y, double x, NearValue& angle) {
    using namespace bounded_trig_detail;
    const double ax = std::abs(x), ay = std::abs(y);
    if (!(ax > 1e-150 && ay > 1e-150 && ax < 1e150 && ay < 1e150)) return false;
    constexpr double kPi = std::numbers::pi;
    const bool steep = ay > ax;
    double t = steep ? ax / ay : ay / ax;  // 0 < t <= 1
    double base = 0;
    if (t > 0.41421356237309503) {  // tan(pi / 8): atan t = pi / 4 + atan((t - 1) / (t + 1))
        t = (t - 1) / (t + 1);
        base = kPi / 4;
    }
    double r = base + atanReduced(t);
    if (steep) r = kPi / 2 - r;
    if (x < 0) r = kPi - r;
    angle = {y < 0 ? -r : r, kTrigMargin};
    return true;
}

// The approximations of a whole line of values at once: one pass of short,
// branch-free steps that the processor overlaps from value to value (four at
// a time in AVX2 registers where it has them), where a value at a time waits
// on the long chain of its polynomial. Each result holds the library's within
// kTrigMargin (plus the margin of its angle, which the caller adds); bounded
// is 0 where the library must be called instead.
void BoundedSinCosLine(const double* angles, int32_t n, double* sines, double* cosines, uint8_t* bounded);
void BoundedAtan2Line(const double* ys, const double* xs, int32_t n, double* angles, uint8_t* bounded);

// std::sin and std::cos of angles that recur along a line, each pair computed
// once: a small table keyed by the angle's bits (a colliding angle replaces
// the one before).
class RecurringSinCos {
public:
    void of(double angle, double& sine, double& cosine) {
        uint64_t bits;
        std::memcpy(&bits, &angle, sizeof bits);
        Entry& e = entries_[size_t(bits * 0x9E3779B97F4A7C15u >> 58)];
        if (!e.filled || e.bits != bits) e = {bits, std::sin(angle), std::cos(angle), true};
        sine = e.sine;
        cosine = e.cosine;
    }

private:
    struct Entry {
        uint64_t bits;
        double sine, cosine;
        bool filled;
    };
    std::array<Entry, 64> entries_{};
};

}  // namespace kestrova

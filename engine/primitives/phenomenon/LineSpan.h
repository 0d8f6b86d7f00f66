#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kestrova {

// The stretch of a line (positions i = 0 .. length - 1) where a shape can
// light a pixel, narrowed by linear bounds or cut by an ellipse: the layers
// built of wedges and rings evaluate their exact formula only there. The
// ends are widened by two pixels so that rounding never drops a pixel the
// formula would light.
struct LineSpan {
    double low = -1e300, high = 1e300;

    // Keeps the positions where a + b i <= c.
    void keepAtMost(double a, double b, double c) {
        if (b > 0) {
            high = std::min(high, (c - a) / b);
        } else if (b < 0) {
            low = std::max(low, (c - a) / b);
        } else if (a > c) {
            low = 1, high = 0;  // the whole line lies outside
        }
    }

    // Keeps the positions where |a + b i| <= c.
    void keepWithin(double a, double b, double c) {
        keepAtMost(a, b, c);
        keepAtMost(-a, -b, c);
    }

    // Keeps the positions where (a0 + da i)^2 + (b0 + db i)^2 <= r2.
    void keepInsideEllipse(double a0, double da, double b0, double db, double r2) {
        const double A = da * da + db * db, B = 2 * (a0 * da + b0 * db), C = a0 * a0 + b0 * b0 - r2;
        if (A == 0) {
            if (C > 0) low = 1, high = 0;
            return;
        }
        const double discriminant = B * B - 4 * A * C;
        if (discriminant < 0) {
            low = 1, high = 0;
            return;
        }
        const double root = std::sqrt(discriminant);
        low = std::max(low, (-B - root) / (2 * A));
        high = std::min(high, (-B + root) / (2 * A));
    }

    // The pixels surely inside, two pixels in from either end: a hole the
    // layer may skip. Empty (first >= end) when there is none.
    int32_t innerFirst(int32_t length) const {
        if (low > high) return 0;
        return static_cast<int32_t>(std::clamp(std::ceil(low) + 2, 0.0, double(length)));
    }
    int32_t innerEnd(int32_t length) const {
        if (low > high) return 0;
        return static_cast<int32_t>(std::clamp(std::floor(high) - 1, 0.0, double(length)));
    }

    // The first and one past the last pixel to evaluate.
    int32_t first() const { return static_cast<int32_t>(std::clamp(std::floor(low) - 2, 0.0, 2e9)); }
    int32_t end(int32_t length) const {
        if (low > high) return 0;
        return static_cast<int32_t>(std::clamp(std::ceil(high) + 3, 0.0, double(length)));
    }
};

}  // namespace kestrova

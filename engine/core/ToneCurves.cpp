/*
 * Builds the tone curves on a clamped 0..255 scale. For curveE, a positive p bends values upwards
 * through an exponent: at p 100, x 63.75 gives 255 x (1 - 0.75^2) = 111.56. For curveL, p 50 gives
 * slope 2, so x 200 reaches 272.5 and is clamped to 255; p -50 gives slope 0.5, so x 200 becomes
 * 163.75. curveD and curveH blend a curve with x itself, weighted by curveE at ±100.
 */
#include "engine/core/ToneCurves.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {
double clamp255(double x) { return std::clamp(x, 0.0, 255.0); }
}  // namespace

double curveE(double x, double p) {
    const double c = clamp255(x);
    if (p == 0) return c;
    if (p < 0) return 255.0 * std::pow(c / 255.0, (100.0 - p) / 100.0);
    return 255.0 * (1.0 - std::pow(1.0 - c / 255.0, (p + 100.0) / 100.0));
}

double curveG(double x, double p) {
    const double c = clamp255(x);
    if (p == 0) return c;
    if (p < 0) return 255.0 * (c / 255.0) * (std::max(p, -100.0) + 100.0) / 100.0;
    return 255.0 * (1.0 - (1.0 - c / 255.0) * (100.0 - std::min(p, 100.0)) / 100.0);
}

double curveS(double x, double p) {
    const double c = clamp255(x);
    if (p == 0) return c;
    const double distance = std::fabs(c - 127.5) / 127.5;
    const double sign = c < 127.5 ? -1.0 : 1.0;
    const double bent = p < 0 ? std::pow(distance, (100.0 - p) / 100.0)
                              : 1.0 - std::pow(1.0 - distance, (p + 100.0) / 100.0);
    return 127.5 + sign * 127.5 * bent;
}

double curveL(double x, double p) {
    if (p == 0) return clamp255(x);
    const double slope = p < 0 ? 1.0 + std::max(p, -100.0) * 0.01 : 1.0 + p * 0.02;
    return clamp255(slope * (x - 127.5) + 127.5);
}

double curveD(double x, double p) {
    // k grows with x, so light tones keep more of x and the shadows take most of the curve.
    const double k = curveE(x, 100) / 255.0;
    return curveE(x, -p) * (1.0 - k) + k * x;
}

double curveH(double x, double p) {
    const double k = curveE(x, -100) / 255.0;
    return curveE(x, p) * k + (1.0 - k) * x;
}

}  // namespace kestrova

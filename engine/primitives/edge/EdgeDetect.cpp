#include "engine/primitives/edge/EdgeDetect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/colour/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

int32_t clamp255(int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x, 0, 255)); }
int32_t inv(int64_t x) { return 255 - clamp255(x); }
// x weighted by s, >> 8 as the engine shifts (arithmetic on negatives).
int64_t weigh(int64_t x, int32_t s) { return (x * s) >> 8; }

// The eight neighbours in circular order (clockwise from the upper left with
// rows processed), for the compass operators.
void ringOf(const EdgeWindow& n, int32_t out[8]) {
    const int32_t order[8] = {n.t, n.v, n.A, n.B, n.l, n.C, n.m, n.u};
    std::copy(order, order + 8, out);
}

// The four 3 x 3 line templates, each 2 x (the line through w) - (the six
// pixels beside it): along the line, across it and the two diagonals.
struct LineResponses {
    int32_t along, across, diagonal, antiDiagonal;
};
LineResponses lineResponses(const EdgeWindow& n) {
    const int32_t all = n.t + n.v + n.A + n.u + n.w + n.B + n.m + n.C + n.l;
    auto line = [&](int32_t a, int32_t b, int32_t c) { return 2 * (a + b + c) - (all - a - b - c); };
    return {line(n.u, n.w, n.B), line(n.v, n.w, n.C), line(n.t, n.w, n.l), line(n.m, n.w, n.A)};
}

// A semilinear detector: a line counts where it stands out from both of its
// sides in the same direction, twice the smaller difference; where it lies
// between its sides, the step from one side to the other counts instead, so
// the outlines of shapes register as well as thin lines.
int32_t semilinear(int32_t line, int32_t side1, int32_t side2) {
    const int32_t bright = std::min(line - side1, line - side2);
    const int32_t dark = std::min(side1 - line, side2 - line);
    return std::max({2 * bright, 2 * dark, std::abs(side1 - side2) / 4});
}

}  // namespace

int32_t EdgeDetectValue(int32_t method, const EdgeWindow& n, int32_t s) {
    switch (method) {
        case kEdgeLaplacian4:
            return clamp255(128 - weigh(n.v + n.u + n.B + n.C - 4 * n.w, s));
        case kEdgeLaplacian8:
            return clamp255(128 - weigh(n.t + n.v + n.A + n.u + n.B + n.m + n.C + n.l - 8 * n.w, s));
        case kEdgeRoberts:
            return inv(weigh(std::abs(n.t - n.l) + std::abs(n.m - n.A), s));
        case kEdgePrewitt: {
            const int32_t H = (n.v + n.A + n.t) - (n.C + n.m + n.l);
            const int32_t I = (n.u + n.m + n.t) - (n.B + n.A + n.l);
            return inv(weigh(std::abs(H) + std::abs(I), s));
        }
        case kEdgeSobel: {
            const int32_t H = (2 * n.v + n.A + n.t) - (2 * n.C + n.m + n.l);
            const int32_t I = (2 * n.u + n.m + n.t) - (2 * n.B + n.A + n.l);
            return inv(weigh(std::abs(H) + std::abs(I), s));
        }
        case kEdgeRange: {  // the spread of the nine values
            const auto [low, high] = std::minmax({n.t, n.v, n.A, n.u, n.w, n.B, n.m, n.C, n.l});
            return inv(weigh(high - low, s));
        }
        case kEdgeKirsch: {  // compass masks: 5 on three neighbours in a row, -3 on the other five
            int32_t c[8];
            ringOf(n, c);
            const int32_t total = c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6] + c[7];
            int32_t best = INT32_MIN;
            for (int k = 0; k < 8; ++k) best = std::max(best, 8 * (c[k] + c[(k + 1) % 8] + c[(k + 2) % 8]) - 3 * total);
            return inv(weigh(best, s));
        }
        case kEdgeRobinson: {  // compass masks 1 2 1 / 0 0 0 / -1 -2 -1 in eight directions
            int32_t c[8];
            ringOf(n, c);
            int32_t best = INT32_MIN;
            for (int k = 0; k < 8; ++k) {
                const int32_t front = c[(k + 7) % 8] + 2 * c[k] + c[(k + 1) % 8];
                const int32_t back = c[(k + 3) % 8] + 2 * c[(k + 4) % 8] + c[(k + 5) % 8];
                best = std::max(best, front - back);
            }
            return inv(weigh(best, s));
        }
        case kEdgeAlongLine:
            return inv(weigh(lineResponses(n).along, s));
        case kEdgeAcrossLine:
            return inv(weigh(lineResponses(n).across, s));
        case kEdgeCross: {
            const LineResponses r = lineResponses(n);
            return inv(weigh(std::max(r.along, r.across), s));
        }
        case kEdgeDiagonal: {
            const LineResponses r = lineResponses(n);
            return inv(std::max(weigh(r.diagonal, s), weigh(r.antiDiagonal, s)));
        }
        case kEdgeKasvand: {  // the strongest of the four line templates
            const LineResponses r = lineResponses(n);
            return inv(weigh(std::max({r.along, r.across, r.diagonal, r.antiDiagonal}), s));
        }
        case kEdgePaton: {
            // A quadratic surface fitted to the nine values: its slope (the
            // first-order terms, as column and row differences) and its
            // strongest curvature (the second-order terms), so both the
            // picture's edges and its thin lines register.
            const int32_t slopeAcross = (n.A + n.B + n.l) - (n.t + n.u + n.m);
            const int32_t slopeDown = (n.m + n.C + n.l) - (n.t + n.v + n.A);
            const int32_t acrossColumns = (n.t + n.u + n.m) + (n.A + n.B + n.l) - 2 * (n.v + n.w + n.C);
            const int32_t acrossRows = (n.t + n.v + n.A) + (n.m + n.C + n.l) - 2 * (n.u + n.w + n.B);
            const int32_t curvature = std::max(std::abs(acrossColumns), std::abs(acrossRows));
            return inv(weigh(std::abs(slopeAcross) + std::abs(slopeDown) + curvature, s));
        }
        case kEdgeVanderbrug: {
            const int32_t row0 = n.t + n.v + n.A, row1 = n.u + n.w + n.B, row2 = n.m + n.C + n.l;
            const int32_t col0 = n.t + n.u + n.m, col1 = n.v + n.w + n.C, col2 = n.A + n.B + n.l;
            const int32_t best = std::max({semilinear(row1, row0, row2), semilinear(col1, col0, col2),
                                           semilinear(n.t + n.w + n.l, n.v + n.A + n.B, n.u + n.m + n.C),
                                           semilinear(n.m + n.w + n.A, n.t + n.v + n.u, n.B + n.C + n.l)});
            return inv(weigh(best, s));
        }
        case kEdgeFreiChen: {  // the isotropic gradient: sqrt(2) on the middle taps
            const double root2 = std::sqrt(2.0);
            const double H = (root2 * n.v + n.A + n.t) - (root2 * n.C + n.m + n.l);
            const double I = (root2 * n.u + n.m + n.t) - (root2 * n.B + n.A + n.l);
            return inv(weigh(static_cast<int64_t>(std::sqrt(H * H + I * I)), s));
        }
        case kEdgeLocalBinaryPattern: {  // bit k set where neighbour k is not darker than w
            int32_t c[8];
            ringOf(n, c);
            int32_t code = 0;
            for (int k = 0; k < 8; ++k) code |= (c[k] >= n.w) << k;
            return clamp255(weigh(code, s));
        }
        case kEdgeLaplacianMagnitude:
            return inv(weigh(std::abs(8 * n.w - (n.t + n.v + n.A + n.u + n.B + n.m + n.C + n.l)), s));
        default:  // emboss
            return clamp255(weigh(n.l - n.t, s) + 128);
    }
}

void EdgeDetectLine(const LineNeighbourhood& ring, int32_t method, int32_t distance, int32_t s,
                    std::span<PixelRecord> out) {
    const int32_t d = ClampPick(distance, 0, 8), d1 = std::max(d, 1);
    const PixelRecord* input = ring.line(0);
    for (int32_t i = 0; i < ring.length; ++i) {
        out[i] = input[i];
        uint8_t* result = reinterpret_cast<uint8_t*>(&out[i]);
        for (int ch = 0; ch < 3; ++ch) {
            auto p = [&](int a, int c) { return int32_t(reinterpret_cast<const uint8_t*>(&ring.at(i, a, c))[ch]); };
            const EdgeWindow n{p(-d, -d), p(0, -d), p(d1, -d), p(-d, 0), p(0, 0), p(d1, 0), p(-d, d1), p(0, d1), p(d1, d1)};
            result[ch] = static_cast<uint8_t>(EdgeDetectValue(method, n, s));
        }
    }
}

void EdgeDetect(ImageEngine& engine, int32_t method, int32_t distance, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, EdgeDetect, kIndependentLineStep, method, distance, strength);
        return;
    }
    const int32_t s = static_cast<int32_t>(std::abs(int64_t(strength)) * 256 / 100);
    EdgeDetectLine(RingNeighbourhood(engine), method, distance, s,
                   {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova

#include "engine/primitives/edge/EdgeDetect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/ColourValue.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

// Wide is the integer type the weighing runs in: 64 bits in general, 32 bits
// where the strength is small enough for every product to fit (see
// kMost32BitWeight), which lets a line's pixels run together.
template <class Wide>
int32_t clamp255(Wide x) {
    return static_cast<int32_t>(std::clamp<Wide>(x, 0, 255));
}
template <class Wide>
int32_t inv(Wide x) {
    return 255 - clamp255<Wide>(x);
}
// x weighted by s, >> 8 as the engine shifts (arithmetic on negatives).
template <class Wide>
Wide weigh(Wide x, int32_t s) {
    return (x * Wide{s}) >> 8;
}

// No method weighs a value beyond 8 x 765 in size (Kirsch's masks), so below
// this weight every product fits 32 bits.
constexpr int32_t kMost32BitWeight = (1 << 18) - 1;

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

// Inlined into each method's own line loop, where the method is a constant
// and the switch folds away.
template <class Wide>
[[gnu::always_inline]] inline int32_t edgeValue(int32_t method, const EdgeWindow& n, int32_t s) {
    switch (method) {
        case kEdgeLaplacian4:
            return clamp255<Wide>(128 - weigh<Wide>(n.v + n.u + n.B + n.C - 4 * n.w, s));
        case kEdgeLaplacian8:
            return clamp255<Wide>(128 - weigh<Wide>(n.t + n.v + n.A + n.u + n.B + n.m + n.C + n.l - 8 * n.w, s));
        case kEdgeRoberts:
            return inv<Wide>(weigh<Wide>(std::abs(n.t - n.l) + std::abs(n.m - n.A), s));
        case kEdgePrewitt: {
            const int32_t H = (n.v + n.A + n.t) - (n.C + n.m + n.l);
            const int32_t I = (n.u + n.m + n.t) - (n.B + n.A + n.l);
            return inv<Wide>(weigh<Wide>(std::abs(H) + std::abs(I), s));
        }
        case kEdgeSobel: {
            const int32_t H = (2 * n.v + n.A + n.t) - (2 * n.C + n.m + n.l);
            const int32_t I = (2 * n.u + n.m + n.t) - (2 * n.B + n.A + n.l);
            return inv<Wide>(weigh<Wide>(std::abs(H) + std::abs(I), s));
        }
        case kEdgeRange: {  // the spread of the nine values
            const auto [low, high] = std::minmax({n.t, n.v, n.A, n.u, n.w, n.B, n.m, n.C, n.l});
            return inv<Wide>(weigh<Wide>(high - low, s));
        }
        case kEdgeKirsch: {  // compass masks: 5 on three neighbours in a row, -3 on the other five
            int32_t c[8];
            ringOf(n, c);
            const int32_t total = c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6] + c[7];
            int32_t best = INT32_MIN;
            for (int k = 0; k < 8; ++k) best = std::max(best, 8 * (c[k] + c[(k + 1) % 8] + c[(k + 2) % 8]) - 3 * total);
            return inv<Wide>(weigh<Wide>(best, s));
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
            return inv<Wide>(weigh<Wide>(best, s));
        }
        case kEdgeAlongLine:
            return inv<Wide>(weigh<Wide>(lineResponses(n).along, s));
        case kEdgeAcrossLine:
            return inv<Wide>(weigh<Wide>(lineResponses(n).across, s));
        case kEdgeCross: {
            const LineResponses r = lineResponses(n);
            return inv<Wide>(weigh<Wide>(std::max(r.along, r.across), s));
        }
        case kEdgeDiagonal: {
            const LineResponses r = lineResponses(n);
            return inv<Wide>(std::max(weigh<Wide>(r.diagonal, s), weigh<Wide>(r.antiDiagonal, s)));
        }
        case kEdgeKasvand: {  // the strongest of the four line templates
            const LineResponses r = lineResponses(n);
            return inv<Wide>(weigh<Wide>(std::max({r.along, r.across, r.diagonal, r.antiDiagonal}), s));
        }
        case kEdgePaton: {
            // A quadratic surface fitted to the nine values: its slope (the
            // first-order terms, as column and row differences) and its
            // strongest curvature (the second-order terms), so both the
            // picture's edges and its thin lines register. Halved, a step
            // weighs three times its height, as with Prewitt's masks; whole,
            // it weighed six and every texture saturated.
            const int32_t slopeAcross = (n.A + n.B + n.l) - (n.t + n.u + n.m);
            const int32_t slopeDown = (n.m + n.C + n.l) - (n.t + n.v + n.A);
            const int32_t acrossColumns = (n.t + n.u + n.m) + (n.A + n.B + n.l) - 2 * (n.v + n.w + n.C);
            const int32_t acrossRows = (n.t + n.v + n.A) + (n.m + n.C + n.l) - 2 * (n.u + n.w + n.B);
            const int32_t curvature = std::max(std::abs(acrossColumns), std::abs(acrossRows));
            return inv<Wide>(weigh<Wide>((std::abs(slopeAcross) + std::abs(slopeDown) + curvature) / 2, s));
        }
        case kEdgeVanderbrug: {
            const int32_t row0 = n.t + n.v + n.A, row1 = n.u + n.w + n.B, row2 = n.m + n.C + n.l;
            const int32_t col0 = n.t + n.u + n.m, col1 = n.v + n.w + n.C, col2 = n.A + n.B + n.l;
            const int32_t best = std::max({semilinear(row1, row0, row2), semilinear(col1, col0, col2),
                                           semilinear(n.t + n.w + n.l, n.v + n.A + n.B, n.u + n.m + n.C),
                                           semilinear(n.m + n.w + n.A, n.t + n.v + n.u, n.B + n.C + n.l)});
            return inv<Wide>(weigh<Wide>(best, s));
        }
        case kEdgeFreiChen: {  // the isotropic gradient: sqrt(2) on the middle taps
            const double root2 = std::sqrt(2.0);
            const double H = (root2 * n.v + n.A + n.t) - (root2 * n.C + n.m + n.l);
            const double I = (root2 * n.u + n.m + n.t) - (root2 * n.B + n.A + n.l);
            return inv<Wide>(weigh<Wide>(static_cast<Wide>(std::sqrt(H * H + I * I)), s));
        }
        case kEdgeLocalBinaryPattern: {  // bit k set where neighbour k is not darker than w
            int32_t c[8];
            ringOf(n, c);
            int32_t code = 0;
            for (int k = 0; k < 8; ++k) code |= (c[k] >= n.w) << k;
            return clamp255<Wide>(weigh<Wide>(code, s));
        }
        case kEdgeLaplacianMagnitude:
            return inv<Wide>(weigh<Wide>(std::abs(8 * n.w - (n.t + n.v + n.A + n.u + n.B + n.m + n.C + n.l)), s));
        default:  // emboss
            return clamp255<Wide>(weigh<Wide>(n.l - n.t, s) + 128);
    }
}

// One channel of a line for one method: the window's three lines as planes
// of that channel with 8 values of padding at each end, the window's columns
// `before` before, at and `after` after each pixel.
template <int32_t Method, class Wide>
KESTROVA_VECTOR_LOOPS void edgeChannel(const int32_t* above, const int32_t* middle, const int32_t* below,
                                       int32_t before, int32_t after, int32_t length, int32_t s, int32_t* result) {
    for (int32_t i = 0; i < length; ++i) {
        const EdgeWindow n{above[i - before], above[i], above[i + after],
                           middle[i - before], middle[i], middle[i + after],
                           below[i - before], below[i], below[i + after]};
        result[i] = edgeValue<Wide>(Method, n, s);
    }
}

using ChannelFunction = void (*)(const int32_t*, const int32_t*, const int32_t*, int32_t, int32_t, int32_t, int32_t,
                                 int32_t*);

template <class Wide, int32_t... Methods>
constexpr auto channelTable(std::integer_sequence<int32_t, Methods...>) {
    return std::array<ChannelFunction, sizeof...(Methods)>{&edgeChannel<Methods, Wide>...};
}
constexpr auto kMethodCount = kEdgeLaplacianMagnitude + 1;
constexpr auto kChannels32 = channelTable<int32_t>(std::make_integer_sequence<int32_t, kMethodCount>());
constexpr auto kChannels64 = channelTable<int64_t>(std::make_integer_sequence<int32_t, kMethodCount>());

}  // namespace

int32_t EdgeDetectValue(int32_t method, const EdgeWindow& n, int32_t s) { return edgeValue<int64_t>(method, n, s); }

size_t EdgePlaneCount(size_t capacity) { return 3 * (capacity + 16) + capacity; }

void EdgeDetectLine(const LineNeighbourhood& ring, int32_t method, int32_t distance, int32_t s,
                    std::span<int32_t> planes, std::span<PixelRecord> out) {
    const int32_t d = ClampPick(distance, 0, 8), d1 = std::max(d, 1);
    const int32_t length = ring.length;
    // Methods past the last act as emboss, method 0.
    const size_t known = method >= 0 && method < kMethodCount ? size_t(method) : size_t(kEdgeEmboss);
    const ChannelFunction channel = s <= kMost32BitWeight ? kChannels32[known] : kChannels64[known];
    const PixelRecord* lines[3] = {ring.line(-d), ring.line(0), ring.line(d1)};
    const size_t stride = size_t(length) + 16;
    int32_t* rows[3] = {planes.data() + 8, planes.data() + stride + 8, planes.data() + 2 * stride + 8};
    int32_t* result = planes.data() + 3 * stride;
    std::copy_n(ring.line(0), length, out.begin());
    for (int32_t ch = 0; ch < 3; ++ch) {
        for (int32_t k = 0; k < 3; ++k) {
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(lines[k]) + ch;
            for (int32_t x = -8; x < length + 8; ++x) rows[k][x] = bytes[x * int32_t(sizeof(PixelRecord))];
        }
        channel(rows[0], rows[1], rows[2], d, d1, length, s, result);
        for (int32_t i = 0; i < length; ++i) reinterpret_cast<uint8_t*>(&out[size_t(i)])[ch] = uint8_t(result[i]);
    }
}

void EdgeDetect(ImageEngine& engine, int32_t method, int32_t distance, int32_t strength) {
    if (!engine.executing()) {
        RecordStep(engine, EdgeDetect, kIndependentLineStep, method, distance, strength);
        return;
    }
    const int32_t s = static_cast<int32_t>(std::abs(int64_t(strength)) * 256 / 100);
    const size_t count = EdgePlaneCount(size_t(engine.arena.lineCapacity()));
    LineScratch scratch(engine.arena);
    EdgeDetectLine(RingNeighbourhood(engine), method, distance, s, {scratch.take<int32_t>(count), count},
                   {engine.run.lines.output, size_t(engine.run.cursor.lineLength)});
}

}  // namespace kestrova

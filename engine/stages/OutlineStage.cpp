// The outline stage: one edge operator measures an edge value per pixel and
// channel of the current line into the EdgeBuffer. Operators read the step's
// input through the LineRing at offsets (dx, dy) in picture coordinates (when
// the executor runs columns, ring lines are columns); operators 26..28 read
// the output line and the previous line's output instead.
//
// Signed operators give E_c = (w * difference) >> 8 and a luma edge by the
// luma weights (or the plain mean when the amount is negative); magnitude
// operators give E_c = -m_c and E_Y = -luma(m), so lines darken.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

struct Outline {
    const std::array<PixelRecord*, WorkArena::kRingLines>& ring;
    bool columns;
    int32_t n;
    int32_t r;       // radius 1..8
    int32_t s;       // max(r - 1, 1)
    int32_t w;       // |amount| * 256 / 100
    bool meanLuma;   // amount < 0: the luma edge is the mean of the three
    EdgeValues* edges;

    // The input pixel at (dx, dy) from pixel i of the line.
    const PixelRecord& at(int32_t i, int32_t dx, int32_t dy) const {
        const int32_t along = columns ? dy : dx, across = columns ? dx : dy;
        return ring[8 + across][8 + i + along];
    }
    int32_t channel(int32_t i, int32_t dx, int32_t dy, int32_t k) const { return channels(at(i, dx, dy))[k]; }

    int32_t lumaEdge(const EdgeValues& e) const {
        return meanLuma ? (e.red + e.green + e.blue) / 3 : (299 * e.red + 587 * e.green + 114 * e.blue) / 1000;
    }

    // Signed operators: difference(i, k) weighed by w and shifted.
    template <class Difference>
    void signedEdges(Difference difference, int32_t shift) const {
        for (int32_t i = 0; i < n; ++i) {
            EdgeValues& e = edges[i];
            for (int32_t k = 0; k < 3; ++k) edgeOf(e, k) = (w * difference(i, k)) >> shift;
            e.luma = lumaEdge(e);
        }
    }

    // Magnitude operators: magnitude(i, k) >= 0 before the weight.
    template <class Magnitude>
    void magnitudeEdges(Magnitude magnitude, int32_t shift) const {
        for (int32_t i = 0; i < n; ++i) {
            int32_t m[3];
            for (int32_t k = 0; k < 3; ++k) m[k] = int32_t((int64_t(w) * magnitude(i, k)) >> shift);
            setMagnitudes(edges[i], m);
        }
    }

    static void setMagnitudes(EdgeValues& e, const int32_t m[3]) {
        for (int32_t k = 0; k < 3; ++k) edgeOf(e, k) = -m[k];
        e.luma = -int32_t((299LL * m[2] + 587LL * m[1] + 114LL * m[0]) / 1000);
    }
};

int32_t saturatedSquare(int64_t v) { return int32_t(std::min<int64_t>(v * v, std::numeric_limits<int32_t>::max())); }

// Offsets (X, Y) of the directional operators 2..11.
struct Offset {
    int32_t x, y;
};
Offset directionOf(int32_t op, int32_t s) {
    switch (op) {
    case kOutlineTowardsTop: return {0, -s};
    case kOutlineTowardsTopRight: return {s, -s};
    case kOutlineTowardsRight: return {s, 0};
    case kOutlineTowardsBottomRight: case kOutlineBottomRightRidge: return {s, s};
    case kOutlineTowardsBottom: return {0, s};
    case kOutlineTowardsBottomLeft: return {-s, s};
    case kOutlineTowardsLeft: return {-s, 0};
    default: return {-s, -s};  // 9, 10
    }
}

void directional(const Outline& o, int32_t op) {
    const Offset d = directionOf(op, o.s);
    // With radius 1 the pixel itself is compared with V.
    const Offset m = o.r > 1 ? d : Offset{0, 0};
    o.signedEdges([&](int32_t i, int32_t k) { return o.channel(i, m.x, m.y, k) - o.channel(i, -d.x, -d.y, k); }, 8);
    if (op != kOutlineTopLeftRidge && op != kOutlineBottomRightRidge) return;
    for (int32_t i = 0; i < o.n; ++i) {
        const int32_t sides = lumaOf(o.at(i, -d.x, -d.y)) + lumaOf(o.at(i, m.x, m.y));
        if (sides < 2 * lumaOf(o.at(i, 0, 0))) o.edges[i].luma = -o.edges[i].luma;
    }
}

// Prewitt (weights 1, 1, 1) or Sobel (1, 2, 1) gradients at distance r across
// the rows -1..1 and columns -1..1: left minus right and top minus bottom, for
// the three channels at once (each neighbour read once).
struct Gradient {
    int32_t x, y;
};
void gradientsOf(const Outline& o, int32_t i, int32_t centreWeight, Gradient g[3]) {
    g[0] = g[1] = g[2] = {0, 0};
    for (int32_t t = -1; t <= 1; ++t) {
        const int32_t weight = t == 0 ? centreWeight : 1;
        const uint8_t* left = channels(o.at(i, -o.r, t));
        const uint8_t* right = channels(o.at(i, o.r, t));
        const uint8_t* top = channels(o.at(i, t, -o.r));
        const uint8_t* bottom = channels(o.at(i, t, o.r));
        for (int32_t k = 0; k < 3; ++k) {
            g[k].x += weight * (left[k] - right[k]);
            g[k].y += weight * (top[k] - bottom[k]);
        }
    }
}

// The eight neighbours at (+-r or 0, +-r or 0).
constexpr Offset kRing8[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

int32_t neighbourSum(const Outline& o, int32_t i, int32_t k) {
    int32_t sum = 0;
    for (const Offset& d : kRing8) sum += o.channel(i, d.x * o.r, d.y * o.r, k);
    return sum;
}

void prewittFamily(const Outline& o, int32_t op) {
    for (int32_t i = 0; i < o.n; ++i) {
        Gradient g[3];
        gradientsOf(o, i, op == kOutlineSobel ? 2 : 1, g);
        int32_t m[3];
        // Sobel is read as the mean slope over its 32 weights (a step of h gives
        // h / 8 before the amount): its callers pass amounts in the thousands.
        const int32_t shift = op == kOutlineSobel ? 13 : 8;
        for (int32_t k = 0; k < 3; ++k) m[k] = (o.w * (std::abs(g[k].x) + std::abs(g[k].y))) >> shift;
        EdgeValues& e = o.edges[i];
        const int64_t lumaValue = (299LL * m[2] + 587LL * m[1] + 114LL * m[0]) / 1000;
        if (op == kOutlineSobel || op == kOutlinePrewitt) {
            Outline::setMagnitudes(e, m);
            continue;
        }
        for (int32_t k = 0; k < 3; ++k) edgeOf(e, k) = -saturatedSquare(m[k]);
        if (op == kOutlinePrewittSquared) e.luma = -saturatedSquare(lumaValue);
        else e.luma = lumaValue * lumaValue < 256 ? 0 : -255;  // 17: a hard line
    }
}

void neighbourExcess(const Outline& o, bool squared) {
    for (int32_t i = 0; i < o.n; ++i) {
        int32_t m[3];
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t q = neighbourSum(o, i, k) - 8 * o.channel(i, 0, 0, k);
            m[k] = (o.w * std::max(q, 0)) >> 8;
            if (squared) m[k] = saturatedSquare(m[k]);
        }
        Outline::setMagnitudes(o.edges[i], m);
    }
}

// The lumas of this output line and of the previous one. Each line's lumas
// are kept in one of two slots (by line number) after the EdgeBuffer; on a
// step's first line the previous line counts as equal to this one.
struct OutputLumas {
    const int32_t* current;
    const int32_t* previous;
};
OutputLumas keepOutputLumas(ImageEngine& engine, const Outline& o) {
    PostStageState& state = RunState<PostStageState>(engine);
    const ExecutionCursor& cursor = engine.run.cursor;
    const int32_t stamp = cursor.stepIndex + 1, line = cursor.lineNumber;
    const int32_t capacity = engine.arena.lineCapacity();
    int32_t* slots = reinterpret_cast<int32_t*>(o.edges + capacity);
    const int32_t mine = line & 1, other = mine ^ 1;
    int32_t* current = slots + mine * capacity;
    const PixelRecord* output = engine.run.lines.output;
    for (int32_t i = 0; i < o.n; ++i) current[i] = lumaOf(output[i]);
    state.lumaStamp[mine] = stamp;
    state.lumaLine[mine] = line;
    const bool havePrevious = state.lumaStamp[other] == stamp && state.lumaLine[other] == line - 1;
    return {current, havePrevious ? slots + other * capacity : current};
}

constexpr int64_t kSquaredEdgeLimit = 1 << 24;

void outputLineEdges(ImageEngine& engine, const Outline& o, int32_t op) {
    const OutputLumas y = keepOutputLumas(engine, o);
    for (int32_t i = 0; i < o.n; ++i) {
        const int32_t here = y.current[i], above = y.previous[i], before = y.current[i > 0 ? i - 1 : 0];
        int32_t v;
        if (op == kOutlineOutputSquared) {
            // The square makes faint differences vanish and strong ones
            // dominate: a line-drawing edge, held within the buffer's range.
            const int64_t d = 2 * here - above - before;
            v = -int32_t(std::min<int64_t>((o.w * d * d) >> 8, kSquaredEdgeLimit));
        } else {
            v = (o.w * (here - (op == kOutlineOutputAcross ? above : before))) >> 8;
        }
        o.edges[i] = {v, v, v, v};
    }
}

// Sets the values of one operator; returns the magnitude flag it stands for
// (-1: leave the step's flag).
int32_t runOperator(ImageEngine& engine, const Outline& o, int32_t op) {
    switch (op) {
    case kOutlineLaplacian:  // Laplacian: the pixel against the mean of its 4 neighbours at r
        o.signedEdges([&](int32_t i, int32_t k) {
            return 4 * o.channel(i, 0, 0, k) - o.channel(i, -o.r, 0, k) - o.channel(i, o.r, 0, k) -
                   o.channel(i, 0, -o.r, k) - o.channel(i, 0, o.r, k);
        }, 10);
        return 0;
    case kOutlineTowardsTop: case kOutlineTowardsTopRight: case kOutlineTowardsRight: case kOutlineTowardsBottomRight:
    case kOutlineTowardsBottom: case kOutlineTowardsBottomLeft: case kOutlineTowardsLeft: case kOutlineTowardsTopLeft:
    case kOutlineTopLeftRidge: case kOutlineBottomRightRidge:
        directional(o, op);
        return 0;
    case kOutlineSobelX:  // Sobel gradient along x: right minus left
    case kOutlineSobelY:  // Sobel gradient along y: bottom minus top
        o.signedEdges([&](int32_t i, int32_t k) {
            int32_t sum = 0;
            for (int32_t t = -1; t <= 1; ++t) {
                const int32_t weight = t == 0 ? 2 : 1;
                sum += op == kOutlineSobelX ? weight * (o.channel(i, o.s, t * o.s, k) - o.channel(i, -o.s, t * o.s, k))
                                : weight * (o.channel(i, t * o.s, o.s, k) - o.channel(i, t * o.s, -o.s, k));
            }
            return sum;
        }, 10);
        return 0;
    case kOutlineSobel: case kOutlinePrewitt: case kOutlinePrewittSquared: case kOutlinePrewittHardLine:
        prewittFamily(o, op);
        return 1;
    case kOutlineEightNeighbours:  // the pixel against the mean of its 8 neighbours at r
        o.signedEdges([&](int32_t i, int32_t k) { return 8 * o.channel(i, 0, 0, k) - neighbourSum(o, i, k); }, 11);
        return 0;
    case kOutlineNeighbourExcess: case kOutlineNeighbourExcessSquared:
        neighbourExcess(o, op == kOutlineNeighbourExcessSquared);
        return 1;
    case kOutlineCross:  // the pixel against the mean of the cross of 4r pixels around it
        o.signedEdges([&](int32_t i, int32_t k) {
            int32_t sum = 0;
            for (int32_t d = 1; d <= o.r; ++d)
                sum += o.channel(i, -d, 0, k) + o.channel(i, d, 0, k) + o.channel(i, 0, -d, k) + o.channel(i, 0, d, k);
            return (4 * o.r * o.channel(i, 0, 0, k) - sum) / (4 * o.r);
        }, 8);
        return 0;
    case kOutlineRelief:  // relief: Prewitt left-minus-right plus top-minus-bottom, a third
        for (int32_t i = 0; i < o.n; ++i) {
            Gradient g[3];
            gradientsOf(o, i, 1, g);
            EdgeValues& e = o.edges[i];
            for (int32_t k = 0; k < 3; ++k) edgeOf(e, k) = (o.w * ((g[k].x + g[k].y) / 3)) >> 8;
            e.luma = o.lumaEdge(e);
        }
        return 0;
    case kOutlineMorphGradient:  // morphological gradient: brightest minus darkest of the 3 x 3 at r
        o.magnitudeEdges([&](int32_t i, int32_t k) {
            int32_t low = o.channel(i, 0, 0, k), high = low;
            for (const Offset& d : kRing8) {
                const int32_t v = o.channel(i, d.x * o.r, d.y * o.r, k);
                low = std::min(low, v);
                high = std::max(high, v);
            }
            return high - low;
        }, 8);
        return 1;
    case kOutlineBelowBrightest:  // how far the pixel lies below its brightest neighbour
        o.magnitudeEdges([&](int32_t i, int32_t k) {
            int32_t high = 0;
            for (const Offset& d : kRing8) high = std::max(high, o.channel(i, d.x * o.r, d.y * o.r, k));
            return std::max(high - o.channel(i, 0, 0, k), 0);
        }, 8);
        return 1;
    case kOutlineRobertsSquared:  // squared Roberts cross at s
        o.magnitudeEdges([&](int32_t i, int32_t k) {
            const int32_t d1 = o.channel(i, 0, 0, k) - o.channel(i, o.s, o.s, k);
            const int32_t d2 = o.channel(i, o.s, 0, k) - o.channel(i, 0, o.s, k);
            return (d1 * d1 + d2 * d2) >> 8;
        }, 8);
        return 1;
    case kOutlineOutputSquared: case kOutlineOutputAcross: case kOutlineOutputAlong:
        outputLineEdges(engine, o, op);
        return -1;
    case kOutlineMeanDifference:  // mean absolute difference to the 8 neighbours at r
        o.magnitudeEdges([&](int32_t i, int32_t k) {
            const int32_t centre = o.channel(i, 0, 0, k);
            int32_t sum = 0;
            for (const Offset& d : kRing8) sum += std::abs(o.channel(i, d.x * o.r, d.y * o.r, k) - centre);
            return sum / 8;
        }, 8);
        return 1;
    case kOutlineGreyLaplacian:  // grey Laplacian of the luma: lines without colour fringes
        for (int32_t i = 0; i < o.n; ++i) {
            const int32_t q = 4 * lumaOf(o.at(i, 0, 0)) - lumaOf(o.at(i, -o.r, 0)) - lumaOf(o.at(i, o.r, 0)) -
                              lumaOf(o.at(i, 0, -o.r)) - lumaOf(o.at(i, 0, o.r));
            const int32_t v = (o.w * q) >> 10;
            o.edges[i] = {v, v, v, v};
        }
        return 0;
    case kOutlineOwnColour:  // the pixel's own colour
        for (int32_t i = 0; i < o.n; ++i) {
            const PixelRecord& p = o.at(i, 0, 0);
            o.edges[i] = {p.red, p.green, p.blue, maxOf(p)};
        }
        return 0;
    default:
        std::fill_n(o.edges, o.n, EdgeValues{0, 0, 0, 0});
        return 0;
    }
}

// Negation, limit and dead zone of the type word, in this order.
void shapeValues(EdgeValues* edges, int32_t n, int32_t typeWord) {
    const bool negate = (typeWord & kOutlineNegate) != 0;
    const int32_t limit = typeWord > 0xFFFF ? (typeWord >> 16) & 0x7FFF : -1;
    const int32_t deadZone = typeWord < 0 ? -(typeWord >> 16) : 0;
    if (!negate && limit < 0 && deadZone == 0) return;
    for (int32_t i = 0; i < n; ++i) {
        int32_t* v = &edges[i].red;
        for (int32_t k = 0; k < 4; ++k) {
            if (negate) v[k] = -v[k];
            if (limit >= 0) v[k] = std::clamp(v[k], -limit, limit);
            if (deadZone > 0) v[k] = v[k] <= -deadZone ? v[k] + deadZone : v[k] >= deadZone ? v[k] - deadZone : 0;
        }
    }
}

}  // namespace

int32_t OutlineStage(ImageEngine& engine, int32_t typeWord, int32_t radius, int32_t amount,
                     int32_t recordedMagnitude) {
    RunBlock& run = engine.run;
    const int32_t r = std::clamp(radius, 1, 8);
    const Outline o{run.lines.ring, run.cursor.columns != 0, run.cursor.lineLength, r, std::max(r - 1, 1),
                    weightOf(amount), amount < 0, EdgeBufferLine(engine)};
    int32_t op = typeWord & kOutlineOperatorMask;
    // A step that reads no LineRing gives the ring operators no neighbourhood:
    // they measure nothing rather than read stale lines.
    const StepRecord& record = run.steps.records[run.cursor.stepIndex];
    if (!record.ringFlag && (op < kOutlineOutputSquared || op > kOutlineOutputAlong)) op = 0;
    int32_t magnitude = runOperator(engine, o, op);
    if (magnitude < 0) magnitude = recordedMagnitude != 0;
    if (typeWord & kOutlineNegate) magnitude ^= 1;
    shapeValues(o.edges, o.n, typeWord);
    if (typeWord & kOutlineStoreLuma) {
        for (int32_t i = 0; i < o.n; ++i) markOf(engine, i) = lumaOf(run.lines.output[i]);
    }
    return magnitude;
}

}  // namespace kestrova

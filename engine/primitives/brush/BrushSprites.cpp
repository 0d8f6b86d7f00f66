#include "engine/primitives/brush/BrushSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/primitives/common/MixBits.h"

namespace kestrova {
namespace {

using F = BrushFamily;
constexpr double kPi = std::numbers::pi;

// family, variant, length, width, soft, streak, dry, bend. For lines and
// cross lines, streak is the share of each line's slot that carries ink; for
// fans, width is the spread; for sprays, dry is the share of empty speckles.
constexpr BrushKindShape kKinds[kBrushKinds] = {
    {F::kSoftRound, 0, 90, 55, 80, 10, 0, 0},                  // 0 soft dab
    {F::kShape, kShapeCircle, 80, 100, 15, 25, 0, 0},          // 1 circle
    {F::kShape, kShapeSquare, 75, 100, 10, 30, 0, 0},          // 2 square
    {F::kShape, kShapeRhombus, 90, 70, 10, 25, 0, 0},          // 3 rhombus
    {F::kShape, kShapeTriangle, 85, 90, 10, 25, 0, 0},         // 4 triangle
    {F::kShape, kShapeTriangleFrame, 85, 90, 10, 20, 0, 0},    // 5 triangular frame
    {F::kShape, kShapeHexagon, 80, 90, 10, 25, 0, 0},          // 6 hexagon
    {F::kShape, kShapeStar, 90, 100, 10, 20, 0, 0},            // 7 star
    {F::kShape, kShapeSquareFrame, 80, 100, 10, 20, 0, 0},     // 8 square frame
    {F::kShape, kShapeStitch, 85, 60, 10, 30, 0, 0},           // 9 cross stitch
    {F::kShape, kShapeRing, 80, 100, 10, 20, 0, 0},            // 10 ring
    {F::kShape, kShapeRhombusFrame, 90, 70, 10, 20, 0, 0},     // 11 rhombus frame
    {F::kLines, 1, 95, 6, 30, 100, 0, 8},                      // 12 thin line
    {F::kLines, 2, 95, 18, 30, 45, 0, 10},                     // 13 two lines
    {F::kCrossLines, 1, 95, 40, 30, 10, 0, 50},                // 14 cross line
    {F::kLines, 1, 100, 4, 40, 100, 0, 4},                     // 15 long fine line
    {F::kLines, 1, 95, 7, 30, 100, 45, 6},                     // 16 broken line
    {F::kCurve, kCurveRing, 90, 10, 30, 15, 0, 0},             // 17 ring
    {F::kCurve, kCurveFigureEight, 95, 9, 30, 15, 0, 0},       // 18 infinity
    {F::kCurve, kCurveZigzag, 95, 8, 30, 10, 0, 60},           // 19 zigzag
    {F::kSoftRound, 0, 95, 45, 100, 0, 0, 0},                  // 20 diffusion
    {F::kSponge, 0, 90, 70, 30, 30, 45, 0},                    // 21 grunge
    {F::kSoftRound, 0, 95, 30, 100, 0, 0, 0},                  // 22 airbrush
    {F::kSpray, 1, 55, 60, 60, 0, 35, 0},                      // 23 spray
    {F::kSpray, 2, 95, 60, 60, 0, 45, 0},                      // 24 coarse spray
    {F::kSpray, 1, 100, 30, 60, 0, 30, 0},                     // 25 spray streak
    {F::kSoftRound, 0, 75, 80, 60, 15, 0, 0},                  // 26 soft dot
    {F::kSpray, 2, 90, 75, 40, 0, 60, 0},                      // 27 grunge spray
    {F::kTube, 0, 95, 28, 100, 0, 0, 0},                       // 28 tube
    {F::kTube, 1, 95, 20, 20, 0, 0, 0},                        // 29 pipe
    {F::kTube, 0, 95, 22, 100, 0, 0, 35},                      // 30 bent tube
    {F::kTube, 0, 95, 12, 100, 0, 0, 0},                       // 31 thin tube
    {F::kRoundBrush, 0, 95, 45, 70, 20, 0, 0},                 // 32 diffusion brush
    {F::kRoundBrush, 0, 95, 35, 50, 30, 0, 0},                 // 33 round
    {F::kRoundBrush, 0, 90, 50, 50, 30, 0, 0},                 // 34 wide round
    {F::kRoundBrush, 0, 55, 70, 40, 20, 0, 0},                 // 35 pointillism brush
    {F::kRoundBrush, 0, 45, 80, 35, 25, 0, 0},                 // 36 pointillism dot
    {F::kRoundBrush, 0, 100, 25, 50, 30, 0, 0},                // 37 long round
    {F::kRoundBrush, 0, 95, 30, 50, 30, 0, 25},                // 38 bent round
    {F::kRoundBrush, 0, 95, 35, 40, 40, 30, 0},                // 39 dry round
    {F::kRoundBrush, 0, 100, 12, 40, 15, 0, 0},                // 40 liner
    {F::kRoundBrush, 0, 100, 8, 40, 10, 0, 20},                // 41 rigger
    {F::kRoundBrush, 0, 80, 65, 80, 25, 0, 0},                 // 42 mop
    {F::kRoundBrush, 0, 90, 55, 90, 10, 0, 0},                 // 43 wash round
    {F::kRoundBrush, 0, 70, 25, 30, 20, 0, 0},                 // 44 detail round
    {F::kRoundBrush, 0, 100, 14, 30, 15, 0, 0},                // 45 line drawing brush
    {F::kFinger, 0, 90, 55, 60, 25, 0, 0},                     // 46 finger
    {F::kFinger, 0, 85, 70, 90, 15, 0, 0},                     // 47 blender
    {F::kFinger, 0, 65, 80, 60, 20, 0, 0},                     // 48 thumb
    {F::kFinger, 0, 100, 40, 60, 30, 0, 15},                   // 49 long smear
    {F::kPencil, 0, 95, 14, 50, 30, 30, 0},                    // 50 soft pencil
    {F::kCurve, kCurveArc, 95, 8, 30, 10, 0, 60},              // 51 arc line
    {F::kCurve, kCurveWave, 95, 8, 30, 10, 0, 70},             // 52 wavy line
    {F::kCurve, kCurveWave, 95, 16, 40, 20, 0, 50},            // 53 thick wavy line
    {F::kDryBrush, 10, 95, 45, 20, 45, 45, 0},                 // 54 dry brush
    {F::kDryBrush, 14, 95, 60, 20, 45, 50, 0},                 // 55 wide dry brush
    {F::kDryBrush, 7, 95, 30, 20, 45, 40, 0},                  // 56 narrow dry brush
    {F::kDryBrush, 12, 80, 60, 30, 50, 60, 0},                 // 57 scumble
    {F::kDryBrush, 10, 95, 45, 20, 45, 45, 25},                // 58 bent dry brush
    {F::kDryBrush, 16, 70, 70, 20, 50, 65, 0},                 // 59 dry stipple
    {F::kDryBrush, 9, 100, 35, 20, 40, 40, 0},                 // 60 long dry brush
    {F::kFan, 11, 95, 60, 20, 40, 0, 0},                       // 61 fan
    {F::kFan, 15, 95, 90, 20, 40, 0, 0},                       // 62 wide fan
    {F::kFan, 8, 95, 40, 20, 40, 0, 0},                        // 63 narrow fan
    {F::kFan, 12, 95, 60, 20, 40, 40, 0},                      // 64 dry fan
    {F::kFan, 10, 95, 60, 60, 25, 0, 0},                       // 65 soft fan
    {F::kFan, 20, 95, 60, 20, 30, 0, 0},                       // 66 dense fan
    {F::kCurve, kCurveWave, 95, 20, 40, 40, 0, 40},            // 67 wavy brush
    {F::kCurve, kCurveArc, 95, 18, 40, 40, 0, 45},             // 68 arc brush
    {F::kCurve, kCurveZigzag, 95, 16, 40, 30, 0, 40},          // 69 zigzag brush
    {F::kPencil, 0, 95, 10, 40, 35, 35, 0},                    // 70 drawing pencil
    {F::kCrossLines, 2, 95, 45, 30, 35, 20, 40},               // 71 crossing strokes
    {F::kCrossLines, 3, 95, 50, 30, 35, 20, 60},               // 72 crossing strokes, three each
    {F::kPencil, 0, 95, 30, 60, 40, 50, 0},                    // 73 charcoal
    {F::kPencil, 0, 95, 5, 30, 30, 30, 0},                     // 74 pencil
    {F::kPencil, 0, 100, 6, 20, 20, 25, 0},                    // 75 hard pencil
    {F::kKnife, 1, 95, 16, 10, 15, 0, 0},                      // 76 marker
    {F::kKnife, 1, 95, 18, 15, 10, 0, 0},                      // 77 felt pen
    {F::kLines, 9, 95, 50, 40, 35, 40, 6},                     // 78 rubbing lines
    {F::kLines, 12, 95, 60, 40, 35, 50, 4},                    // 79 dense rubbing
    {F::kLines, 2, 95, 22, 30, 45, 0, 15},                     // 80 double line
    {F::kLines, 4, 95, 40, 30, 40, 0, 10},                     // 81 four thin lines
    {F::kLines, 4, 95, 45, 40, 50, 10, 25},                    // 82 multi line
    {F::kLines, 3, 95, 55, 80, 85, 5, 8},                      // 83 third lines
    {F::kLines, 4, 95, 55, 50, 70, 5, 8},                      // 84 four lines
    {F::kLines, 5, 95, 60, 50, 65, 5, 8},                      // 85 five lines
    {F::kCrossLines, 3, 95, 60, 30, 35, 0, 90},                // 86 cross hatch
    {F::kCrossLines, 5, 95, 70, 30, 35, 0, 90},                // 87 dense hatch
    {F::kCrossLines, 4, 95, 60, 30, 35, 0, 45},                // 88 slanted hatch
    {F::kPencil, 0, 95, 18, 40, 40, 25, 0},                    // 89 grease pencil
    {F::kPencil, 0, 90, 28, 30, 45, 40, 0},                    // 90 conte
    {F::kSpray, 1, 80, 70, 30, 0, 50, 0},                      // 91 mezzotint
    {F::kPencil, 0, 95, 35, 50, 50, 55, 0},                    // 92 chalk
    {F::kPencil, 0, 95, 25, 40, 50, 45, 0},                    // 93 crayon
    {F::kPencil, 0, 95, 45, 60, 45, 45, 0},                    // 94 pastel
    {F::kLines, 2, 95, 28, 10, 80, 0, 0},                      // 95 satin stitch
    {F::kKnife, 0, 95, 40, 5, 25, 15, 35},                     // 96 palette knife
    {F::kKnife, 0, 100, 25, 5, 25, 15, 25},                    // 97 long knife
    {F::kKnife, 0, 85, 60, 5, 25, 20, 45},                     // 98 wide knife
    {F::kKnife, 0, 75, 80, 5, 20, 10, 20},                     // 99 trowel
    {F::kKnife, 0, 90, 45, 5, 40, 35, 0},                      // 100 scraper
    {F::kSponge, 0, 85, 80, 20, 20, 30, 0},                    // 101 stone
    {F::kCircuit, 0, 90, 6, 30, 0, 0, 0},                      // 102 circuit trace
    {F::kShape, kShapeCircle, 80, 100, 5, 10, 0, 0},           // 103 button
    {F::kShape, kShapeTape, 95, 35, 5, 15, 0, 0},              // 104 tape
    {F::kSoftRound, 0, 80, 75, 25, 5, 0, 0},                   // 105 gummy
    {F::kShape, kShapeTape, 75, 90, 5, 10, 0, 0},              // 106 rounded tile
    {F::kShape, kShapeTornPaper, 85, 80, 5, 10, 0, 0},         // 107 paper
    {F::kShape, kShapeSquare, 80, 100, 3, 5, 0, 0},            // 108 tile
    {F::kSponge, 0, 90, 85, 30, 30, 45, 0},                    // 109 sponge
    {F::kSponge, 1, 90, 80, 30, 30, 55, 0},                    // 110 sea sponge
    {F::kSponge, 0, 70, 70, 40, 20, 20, 0},                    // 111 dab
    {F::kSpray, 3, 90, 80, 30, 0, 55, 0},                      // 112 stipple
    {F::kSponge, 0, 85, 65, 50, 10, 10, 0},                    // 113 blot
    {F::kSplatter, 8, 70, 45, 20, 0, 0, 0},                    // 114 splatter
    {F::kSplatter, 3, 95, 25, 20, 0, 0, 0},                    // 115 drip
    {F::kSplatter, 16, 55, 50, 20, 0, 0, 0},                   // 116 fine spatter
    {F::kSplatter, 6, 80, 70, 30, 0, 0, 0},                    // 117 blot splatter
    {F::kSplatter, 10, 100, 20, 20, 0, 0, 0},                  // 118 flick
    {F::kSplatter, 12, 40, 80, 20, 0, 0, 0},                   // 119 scattered drops
    {F::kFlatBristle, 10, 95, 45, 20, 35, 0, 0},               // 120 flat
    {F::kFlatBristle, 9, 90, 40, 40, 30, 0, 0},                // 121 filbert
    {F::kFlatBristle, 11, 65, 70, 20, 35, 0, 0},               // 122 bright
    {F::kFlatBristle, 16, 95, 60, 70, 15, 0, 0},               // 123 wash
    {F::kLines, 1, 100, 7, 10, 100, 0, 0},                     // 124 contour line
};

uint32_t hash3(uint32_t seed, int32_t a, int32_t b) {
    return MixBits(seed ^
                   MixBits(static_cast<uint32_t>(a) * 0x9E3779B1u ^ MixBits(static_cast<uint32_t>(b) + 0x632BE5ABu)));
}
double hash01(uint32_t seed, int32_t a, int32_t b = 0) { return (hash3(seed, a, b) >> 8) * (1.0 / 16777216.0); }

double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}
// 1 inside, 0 outside, a smooth ramp of width `ramp` just inside the edge at d = edge.
double fadeInside(double d, double edge, double ramp) {
    if (ramp <= 1e-9) return d <= edge ? 1.0 : 0.0;
    return smooth((edge - d) / ramp);
}

// Smooth value noise along one axis and over a plane.
double noise1(uint32_t seed, double x) {
    const double f = std::floor(x);
    const int32_t i = static_cast<int32_t>(f);
    return hash01(seed, i) + (hash01(seed, i + 1) - hash01(seed, i)) * smooth(x - f);
}
double noise2(uint32_t seed, double x, double y) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int32_t i = static_cast<int32_t>(fx), j = static_cast<int32_t>(fy);
    const double a = smooth(x - fx), b = smooth(y - fy);
    const double top = hash01(seed, i, j) + (hash01(seed, i + 1, j) - hash01(seed, i, j)) * a;
    const double bottom = hash01(seed, i, j + 1) + (hash01(seed, i + 1, j + 1) - hash01(seed, i, j + 1)) * a;
    return top + (bottom - top) * b;
}

// One point of a sprite in the stroke's frame.
struct StrokePoint {
    double s, t;  // along (-1..1) and across (-1..1)
    double u, v;  // the same in pixels
    double L, W;  // half length and half width in pixels
    uint32_t seed;
};

struct Coverage {
    double value;  // 0..1
    bool body;     // inside the outline before texture
};

double softness(const BrushKindShape& k) { return k.soft / 100.0; }

Coverage softRound(const BrushKindShape& k, const StrokePoint& p) {
    const double r = std::sqrt(p.s * p.s + p.t * p.t);
    double c = fadeInside(r, 1.0, std::max(softness(k), 1.0 / p.W));
    c *= 1 - k.streak / 100.0 * noise1(p.seed, (p.t + 1) * 4);
    return {c, r <= 0.7};
}

// Width profile of a pointed round brush: a belly behind the middle and a
// tip that narrows to a point.
Coverage roundBrush(const BrushKindShape& k, const StrokePoint& p) {
    const double along = (p.s + 1) / 2;  // 0 at the start, 1 at the tip
    if (along < 0 || along > 1) return {0, false};
    const double profile = std::pow(std::sin(kPi * std::min(1.0, along * 1.15 + 0.02)), 0.6);
    const double half = std::max(profile, 1e-3);
    const double across = std::fabs(p.t) / half;
    double c = fadeInside(across, 1.0, std::max(softness(k), 1.0 / p.W));
    c *= 1 - k.streak / 100.0 * noise1(p.seed, (p.t + 1) * 5) * (0.5 + along / 2);
    return {c, across <= 0.7 && along > 0.1 && along < 0.85};
}

// Flat bristle and dry brushes: variant bristles side by side, each with its
// own load and length.
Coverage flatBristle(const BrushKindShape& k, const StrokePoint& p, bool dry) {
    const int32_t count = std::max<int32_t>(k.variant, 1);
    if (std::fabs(p.t) > 1.05 || p.s < -1.05 || p.s > 1.05) return {0, false};
    const double slot = (p.t + 1) / 2 * count;
    const int32_t bristle = std::clamp(static_cast<int32_t>(std::floor(slot)), 0, count - 1);
    const double within = slot - bristle;
    const double load = 1 - k.streak / 100.0 * hash01(p.seed, bristle, 1);
    const double tip = 1 - (dry ? 0.45 : 0.3) * hash01(p.seed, bristle, 2);
    const double head = -1 + 0.15 * hash01(p.seed, bristle, 3);
    double c = load * (dry ? 0.35 + 0.65 * std::sin(kPi * within) : 0.75 + 0.25 * std::sin(kPi * within));
    c *= fadeInside(p.s, tip, 0.25) * fadeInside(-p.s, -head, 0.1);
    c *= fadeInside(std::fabs(p.t), 1.0, std::max(softness(k), 1.0 / p.W));
    // The paint thins towards the tip.
    c *= 1 - 0.3 * (p.s + 1) / 2;
    if (k.dry > 0) {
        // Long breaks along each bristle, more of them towards the tip.
        const double n = noise1(p.seed + static_cast<uint32_t>(bristle) * 7919u, (p.s + 1) * p.L / 6);
        const double gapShare = k.dry / 100.0 * (0.3 + 1.0 * (p.s + 1) / 2);
        c *= smooth((n - gapShare) * 8 + 0.5);
    }
    return {c, std::fabs(p.t) <= 0.8 && p.s > -0.8 && p.s < 0.6};
}

// A fan: bristles radiate from a pivot below the stroke's start; the rim
// carries separated streaks.
Coverage fan(const BrushKindShape& k, const StrokePoint& p) {
    const double pivot = -1.6;
    const double a = p.s - pivot;   // along, from the pivot, in half lengths
    const double b = p.t * p.W / p.L;
    const double rho = std::sqrt(a * a + b * b);
    const double spread = k.width / 100.0;  // radians each way
    const double phi = std::atan2(b, a);
    if (rho < 1.3 || rho > 2.6 || std::fabs(phi) > spread * 1.05) return {0, false};
    const int32_t count = std::max<int32_t>(k.variant, 2);
    const double slot = (phi / spread + 1) / 2 * count;
    const double within = slot - std::floor(slot);
    const int32_t bristle = static_cast<int32_t>(std::floor(slot));
    const double reach = 2.6 - 0.5 * hash01(p.seed, bristle, 4);
    double c = fadeInside(std::fabs(within - 0.5), 0.3, 0.2 + softness(k) * 0.3);
    c *= fadeInside(rho, reach, 0.15) * fadeInside(-rho, -1.3, 0.2);
    c *= 1 - k.streak / 100.0 * hash01(p.seed, bristle, 5);
    if (k.dry > 0) c *= smooth((noise1(p.seed + static_cast<uint32_t>(bristle), rho * p.L / 3) - k.dry / 100.0) * 6 + 0.5);
    return {c, std::fabs(phi) <= spread * 0.8 && rho > 1.5 && rho < 2.3};
}

// Parallel lines, each wavering a little and ending at its own length.
Coverage lines(const BrushKindShape& k, const StrokePoint& p) {
    const int32_t count = std::max<int32_t>(k.variant, 1);
    const double slotWidth = 2.0 * p.W / count;  // pixels
    const double ink = std::max(slotWidth * k.streak / 100.0 / 2, 0.55);
    double best = 0;
    for (int32_t i = 0; i < count; ++i) {
        const double centre = -p.W + slotWidth * (i + 0.5);
        const double waver = k.bend / 100.0 * p.W * 0.35 * std::sin(kPi * (p.s * 1.3 + 2 * hash01(p.seed, i, 6)));
        const double d = std::fabs(p.v - centre - waver);
        const double end = 1 - 0.15 * hash01(p.seed, i, 7), start = -1 + 0.15 * hash01(p.seed, i, 8);
        double c = fadeInside(d, ink, std::max(ink * softness(k), 0.7));
        c *= fadeInside(p.s, end, 0.1) * fadeInside(-p.s, -start, 0.1);
        if (k.dry > 0) c *= smooth((noise1(p.seed + static_cast<uint32_t>(i) * 104729u, (p.s + 1) * p.L / 2.5) - k.dry / 100.0) * 6 + 0.5);
        best = std::max(best, c);
    }
    return {best, std::fabs(p.t) <= 0.9 && std::fabs(p.s) <= 0.85};
}

// Two sets of lines crossing at the angle `bend` (degrees), inside an oval.
Coverage crossLines(const BrushKindShape& k, const StrokePoint& p) {
    const double r = std::sqrt(p.s * p.s * 0.8 + p.t * p.t * 0.8);
    if (r > 1.05) return {0, false};
    const int32_t count = std::max<int32_t>(k.variant, 1);
    const double half = k.bend * kPi / 360;
    const double extent = std::max(p.L, p.W);
    double best = 0;
    for (int32_t set = 0; set < 2; ++set) {
        const double angle = set == 0 ? half : -half;
        // Distance across the set's lines, in pixels.
        const double across = p.u * std::sin(angle) + p.v * std::cos(angle);
        const double slotWidth = 2.0 * extent * 0.75 / count;
        const double ink = std::max(slotWidth * k.streak / 100.0 / 2, 0.55);
        const double slot = across / slotWidth + count / 2.0;
        if (slot < 0 || slot > count) continue;
        const double d = std::fabs(slot - std::floor(slot) - 0.5) * slotWidth;
        double c = fadeInside(d, ink, std::max(ink * softness(k), 0.7));
        if (k.dry > 0) c *= smooth((noise1(p.seed + static_cast<uint32_t>(set), (p.s + 1) * p.L / 2.5) - k.dry / 100.0) * 6 + 0.5);
        best = std::max(best, c);
    }
    return {best * fadeInside(r, 1.0, 0.1), r <= 0.8};
}

// One line along a curve; d is the distance from the curve in pixels.
Coverage curve(const BrushKindShape& k, const StrokePoint& p) {
    const double x = p.u / p.L, y = p.v / p.L;  // in half lengths
    const double amp = k.bend / 100.0;
    double d;      // pixels
    double along;  // position along the curve for the texture
    switch (k.variant) {
        case kCurveArc:
            d = std::fabs(y - amp * 0.5 * (1 - x * x)) * p.L;
            along = x;
            if (std::fabs(x) > 1) d = 1e9;
            break;
        case kCurveWave:
            d = std::fabs(y - amp * 0.3 * std::sin(2 * kPi * x)) * p.L / std::sqrt(1 + std::pow(amp * 0.6 * kPi, 2) / 2);
            along = x;
            if (std::fabs(x) > 1) d = 1e9;
            break;
        case kCurveZigzag: {
            const double phase = (x + 1) * 2;  // four legs
            const double tri = 2 * std::fabs(phase - std::floor(phase) - 0.5) - 0.5;
            d = std::fabs(y - amp * 0.5 * tri) * p.L / std::sqrt(1 + amp * amp * 4);
            along = x;
            if (std::fabs(x) > 1) d = 1e9;
            break;
        }
        case kCurveRing:
            d = std::fabs(std::sqrt(x * x + y * y * 1.25) - 0.75) * p.L;
            along = std::atan2(y, x) / kPi;
            break;
        default: {  // figure eight: (x^2 + y^2)^2 = a^2 (x^2 - y^2), distance by the gradient
            const double a2 = 0.9 * 0.9;
            const double q = x * x + y * y;
            const double f = q * q - a2 * (x * x - y * y);
            const double gx = 4 * q * x - 2 * a2 * x, gy = 4 * q * y + 2 * a2 * y;
            d = std::fabs(f) / std::max(std::sqrt(gx * gx + gy * gy), 0.2) * p.L;
            along = std::atan2(y, x) / kPi;
            break;
        }
    }
    double c = fadeInside(d, p.W, std::max(p.W * softness(k), 0.7));
    c *= 1 - k.streak / 100.0 * noise1(p.seed, (along + 1) * 6);
    return {c, d <= p.W};
}

// Pencil, crayon, chalk: a grainy line with tapered ends and a ragged edge.
Coverage pencil(const BrushKindShape& k, const StrokePoint& p) {
    const double taper = std::sqrt(std::max(0.0, 1 - std::pow(std::fabs(p.s), 4)));
    const double edge = taper * (1 - 0.25 * k.streak / 100.0 * noise1(p.seed + 11, (p.s + 1) * p.L / 2));
    double c = fadeInside(std::fabs(p.t), edge, std::max(softness(k) * edge, 1.0 / p.W));
    // Grain of the paper in the stroke's frame, about a pixel and a half
    // across, and fine streaks along the stroke.
    const double grain = noise2(p.seed + 3, p.u / 1.5, p.v / 1.5);
    const double streaks = noise1(p.seed + 5, p.v / 1.2);
    c *= smooth((grain * 0.6 + streaks * 0.4 - k.dry / 100.0 * 0.8) * 4 + 0.5);
    return {c, std::fabs(p.t) <= 0.8 * taper && std::fabs(p.s) < 0.85};
}

// Palette knife (variant 0): a slanted blade, flat paint with a ridge along one
// side and scrapes; variant 1 is a marker's even chisel without a ridge.
Coverage knife(const BrushKindShape& k, const StrokePoint& p) {
    const double slant = k.bend / 100.0;
    const double along = p.s + slant * p.t;
    const double rampS = 1.0 / p.L, rampT = 1.0 / p.W;
    double c = fadeInside(std::fabs(p.t), 1.0, std::max(rampT, softness(k))) *
               fadeInside(std::fabs(along), 1.0, std::max(rampS, softness(k) * 0.5));
    if (k.variant == 0) {
        c *= p.t > 0.75 ? 1.0 : 0.82;
        c *= 1 - k.streak / 100.0 * noise1(p.seed, (p.t + 1) * p.W / 1.5);
        if (k.dry > 0) c *= smooth((noise2(p.seed + 9, p.u / 3, p.v / 3) - k.dry / 100.0 * (along + 1) / 2) * 5 + 0.5);
    } else {
        c *= 0.92 + 0.08 * noise1(p.seed, (p.t + 1) * p.W / 2);
    }
    return {c, std::fabs(p.t) <= 0.9 && std::fabs(along) <= 0.9};
}

// Sponge: a blot with a wobbling rim and holes.
Coverage sponge(const BrushKindShape& k, const StrokePoint& p) {
    // The rim wobbles with a noise read around a circle, so it closes up.
    const double angle = std::atan2(p.t, p.s);
    const double rim = 0.8 + 0.2 * noise2(p.seed, 3 + 1.6 * std::cos(angle), 3 + 1.6 * std::sin(angle));
    const double r = std::sqrt(p.s * p.s + p.t * p.t);
    double c = fadeInside(r, rim, std::max(softness(k) * 0.5, 1.0 / p.W));
    const double cell = k.variant == 1 ? 4.5 : 3.0;  // pixels per hole
    const double holes = noise2(p.seed + 13, p.u / cell, p.v / cell);
    c *= smooth((holes - k.dry / 100.0) * 5 + 0.5);
    c *= 1 - k.streak / 100.0 * noise2(p.seed + 17, p.u / 1.5, p.v / 1.5);
    return {c, r <= rim * 0.7};
}

// Spray: speckles of variant pixels, thinning towards the rim.
Coverage spray(const BrushKindShape& k, const StrokePoint& p) {
    const double r = std::sqrt(p.s * p.s + p.t * p.t);
    if (r >= 1) return {0, false};
    const double density = (1 - k.dry / 100.0) * (1 - std::pow(r, 2 + k.soft / 25.0));
    const double cell = std::max<double>(k.variant, 1);
    const int32_t cu = static_cast<int32_t>(std::floor(p.u / cell)), cv = static_cast<int32_t>(std::floor(p.v / cell));
    const double c = hash01(p.seed + 21, cu, cv) < density ? 1.0 : 0.0;
    return {c, r <= 0.6};
}

// Splatter: a drop with a tail towards the stroke's tip, and droplets.
Coverage splatter(const BrushKindShape& k, const StrokePoint& p) {
    const double x = p.u / p.L, y = p.v / p.L;  // in half lengths
    const double w = k.width / 100.0;
    // The drop: round at s = -0.45, narrowing along the tail to the tip.
    const double along = (x + 0.45);
    const double halfWidth = along < 0 ? std::sqrt(std::max(0.0, w * w - along * along)) : w * std::max(0.0, 1 - along / 1.4);
    double c = fadeInside(std::fabs(y), halfWidth, std::max(1.0 / p.L, 0.06));
    const bool body = std::fabs(y) <= halfWidth * 0.8 && x > -0.45 - w * 0.8;
    const int32_t drops = k.variant;
    for (int32_t i = 0; i < drops; ++i) {
        const double angle = 2 * kPi * hash01(p.seed, i, 31);
        const double distance = 0.35 + 0.6 * hash01(p.seed, i, 32);
        const double radius = std::max(0.05 + 0.09 * hash01(p.seed, i, 33), 0.6 / p.L);
        const double dx = x - distance * std::cos(angle), dy = y - distance * std::sin(angle) * 0.8;
        c = std::max(c, fadeInside(std::sqrt(dx * dx + dy * dy), radius, std::max(1.0 / p.L, radius * 0.3)));
    }
    return {c, body};
}

// Distance-like measure of a point to a shape outline: < 1 inside.
double shapeMeasure(int32_t shape, double s, double t) {
    const double as = std::fabs(s), at = std::fabs(t);
    switch (shape) {
        case kShapeCircle:
        case kShapeRing: return std::sqrt(s * s + t * t);
        case kShapeSquare:
        case kShapeSquareFrame:
        case kShapeTornPaper: return std::max(as, at);
        case kShapeTape: return std::pow(std::pow(as, 4) + std::pow(at, 4), 0.25);  // rounded corners
        case kShapeRhombus:
        case kShapeRhombusFrame: return as + at;
        case kShapeTriangle:
        case kShapeTriangleFrame: {
            // Base at s = -0.8 (t from -1 to 1), tip at s = 1.
            return std::max(-s / 0.8, at + (s + 0.8) / 1.8);
        }
        case kShapeHexagon: return std::max(at / 0.866, as + 0.577 * at);  // corners at s = +-1
        case kShapeStar: {
            const double angle = std::atan2(t, s), r = std::sqrt(s * s + t * t);
            const double lobe = 0.55 + 0.45 * std::pow(std::fabs(std::cos(2.5 * angle)), 3);
            return r / lobe;
        }
        default: return std::max(as, at);
    }
}

Coverage shape(const BrushKindShape& k, const StrokePoint& p) {
    const double ramp = std::max(1.5 / std::min(p.L, p.W), softness(k) * 0.5);
    const int32_t id = k.variant;
    double c;
    bool body;
    if (id == kShapeStitch) {
        // A cross stitch: two diagonal bars.
        const double d1 = std::fabs(p.s - p.t) / 1.4142, d2 = std::fabs(p.s + p.t) / 1.4142;
        const double inside = std::max(std::fabs(p.s), std::fabs(p.t));
        c = std::max(fadeInside(d1, 0.16, ramp), fadeInside(d2, 0.16, ramp)) * fadeInside(inside, 1.0, ramp);
        body = inside <= 0.8;
    } else {
        double m = shapeMeasure(id, p.s, p.t);
        if (id == kShapeTornPaper) m += 0.12 * noise1(p.seed + 41, (std::atan2(p.t, p.s) + kPi) * 6);
        c = fadeInside(m, 1.0, ramp);
        const bool frame = id == kShapeTriangleFrame || id == kShapeSquareFrame || id == kShapeRing || id == kShapeRhombusFrame;
        if (frame) c *= fadeInside(-m, -0.68, ramp);
        body = frame ? (m <= 0.95 && m >= 0.75) : m <= 0.8;
    }
    // A dab carries the marks of its bristles along the stroke.
    c *= 1 - k.streak / 100.0 * noise1(p.seed, (p.t + 1) * std::max(p.W / 2, 2.0));
    return {c, body};
}

// Tube (variant 0 soft, 1 a hard-edged pipe): a capsule around a centre line
// that may bend, coverage falling off like a cylinder's side.
Coverage tube(const BrushKindShape& k, const StrokePoint& p) {
    const double x = p.u / p.L;
    const double centre = k.bend / 100.0 * 0.4 * (1 - x * x) * p.L;
    const double reach = std::max(p.L - p.W, 0.0);
    const double ax = std::max(std::fabs(p.u) - reach, 0.0);
    const double d = std::sqrt(ax * ax + std::pow(p.v - centre, 2)) / p.W;  // 1 at the side
    if (d >= 1) return {0, false};
    const double profile = std::sqrt(1 - d * d);
    const double c = k.variant == 1 ? fadeInside(d, 1.0, 1.0 / p.W) * (0.6 + 0.4 * profile) : profile;
    return {c, d <= 0.7};
}

// Finger: a broad smear, widest at its start, narrowing and fading towards
// its tail, with faint streaks.
Coverage finger(const BrushKindShape& k, const StrokePoint& p) {
    if (std::fabs(p.s) > 1) return {0, false};
    const double along = (p.s + 1) / 2;
    const double bend = k.bend / 100.0 * 0.5 * (1 - p.s * p.s);
    const double half = 1 - 0.45 * along;
    const double head = p.s < -0.6 ? std::sqrt(std::max(0.0, 1 - std::pow((p.s + 0.6) / 0.4, 2))) : 1.0;
    const double across = std::fabs(p.t - bend) / std::max(half * head, 1e-3);
    double c = fadeInside(across, 1.0, std::max(softness(k), 1.0 / p.W));
    c *= fadeInside(p.s, 1.0, 0.3);
    c *= 1 - 0.55 * along * along;
    c *= 1 - k.streak / 100.0 * noise1(p.seed, (p.t + 1) * p.W / 2.5);
    return {c, across <= 0.7 && p.s > -0.8 && p.s < 0.6};
}

// Distance in pixels from (u, v) to the segment from (u0, v0) to (u1, v1).
double segmentDistance(double u, double v, double u0, double v0, double u1, double v1) {
    const double du = u1 - u0, dv = v1 - v0;
    const double lengthSquared = du * du + dv * dv;
    const double t = lengthSquared > 0 ? std::clamp(((u - u0) * du + (v - v0) * dv) / lengthSquared, 0.0, 1.0) : 0.0;
    return std::hypot(u - u0 - t * du, v - v0 - t * dv);
}

// A printed-circuit trace along the stroke: a run at one side of the axis, a
// 45° jog to another, a run to the end, a branch leaving it at a right angle;
// each sprite number draws its own. The ends carry ring-shaped pads.
Coverage circuit(const BrushKindShape& k, const StrokePoint& p) {
    const double L = p.L, ink = std::max(p.W, 0.6);
    const double from = -0.9 * L, to = 0.9 * L;
    const double side0 = (hash01(p.seed, 1) - 0.5) * 1.1 * L, side1 = (hash01(p.seed, 2) - 0.5) * 1.1 * L;
    const double jog = std::fabs(side1 - side0);
    const double turn = from + (to - from - jog) * (0.2 + 0.5 * hash01(p.seed, 3));
    const double branchAt = turn + jog + (to - turn - jog) * (0.3 + 0.4 * hash01(p.seed, 4));
    const double branchEnd = side1 + (hash01(p.seed, 5) < 0.5 ? -1 : 1) * (0.3 + 0.3 * hash01(p.seed, 6)) * L;
    double d = std::min({segmentDistance(p.u, p.v, from, side0, turn, side0),
                         segmentDistance(p.u, p.v, turn, side0, turn + jog, side1),
                         segmentDistance(p.u, p.v, turn + jog, side1, to, side1),
                         segmentDistance(p.u, p.v, branchAt, side1, branchAt, branchEnd)});
    // Pads: a ring around a drilled hole at the three ends.
    const double padOuter = 2.4 * ink, padHole = 0.9 * ink;
    for (const auto& [u, v] : {std::pair{from, side0}, std::pair{to, side1}, std::pair{branchAt, branchEnd}}) {
        const double r = std::hypot(p.u - u, p.v - v);
        if (r <= padOuter) d = std::min(d, r < padHole ? ink + (padHole - r) : 0.0);
    }
    const double c = fadeInside(d, ink, std::max(ink * softness(k), 0.7));
    return {c, d <= ink};
}

Coverage coverageOf(const BrushKindShape& k, const StrokePoint& p) {
    switch (k.family) {
        case F::kSoftRound: return softRound(k, p);
        case F::kRoundBrush: return roundBrush(k, p);
        case F::kFlatBristle: return flatBristle(k, p, false);
        case F::kDryBrush: return flatBristle(k, p, true);
        case F::kFan: return fan(k, p);
        case F::kLines: return lines(k, p);
        case F::kCrossLines: return crossLines(k, p);
        case F::kCurve: return curve(k, p);
        case F::kPencil: return pencil(k, p);
        case F::kKnife: return knife(k, p);
        case F::kSponge: return sponge(k, p);
        case F::kSpray: return spray(k, p);
        case F::kSplatter: return splatter(k, p);
        case F::kShape: return shape(k, p);
        case F::kTube: return tube(k, p);
        case F::kFinger: return finger(k, p);
        case F::kCircuit: return circuit(k, p);
    }
    return {0, false};
}

}  // namespace

bool DepositsPigment(int32_t kind) { return kind % kBrushKinds == int32_t(BrushKind::kCharcoal); }

BrushKindShape BrushKindShapeOf(int32_t kind) {
    const int32_t k = ((kind % kBrushKinds) + kBrushKinds) % kBrushKinds;
    return kKinds[k];
}

void RenderBrushSprite(const SpriteRequest& request, BrushSprite& sprite) {
    const int32_t n = std::clamp(request.size, kSpriteMinSize, kSpriteSide);
    const int32_t orientation = request.orientation & 15;
    BrushKindShape shape = BrushKindShapeOf(request.kind);
    double lengthShare = shape.length / 100.0, widthShare = shape.width / 100.0;
    if (request.secondSet) {
        lengthShare *= 0.85;
        widthShare *= 0.6;
        shape.soft = static_cast<uint8_t>(shape.soft / 2);
    }
    sprite.size = n;
    sprite.orientation = orientation;
    sprite.coverage.fill(0);
    sprite.body.fill(0);

    const double theta = orientation * (kPi / 16);
    const double sinT = std::sin(theta), cosT = std::cos(theta);
    const double L = std::max(lengthShare * (n - 1) / 2, 0.75);
    const double W = std::max(widthShare * L, 0.7);
    const uint32_t seed = MixBits(static_cast<uint32_t>(request.seed) ^
                                  MixBits(static_cast<uint32_t>(request.kind) * 131u +
                                          static_cast<uint32_t>(request.number) * 7u + (request.secondSet ? 0x51u : 0u)));
    const double centre = n / 2 + 0.5;
    const double grain = std::clamp(request.grain, 0, 100) / 100.0;
    const double axisBand = std::max(n / 8.0, 0.5);
    bool any = false;
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < n; ++i) {
            double sum = 0;
            int32_t inBody = 0;
            for (int32_t sub = 0; sub < 4; ++sub) {
                const double dx = i + 0.25 + 0.5 * (sub & 1) - centre;
                const double dy = j + 0.25 + 0.5 * (sub >> 1) - centre;
                StrokePoint p;
                p.u = dx * sinT - dy * cosT;
                p.v = dx * cosT + dy * sinT;
                p.L = L;
                p.W = W;
                p.s = p.u / L;
                p.t = p.v / W;
                p.seed = seed;
                const Coverage c = coverageOf(shape, p);
                sum += std::clamp(c.value, 0.0, 1.0);
                inBody += c.body || (std::fabs(p.u) <= 0.85 * L && std::fabs(p.v) <= axisBand);
            }
            double value = sum / 4;
            if (grain > 0) {
                const double dx = i + 0.5 - centre, dy = j + 0.5 - centre;
                value *= 1 - grain * noise2(seed + 77, (dx * sinT - dy * cosT) / 1.3, (dx * cosT + dy * sinT) / 1.3);
            }
            const int32_t index = i + j * kSpriteSide;
            sprite.coverage[index] = static_cast<uint8_t>(std::lround(value * 255));
            sprite.body[index] = inBody >= 2;
            any = any || sprite.coverage[index] != 0;
        }
    const int32_t middle = n / 2 + n / 2 * kSpriteSide;
    if (!any) sprite.coverage[middle] = 255;
    sprite.body[middle] = 1;
    sprite.rowFirst.fill(0);
    sprite.rowEnd.fill(0);
    for (int32_t j = 0; j < n; ++j) {
        int32_t first = n, end = 0;
        for (int32_t i = 0; i < n; ++i)
            if (sprite.coverage[i + j * kSpriteSide] || sprite.body[i + j * kSpriteSide]) {
                first = std::min(first, i);
                end = i + 1;
            }
        sprite.rowFirst[j] = static_cast<uint8_t>(std::min(first, end));
        sprite.rowEnd[j] = static_cast<uint8_t>(end);
    }

    // Picture samples: the centre, then +-L/3, +-2L/3, +-L along the stroke.
    const double half = std::min(L, (n - 1) / 2.0);
    for (int32_t k = 0; k < kSpriteSamples; ++k) {
        const int32_t step = (k + 1) / 2;
        const double along = (k % 2 == 1 ? -1 : 1) * half * step / 3;
        sprite.sampleX[k] = static_cast<int8_t>(std::lround(along * sinT));
        sprite.sampleY[k] = static_cast<int8_t>(std::lround(-along * cosT));
    }
}

}  // namespace kestrova

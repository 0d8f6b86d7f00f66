#pragma once

// The sprite renderer of BrushStrokes: one brush sprite per call, a coverage
// mask (0..255) of an n x n block that a stamp lays over the picture in one
// colour.
//
// A sprite is drawn in the stroke's own frame: s runs along the stroke (-1 at
// its start, +1 at its tip, the half length L = length% of (n - 1) / 2) and t
// across it (-1..1, the half width W = width% of L). Orientation index k turns
// the stroke by k x 11.25 degrees clockwise from vertical: index 0 is a
// vertical stroke, 4 a "/" diagonal, 8 horizontal, 12 a "\" diagonal. Every
// pixel is sampled 2 x 2 times. Textures (bristles, grain, speckles) are drawn
// from a hash of the seed, the kind and the sprite number in the stroke's
// frame, so the 16 orientations of a set are one brush turned.
//
// The 125 brush kinds fall into families by shape; the table in
// BrushSprites.cpp gives each kind its family and parameters:
//   soft round    an elliptic dab with a soft falloff (airbrush, diffusion)
//   round brush   a pointed round brush: swelling belly, tapered tip, light streaks
//   flat bristle  a flat brush: parallel bristle streaks of uneven load and length
//   dry brush     a flat brush running out of paint: broken streaks, ragged tip
//   fan           bristles radiating from the handle, separated streaks at the rim
//   lines         a few parallel lines that waver ("third lines", "five lines")
//   cross lines   two sets of lines crossing (cross line, cross hatch)
//   curve         one line along an arc, a wave, a ring, a figure eight, a zigzag
//   pencil        a narrow grainy line with tapered ends (pencil, crayon, chalk, pastel)
//   knife         a palette knife: a hard-edged slanted blade with a ridge on one side
//   sponge        an irregular blot full of holes (sponge, dab, stone)
//   spray         speckles thinning towards the rim (spray, mezzotint)
//   splatter      a drop with a tail and droplets flung around it
//   shape         a shaped dab: circle, square, rhombus, triangle, frames, stitch, tape
//   tube          a rounded cylinder whose coverage falls off towards its sides
//   finger        a broad smear that narrows and fades towards its tail
//   circuit       a printed-circuit trace: straight runs joined by 45° jogs,
//                 a side branch, a ring-shaped pad at every end
// Kinds above 124 are read modulo 125.
//
// The second sprite set (the set that pixels with red bit 0 set receive) is
// drawn in a detail style: narrower (0.6 W), shorter (0.85 L) and with harder
// edges, for the fine strokes at the picture's edges.
//
// grain (0..100, the high half of BrushStrokes' chances): the share of the
// coverage a fine grain takes away, for dry, chalky strokes.
//
// Cost: n^2 x 4 shape evaluations per sprite, 32 sprites per step.

#include <array>
#include <cstdint>

namespace kestrova {

inline constexpr int32_t kSpriteSide = 64;     // the largest sprite; row stride of the masks
inline constexpr int32_t kSpriteMinSize = 2;
inline constexpr int32_t kSpriteSamples = 7;   // the centre, then three points each way along the axis

// The brush kinds by name (bits 0..7 of BrushStrokes' mode), as the table in
// BrushSprites.cpp draws them.
enum class BrushKind : int32_t {
    kSoftDab = 0, kCircle = 1, kSquare = 2, kRhombus = 3, kTriangle = 4, kTriangularFrame = 5, kHexagon = 6,
    kStar = 7, kSquareFrame = 8, kCrossStitch = 9, kRing = 10, kRhombusFrame = 11, kThinLine = 12, kTwoLines = 13,
    kCrossLine = 14, kLongFineLine = 15, kBrokenLine = 16, kRingLine = 17, kInfinity = 18, kZigzag = 19,
    kDiffusion = 20, kGrunge = 21, kAirbrush = 22, kSpray = 23, kCoarseSpray = 24, kSprayStreak = 25, kSoftDot = 26,
    kGrungeSpray = 27, kTube = 28, kPipe = 29, kBentTube = 30, kThinTube = 31, kDiffusionBrush = 32, kRound = 33,
    kWideRound = 34, kPointillismBrush = 35, kPointillismDot = 36, kLongRound = 37, kBentRound = 38, kDryRound = 39,
    kLiner = 40, kRigger = 41, kMop = 42, kWashRound = 43, kDetailRound = 44, kLineDrawingBrush = 45, kFinger = 46,
    kBlender = 47, kThumb = 48, kLongSmear = 49, kSoftPencil = 50, kArcLine = 51, kWavyLine = 52,
    kThickWavyLine = 53, kDryBrush = 54, kWideDryBrush = 55, kNarrowDryBrush = 56, kScumble = 57,
    kBentDryBrush = 58, kDryStipple = 59, kLongDryBrush = 60, kFan = 61, kWideFan = 62, kNarrowFan = 63,
    kDryFan = 64, kSoftFan = 65, kDenseFan = 66, kWavyBrush = 67, kArcBrush = 68, kZigzagBrush = 69,
    kDrawingPencil = 70, kCrossingStrokes = 71, kCrossingStrokesThreeEach = 72, kCharcoal = 73, kPencil = 74,
    kHardPencil = 75, kMarker = 76, kFeltPen = 77, kRubbingLines = 78, kDenseRubbing = 79, kDoubleLine = 80,
    kFourThinLines = 81, kMultiLine = 82, kThirdLines = 83, kFourLines = 84, kFiveLines = 85, kCrossHatch = 86,
    kDenseHatch = 87, kSlantedHatch = 88, kGreasePencil = 89, kConte = 90, kMezzotint = 91, kChalk = 92,
    kCrayon = 93, kPastel = 94, kSatinStitch = 95, kPaletteKnife = 96, kLongKnife = 97, kWideKnife = 98,
    kTrowel = 99, kScraper = 100, kStone = 101, kCircuitTrace = 102, kButton = 103, kTape = 104, kGummy = 105,
    kRoundedTile = 106, kPaper = 107, kTile = 108, kSponge = 109, kSeaSponge = 110, kDab = 111, kStipple = 112,
    kBlot = 113, kSplatter = 114, kDrip = 115, kFineSpatter = 116, kBlotSplatter = 117, kFlick = 118,
    kScatteredDrops = 119, kFlat = 120, kFilbert = 121, kBright = 122, kWash = 123, kContourLine = 124,
};

// One rendered sprite. The stamp lays pixel (i, j) of the n x n block at
// picture position (x - n / 2 + i, y - n / 2 + j) for a stamp at (x, y).
struct BrushSprite {
    int32_t size;         // n, 2..64
    int32_t orientation;  // 0..15
    std::array<uint8_t, kSpriteSide * kSpriteSide> coverage;  // 0..255, row stride kSpriteSide
    // 1 inside the stroke's outline before its texture, and within n / 8 of
    // its axis: the candidate marks a stamp of this sprite clears. The band
    // around the axis keeps thin strokes (pencils, lines) from being laid on
    // every pixel: they space themselves like hatching.
    std::array<uint8_t, kSpriteSide * kSpriteSide> body;
    // Per row, the columns [rowFirst, rowEnd) that hold coverage or outline;
    // rowFirst = rowEnd for an empty row.
    std::array<uint8_t, kSpriteSide> rowFirst, rowEnd;
    // Where the stamp samples the picture, relative to the stamp position:
    // the centre, then -L/3, +L/3, -2L/3, +2L/3, -L, +L along the stroke.
    std::array<int8_t, kSpriteSamples> sampleX, sampleY;
};
static_assert(sizeof(BrushSprite) <= 49300, "a sprite block holds at most 49,300 bytes");

enum class BrushFamily : uint8_t {
    kSoftRound,
    kRoundBrush,
    kFlatBristle,
    kDryBrush,
    kFan,
    kLines,
    kCrossLines,
    kCurve,
    kPencil,
    kKnife,
    kSponge,
    kSpray,
    kSplatter,
    kShape,
    kTube,
    kFinger,
    kCircuit,
};

// Curves and shapes of the families that have variants.
enum BrushCurve : uint8_t { kCurveArc, kCurveWave, kCurveRing, kCurveFigureEight, kCurveZigzag };
enum BrushShape : uint8_t {
    kShapeCircle = 1,
    kShapeSquare,
    kShapeRhombus,
    kShapeTriangle,
    kShapeTriangleFrame,
    kShapeHexagon,
    kShapeStar,
    kShapeSquareFrame,
    kShapeStitch,
    kShapeRing,
    kShapeRhombusFrame,
    kShapeTape,
    kShapeTornPaper,
};

// A kind's shape. Percentages as described above; variant: bristles or lines
// per set, the curve or the shape; bend: signed percent (bend of arcs and
// tubes, amplitude of waves, slant of knives, crossing angle in degrees of
// cross lines).
struct BrushKindShape {
    BrushFamily family;
    uint8_t variant;
    uint8_t length;  // % of the sprite's half size
    uint8_t width;   // % of the half length
    uint8_t soft;    // % of the half width that fades at the edges
    uint8_t streak;  // % strength of bristle streaks and texture
    uint8_t dry;     // % of the stroke broken by gaps
    int8_t bend;
};

inline constexpr int32_t kBrushKinds = 125;

BrushKindShape BrushKindShapeOf(int32_t kind);

// True for the dry media whose strokes deposit pigment on the paper (soft
// charcoal): the stamp darkens what lies under them rather than covering it.
bool DepositsPigment(int32_t kind);

// What a sprite is rendered from.
struct SpriteRequest {
    int32_t kind;         // 0..124 (others modulo 125)
    int32_t size;         // limited to 2..64
    int32_t orientation;  // 0..15
    bool secondSet;       // the detail style of the second set
    int32_t grain;        // 0..100
    int32_t seed;
    int32_t number;       // the sprite's place in its set, 0..15
};

// Renders one sprite. A sprite too small for its shape keeps at least its
// centre pixel, so no sprite is empty.
void RenderBrushSprite(const SpriteRequest& request, BrushSprite& sprite);

}  // namespace kestrova

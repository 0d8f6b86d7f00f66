#pragma once

// BrushStrokes(mode, sizes, weights, chances, grid, seed, edges) repaints the
// picture with brush stamps. It renders two sets of 16 brush sprites once per
// run (BrushSprites.h), picks stamp positions — at random on a grid, or at
// every marked pixel — and stamps at each a sprite chosen to fit the picture
// around the position (StampBrush.h). It works on whole pictures: it reads
// and writes the output picture through TransferPixels at any position, so
// its lines run in order on one thread.
//
// A pixel of the output picture is a stroke candidate when bit 0 of its blue
// byte is 1; bit 0 of its red byte says which sprite set stamps it. The marks
// come from an earlier pixel-tagging stage or from this primitive's own edge
// marking, and every stamp or finishing write clears the ones it covers.
//
// Arguments:
//   mode     bits 0..7   brush kind (BrushSprites.h; above 124 modulo 125)
//            bits 8..10  colour source (StampBrush.h): 0 mean of the samples,
//                        1 single (the centre), 2 single + mean, 3 min(single,
//                        mean), 4 max(single, mean), 5 darkest sample, 6 min
//                        contrast, 7 max saturation
//            bit 11      cross-hatching: every stamp is laid again turned by 90°
//            bits 12..15 finishing-table variant (FinishingTables.h)
//            bit 18      loose strokes: each stroke turned by -1..+1 of the 16
//                        orientations and shifted by up to a quarter of its size
//            bit 20      second sprite set in its detail style; the edge marking
//                        also sets red and green bit 0 of its candidates
//            bits 21..23, 25, 26  stroke direction (table below)
//            bit 24      long strokes: every stamp is continued by a second one
//                        further along its axis
//            bit 28      the 16 sprites of a set differ in size, not orientation
//            bit 29      the filling pass finishes every visited candidate
//            bit 30      sprites sample copy A; bit 31 the source picture;
//                        otherwise the output picture
//   sizes    low 16 bits minimum, high 16 bits maximum sprite size (2..64)
//   weights  low 16 bits spread s (each stroke's colour moves by a random
//            -s..s, in 2s + 1 steps); high 16 bits (signed) opacity percent o:
//            weight |o| * 256 / 100; 0 reads as fully opaque (weight 256); a
//            negative o also darkens the stroke's faint rim (StampBrush.h)
//   chances  low 16 bits stamp probability in 1/10,000 for the random pass;
//            high 16 bits the sprites' grain, 0..100
//   grid     low 16 bits grid step of the positions (at least 1); high 16 bits
//            scatter: a stamp moves by up to that percentage of its size / 2
//   seed     seed of the stroke generator
//   edges    0: two passes (random, then filling), no marking; -1: one pass
//            over every pixel; otherwise one random pass after the edge
//            marking: high 16 bits (signed) threshold, low 16 bits (signed)
//            sampling distance
//
// Stroke directions (mode AND 0x06E00000), with the orientation index k
// turning a stroke by k x 11.25° clockwise from vertical:
//   0x0000000 vertical              {0}             fixed
//   0x4C00000 horizontal            {8}             fixed
//   0x0200000 diagonal "/"          {4}             fixed
//   0x4E00000 reverse diagonal "\"  {12}            fixed
//   0x2200000 diagonal, jittered    {3, 4, 5}       random
//   0x0600000 diagonals by luma     {4, 12}         gradient
//   0x2600000 diagonals at random   {4, 12}         random
//   0x0400000 30° slants by luma    {3, 13}         gradient
//   0x2400000 30° slants at random  {3, 13}         random
//   0x4000000 all, best fit         0..15           best fit
//   0x0800000 all, by luma          0..15           gradient
//   0x2000000 all, at random        0..15           random
//   0x4400000 two ways, best fit    {0, 8}          best fit
//   0x6400000 two ways, at random   {0, 8}          random
//   0x4600000 four ways, best fit   {0, 4, 8, 12}   best fit
//   0x6600000 four ways, at random  {0, 4, 8, 12}   random
//   0x0C00000 three ways from vertical    {0, 5, 11}  gradient
//   0x0E00000 three ways from horizontal  {8, 13, 3}  gradient
//   any other: all 16, at random with bit 25, best fit with bit 26, else by luma.
// "fixed", "gradient", "best fit" and "random" are described in StampBrush.h.
//
// Recording: sets keep copy A; 7 arguments; count 2 when edges = 0 (the
// random pass and the filling pass), 1 otherwise; ring 0, write-back 0.
//
// On the first line of a step the stroke generator is seeded with seed; the
// first repeat decodes the arguments, renders the sprite sets, builds the
// finishing tables and marks the edges; the second repeat stamps every
// visited candidate. Along every line, for each position: the position (the
// line's own pixel in the filling pass or with edges = -1, else a random grid
// position); skip it unless it is a candidate; the sprite set from its red
// bit 0; one more random number v; then in the filling pass (and with
// edges = -1) finish the pixel through the variant table when it is off the
// grid or bit 29 is set, else stamp; in the random pass stamp when
// v % 10,000 < the stamp probability.
//
// Cost: the random pass visits width x height positions; every stamp costs
// its sprite's n^2 pixels plus up to 97 samples when all 16 orientations are
// weighed.

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/ImageEngine.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/brush/FinishingTables.h"
#include "engine/primitives/brush/StampBrush.h"
#include "engine/primitives/brush/StrokeGenerator.h"

namespace kestrova {

// Mode bits by name.
inline constexpr int32_t kBrushKindMask = 0xFF;
inline constexpr int32_t kBrushCrossHatch = 0x800;
inline constexpr int32_t kBrushLoose = 0x40000;
inline constexpr int32_t kBrushSecondStyle = 0x100000;
inline constexpr int32_t kBrushDirectionMask = 0x06E00000;
inline constexpr int32_t kBrushLongStrokes = 0x1000000;
inline constexpr int32_t kBrushSizeSet = 0x10000000;
inline constexpr int32_t kBrushFinishOnly = 0x20000000;
inline constexpr int32_t kBrushSampleCopyA = 0x40000000;
inline constexpr int32_t kBrushSampleSource = static_cast<int32_t>(0x80000000u);

// The stroke direction codes of the table above (mode bits 21..23, 25, 26).
enum class StrokeDirectionCode : int32_t {
    kVertical = 0x0000000,             // {0}, fixed
    kHorizontal = 0x4C00000,           // {8}, fixed
    kDiagonal = 0x0200000,             // "/" {4}, fixed
    kReverseDiagonal = 0x4E00000,      // "\" {12}, fixed
    kDiagonalJittered = 0x2200000,     // {3, 4, 5}, random
    kDiagonalsByLuma = 0x0600000,      // {4, 12}, gradient
    kDiagonalsAtRandom = 0x2600000,    // {4, 12}, random
    kSlantsByLuma = 0x0400000,         // 30° slants {3, 13}, gradient
    kSlantsAtRandom = 0x2400000,       // {3, 13}, random
    kAllBestFit = 0x4000000,           // 0..15, best fit: strokes follow the contours
    kAllByLuma = 0x0800000,            // 0..15, gradient: strokes along the luma's edges
    kAllAtRandom = 0x2000000,          // 0..15, random
    kTwoWaysBestFit = 0x4400000,       // {0, 8}, best fit
    kTwoWaysAtRandom = 0x6400000,      // {0, 8}, random
    kFourWaysBestFit = 0x4600000,      // {0, 4, 8, 12}, best fit
    kFourWaysAtRandom = 0x6600000,     // {0, 4, 8, 12}, random
    kThreeFromVertical = 0x0C00000,    // {0, 5, 11}, gradient
    kThreeFromHorizontal = 0x0E00000,  // {8, 13, 3}, gradient
};

// The picture the sprites sample (mode bits 30 and 31).
enum class BrushSample : int32_t {
    kOutput = 0,
    kCopyA = kBrushSampleCopyA,
    kSource = kBrushSampleSource,
};

// The packed arguments of BrushStrokes by name; word() is the integer the
// step records, bit for bit. The typed BrushStrokes below takes them, so that
// a recipe cannot put one word in the place of another:
//   BrushStrokes(engine,
//                BrushMode{.kind = BrushKind::kWavyBrush, .finish = 3, .direction = StrokeDirectionCode::kAllByLuma,
//                          .sample = BrushSample::kCopyA},
//                BrushSizes{.min = size}, BrushWeights{}, BrushChances{.probability = 1000},
//                BrushGrid{.step = 1}, 0, kBrushTwoPasses);

// mode: what is stamped, how it is coloured and turned, which picture it samples.
struct BrushMode {
    BrushKind kind = BrushKind::kSoftDab;       // bits 0..7 (BrushSprites.h)
    ColourSource colour = ColourSource::kMean;  // bits 8..10
    bool crossHatch = false;                    // bit 11: every stamp again turned by 90°
    int32_t finish = 0;                         // bits 12..15: finishing-table variant (FinishingTables.h)
    bool loose = false;                         // bit 18: strokes turned and shifted a little at random
    bool detailSet = false;                     // bit 20: second sprite set in its detail style
    StrokeDirectionCode direction = StrokeDirectionCode::kVertical;  // bits 21..23, 25, 26
    bool longStrokes = false;                                        // bit 24: every stamp continued by a second one
    bool sizesNotOrientations = false;                               // bit 28: a set's sprites differ in size
    bool fillEvery = false;                     // bit 29: the filling pass finishes every candidate
    BrushSample sample = BrushSample::kOutput;  // bits 30, 31
    constexpr int32_t word() const {
        return (int32_t(kind) & kBrushKindMask) | (int32_t(colour) & 7) << 8 | (crossHatch ? kBrushCrossHatch : 0) |
               (finish & 15) << 12 | (loose ? kBrushLoose : 0) | (detailSet ? kBrushSecondStyle : 0) |
               int32_t(direction) | (longStrokes ? kBrushLongStrokes : 0) | (sizesNotOrientations ? kBrushSizeSet : 0) |
               (fillEvery ? kBrushFinishOnly : 0) | int32_t(sample);
    }
    explicit constexpr operator int32_t() const { return word(); }
};

// sizes: the smallest and largest sprite side (2..64 when decoded).
struct BrushSizes {
    int32_t min = 0;  // low 16 bits
    int32_t max = 0;  // high 16 bits
    constexpr int32_t word() const { return packPair(min, max); }
    explicit constexpr operator int32_t() const { return word(); }
};

// weights: how a stroke's colour varies and how strongly it is laid.
struct BrushWeights {
    int32_t spread = 0;   // low 16 bits: the colour moves by a random -spread..spread
    int32_t opacity = 0;  // high 16 bits, signed percent: 0 opaque; negative also darkens the rim
    constexpr int32_t word() const { return packPair(spread, opacity); }
    explicit constexpr operator int32_t() const { return word(); }
};

// chances: how often the random pass stamps, and the sprites' grain.
struct BrushChances {
    int32_t probability = 0;  // low 16 bits, in 1/10,000
    int32_t grain = 0;        // high 16 bits, 0..100
    constexpr int32_t word() const { return packPair(probability, grain); }
    explicit constexpr operator int32_t() const { return word(); }
};

// grid: where the random pass may stamp, and how far a stamp may move.
struct BrushGrid {
    int32_t step = 0;     // low 16 bits, at least 1 when decoded
    int32_t scatter = 0;  // high 16 bits: up to this percentage of half the sprite size
    constexpr int32_t word() const { return packPair(step, scatter); }
    explicit constexpr operator int32_t() const { return word(); }
};

// edges: the edge marking that chooses the candidates of one random pass.
struct BrushEdges {
    int32_t threshold = 0;  // high 16 bits, signed: mark a >= threshold; negative: a < -threshold
    int32_t distance = 0;   // low 16 bits, signed: sampling distance; 0 plain differences of copy A
    constexpr int32_t word() const { return packPair(distance, threshold); }
    explicit constexpr operator int32_t() const { return word(); }
};
// The two edges words that mark nothing: word 0, the random pass and then the
// filling pass over the marks already there; word -1, one pass over every pixel.
inline constexpr BrushEdges kBrushTwoPasses{};
inline constexpr BrushEdges kBrushEveryPixel{.threshold = -1, .distance = -1};

// The stroke direction of a mode.
StrokeDirection DecodeStrokeDirection(int32_t mode);

// Everything BrushStrokes decodes from its arguments.
struct BrushStrokesSettings {
    int32_t mode;
    int32_t kind;
    int32_t minSize, maxSize;
    int32_t probability;  // 1/10,000
    int32_t grain;
    int32_t step;         // at least 1
    int32_t edges;
    StampSettings stamp;
};
BrushStrokesSettings DecodeBrushStrokes(int32_t mode, int32_t sizes, int32_t weights, int32_t chances, int32_t grid,
                                        int32_t edges);

// Renders the two sprite sets of the decoded settings. The last few sets
// drawn are kept, and a request for one of them is answered with a copy.
void RenderSpriteSets(const BrushStrokesSettings& settings, int32_t seed, std::array<SpriteSet, 2>& sets);

// The edge marking over every row of output: candidates get blue bit 0 (and,
// with secondStyle, red and green bit 0); everything else loses blue bit 0;
// red and green bit 0 are cleared first. The 3 x 3 neighbourhood at distance
// d is read from copy A (distance <= 0) or source (distance > 0): the plain
// neighbour differences when distance is 0, the Sobel pattern (1, 2, 1)
// otherwise; a = |horizontal| + |vertical| of the lumas. threshold 0 marks
// every pixel (without red or green); threshold > 0 marks a >= threshold,
// threshold < 0 marks a < -threshold. rows: scratch of 4 x width records.
void MarkStrokeCandidates(const ImageDescriptor& output, const ImageDescriptor& copyA, const ImageDescriptor& source,
                          int32_t threshold, int32_t distance, bool secondStyle, std::span<PixelRecord> rows);

// Finishes one candidate: blue, green and red through the variant table with
// bit 0 cleared.
void FinishStrokePixel(const std::array<uint8_t, 256>& variant, PixelRecord& pixel);

void BrushStrokes(ImageEngine& engine, int32_t mode, int32_t sizes, int32_t weights, int32_t chances, int32_t grid,
                  int32_t seed, int32_t edges);
// The same with its words by name.
inline void BrushStrokes(ImageEngine& engine, BrushMode mode, BrushSizes sizes, BrushWeights weights,
                         BrushChances chances, BrushGrid grid, int32_t seed, BrushEdges edges) {
    BrushStrokes(engine, mode.word(), sizes.word(), weights.word(), chances.word(), grid.word(), seed, edges.word());
}

}  // namespace kestrova

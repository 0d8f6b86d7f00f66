/*
 * Decodes the packed integer arguments of the BrushStrokes step, renders its two sprite sets,
 * marks candidate pixels and stamps brush sprites over the picture line by line. While recording,
 * the step only keeps copy A and records itself. While executing, the first line of the first
 * repeat decodes the settings, renders or reuses the sprites, builds the finishing tables and, for
 * most edges values, marks candidates by an edge test. A candidate carries the low bit of blue,
 * and the low bit of red picks its sprite set. Each line then stamps at random positions by
 * chance, or walks its own pixels, stamping some and finishing the rest.
 */
#include "engine/primitives/brush/BrushStrokes.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// Sign-extends one 16-bit half of a packed argument, so 0xFFFF in a half reads as -1.
int32_t signedLowHalf(int32_t word) { return static_cast<int16_t>(word & 0xFFFF); }
int32_t signedHighHalf(int32_t word) { return static_cast<int16_t>(static_cast<uint32_t>(word) >> 16); }

// One named stroke direction: the direction bits of mode that select it, the orientation indices
// it allows (first count entries used), and how a stamp chooses among them.
struct NamedDirection {
    int32_t bits;
    std::array<uint8_t, 4> orientations;
    int32_t count;
    OrientationRule rule;
};

using R = OrientationRule;
constexpr NamedDirection kDirections[] = {
    {0x0000000, {0}, 1, R::kFixed},          {0x4C00000, {8}, 1, R::kFixed},
    {0x0200000, {4}, 1, R::kFixed},          {0x4E00000, {12}, 1, R::kFixed},
    {0x2200000, {3, 4, 5}, 3, R::kRandom},   {0x0600000, {4, 12}, 2, R::kGradient},
    {0x2600000, {4, 12}, 2, R::kRandom},     {0x0400000, {3, 13}, 2, R::kGradient},
    {0x2400000, {3, 13}, 2, R::kRandom},     {0x4400000, {0, 8}, 2, R::kBestFit},
    {0x6400000, {0, 8}, 2, R::kRandom},      {0x4600000, {0, 4, 8, 12}, 4, R::kBestFit},
    {0x6600000, {0, 4, 8, 12}, 4, R::kRandom}, {0x0C00000, {0, 5, 11}, 3, R::kGradient},
    {0x0E00000, {8, 13, 3}, 3, R::kGradient},
};

// The state of a BrushStrokes step: built on the first line of its first
// repeat, reused by the second; the generator runs on from line to line.
struct BrushStrokesState {
    BrushStrokesSettings settings;
    std::array<SpriteSet, 2> sets;
    FinishingTableSet tables;
    StrokeGenerator generator;
    // Stamp chance out of 10000 for random positions.
    int32_t probability;
};

// Source wins over copy A, and copy A is used only when its pixels exist; otherwise strokes take
// colour from the picture being painted.
const ImageDescriptor& samplePicture(const RunBlock& run, int32_t mode) {
    if (mode & kBrushSampleSource) return run.source;
    if ((mode & kBrushSampleCopyA) && run.copyA.pixels) return run.copyA;
    return run.output;
}

}  // namespace

// Only an exact match of the direction bits selects a named direction.
StrokeDirection DecodeStrokeDirection(int32_t mode) {
    const int32_t bits = mode & kBrushDirectionMask;
    StrokeDirection d{};
    for (const NamedDirection& named : kDirections)
        if (named.bits == bits) {
            std::copy_n(named.orientations.begin(), named.count, d.orientations.begin());
            d.count = named.count;
            d.rule = named.rule;
            return d;
        }
    // Unlisted bit patterns allow every orientation. Bit 0x2000000 chooses random, else 0x4000000
    // chooses best fit, else gradient.
    for (int32_t k = 0; k < kSpritesPerSet; ++k) d.orientations[k] = static_cast<uint8_t>(k);
    d.count = kSpritesPerSet;
    d.rule = (bits & 0x2000000) ? R::kRandom : (bits & 0x4000000) ? R::kBestFit : R::kGradient;
    return d;
}

// Each packed word holds two 16-bit halves: sizes (min low, max high), chances (probability low,
// grain high), grid (step low, scatter high), weights (spread low, opacity high).
BrushStrokesSettings DecodeBrushStrokes(int32_t mode, int32_t sizes, int32_t weights, int32_t chances, int32_t grid,
                                        int32_t edges) {
    BrushStrokesSettings s{};
    s.mode = mode;
    s.kind = mode & kBrushKindMask;
    s.minSize = ClampPick(sizes & 0xFFFF, kSpriteMinSize, kSpriteSide);
    s.maxSize = ClampPick(static_cast<int32_t>(static_cast<uint32_t>(sizes) >> 16), kSpriteMinSize, kSpriteSide);
    // Read unsigned, so this is a chance out of 10000 that can exceed it.
    s.probability = chances & 0xFFFF;
    s.grain = ClampPick(signedHighHalf(chances), 0, 100);
    s.step = std::max(signedLowHalf(grid), 1);
    s.edges = edges;
    StampSettings& stamp = s.stamp;
    stamp.direction = DecodeStrokeDirection(mode);
    stamp.colourSource = static_cast<ColourSource>((mode >> 8) & 7);
    stamp.sizeSet = (mode & kBrushSizeSet) != 0;
    stamp.loose = (mode & kBrushLoose) != 0;
    stamp.crossHatch = (mode & kBrushCrossHatch) != 0;
    stamp.longStrokes = (mode & kBrushLongStrokes) != 0;
    // The sign of the spread half is dropped.
    stamp.spread = ClampPick(std::abs(signedLowHalf(weights)), 0, 255);
    // Callers pass 0 for strokes at full strength, and negative values for
    // strokes whose rims carry a darker ridge of paint.
    const int32_t opacity = signedHighHalf(weights);
    // Opacity 0 gives full weight 256. Otherwise the value is capped at 100 percent and scaled, so
    // -50 gives 128 and sets darkenRims.
    stamp.weight = opacity == 0 ? 256 : std::min(std::abs(opacity), 100) * 256 / 100;
    stamp.darkenRims = opacity < 0;
    stamp.deposits = DepositsPigment(s.kind);
    stamp.scatter = std::max(signedHighHalf(grid), 0);
    return s;
}

void RenderSpriteSets(const BrushStrokesSettings& settings, int32_t seed, std::array<SpriteSet, 2>& sets) {
    // Everything the sprites depend on: the same key draws the same sprites.
    const bool sizeSet = settings.stamp.sizeSet;
    // Without a size set, maxSize and the orientation bit do not affect the sprites, so they are
    // keyed as -1 to let such settings share a cached entry.
    const std::array<int32_t, 6> key{settings.kind,
                                     settings.minSize,
                                     sizeSet ? settings.maxSize : -1,
                                     sizeSet ? (settings.mode & 0x200000) : -1,
                                     settings.grain,
                                     seed};
    // The last few sets drawn, newest first: a preview redrawn as other
    // sliders move, and the thumbnails of one effect, ask for the same ones
    // again, and drawing them is most of the cost of a small picture.
    struct Drawn {
        std::array<int32_t, 6> key;
        std::shared_ptr<const std::array<SpriteSet, 2>> sets;
    };
    // Shared by all callers. The lock guards only the lookup and the insert, and rendering runs
    // outside it.
    static std::mutex drawnLock;
    static std::deque<Drawn> drawn;
    constexpr size_t kKept = 4;
    {
        const std::lock_guard<std::mutex> hold(drawnLock);
        for (const Drawn& d : drawn)
            if (d.key == key) {
                // A hit copies the kept sets into the caller's array, so later changes to it never
                // reach the cache.
                sets = *d.sets;
                return;
            }
    }
    for (int32_t set = 0; set < 2; ++set)
        for (int32_t i = 0; i < kSpritesPerSet; ++i) {
            // The 16 orientations are one brush turned; sprites of different
            // sizes also get their own textures from their number.
            SpriteRequest request{settings.kind, settings.minSize, i, set == 1, settings.grain, seed, 0};
            if (sizeSet) {
                // Sizes spread evenly from min to max, so with min 8 and max 38, sprite 5 is 8 + 5
                // x 30 / 15 = 18 and sprite 15 is 38. Every sprite then shares one orientation, 4
                // when mode bit 0x200000 is set, else 0.
                request.size = settings.minSize + i * (settings.maxSize - settings.minSize) / 15;
                request.orientation = (settings.mode & 0x200000) ? 4 : 0;
                request.number = i;
            }
            RenderBrushSprite(request, sets[set][i]);
        }
    // The newest entry goes in front and the oldest beyond kKept is dropped.
    auto kept = std::make_shared<const std::array<SpriteSet, 2>>(sets);
    const std::lock_guard<std::mutex> hold(drawnLock);
    drawn.push_front({key, std::move(kept)});
    if (drawn.size() > kKept) drawn.pop_back();
}

// Needs rows to hold 4 x width records: the output row, then the rows above, at and below it in
// the compared picture.
void MarkStrokeCandidates(const ImageDescriptor& output, const ImageDescriptor& copyA, const ImageDescriptor& source,
                          int32_t threshold, int32_t distance, bool secondStyle, std::span<PixelRecord> rows) {
    const int32_t width = output.width, height = output.height;
    PixelRecord* own = rows.data();
    PixelRecord* above = own + width;
    PixelRecord* middle = above + width;
    PixelRecord* below = middle + width;
    // A positive distance compares the source with a Sobel test at that spacing. A negative one
    // compares copy A with a Sobel test. Zero compares copy A with plain differences one pixel
    // apart.
    const ImageDescriptor& from = distance > 0 ? source : copyA;
    const int32_t d = distance == 0 ? 1 : std::abs(distance);
    const bool sobel = distance != 0;
    for (int32_t y = 0; y < height; ++y) {
        ReadRectangle(output, 0, y, width, 1, own);
        if (threshold != 0) {
            // Rows outside the picture read as its edge rows, as any clamped read.
            ReadRectangle(from, 0, ClampPick(y - d, 0, height - 1), width, 1, above);
            ReadRectangle(from, 0, y, width, 1, middle);
            ReadRectangle(from, 0, ClampPick(y + d, 0, height - 1), width, 1, below);
        }
        for (int32_t x = 0; x < width; ++x) {
            PixelRecord& p = own[x];
            // Clears both marks first, so a pixel left unmarked by the test keeps no stale set or
            // candidate bit.
            p.red &= ~1;
            p.green &= ~1;
            bool candidate = true;
            if (threshold != 0) {
                const int32_t left = std::max(x - d, 0), right = std::min(x + d, width - 1);
                int32_t horizontal, vertical;
                if (sobel) {
                    horizontal = above[right].luma + 2 * middle[right].luma + below[right].luma - above[left].luma -
                                 2 * middle[left].luma - below[left].luma;
                    vertical = below[left].luma + 2 * below[x].luma + below[right].luma - above[left].luma -
                               2 * above[x].luma - above[right].luma;
                } else {
                    horizontal = middle[right].luma - middle[left].luma;
                    vertical = below[x].luma - above[x].luma;
                }
                const int32_t a = std::abs(horizontal) + std::abs(vertical);
                // A positive threshold marks edges and a negative one marks flat areas. With |h| +
                // |v| = 30 + 15 = 45, threshold 40 marks the pixel and -40 does not. Threshold 0
                // marks every pixel.
                candidate = threshold > 0 ? a >= threshold : a < -threshold;
                // Marked pixels then take the second, detail sprite set.
                if (candidate && secondStyle) p.red |= 1, p.green |= 1;
            }
            p.blue = static_cast<uint8_t>(candidate ? p.blue | 1 : p.blue & ~1);
        }
        WriteRectangle(output, 0, y, width, 1, own);
    }
}

// Maps each channel through the finishing table and clears its low bit, which removes both the
// candidate and the set mark.
void FinishStrokePixel(const std::array<uint8_t, 256>& variant, PixelRecord& pixel) {
    pixel.blue = variant[pixel.blue] & ~1;
    pixel.green = variant[pixel.green] & ~1;
    pixel.red = variant[pixel.red] & ~1;
}

void BrushStrokes(ImageEngine& engine, int32_t mode, int32_t sizes, int32_t weights, int32_t chances, int32_t grid,
                  int32_t seed, int32_t edges) {
    if (!engine.executing()) {
        KeepCopyA(engine);
        // This overload, the one with integer arguments, is the recorded function.
        void (*const self)(ImageEngine&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = BrushStrokes;
        // Edges 0 records 2 in the first value of the braces, where other edges values record 1.
        RecordStep(engine, self, {edges == 0 ? 2 : 1, 0, 0}, mode, sizes, weights, chances, grid, seed, edges);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    // A nonzero repeat index is the filling pass, which reuses the settings, sprites and tables of
    // the first pass.
    const bool filling = run.steps.records[c.stepIndex].repeatIndex != 0;
    BrushStrokesState& state = RunState<BrushStrokesState>(engine);
    if (c.firstLineOfStep) {
        // Both passes restart the generator from the seed, so a rerun draws the same positions and
        // stamps.
        state.generator.state = static_cast<uint32_t>(seed);
        if (filling) {
            state.probability = 10000;
        } else {
            state.settings = DecodeBrushStrokes(mode, sizes, weights, chances, grid, edges);
            state.probability = state.settings.probability;
            RenderSpriteSets(state.settings, seed, state.sets);
            state.tables = BuildFinishingTables(engine.tables, (mode >> 12) & 15);
            // Edges 0 and -1 skip the edge test and work on whatever marks the picture already
            // carries.
            if (edges != 0 && edges != -1) {
                LineScratch scratch(engine.arena);
                PixelRecord* rows = scratch.take<PixelRecord>(size_t(run.output.width) * 4);
                if (rows)
                    MarkStrokeCandidates(run.output, run.copyA, run.source, signedHighHalf(edges), signedLowHalf(edges),
                                         (mode & kBrushSecondStyle) != 0, {rows, size_t(run.output.width) * 4});
            }
        }
    }
    const BrushStrokesSettings& settings = state.settings;
    const ImageDescriptor& sample = samplePicture(run, settings.mode);
    const ProcessRegion& region = run.region;
    // These walk the pixels of the current line in order, while the first pass with other edges
    // values draws random positions.
    const bool ownPixels = filling || settings.edges == -1;
    const int32_t step = settings.step;
    // Along its own line a pass first reads the whole line: stamps and
    // finishing only ever clear marks, so a pixel unmarked there stays
    // unmarked, and only the marked ones are read again when their turn comes.
    PixelRecord* ownLine = nullptr;
    if (ownPixels) {
        LineScratch scratch(engine.arena);
        ownLine = scratch.take<PixelRecord>(size_t(c.lineLength));
        if (ownLine) ReadCurrentLine(engine, run.output, ownLine);
    }
    for (int32_t i = 0; i < c.lineLength; ++i) {
        int32_t x, y;
        if (ownPixels) {
            // If no scratch was given, every pixel is read and tested below instead.
            if (ownLine && !(ownLine[i].blue & 1)) continue;
            x = c.lineOffsetX + i * c.alongX;
            y = c.lineOffsetY + i * c.alongY;
        } else {
            const StrokePosition p = RandomStrokePosition(state.generator, region.width, region.height, step);
            x = p.x;
            y = p.y;
        }
        PixelRecord pixel;
        ReadPixel(run.output, region.x0 + x, region.y0 + y, pixel);
        // Pixels outside the processed shape are skipped even when marked.
        if (!(pixel.blue & 1) || !pixel.inside) continue;
        const SpriteSet& set = state.sets[pixel.red & 1];
        // Drawn for every marked pixel in both modes, so the generator sequence depends on how
        // many marks are met.
        const int32_t v = state.generator.next();
        if (ownPixels) {
            // Only pixels where both coordinates are multiples of step get a stamp. With step 3,
            // (3, 6) is stamped and (4, 6) is finished, as is every pixel in finish-only mode.
            if ((x % step + y % step) != 0 || (settings.mode & kBrushFinishOnly)) {
                FinishStrokePixel(state.tables[kFinishVariant], pixel);
                WriteRectangle(run.output, region.x0 + x, region.y0 + y, 1, 1, &pixel);
                continue;
            }
        } else if (v % 10000 >= state.probability) {
            continue;
        }
        // The stamp also receives the generator, so its draws advance the sequence the next
        // positions come from.
        StampBrush(settings.stamp, set, sample, run.output, region.x0 + x, region.y0 + y, state.generator);
    }
}

}  // namespace kestrova

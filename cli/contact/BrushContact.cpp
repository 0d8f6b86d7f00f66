// Contact cells of the brush kinds: every pixel tagged as a candidate, then
// strokes of one kind from each family, fitted to the picture's contours and
// coloured from the picture under their middle.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/stages/PostStages.h"

namespace kestrova::cli {
namespace {

// Each entry holds a label, the kind of brush, and the size passed as BrushSizes.min. All other
// stroke settings are shared by the loop below.
struct BrushCell {
    const char* name;
    BrushKind kind;
    int32_t size;
};

using enum BrushKind;
// There are eighteen entries here, and each becomes one cell with identical settings apart from
// kind and size. The two hand-written cells after the loop bring the family to twenty.
constexpr BrushCell kCells[] = {
    {"soft round 20", kDiffusion, 14},
    {"round 33", kRound, 16},
    {"flat 120", kFlat, 16},
    {"dry brush 54", kDryBrush, 18},
    {"fan 61", kFan, 18},
    {"third lines 83", kThirdLines, 16},
    {"cross hatch 86", kCrossHatch, 16},
    {"wavy line 52", kWavyLine, 18},
    {"pencil 74", kPencil, 16},
    {"crayon 93", kCrayon, 16},
    {"knife 96", kPaletteKnife, 16},
    {"sponge 109", kSponge, 14},
    {"spray 23", kSpray, 14},
    {"splatter 114", kSplatter, 16},
    {"square 2", kSquare, 12},
    {"tube 28", kTube, 16},
    {"finger 46", kFinger, 16},
    {"ring 17", kRingLine, 14},
};

// One random pass over every tagged pixel, stamping one in ten.
constexpr BrushChances kOneInTen{.probability = 1000};
// A BrushGrid step of 1 is shared by every cell of this family. It pairs with kOneInTen, so
// positions are spaced one pixel apart.
constexpr BrushGrid kEveryPosition{.step = 1};

// In every cell the same three steps are recorded in the same order: tagging, post stages, then
// strokes.
std::vector<ContactEntry> brushCells() {
    std::vector<ContactEntry> cells;
    // Colour from the centre, all 16 orientations fitted to the picture,
    // copy A sampled; opacity -100 (rims darkened), spread 8.
    for (const BrushCell& cell : kCells)
        cells.push_back({cell.name, [=](ImageEngine& engine) {
                             // Tagging and the post stages are recorded before the strokes in each
                             // cell. This way BrushStrokes meets the candidates that every pixel
                             // was tagged as.
                             SetTagging(engine, kTagEveryPixel, 1, 100);
                             RunPostStages(engine, 0);
                             BrushStrokes(engine,
                                          BrushMode{.kind = cell.kind,
                                                    .colour = ColourSource::kSingle,
                                                    .direction = StrokeDirectionCode::kAllBestFit,
                                                    .sample = BrushSample::kCopyA},
                                          BrushSizes{.min = cell.size}, BrushWeights{.spread = 8, .opacity = -100},
                                          kOneInTen, kEveryPosition, 0, kBrushTwoPasses);
                         }});
    // The kind and size are the same as the loop's "flat 120" cell. The direction is kAllByLuma
    // instead of best fit, and BrushWeights is left at its defaults rather than spread 8 and
    // opacity -100. Two settings differ, not one.
    cells.push_back({"flat 120 by luma", [](ImageEngine& engine) {
                         SetTagging(engine, kTagEveryPixel, 1, 100);
                         RunPostStages(engine, 0);
                         BrushStrokes(engine,
                                      BrushMode{.kind = kFlat,
                                                .colour = ColourSource::kSingle,
                                                .direction = StrokeDirectionCode::kAllByLuma,
                                                .sample = BrushSample::kCopyA},
                                      BrushSizes{.min = 16}, BrushWeights{}, kOneInTen, kEveryPosition, 0,
                                      kBrushTwoPasses);
                     }});
    // Cross-hatched diagonal pencil in the darkest colour around each stroke.
    cells.push_back({"pencil hatch", [](ImageEngine& engine) {
                         // The tagging and post stages match the loop's cells. BrushChances adds
                         // grain 50 to the same probability of 1000.
                         SetTagging(engine, kTagEveryPixel, 1, 100);
                         RunPostStages(engine, 0);
                         BrushStrokes(engine,
                                      BrushMode{.kind = kPencil,
                                                .colour = ColourSource::kDarkest,
                                                .crossHatch = true,
                                                .direction = StrokeDirectionCode::kDiagonal,
                                                .sample = BrushSample::kCopyA},
                                      BrushSizes{.min = 16}, BrushWeights{},
                                      BrushChances{.probability = 1000, .grain = 50}, kEveryPosition, 0,
                                      kBrushTwoPasses);
                     }});
    // That makes twenty cells in all: the eighteen from kCells, then the luma and hatch cells.
    return cells;
}

// The static object registers the "brush" family with its summary and with brushCells as the
// builder.
const ContactFamily family("brush", "brush strokes of one kind from each family, fitted to the picture", brushCells);

}  // namespace
}  // namespace kestrova::cli

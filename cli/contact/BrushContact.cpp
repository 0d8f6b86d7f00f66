// Contact cells of the brush kinds: every pixel tagged as a candidate, then
// strokes of one kind from each family, fitted to the picture's contours and
// coloured from the picture under their middle.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/brush/BrushStrokes.h"
#include "engine/stages/PostStages.h"

namespace kestrova::cli {
namespace {

struct BrushCell {
    const char* name;
    int32_t kind;
    int32_t size;
};

constexpr BrushCell kCells[] = {
    {"soft round 20", 20, 14},  {"round 33", 33, 16},        {"flat 120", 120, 16},   {"dry brush 54", 54, 18},
    {"fan 61", 61, 18},         {"third lines 83", 83, 16},  {"cross hatch 86", 86, 16}, {"wavy line 52", 52, 18},
    {"pencil 74", 74, 16},      {"crayon 93", 93, 16},       {"knife 96", 96, 16},    {"sponge 109", 109, 14},
    {"spray 23", 23, 14},       {"splatter 114", 114, 16},   {"square 2", 2, 12},     {"tube 28", 28, 16},
    {"finger 46", 46, 16},      {"ring 17", 17, 14},
};

std::vector<ContactEntry> brushCells() {
    std::vector<ContactEntry> cells;
    // Colour from the centre, all 16 orientations fitted to the picture,
    // copy A sampled; opacity -100 (rims darkened), spread 8.
    constexpr int32_t kPainting = 0x100 | 0x4000000 | kBrushSampleCopyA;
    for (const BrushCell& cell : kCells)
        cells.push_back({cell.name, [=](ImageEngine& engine) {
                             SetTagging(engine, 0, 1, 100);
                             RunPostStages(engine, 0);
                             BrushStrokes(engine, kPainting | cell.kind, cell.size, int32_t(0xFF9C0008u), 1000, 1, 0, 0);
                         }});
    cells.push_back({"flat 120 by luma", [](ImageEngine& engine) {
                         SetTagging(engine, 0, 1, 100);
                         RunPostStages(engine, 0);
                         BrushStrokes(engine, 0x100 | 0x800000 | kBrushSampleCopyA | 120, 16, 0, 1000, 1, 0, 0);
                     }});
    // Cross-hatched diagonal pencil in the darkest colour around each stroke.
    cells.push_back({"pencil hatch", [](ImageEngine& engine) {
                         SetTagging(engine, 0, 1, 100);
                         RunPostStages(engine, 0);
                         BrushStrokes(engine, 0x500 | 0x200000 | kBrushCrossHatch | kBrushSampleCopyA | 74, 16, 0, 0x3203e8, 1, 0, 0);
                     }});
    return cells;
}

const ContactFamily family("brush", "brush strokes of one kind from each family, fitted to the picture", brushCells);

}  // namespace
}  // namespace kestrova::cli

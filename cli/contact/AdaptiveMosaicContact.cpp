// Contact cells of the adaptive mosaic: its four tile shapes guided by the
// picture itself, then the guide's threshold, the smallest tile and the
// joints varied on the first shape.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/mosaic/AdaptiveMosaic.h"

namespace kestrova::cli {
namespace {

struct MosaicCell {
    const char* name;
    int32_t size, minimum, shape, threshold, grout;
};

constexpr MosaicCell kCells[] = {
    {"rectangle and triangle", 48, 3, 0, 60, 30}, {"rectangle", 48, 3, 1, 60, 30},
    {"triangle", 48, 3, 2, 60, 30},               {"fan", 48, 3, 3, 60, 30},
    {"threshold 20", 48, 3, 0, 20, 30},           {"threshold 160", 48, 3, 0, 160, 30},
    {"minimum 8", 48, 8, 0, 60, 30},              {"no joints", 48, 3, 0, 60, 0},
};

std::vector<ContactEntry> mosaicCells() {
    std::vector<ContactEntry> cells;
    for (const MosaicCell& c : kCells)
        cells.push_back({c.name, [=](ImageEngine& engine) {
                             AdaptiveMosaic(engine, c.size, c.minimum, c.shape, c.threshold, c.grout);
                         }});
    return cells;
}

const ContactFamily family("adaptive-mosaic", "quadtree tiles that shrink where the picture has detail", mosaicCells);

}  // namespace
}  // namespace kestrova::cli

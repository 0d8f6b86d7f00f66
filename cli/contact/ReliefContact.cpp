// Contact cells of the 35 relief types at sample settings: a the height's
// blur radius, b the strength, the final blend an overlay at full dose.

#include <string>

#include "cli/contact/ContactFamilies.h"
#include "effects/kit/ReliefRecipe.h"
#include "engine/Vocabulary.h"

namespace kestrova::cli {
namespace {

struct ReliefSample {
    int32_t a, b, c, d, e, f;
};

// One row per type, in type order.
constexpr ReliefSample kSamples[35] = {
    /* 1 */ {2, 200, kOverlay, 100, 0, 0},
    /* 2 */ {2, 200, kOverlay, 100, 0, 0},
    /* 3 */ {4, 50, kOverlay, 100, 60, 0},
    /* 4 */ {4, 50, kOverlay, kSoftLight, 60, 0},
    /* 5 */ {4, 50, kOverlay, 100, 0, 0},
    /* 6 */ {4, 50, kOverlay, 100, 0, 0},
    /* 7 */ {4, 50, kOverlay, 100, 0, 0},
    /* 8 */ {8, 25, kHardLight, 100, 0, 0},
    /* 9 */ {8, 25, kHardLight, 100, 0, 0},
    /* 10 */ {4, 50, kOverlay, 100, 0, 0},
    /* 11 */ {8, 50, 0, 0, 0, 0},
    /* 12 */ {8, 50, 0, 0, 0, 0},
    /* 13 */ {8, 50, 0, 0, 0, 0},
    /* 14 */ {8, 50, 0, 0, 0, 0},
    /* 15 */ {3, 30, kOverlay, 100, 0, 0},
    /* 16 */ {3, 30, kOverlay, 100, 2, 2},
    /* 17 */ {3, 30, kOverlay, 100, 0, 1},
    /* 18 */ {8, 30, kOverlay, 100, 0, 0},
    /* 19 */ {8, 30, kOverlay, 100, 0, 0},
    /* 20 */ {8, 100, kOverlay, 100, 0, 0},
    /* 21 */ {4, 20, 0, 0, 0, 0},
    /* 22 */ {3, 100, 0, 0, 0, 0},
    /* 23 */ {3, 10, 0, 0, 0, 0},
    /* 24 */ {4, 20, 0, 0, 0, 0},
    /* 25 */ {4, 20, kOverlay, 100, 0, 0},
    /* 26 */ {4, 20, 0, 0, 0, 0},
    /* 27 */ {2, 10, 0, 0, 0, 0},
    /* 28 */ {2, 10, 0, 0, 0, 0},
    /* 29 */ {2, 10, 0, 0, 0, 0},
    /* 30 */ {2, 10, kOverlay, 100, 0, 0},
    /* 31 */ {3, 10, kOverlay, 7, 0, 0},
    /* 32 */ {16, 50, 0, 0, 0, 0},
    /* 33 */ {4, 100, 0, 0, 0, 0},
    /* 34 */ {2, 50, 0, 0, 0, 0},
    /* 35 */ {4, 50, kOverlay, 100, 0, 0},
};

std::vector<ContactEntry> reliefCells() {
    std::vector<ContactEntry> cells;
    for (int32_t type = 1; type <= 35; ++type) {
        const ReliefSample s = kSamples[type - 1];
        // The edge types draw from the alpha: the transparency effects that use
        // them write the alpha they make.
        const bool alphaEdge = type >= 11 && type <= 14;
        cells.push_back({"type " + std::to_string(type) + " a" + std::to_string(s.a) + " b" + std::to_string(s.b),
                         [=](ImageEngine& engine) {
                             if (alphaEdge) UseAlpha(engine);
                             ReliefRecipe(engine, ReliefType(type), s.a, s.b, s.c, s.d, s.e, s.f);
                         }});
    }
    return cells;
}

const ContactFamily family("relief", "the 35 relief types at sample settings", reliefCells);

}  // namespace
}  // namespace kestrova::cli

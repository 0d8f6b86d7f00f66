// Contact cells of the screen patterns (all fourteen tiles), the flow,
// perspective and dot primitives, the lattice lenses and lens grid, side
// light and the trigonometric warp, each at two settings.

#include <string>

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/light/RenderSideLight.h"
#include "engine/primitives/mapping/LatticeLenses.h"
#include "engine/primitives/mapping/LensGrid.h"
#include "engine/primitives/mapping/LiquidFlow.h"
#include "engine/primitives/mapping/PerspectiveMap.h"
#include "engine/primitives/mapping/SinCosIterate.h"
#include "engine/primitives/pattern/ApplyScreenPattern.h"
#include "engine/primitives/pattern/RenderPolkaDots.h"

namespace kestrova::cli {
namespace {

// Fills the list with push_back. First comes one cell per screen pattern in index order, then the
// extra screen settings and the flow, lens and light cells.
std::vector<ContactEntry> flowLensPatternCells() {
    std::vector<ContactEntry> cells;
    // The names are in pattern-index order, so tiles[pattern] labels the pattern that the same
    // index selects.
    const char* tiles[kScreenPatterns] = {"liquid crystal", "stripe array", "dot trio", "dot sequential",
                                          "line sequential", "white spot", "hole", "tack", "quilt", "grid",
                                          "triangle wave", "net", "horizontal block", "tilt block"};
    // The lambda captures by value, so each cell keeps its own copy of pattern. A capture by
    // reference would point at the loop variable after the loop had ended.
    for (int32_t pattern = 0; pattern < kScreenPatterns; ++pattern)
        cells.push_back({std::string("screen ") + tiles[pattern] + " m2",
                         [=](ImageEngine& e) { ApplyScreenPattern(e, pattern, 2, 100); }});
    // Pattern 1, which is "stripe array" in the table, is ORed with the quarter-turn and mirror
    // flags and drawn at magnification 4. The flags share one argument with the pattern index.
    cells.push_back({"screen stripes turned m4",
                     [](ImageEngine& e) { ApplyScreenPattern(e, 1 | kScreenQuarterTurn | kScreenMirrorX, 4, 100); }});
    // Pattern 8 is "quilt" in the table. It is drawn at magnification 1 with the last argument at
    // 60 instead of the 100 the other screen cells use.
    cells.push_back({"screen quilt m1 dose 60", [](ImageEngine& e) { ApplyScreenPattern(e, 8, 1, 60); }});

    // The flow follows a blurred layer; copy A keeps the sharp picture it moves.
    cells.push_back({"liquid flow 30", [](ImageEngine& e) {
                         KeepCopyA(e);
                         TentBlur(e, 12, kTentColourAlpha, 0);
                         LiquidFlow(e, 30, 0);
                     }});
    // Same order as the cell above (keep copy A, blur, then flow), with the flow's arguments
    // changed to 100 and 90.
    cells.push_back({"liquid flow 100 at 90", [](ImageEngine& e) {
                         KeepCopyA(e);
                         TentBlur(e, 12, kTentColourAlpha, 0);
                         LiquidFlow(e, 100, 90);
                     }});
    cells.push_back({"perspective top 50", [](ImageEngine& e) {
                         UseAlpha(e);
                         // Only the second value differs from 100, and the rest are 0. The shaded
                         // cell below also fills the four middle arguments (40, -30, -60, 30).
                         PerspectiveMap(e, 100, 50, 100, 100, 0, 0, 0, 0, 0);
                     }});
    cells.push_back({"perspective left 60 shaded", [](ImageEngine& e) {
                         UseAlpha(e);
                         PerspectiveMap(e, 60, 100, 100, 100, 40, -30, -60, 30, 0);
                     }});
    cells.push_back({"polka dots random hues", [](ImageEngine& e) {
                         SetSeed(e, 113 * 30);
                         // -1 sits in the slot the label calls random hues. The seed is 113 * 30,
                         // which is 3390.
                         RenderPolkaDots(e, 5, -1, 100, 50, 0, 100);
                     }});
    cells.push_back({"polka dots half, white", [](ImageEngine& e) {
                         // Seed 7 is the only one in this file that is not a multiple of 113.
                         SetSeed(e, 7);
                         RenderPolkaDots(e, 9, 210, 80, 45, 255, 50);
                     }});
    cells.push_back({"lattice twist circle", [](ImageEngine& e) { LatticeLenses(e, 1, 0, 40, 100, 0); }});
    cells.push_back({"lattice magnify star blend", [](ImageEngine& e) {
                         UseAlpha(e);
                         // Alpha is switched on and the background set to -1 before the lattice
                         // runs with its last argument at 1, which the label calls blend.
                         SetBackground(e, -1);
                         LatticeLenses(e, 0, 3, 48, 100, 1);
                     }});
    cells.push_back({"lattice squeeze square", [](ImageEngine& e) { LatticeLenses(e, 3, 1, 32, 100, 0); }});
    cells.push_back({"side light 30", [](ImageEngine& e) { RenderSideLight(e, 30, 0, 1); }});
    cells.push_back({"side light 50 reverse every 8", [](ImageEngine& e) { RenderSideLight(e, 50, 1, 8); }});
    cells.push_back({"sincos 1 k2", [](ImageEngine& e) { SinCosIterate(e, 1, 2); }});
    cells.push_back({"sincos 5 k4", [](ImageEngine& e) { SinCosIterate(e, 5, 4); }});
    cells.push_back({"lens grid twist copy A", [](ImageEngine& e) {
                         KeepCopyA(e);
                         // The copy-A flag is ORed into the first argument, so copy A is kept
                         // first to give the lens grid a picture to read from.
                         LensGrid(e, kLensGridFromCopyA | 1, 0, 4, 50, 0);
                     }});
    cells.push_back({"lens grid squeeze square", [](ImageEngine& e) { LensGrid(e, 3, 1, 8, 100, 0); }});
    // 77 is passed in the last slot, where the other two lens-grid cells pass 0, and the label
    // calls it seeded.
    cells.push_back({"lens grid flower magnify seeded", [](ImageEngine& e) { LensGrid(e, 0, 3, 3, 100, 77); }});
    return cells;
}

// Registers this file's cells under the name "flow-lens-pattern". The vector is built only when
// the family calls flowLensPatternCells.
const ContactFamily family("flow-lens-pattern",
                           "screen tiles, liquid flow, perspective, polka dots, lattice lenses, side light, "
                           "sin-cos warp and lens grid",
                           flowLensPatternCells);

}  // namespace
}  // namespace kestrova::cli

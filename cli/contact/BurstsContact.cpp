// Contact cells of the phenomenon layers: particle bursts and sprays, ring
// patterns, speed lines, rain drops (raw and drawn out into rain), sphere
// rings and tailed shapes in each of their layouts.

#include "cli/contact/ContactFamilies.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/pattern/ScatterDots.h"
#include "engine/primitives/pattern/TintDots.h"
#include "engine/primitives/phenomenon/RenderParticleBurst.h"
#include "engine/primitives/phenomenon/RenderRingPattern.h"
#include "engine/primitives/phenomenon/RenderSpeedLines.h"
#include "engine/primitives/phenomenon/RenderSphereRing.h"
#include "engine/primitives/phenomenon/RenderTailedShapes.h"
#include "engine/primitives/phenomenon/ScatterRainDrops.h"

namespace kestrova::cli {
namespace {

// Copy A (where the rain drops go) brought into the output.
void ShowCopyA(ImageEngine& e) {
    // The output is first set from the input, and the colour op then works with copy A as its
    // operand at dose 100. Only the cell that shows raw rain drops records this pair.
    CopyInputToOutput(e, {});
    ApplyColourOp(e, kNormal | kExchangeLines | kOperandCopyA, 100, 0);
}

// The cells are returned as a braced list in grid order. Cells that call SetSeed record it before
// their primitive; the halo, ring, sphere and flame cells, and the radial meteors and radial
// spark, record no seed of their own.
std::vector<ContactEntry> burstsCells() {
    return {
        {"burst 1 disc", [](ImageEngine& e) { RenderParticleBurst(e, 50, 0, 0, 1, 0); }},
        {"burst 6 discs",
         [](ImageEngine& e) {
             // Each seed is 113 times a small factor, and cells sharing a factor share a seed. For
             // example, 113 × 5 = 565 is used by this cell, "burst spray 100", both speed-line
             // cells and both rain cells.
             SetSeed(e, 113 * 5);
             RenderParticleBurst(e, 40, 0, 0, 6, 0);
         }},
        {"burst spray 100",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 5);
             RenderParticleBurst(e, 50, 100, 100, 1, 0);
         }},
        {"spray only 200",
         [](ImageEngine& e) {
             // Factor 6 gives 678, the only cell with that seed. It asks for zero discs, in
             // contrast to the one and six above.
             SetSeed(e, 113 * 6);
             RenderParticleBurst(e, 50, 100, 200, 0, 0);
         }},
        {"shock wave 90 6",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 9);
             RenderParticleBurst(e, 40, 100, 90, 6, 1);
         }},
        {"halo ring", [](ImageEngine& e) { RenderRingPattern(e, 100, 400, 1, 100, 0); }},
        {"rings 5 x2000 r60 a30", [](ImageEngine& e) { RenderRingPattern(e, 100, 2000, 5, 60, 30); }},
        {"rings 8 x200", [](ImageEngine& e) { RenderRingPattern(e, 80, 200, 8, 100, 0); }},
        {"speed lines 300",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 5);
             RenderSpeedLines(e, 300, 100, 0, 0x1676464);
         }},
        {"speed lines 100 a45 red",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 5);
             RenderSpeedLines(e, 100, 60, 45, 0x1686432);
         }},
        {"rain drops 100",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 5);
             ScatterRainDrops(e, 100);
             // The drops are shown by bringing copy A into the output. The streaked cell below
             // records the same drops and seed but streaks them instead of calling ShowCopyA.
             ShowCopyA(e);
         }},
        {"rain 100 streaked 16",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 5);
             ScatterRainDrops(e, 100);
             // The streak length is 16, as the label says. The other arguments, -100, 15 and 1,
             // are fixed for this cell.
             StreakBlur(e, 16, -100, 15, 1);
         }},
        // Snow's flake layers as its recipe calls them, placed everywhere and
        // left white at "hue" -1.
        {"snow flakes 10 / 30",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // Both snow cells share seed 113 × 50 = 5650 and the same first arguments. They
             // differ only in the counts 10/30 against 70/210, and in the hue passed to TintDots:
             // -1 here, 200 in the next cell.
             ScatterDots(e, 9, 0xFF0080, 1, 10, 100, 30, kDotsEverywhere);
             TintDots(e, 100, -1, 100, 0, kUntinted);
         }},
        {"snow flakes 70 / 210 hue 200",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             ScatterDots(e, 9, 0xFF0080, 1, 70, 100, 210, kDotsEverywhere);
             TintDots(e, 100, 200, 100, 0, kUntinted);
         }},
        {"sphere ring 10",
         [](ImageEngine& e) { RenderSphereRing(e, 10, 40, 100, 0, 10, 0); }},
        {"spheres 8 r50 a30 lines",
         [](ImageEngine& e) { RenderSphereRing(e, 30, 80, 50, 30, 8, 1); }},
        // The tailed shapes at the defaults of the effects that draw them.
        {"flame", [](ImageEngine& e) { RenderTailedShapes(e, 30, 500, 0, 0, 1, 0, 0); }},
        {"meteors direction",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 93);
             RenderTailedShapes(e, 15, 2000, 0, 0, 10, 0, 0);
         }},
        {"meteors radial", [](ImageEngine& e) { RenderTailedShapes(e, 15, 1000, 0, 0, 20, 30, int32_t(0x80000000u)); }},
        {"ice mass",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // 80 >> 2 is 20, the first argument of all four ice cells. The cells then differ in
             // count, the third and fifth-from-last arguments, and the layout word.
             RenderTailedShapes(e, 80 >> 2, 700, 0, 60, 20, 85, int32_t(0x80000001u));
         }},
        {"ice mass fan",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderTailedShapes(e, 80 >> 2, 350, 0, 30, 20, 85, 0x40000001);
         }},
        {"ice direction",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderTailedShapes(e, 80 >> 2, 200, 0, 0, 20, 0, 2);
         }},
        {"ice radial",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderTailedShapes(e, 80 >> 2, 200, 0, 30, 20, 70, int32_t(0x80000002u));
         }},
        {"spark direction",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 43);
             // The spark cells use a layout word with 0x08000000 set. The radial one also sets the
             // top bit, through the same cast as the meteors.
             RenderTailedShapes(e, 15, 600, 0, 0, 20, 0, 0x08000004);
         }},
        {"spark radial", [](ImageEngine& e) { RenderTailedShapes(e, 20, 400, 0, 0, 20, 60, int32_t(0x88000004u)); }},
    };
}

// The static object registers the "bursts" family so that runContact can find it by name.
const ContactFamily family("bursts",
                           "particle bursts, ring patterns, speed lines, rain drops, snow flakes, sphere rings and tailed shapes",
                           burstsCells);

}  // namespace
}  // namespace kestrova::cli

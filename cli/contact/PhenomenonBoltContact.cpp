// Contact cells of the phenomenon layers drawn from the effect centre:
// lightning and parallel bolts, vortex rays, the magic circle and the flame
// burst, each at the settings their effects use and at a few ends.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/phenomenon/RenderFlameBurst.h"
#include "engine/primitives/phenomenon/RenderLightningBolts.h"
#include "engine/primitives/phenomenon/RenderMagicCircle.h"
#include "engine/primitives/phenomenon/RenderParallelBolts.h"
#include "engine/primitives/phenomenon/RenderVortexRays.h"

namespace kestrova::cli {
namespace {

// The packed colour value of a hue at a saturation and value, as the effects pass it.
constexpr int32_t effectColour(int32_t hue, int32_t saturation, int32_t value) {
    // Same layout as the nature cells' packing: hue + 360 from bit 16 up, saturation in bits 8 to
    // 15, value in the low byte. Adding 360 keeps a hue of -1 from turning the field negative:
    // effectColour(-1, 100, 70) = (359 << 16) + (100 << 8) + 70 = 23553094.
    return ((hue + 360) << 16) + (saturation << 8) + value;
}
// Named colours passed in the same argument slots as the effectColour values below.
constexpr int32_t kBlueRays = 0x2586432;
constexpr int32_t kWhiteRays = 0x1676464;
constexpr int32_t kBlackGround = 0x1676400;

// The centre moved past the right edge and below the picture's middle.
void centreOutside(ImageEngine& e) {
    // Writes straight into the engine's run settings. The call must come before the render, as
    // both "centre outside" cells do, or the render would use the centre it had before.
    e.run.settings.centreShiftX = 250;
    e.run.settings.centreShiftY = 40;
}

// Each cell sets its seed just before drawing. Most use 113 * 50 (5650), and others use 113 * 20
// (2260) or 113 * 30 (3390).
std::vector<ContactEntry> boltCells() {
    return {
        {"radiation 400% 60 lines",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderLightningBolts(e, 400, 1, 60, 20, 10, 0, 30, 0, 0);
         }},
        {"radial 800% 180 lines",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderLightningBolts(e, 800, 1, 180, 20, 10, 0, 360, 0, 0);
         }},
        {"linear width 30",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // Only this bolt cell passes 1 as the last argument, which the label calls linear.
             // Its width argument is 30.
             RenderLightningBolts(e, 200, 1, 20, 10, 30, 0, 0, 0, 1);
         }},
        {"vortex twist 50",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // The second argument is 20 here and in the next cell, where the radiation cells pass
             // 1. The next-to-last argument carries the label's twist, 50 or -80.
             RenderLightningBolts(e, 400, 20, 7, 10, 10, 0, 360, 50, 0);
         }},
        {"vortex twist -80 angle 45",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             RenderLightningBolts(e, 300, 20, 5, 30, 10, 45, 360, -80, 0);
         }},
        {"centre outside",
         [](ImageEngine& e) {
             centreOutside(e);
             SetSeed(e, 113 * 30);
             RenderLightningBolts(e, 400, 1, 40, 20, 10, -90, 120, 0, 0);
         }},
        {"parallel rows",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderParallelBolts(e, 4, 8, 16, 40, 0);
         }},
        {"parallel columns packed 50",
         [](ImageEngine& e) {
             // Columns are set first, before the seed and the draw. The only other difference from
             // "parallel rows" is the last argument, 50.
             SetColumnsFirst(e);
             SetSeed(e, 113 * 50);
             RenderParallelBolts(e, 4, 8, 16, 40, 50);
         }},
    };
}

// Every cell seeds first. The "centre outside" cell moves the centre before its seed.
std::vector<ContactEntry> vortexCells() {
    return {
        {"flame 16 rays twist 50",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 79);
             // Seed 113 * 79 is 8927. The ray and ground colours are the named constants above.
             RenderVortexRays(e, 16, 30, 50, 0, 0, kBlueRays, kBlackGround, 0);
         }},
        {"white 64 rays range 40",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 60);
             RenderVortexRays(e, 64, 40, 50, 0, 0, kWhiteRays, kBlackGround, 0);
         }},
        {"rainbow twist 50 distortion 60",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 60);
             RenderVortexRays(e, 64, 40, 50, 60, 256, effectColour(-1, 100, 70), kBlackGround, 0);
         }},
        {"straight rays range 0",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderVortexRays(e, 64, 0, 0, 0, 0, kWhiteRays, kBlackGround, 0);
         }},
        {"concentration lines",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // The concentration cells pass -1 for the ground colour and a VortexLineShape(...)
             // value as the last argument, where the other cells pass 0.
             RenderVortexRays(e, 180, 50, 0, 0, 0, kBlackGround, -1, VortexLineShape(0, 100));
         }},
        {"concentration scattered twist",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderVortexRays(e, 180, 50, 30, 40, 0, effectColour(0, 100, 50), -1, VortexLineShape(100, 100));
         }},
        {"one ray",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // One ray is the smallest count passed here; every other argument matches the
             // straight-ray style cells.
             RenderVortexRays(e, 1, 40, 0, 0, 0, kWhiteRays, kBlackGround, 0);
         }},
        {"centre outside",
         [](ImageEngine& e) {
             centreOutside(e);
             SetSeed(e, 113 * 60);
             // Same call as "white 64 rays" except for 128 in the fifth slot, with the centre
             // moved off the picture first.
             RenderVortexRays(e, 64, 40, 50, 0, 128, kWhiteRays, kBlackGround, 0);
         }},
    };
}

// The two magic-circle cells differ only in their one argument. The flame cells keep 360 as the
// second argument and change the other four.
std::vector<ContactEntry> magicFlameCells() {
    return {
        {"magic circle 90", [](ImageEngine& e) { RenderMagicCircle(e, 90); }},
        {"magic circle 50", [](ImageEngine& e) { RenderMagicCircle(e, 50); }},
        {"charge",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             // "charge" and "spray flame" differ only in the fourth argument, 300 against 100.
             RenderFlameBurst(e, 50, 360, 9000, 300, 0);
         }},
        {"spray flame",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             RenderFlameBurst(e, 50, 360, 9000, 100, 0);
         }},
        {"muzzle flash angle 90",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderFlameBurst(e, 30, 360, 9000, 70, 90);
         }},
        {"bonfire",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             RenderFlameBurst(e, 100, 360, 8000, 200, 0);
         }},
        {"rising explosion",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             RenderFlameBurst(e, 50, 360, 9000, 400, 0);
         }},
        {"length 0 ratio 50",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             // The third argument is 0 here, the low end of the range; the other flame cells pass
             // 8000 or 9000.
             RenderFlameBurst(e, 50, 360, 0, 50, 30);
         }},
    };
}

// This file registers three families, one for each cell builder, each under its own name.
const ContactFamily bolts("bolts", "lightning bolts from the centre and parallel bolts across the picture",
                          boltCells);
const ContactFamily vortex("vortex-rays", "rays swirling from the centre and comic concentration lines",
                           vortexCells);
const ContactFamily magicFlame("magic-flame", "the magic circle figure and flame bursts", magicFlameCells);

}  // namespace
}  // namespace kestrova::cli

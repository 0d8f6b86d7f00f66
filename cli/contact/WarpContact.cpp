// Contact cells of the lenses, waves and folds, each at two settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/warp/BlackHole.h"
#include "engine/primitives/warp/Dripping.h"
#include "engine/primitives/warp/FisheyeMap.h"
#include "engine/primitives/warp/FlagWave.h"
#include "engine/primitives/warp/FloralPattern.h"
#include "engine/primitives/warp/MountainFold.h"
#include "engine/primitives/warp/PinchLens.h"
#include "engine/primitives/warp/RadiationMap.h"
#include "engine/primitives/warp/RingLens.h"
#include "engine/primitives/warp/RippleRings.h"
#include "engine/primitives/warp/Ripples.h"
#include "engine/primitives/warp/ShearStrips.h"
#include "engine/primitives/warp/Suction.h"

namespace kestrova::cli {
namespace {

// Two cells per warp, each making a single call with fixed arguments on the engine it is given.
// Only the two dripping cells set a seed first.
std::vector<ContactEntry> warpCells() {
    return {
        {"radiation 100", [](ImageEngine& e) { RadiationMap(e, 100, 0); }},
        {"radiation 60 inverse", [](ImageEngine& e) { RadiationMap(e, 60, 1); }},
        {"fisheye 100 equidistant", [](ImageEngine& e) { FisheyeMap(e, 100, 0); }},
        {"fisheye 70 orthogonal", [](ImageEngine& e) { FisheyeMap(e, 70, 3); }},
        {"ring lens 100", [](ImageEngine& e) { RingLens(e, 100, 100, 100, 50, 0, 0); }},
        {"ring lens 60 frame", [](ImageEngine& e) { RingLens(e, 60, 60, 200, 30, 60, 0); }},
        {"pinch 100", [](ImageEngine& e) { PinchLens(e, 100, 50, 100, 8, 0, 0, 0); }},
        {"pinch -100 lobed", [](ImageEngine& e) { PinchLens(e, 150, 50, -100, 6, 3, 0, 0); }},
        {"floral 2", [](ImageEngine& e) { FloralPattern(e, 2, 100, 50); }},
        {"floral 1 x2", [](ImageEngine& e) { FloralPattern(e, 1, 200, 100); }},
        {"suction 50", [](ImageEngine& e) { Suction(e, 50); }},
        {"suction 100", [](ImageEngine& e) { Suction(e, 100); }},
        {"dripping 70",
         [](ImageEngine& e) {
             // The dripping cells differ in seed (5650 and 2260), in strength and in the last
             // argument (0 or 1).
             SetSeed(e, 113 * 50);
             Dripping(e, 70, 0);
         }},
        {"dripping 100 kept",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             Dripping(e, 100, 1);
         }},
        {"black hole 50", [](ImageEngine& e) { BlackHole(e, 100, 50); }},
        {"white hole 80", [](ImageEngine& e) { BlackHole(e, 150, -80); }},
        {"ring on water", [](ImageEngine& e) { RippleRings(e, 100, 50, 50, 8, 8, 0, 0); }},
        {"ring on water rotate", [](ImageEngine& e) { RippleRings(e, 150, 50, 100, 6, 5, 1, 3); }},
        {"shear 1", [](ImageEngine& e) { ShearStrips(e, 1, 100, 0); }},
        {"shear 4 vertical", [](ImageEngine& e) { ShearStrips(e, 4, 50, 1); }},
        {"ripples 16 120", [](ImageEngine& e) { Ripples(e, 16, 120, 50); }},
        {"ripples 8 0", [](ImageEngine& e) { Ripples(e, 8, 0, 100); }},
        {"flag", [](ImageEngine& e) { FlagWave(e, 1, 50, 50, 40, 0, 20); }},
        {"flag 100 wrinkles 45", [](ImageEngine& e) { FlagWave(e, 1, 100, 80, 25, 45, 60); }},
        {"mountain fold 8", [](ImageEngine& e) { MountainFold(e, 8, 50, 0, 0); }},
        {"mountain fold 4 30", [](ImageEngine& e) { MountainFold(e, 4, 100, 30, 20); }},
    };
}

// Built during static initialisation, with warpCells passed uncalled.
const ContactFamily family("warp", "lenses, waves and folds at two settings each", warpCells);

}  // namespace
}  // namespace kestrova::cli

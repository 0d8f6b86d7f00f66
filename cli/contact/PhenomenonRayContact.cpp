// Contact cells of the phenomenon layers of beams, ring arcs, curved rays,
// wisps and rainbow bands, each at the settings their effects use and at a
// few ends.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/phenomenon/RenderBeams.h"
#include "engine/primitives/phenomenon/RenderCurvedRays.h"
#include "engine/primitives/phenomenon/RenderRainbowBands.h"
#include "engine/primitives/phenomenon/RenderRingFan.h"
#include "engine/primitives/phenomenon/RenderRingStack.h"
#include "engine/primitives/phenomenon/RenderWisps.h"

namespace kestrova::cli {
namespace {

// The packed colour value of a hue at a saturation and value, as the effects pass it.
constexpr int32_t effectColour(int32_t hue, int32_t saturation, int32_t value) {
    // Packs the three values into one int: the hue plus 360 goes above bit 16, the saturation into
    // bits 8 to 15 and the value into the low byte. For effectColour(0, 100, 50) the sum is (360
    // << 16) + (100 << 8) + 50 = 0x1680000 + 0x6400 + 0x32 = 0x1686432. The fields stay apart only
    // while saturation and value are below 256.
    return ((hue + 360) << 16) + (saturation << 8) + value;
}
constexpr int32_t kWhiteRings = 0x1686464;
constexpr int32_t kRainbowGreen = 0x1E03232;

// The centre moved past the right edge and below the picture's middle.
void centreOutside(ImageEngine& e) {
    // Writes straight into the run's settings, so it must run before the render call that reads
    // the centre; nothing in these cells sets the shift back afterwards.
    e.run.settings.centreShiftX = 250;
    e.run.settings.centreShiftY = 40;
}

// Each entry pairs a label with a lambda that draws on the engine it is given, and none of the
// lambdas captures anything. Seeded cells call SetSeed before the render call; unseeded cells
// leave the seed as the engine already has it.
std::vector<ContactEntry> beamCells() {
    return {
        {"horizontal rays 15", [](ImageEngine& e) { SetSeed(e, 113 * 20); RenderBeams(e, 15, 30, 10, 0, kPlainBeams); }},
        {"radiation belts 30 thick 100",
         [](ImageEngine& e) { SetSeed(e, 113 * 40); RenderBeams(e, 30, 100, 10, 45, kPlainBeams); }},
        {"flame(linear)", [](ImageEngine& e) { RenderBeams(e, 1, 20, 50, 0, kPlainBeams); }},
        {"ray angle 90 ratio 0", [](ImageEngine& e) { RenderBeams(e, 1, 20, 0, 90, kPlainBeams); }},
        {"light bullet pulsed", [](ImageEngine& e) { RenderBeams(e, 1, 3, 50, 0, kPulsedBeams); }},
        {"pulsed angle -90 ratio 100", [](ImageEngine& e) { RenderBeams(e, 1, 5, 100, -90, kPulsedBeams); }},
        {"7 beams", [](ImageEngine& e) { SetSeed(e, 113 * 5); RenderBeams(e, 7, 30, 10, 0, kPlainBeams); }},
        {"centre outside",
         [](ImageEngine& e) {
             // Same seed and beam arguments as "horizontal rays 15", so this cell differs from
             // that one only in the shifted centre.
             centreOutside(e);
             SetSeed(e, 113 * 20);
             RenderBeams(e, 15, 30, 10, 0, kPlainBeams);
         }},
    };
}

// The fans pass their colour as the sixth argument, either kWhiteRings or a value built by
// effectColour.
std::vector<ContactEntry> ringArcCells() {
    return {
        {"spirograph 1", [](ImageEngine& e) { RenderRingFan(e, 100, 25, 0, 90, 2, kWhiteRings, 0); }},
        {"spirograph 2",
         [](ImageEngine& e) { RenderRingFan(e, 100, 25, 0, 180, 18, effectColour(0, 100, 50), 0); }},
        {"fan ratio 5 random 50",
         [](ImageEngine& e) {
             // This is the only fan with a nonzero last argument and the only fan that sets a
             // seed; the other fans run without one.
             SetSeed(e, 113 * 50);
             RenderRingFan(e, 100, 5, 30, 180, 9, effectColour(200, 100, 50), 50);
         }},
        {"fan one ring", [](ImageEngine& e) { RenderRingFan(e, 150, 50, 0, 90, 1, effectColour(120, 100, 50), 0); }},
        {"ray(ring)", [](ImageEngine& e) { SetSeed(e, 113 * 8); RenderRingStack(e, 100, 200, 0, 10, 1, 0); }},
        {"tornado", [](ImageEngine& e) { SetSeed(e, 113 * 50); RenderRingStack(e, 100, 200, 0, 30, 0, 1); }},
        {"KAMAITACHI", [](ImageEngine& e) { SetSeed(e, 113 * 0); RenderRingStack(e, 200, 100, 0, 25, 0, 0); }},
        {"ray(ring) no rings angle 45", [](ImageEngine& e) { RenderRingStack(e, 100, 200, 45, 0, 1, 0); }},
    };
}

std::vector<ContactEntry> curvedRayCells() {
    return {
        {"flame(radiation) 60 rays",
         [](ImageEngine& e) { SetSeed(e, 113 * 0); RenderCurvedRays(e, 60, 0, 20); }},
        {"ray(radiation) 50 rays spread 60",
         [](ImageEngine& e) { SetSeed(e, 113 * 80); RenderCurvedRays(e, 50, 0, 60); }},
        {"curved rays spread 0", [](ImageEngine& e) { SetSeed(e, 113 * 60); RenderCurvedRays(e, 30, 45, 0); }},
        {"curved rays centre outside",
         [](ImageEngine& e) {
             // Uses the same seed as "curved rays spread 0", with the centre shifted and the angle
             // and spread changed to -90 and 90.
             centreOutside(e);
             SetSeed(e, 113 * 60);
             RenderCurvedRays(e, 30, -90, 90);
         }},
        {"smoke", [](ImageEngine& e) { SetSeed(e, 113 * 60); RenderWisps(e, 30, 100, 50, 0, 100, 0); }},
        {"fairy dust all directions",
         [](ImageEngine& e) { SetSeed(e, 113 * 60); RenderWisps(e, 15, 100, 50, 0, 25, 1); }},
        {"shock wave", [](ImageEngine& e) { SetSeed(e, 113 * 60); RenderWisps(e, 30, 100, 100, 30, 100, 1); }},
        {"wisps wiggle 0", [](ImageEngine& e) { SetSeed(e, 113 * 60); RenderWisps(e, 10, 100, 50, 90, 0, 0); }},
        {"streaks bands", [](ImageEngine& e) { RenderRainbowBands(e, 75, 100, 0, kRainbowGreen); }},
        {"backlit bands", [](ImageEngine& e) { RenderRainbowBands(e, 100, 100, 0, kRainbowGreen); }},
        {"radiation rays bands 400", [](ImageEngine& e) { RenderRainbowBands(e, 400, 100, 0, kRainbowGreen); }},
        {"bands ratio 50 angle 30", [](ImageEngine& e) { RenderRainbowBands(e, 100, 50, 30, kRainbowGreen); }},
    };
}

// Each family is built during static initialisation from a name, a description and its cell
// function, which is passed uncalled. All three sit in an anonymous namespace, so no other file
// can name them.
const ContactFamily beams("beams", "beams from the centre: plain, pulsed and several in random colours", beamCells);
const ContactFamily ringArcs("ring-arcs", "fans and stacks of thin elliptic rings around the centre", ringArcCells);
const ContactFamily curvedRays("curved-rays", "curved rays, wandering wisps and rainbow bands from the centre",
                               curvedRayCells);

}  // namespace
}  // namespace kestrova::cli

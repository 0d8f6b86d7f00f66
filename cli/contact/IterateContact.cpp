// Contact cells of the Droste map, the iterations and the declinations, each
// at two settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/iterate/ContourIterate.h"
#include "engine/primitives/iterate/DeclinationExtend.h"
#include "engine/primitives/iterate/DeclinationRotate.h"
#include "engine/primitives/iterate/DrosteMap.h"
#include "engine/primitives/iterate/IteratePolar.h"
#include "engine/primitives/iterate/IterateRipples.h"
#include "engine/primitives/iterate/IterateRotation.h"
#include "engine/primitives/iterate/IterateScale.h"

namespace kestrova::cli {
namespace {

// Most cells here call a single primitive on the engine's current state. Only the two
// declination-extend cells set alpha and a seed first.
std::vector<ContactEntry> iterateCells() {
    return {
        {"droste 25 50 40", [](ImageEngine& e) { DrosteMap(e, 25, 50, 40); }},
        {"droste 10 45 -120", [](ImageEngine& e) { DrosteMap(e, 10, 45, -120); }},
        {"iteration 8", [](ImageEngine& e) { IterateScale(e, 8); }},
        {"iteration 3", [](ImageEngine& e) { IterateScale(e, 3); }},
        {"rotation 32 210", [](ImageEngine& e) { IterateRotation(e, 32, 210, 0); }},
        {"rotation 6 90", [](ImageEngine& e) { IterateRotation(e, 6, 90, 0); }},
        {"polar 2", [](ImageEngine& e) { IteratePolar(e, 2, 0, 0); }},
        {"polar 4 shifted", [](ImageEngine& e) { IteratePolar(e, 4, 30, 50); }},
        {"ripples 2 circle", [](ImageEngine& e) { IterateRipples(e, 2, 8, 0); }},
        {"ripples 4 lobed 6", [](ImageEngine& e) { IterateRipples(e, 4, 6, 3); }},
        {"contour 70", [](ImageEngine& e) { ContourIterate(e, 70); }},
        {"contour 40", [](ImageEngine& e) { ContourIterate(e, 40); }},
        {"declination rotate 5", [](ImageEngine& e) { DeclinationRotate(e, 5, 0); }},
        {"declination rotate 10", [](ImageEngine& e) { DeclinationRotate(e, 10, 0); }},
        {"declination extend 50 100",
         [](ImageEngine& e) {
             // Alpha is switched on before seeding. The seed is 113 * 50, which is 5650.
             UseAlpha(e);
             SetSeed(e, 113 * 50);
             DeclinationExtend(e, 50, 100, 1);
         }},
        {"declination extend 30 -60",
         [](ImageEngine& e) {
             UseAlpha(e);
             // Seed 113 * 20, which is 2260. The second argument is negative (-60), where the
             // first extend cell passes 100.
             SetSeed(e, 113 * 20);
             DeclinationExtend(e, 30, -60, 1);
         }},
    };
}

// Registers the cells under "iterations". The vector is built only when iterateCells is called.
const ContactFamily family("iterations", "Droste map, iterations and declinations at two settings each",
                           iterateCells);

}  // namespace
}  // namespace kestrova::cli

// Contact cells of the tearing, cracking, burning, curling and shredding
// mappings, each at two or three settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/tear/BurntHoles.h"
#include "engine/primitives/tear/MissingGlass.h"
#include "engine/primitives/tear/PageCurl.h"
#include "engine/primitives/tear/Shredder.h"
#include "engine/primitives/tear/TearStrips.h"
#include "engine/primitives/tear/TearUp.h"

namespace kestrova::cli {
namespace {

// The strips of a picture torn into `division` at `angle`, over transparency.
void tornStrips(ImageEngine& e, int32_t division, int32_t angle) {
    // The steps run in this order: UseAlpha, a background of -1, the seed, then one TearStrips
    // call per strip. With division 4 the calls pass the indices 0, 1, 2 and 3, each with the same
    // count and angle.
    UseAlpha(e);
    SetBackground(e, -1);
    SetSeed(e, 113 * 63);
    for (int32_t i = 0; i < division; ++i) TearStrips(e, division, i, angle);
}

// Four layers of shredded strips.
void shredded(ImageEngine& e, int32_t interval, int32_t strength) {
    UseAlpha(e);
    SetFixedOrientation(e);
    SetBackground(e, -1);
    // Each layer gets its own seed argument, 113 * 50 + 113 * k, which gives 5763, 5876, 5989 and
    // 6102 for k from 1 to 4. SetFixedOrientation and the background are set before all four
    // calls.
    for (int32_t k = 1; k <= 4; ++k) Shredder(e, interval, strength, 113 * 50 + 113 * k);
}

std::vector<ContactEntry> tearCells() {
    // Every cell calls UseAlpha first, either directly or through its helper.
    return {
        {"missing glass 24 10",
         [](ImageEngine& e) {
             UseAlpha(e);
             MissingGlass(e, 24, 10);
         }},
        {"missing glass 8 40",
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 113 * 3);
             MissingGlass(e, 8, 40);
         }},
        {"tear up 10",
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 113 * 50);
             TearUp(e, 10);
         }},
        {"tear up 60 across",
         [](ImageEngine& e) {
             UseAlpha(e);
             // SetColumnsFirst comes before the seed and the tear, just as it comes before the
             // call in the first burnt-holes cell.
             SetColumnsFirst(e);
             SetSeed(e, 113 * 7);
             TearUp(e, 60);
         }},
        {"tear 4 strips 15", [](ImageEngine& e) { tornStrips(e, 4, 15); }},
        {"tear 7 strips 80", [](ImageEngine& e) { tornStrips(e, 7, 80); }},
        {"burnt holes 50",
         [](ImageEngine& e) {
             UseAlpha(e);
             SetColumnsFirst(e);
             // The colour sum is (30 << 16) + (100 << 8) + 40 + 0x1680000, which equals 0x1866428.
             BurntHoles(e, 50, 10, (30 << 16) + (100 << 8) + 40 + 0x1680000);
         }},
        {"burnt holes 120 flames",
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 113 * 4);
             BurntHoles(e, 120, 60, (30 << 16) + (100 << 8) + 40 + 0x1680000);
             // The second call repeats the first with kBurntHoleFlames ORed into the colour, so
             // the flame variant runs after the plain one on the same engine.
             BurntHoles(e, 120, 60, ((30 << 16) + (100 << 8) + 40 + 0x1680000) | kBurntHoleFlames);
         }},
        {"page curl 50 80",
         [](ImageEngine& e) {
             UseAlpha(e);
             PageCurl(e, 50, 80);
         }},
        {"page curl 90 20",
         [](ImageEngine& e) {
             UseAlpha(e);
             PageCurl(e, 90, 20);
         }},
        {"shredder 6 20", [](ImageEngine& e) { shredded(e, 6, 20); }},
        {"shredder 8 80", [](ImageEngine& e) { shredded(e, 8, 80); }},
    };
}

const ContactFamily family("tears", "missing glass, tears, burnt holes, page curl and shredder at two settings each",
                           tearCells);

}  // namespace
}  // namespace kestrova::cli

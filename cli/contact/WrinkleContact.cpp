// Contact cells of the wrinkles, folds, streaks and frost crystals, each at
// two or three settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/pattern/FrostCrystals.h"
#include "engine/primitives/pattern/StreakPattern.h"
#include "engine/primitives/warp/DiagonalWrinkles.h"
#include "engine/primitives/warp/WrinkleFold.h"

namespace kestrova::cli {
namespace {

// Builds the sample cells in display order, each a label paired with a lambda that calls SetSeed
// first and then one primitive; the number in each seed is 113 times a multiplier, so cells with
// the same multiplier (50, for example) start from the same seed.
std::vector<ContactEntry> wrinkleCells() {
    return {
        {"wrinkle fold 5 -25",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             WrinkleFold(e, 5, -25, 0);
         }},
        {"wrinkle fold 2 -15",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             WrinkleFold(e, 2, -15, 0);
         }},
        {"wrinkle fold 5 100",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             WrinkleFold(e, 5, 100, 0);
         }},
        {"diagonal wrinkles 30",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             DiagonalWrinkles(e, 30, 100, 50, 1);
         }},
        {"diagonal wrinkles 10 falling",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 70);
             DiagonalWrinkles(e, 10, 100, 100, 0);
         }},
        {"streaks radial 40%",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // The first argument is a sum: the shape constant kStreaksRadial plus the same
             // 0x28000000 that the random-sparks cell below passes on its own.
             StreakPattern(e, kStreaksRadial + 0x28000000, 200, 40, 32, 0x800080, 0, 0);
         }},
        {"streaks random sparks",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             StreakPattern(e, 0x28000000, 150, 30, 16, 0xc000ff, 0, 0);
         }},
        {"streaks ellipse over",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // The two flags are OR'd, cast to int32_t so the addition stays in signed arithmetic,
             // and then added to the ellipse shape constant.
             StreakPattern(e, kStreaksEllipse + int32_t(kStreaksScreened | kStreaksTapered), 200, 60, 24, 0x4000ff, 30, 128);
         }},
        {"frost 8 x 15",
         [](ImageEngine& e) {
             // The multiplier 0 gives seed 0, so this cell's seed differs from that of every other
             // cell here.
             SetSeed(e, 113 * 0);
             FrostCrystals(e, 0, 8, 15, 0, 0);
         }},
        {"frost 8 x 30",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             FrostCrystals(e, 0, 8, 30, 0, 0);
         }},
        {"frost 6 x 40 light over",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             FrostCrystals(e, kFrostLight | kFrostOverInput, 6, 40, 50, 0);
         }},
    };
}

// wrinkleCells is passed uncalled, so the list of cells is built only when the family invokes it;
// the object sits in an anonymous namespace, so no other file can name it directly.
const ContactFamily family("wrinkles", "wrinkles, folds, streaks and frost crystals", wrinkleCells);

}  // namespace
}  // namespace kestrova::cli

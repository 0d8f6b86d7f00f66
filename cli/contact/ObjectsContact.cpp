// Contact cells of the rendered objects, each at two settings, with the
// alpha channel in use so that their outsides are transparent.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/object/BallRender.h"
#include "engine/primitives/object/CoinRelief.h"
#include "engine/primitives/object/CompactDisc.h"
#include "engine/primitives/object/CrystalBall.h"
#include "engine/primitives/object/Jewelry.h"
#include "engine/primitives/object/Loupe.h"
#include "engine/primitives/object/Planet.h"
#include "engine/primitives/object/SphereMap.h"
#include "engine/primitives/object/SquareMirror.h"

namespace kestrova::cli {
namespace {

std::vector<ContactEntry> objectCells() {
    // Wraps a cell's lambda so that UseAlpha always runs on the engine before it. The
    // std::function is captured by value, so the returned lambda keeps its own copy after the
    // temporary passed in is gone.
    auto withAlpha = [](std::function<void(ImageEngine&)> record) {
        return [record](ImageEngine& engine) {
            UseAlpha(engine);
            record(engine);
        };
    };
    // Each entry goes through withAlpha, so none repeats UseAlpha. The 0x...u constants do not fit
    // a signed 32-bit value, so they are written unsigned and converted to int32_t for the
    // parameter.
    return {
        {"ice ball 70", withAlpha([](ImageEngine& e) { BallRender(e, 70, 70, int32_t(0xb0000000u)); })},
        {"rock ball 100", withAlpha([](ImageEngine& e) { BallRender(e, 100, 100, int32_t(0xa0000000u)); })},
        {"mirror ball of tiles", withAlpha([](ImageEngine& e) {
             // The mirror tiles are drawn first and the ball is rendered afterwards, on the tiled
             // picture. Swapping the two calls changes what the ball is made from.
             SquareMirror(e, 24);
             BallRender(e, 80, 50, int32_t(0x80000000u));
         })},
        {"crystal ball", withAlpha([](ImageEngine& e) { CrystalBall(e, 80, 0, 0); })},
        {"crystal, clear centre", withAlpha([](ImageEngine& e) { CrystalBall(e, 100, 4, 0); })},
        {"sphere flat", withAlpha([](ImageEngine& e) { SphereMap(e, 90, 0, 30, 0, 0x1676432); })},
        {"sphere globe lit", withAlpha([](ImageEngine& e) { SphereMap(e, 90, 100, 100, 0, 0x1986432); })},
        {"jewel 100", withAlpha([](ImageEngine& e) { Jewelry(e, 100); })},
        {"jewel 60", withAlpha([](ImageEngine& e) { Jewelry(e, 60); })},
        {"coin blank", withAlpha([](ImageEngine& e) { CoinRelief(e, 0, 90); })},
        {"coin finished", withAlpha([](ImageEngine& e) { CoinRelief(e, 1, 90); })},
        {"disc rainbow", withAlpha([](ImageEngine& e) { CompactDisc(e, 100, 0, -1); })},
        {"disc hue 200 phase 90", withAlpha([](ImageEngine& e) { CompactDisc(e, 100, 90, 200); })},
        {"planet", withAlpha([](ImageEngine& e) { Planet(e, 60, 50, -1, 0, 100); })},
        {"planet dark, red air", withAlpha([](ImageEngine& e) { Planet(e, 80, 0, 10, 60, 100); })},
        {"loupe x2", withAlpha([](ImageEngine& e) { Loupe(e, 50, 15, 60, 135, 200, 0x1683232, 1); })},
        {"loupe x6 blocky", withAlpha([](ImageEngine& e) { Loupe(e, 40, 30, 80, 45, 600, 0x1ae6464, 0); })},
        {"square mirror 32", withAlpha([](ImageEngine& e) { SquareMirror(e, 32); })},
    };
}

// Registers the cells under "objects". The vector is built only when objectCells is called.
const ContactFamily family("objects", "balls, glass, spheres, gems, coins, discs, planets, the loupe and mirror tiles",
                           objectCells);

}  // namespace
}  // namespace kestrova::cli

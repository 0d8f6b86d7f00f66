// Contact cells of the drawn transparency layers: candle light, soap bubbles,
// stains, spider webs, ferns and trees, each at two settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/scene/CandleLight.h"
#include "engine/primitives/scene/SelfSimilarTrees.h"
#include "engine/primitives/scene/SoapBubbles.h"
#include "engine/primitives/scene/SpiderWeb.h"
#include "engine/primitives/scene/Stain.h"
#include "engine/primitives/scene/VascularPlants.h"

namespace kestrova::cli {
namespace {

// Packs hue into the bits from 16 up, saturation into bits 8 to 15 and value into the low byte.
// 0x1680000 is 360 << 16, so the hue field holds hue + 360. For example, packed(30, 100, 50) =
// (390 << 16) + (100 << 8) + 50 = 25584690. Saturation and value stay below 256 in every call
// here, so the fields do not overlap.
constexpr int32_t packed(int32_t hue, int32_t saturation, int32_t value) {
    return (hue << 16) + (saturation << 8) + value + 0x1680000;
}

std::vector<ContactEntry> natureCells() {
    // Colours are written with packed(...), and the labels repeat the first numeric arguments.
    // Webs run without UseAlpha, while candles, bubbles and stains switch it on. Ferns and trees
    // set a seed first: 5650 is 113 * 50, and 226 is 113 * 2.
    return {
        {"candle 100 r20", [](ImageEngine& e) { UseAlpha(e); CandleLight(e, 100, 20, packed(30, 100, 50), packed(240, 100, 50)); }},
        {"candle 180 r60", [](ImageEngine& e) { UseAlpha(e); CandleLight(e, 180, 60, packed(50, 100, 60), packed(200, 100, 40)); }},
        {"bubbles 50", [](ImageEngine& e) { UseAlpha(e); SoapBubbles(e, 50, 0, -1); }},
        {"bubbles 90 hue 200", [](ImageEngine& e) { UseAlpha(e); SoapBubbles(e, 90, 30, 200); }},
        {"stain 50 d10", [](ImageEngine& e) { UseAlpha(e); Stain(e, 50, 10, packed(30, 100, 40)); }},
        {"stain 120 d80 wine", [](ImageEngine& e) { UseAlpha(e); Stain(e, 120, 80, packed(340, 80, 30)); }},
        {"web 100 14x7", [](ImageEngine& e) { SpiderWeb(e, 100, 14, 7); }},
        {"web 160 6x16", [](ImageEngine& e) { SpiderWeb(e, 160, 6, 16); }},
        {"fern 100", [](ImageEngine& e) { SetSeed(e, 5650); VascularPlants(e, 100, 0, packed(120, 80, 20)); }},
        {"fern 150 a30", [](ImageEngine& e) { SetSeed(e, 113); VascularPlants(e, 150, 30, packed(90, 60, 40)); }},
        {"trees 50", [](ImageEngine& e) { SetSeed(e, 5650); SelfSimilarTrees(e, 50, 0, packed(120, 80, 20)); }},
        {"trees 80 a-20", [](ImageEngine& e) { SetSeed(e, 226); SelfSimilarTrees(e, 80, -20, packed(30, 60, 40)); }},
    };
}

// Registers the cells under "nature". The vector is built only when natureCells is called.
const ContactFamily family("nature", "candle light, soap bubbles, stains, spider webs, ferns and trees", natureCells);

}  // namespace
}  // namespace kestrova::cli

// Contact cells of the picture mappings and the light renderers, each at two
// settings (the light source in all three of its kinds).

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/light/RenderLightArray.h"
#include "engine/primitives/light/RenderLightSource.h"
#include "engine/primitives/light/RenderStarburst.h"
#include "engine/primitives/mapping/DistoroteLens.h"
#include "engine/primitives/mapping/Kaleidoscope.h"
#include "engine/primitives/mapping/PixelShift.h"
#include "engine/primitives/mapping/PolarRemap.h"
#include "engine/primitives/mapping/RotateInSpace.h"
#include "engine/primitives/mapping/TwistLens.h"
#include "engine/primitives/motion/RadialShake.h"

namespace kestrova::cli {
namespace {

// The three light-source cells pass kLightSpot, kLightPoint and kLightLinear, one of each. Only
// the linear one and the starbursts set a seed.
std::vector<ContactEntry> mappingLightCells() {
    return {
        {"light spot", [](ImageEngine& e) { RenderLightSource(e, kLightSpot, 200, 40, 3, 0, 0, -1, 100, 50); }},
        {"light point rainbow", [](ImageEngine& e) { RenderLightSource(e, kLightPoint, 120, 35, 2, 0, 80, -1, 150, 50); }},
        {"light 8 beams",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 3);
             // The shift binds tighter than |, so 8 << 16 | 50 is 8 * 65536 + 50 = 524338. This
             // puts the label's 8 in the bits above 16 and 50 in the low bits of one argument.
             RenderLightSource(e, kLightLinear, 100, 8 << 16 | 50, 4, 30, 60, 40, 140, 50);
         }},
        {"light array 1", [](ImageEngine& e) { RenderLightArray(e, 100, 150, 100, 0, 1, 0, 0); }},
        {"light array 24", [](ImageEngine& e) { RenderLightArray(e, 60, 100, 70, 30, 24, 1, 113); }},
        {"pixel shift 40 20", [](ImageEngine& e) { PixelShift(e, 40, 20); }},
        {"pixel shift -60 0", [](ImageEngine& e) { PixelShift(e, -60, 0); }},
        {"distorote barrel 60", [](ImageEngine& e) { DistoroteLens(e, 0, 60, 60, 200, 200); }},
        {"distorote top -100", [](ImageEngine& e) { DistoroteLens(e, 1, 0, -100, 200, 200); }},
        {"kaleidoscope 3", [](ImageEngine& e) { Kaleidoscope(e, 1, 3, 1, 0, 1); }},
        {"kaleidoscope 6 k2 30", [](ImageEngine& e) { Kaleidoscope(e, 2, 6, 2, 30, 0); }},
        {"radial shake 30", [](ImageEngine& e) { RadialShake(e, 30, -1, 0, 1); }},
        {"radial shake 50 hue 0", [](ImageEngine& e) { RadialShake(e, 50, 0, 0, 0); }},
        {"starburst 100",
         [](ImageEngine& e) {
             // Seed 113 * 4 is 452; the hue-200 cell below uses 113 * 9, which is 1017.
             SetSeed(e, 113 * 4);
             RenderStarburst(e, 100, 100, -1, 0, 25);
         }},
        {"starburst 60 hue 200",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 9);
             RenderStarburst(e, 60, 40, 200, 60, 50);
         }},
        {"rotate 30 20 0", [](ImageEngine& e) { RotateInSpace(e, 30, 20, 0, 100, 0, 1, 0, 0, 0); }},
        {"rotate 60 0 20 tiled", [](ImageEngine& e) { RotateInSpace(e, 60, 0, 20, 60, 1, 0, 0, 0, 0); }},
        {"polar rings", [](ImageEngine& e) { PolarRemap(e, 4, 0, 0, 0, 0, 0, 0); }},
        {"polar unroll", [](ImageEngine& e) { PolarRemap(e, 1, 0, 0, 0, 0, 0, 0); }},
        {"polar circular mean 20", [](ImageEngine& e) { PolarRemap(e, 1, 0, 2, 20, 0, 0, 0); }},
        {"polar trails, rings",
         [](ImageEngine& e) {
             // Two remaps run in a row: the second (4, 1, ...) works on the first's output. The
             // label names them in that order.
             PolarRemap(e, 1, 0, 4, 15, 0, 0, 0);
             PolarRemap(e, 4, 1, 0, 0, 0, 0, 0);
         }},
        {"twist 50", [](ImageEngine& e) { TwistLens(e, 100, 50, 50, 0, 0, 0, 0); }},
        {"twist 9 rings", [](ImageEngine& e) { TwistLens(e, 100, 50, 60, 0, 0, 9, 0); }},
        {"twist lobed 5", [](ImageEngine& e) { TwistLens(e, 80, 50, 40, 5, 3, 0, 0); }},
    };
}

// Registers the cells under "mapping-light". The vector is built only when mappingLightCells is
// called.
const ContactFamily family("mapping-light", "picture mappings and light renderers at two settings each",
                           mappingLightCells);

}  // namespace
}  // namespace kestrova::cli

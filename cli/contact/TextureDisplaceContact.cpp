// Contact cells of the tiling, grey-walk, minimum-variance and wave
// displacement primitives, each at two settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/displace/NoiseDisplace.h"
#include "engine/primitives/mapping/StretchLinear.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/texture/FractureNoise.h"

namespace kestrova::cli {
namespace {

// Each cell makes a single primitive call. Only the fracture and noise cells set a seed first, and
// both fracture cells use 113 * 50.
std::vector<ContactEntry> textureDisplaceCells() {
    return {
        {"stretch 200 x 200", [](ImageEngine& e) { StretchLinear(e, 200, 200, 0); }},
        {"stretch 50 x 100", [](ImageEngine& e) { StretchLinear(e, 50, 100, 0); }},
        {"fracture 20 fwd", [](ImageEngine& e) { SetSeed(e, 113 * 50); FractureNoise(e, 20, kFractureForwards); }},
        {"fracture 100 alt", [](ImageEngine& e) { SetSeed(e, 113 * 50); FractureNoise(e, 100, 0); }},
        {"sketch five-cell", [](ImageEngine& e) { SketchTexture(e, 0); }},
        {"sketch blocks", [](ImageEngine& e) { SketchTexture(e, 1); }},
        {"min-var blocks 1", [](ImageEngine& e) { MinVarianceBlocks(e, 1); }},
        {"min-var blocks 3", [](ImageEngine& e) { MinVarianceBlocks(e, 3); }},
        {"noise smooth 50", [](ImageEngine& e) { SetSeed(e, 0); NoiseDisplace(e, 0, 50); }},
        {"noise tri 100 radial", [](ImageEngine& e) {
             SetSeed(e, 113 * 30);
             // The first argument ORs kNoiseWeightRadial with 1, whereas the smooth cell passes 0
             // and uses seed 0.
             NoiseDisplace(e, int32_t(kNoiseWeightRadial) | 1, 100);
         }},
    };
}

// Built during static initialisation, with textureDisplaceCells passed uncalled.
const ContactFamily family("texture-displace",
                           "tiles, grey walks, minimum-variance smoothing and multi-octave wave displacement",
                           textureDisplaceCells);

}  // namespace
}  // namespace kestrova::cli

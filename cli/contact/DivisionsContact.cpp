// Contact cells of the random lenses, divisions, extrusions, duplicates,
// radial synthesis and tiles, each at two settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/tile/DiffusionTiles.h"
#include "engine/primitives/tile/DuplicateAlign.h"
#include "engine/primitives/tile/DuplicateRandom.h"
#include "engine/primitives/tile/ExtrusionBlocks.h"
#include "engine/primitives/tile/MirrorTiles.h"
#include "engine/primitives/tile/SeamlessDuplicate.h"
#include "engine/primitives/warp/LinearDivision.h"
#include "engine/primitives/warp/RadialDivision.h"
#include "engine/primitives/warp/RandomLenses.h"
#include "engine/primitives/warp/SynthesisRadial.h"

namespace kestrova::cli {
namespace {

// Layers turned by equal shares of a full turn.
void radialLayers(ImageEngine& e, int32_t count, int32_t magnification, int32_t later) {
    // Layer i is turned by i * 360 / count degrees in integer arithmetic, so count 6 gives 0, 60,
    // 120, 180, 240 and 300, and count 5 gives 0, 72, 144, 216 and 288. Only the first layer gets
    // kSynthesisFirst; every later one gets the mode the caller passes. A count of 0 draws no
    // layer.
    for (int32_t i = 0; i < count; ++i)
        SynthesisRadial(e, magnification, i * 360 / count, i == 0 ? kSynthesisFirst : later);
}

// Builds the family's cells. Each entry pairs a label with a lambda that runs on the engine it is
// given, so a cell does nothing until the family calls it.
std::vector<ContactEntry> divisionCells() {
    return {
        {"lenses magnify 100 beads",
         [](ImageEngine& e) {
             // The seed is set right before the random primitive, so this cell's draws always
             // start from seed 0 whatever ran before it.
             SetSeed(e, 0);
             RandomLenses(e, 0, 0, 100, 100, 1);
         }},
        {"lenses twist 60 square flat",
         [](ImageEngine& e) {
             // 113 * 40 is 4520. Several cells below share this seed; others use 113 * 50, which
             // is 5650.
             SetSeed(e, 113 * 40);
             RandomLenses(e, 1, 1, 60, 100, 0);
         }},
        {"radial division 9 50", [](ImageEngine& e) { RadialDivision(e, 9, 50); }},
        {"radial division 24 100", [](ImageEngine& e) { RadialDivision(e, 24, 100); }},
        {"linear division rows 8 10",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 40);
             // Alpha is switched on before the division, so it runs with the alpha channel in use;
             // the "both" cell below leaves it off.
             UseAlpha(e);
             LinearDivision(e, 8, 10, 0);
         }},
        {"linear division both 16 40 rewind",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 40);
             // The same division runs twice with the same arguments. The second pass works on the
             // first pass's output, and that repeat is what the label's "rewind" refers to.
             LinearDivision(e, 16, 40, 1);
             LinearDivision(e, 16, 40, 1);
         }},
        {"extrusion 20 50 50",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             ExtrusionBlocks(e, 20, 0, 50, 50);
         }},
        {"extrusion 32 100 100 mean",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             ExtrusionBlocks(e, 32, 1, 100, 100);
         }},
        {"duplicate random 30 over",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             // Same seed as the extrusion cells. This cell passes -1 as the second argument where
             // the framed cell passes 30.
             DuplicateRandom(e, 30, -1, 0);
         }},
        {"duplicate random 40 framed bare",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             UseAlpha(e);
             DuplicateRandom(e, 40, 30, 1);
         }},
        {"duplicate align 6..1",
         [](ImageEngine& e) {
             UseAlpha(e);
             // Copy A is taken before the loop, so the first pass has nothing to composite onto.
             KeepCopyA(e);
             // Passes run with sizes 6, 5, 4, 3, 2 and 1. From the second pass on, the new
             // duplicate is composited over copy A at 100. It is then saved back into copy A, so
             // each pass builds on everything drawn before it.
             for (int32_t i = 0; i < 6; ++i) {
                 DuplicateAlign(e, 6 - i, 0);
                 if (i > 0) ApplyColourOp(e, kNormal | kOperandCopyA | kPostAlphaComposite, 100, 1);
                 ApplyColourOp(e, kSaveToCopyA, 100, 0);
             }
         }},
        {"duplicate align 3 corner",
         [](ImageEngine& e) {
             UseAlpha(e);
             DuplicateAlign(e, 3, 1);
         }},
        {"seamless 2 both", [](ImageEngine& e) { SeamlessDuplicate(e, 2, 0); }},
        {"seamless 10 horizontal", [](ImageEngine& e) { SeamlessDuplicate(e, 10, 1); }},
        {"synthesis 6 100", [](ImageEngine& e) { radialLayers(e, 6, 100, kSynthesisMean); }},
        {"synthesis 5 60 mirrored", [](ImageEngine& e) { radialLayers(e, 5, 60, kSynthesisMirroredMean); }},
        {"mirrored tiles 8 both", [](ImageEngine& e) { MirrorTiles(e, 8, 0); }},
        {"mirrored tiles 3 horizontal", [](ImageEngine& e) { MirrorTiles(e, 3, 1); }},
        {"diffusion tiles 32 10",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 50);
             UseAlpha(e);
             // The background is set to -1 before the tiles, with alpha in use. The 16 60 cell
             // does the same with seed 113 * 20, which is 2260.
             SetBackground(e, -1);
             DiffusionTiles(e, 32, 10);
         }},
        {"diffusion tiles 16 60",
         [](ImageEngine& e) {
             SetSeed(e, 113 * 20);
             UseAlpha(e);
             SetBackground(e, -1);
             DiffusionTiles(e, 16, 60);
         }},
    };
}

// A static object in an anonymous namespace, built during static initialisation. It passes
// divisionCells itself rather than its result, so the cells are built only when the family asks
// for them.
const ContactFamily family("divisions", "random lenses, divisions, extrusions, duplicates, radial synthesis and tiles",
                           divisionCells);

}  // namespace
}  // namespace kestrova::cli

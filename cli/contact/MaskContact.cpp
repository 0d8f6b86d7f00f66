// Contact cells of the mask scramblers, one or two settings each.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/mask/MaskDiffusedGlass.h"
#include "engine/primitives/mask/MaskDiffusion.h"
#include "engine/primitives/mask/MaskLatticeGlass.h"
#include "engine/primitives/mask/MaskQ0.h"
#include "engine/primitives/mask/MaskRupture.h"
#include "engine/primitives/mask/MaskScramble.h"
#include "engine/primitives/mask/MaskScratch.h"
#include "engine/primitives/mask/MaskStripe.h"
#include "engine/primitives/mask/MaskTiling.h"
#include "engine/primitives/mask/MaskTwist.h"
#include "engine/primitives/mask/MaskWaveform.h"
#include "engine/primitives/mask/MaskWin.h"

namespace kestrova::cli {
namespace {

// Builds the cells with push_back. First come six MaskQ0 cells from the loop, then one fixed cell
// for each remaining setting.
std::vector<ContactEntry> maskCells() {
    std::vector<ContactEntry> cells;
    // Six names for kinds 0 to 5. The loop's bound of 5 is inclusive, so each name is used exactly
    // once and kinds[kind] never reads past the array.
    const char* kinds[] = {"invert both", "flip h", "flip v", "symmetric", "swirl", "diffusion"};
    for (int32_t kind = 0; kind <= 5; ++kind)
        cells.push_back({std::string("q0 ") + kinds[kind] + " 16", [=](ImageEngine& e) { MaskQ0(e, kind, 16, 0, 0); }});
    // Kind 0 again, as in "invert both", but with the fourth argument at 1, which the label calls
    // random.
    cells.push_back({"q0 random 16", [](ImageEngine& e) { MaskQ0(e, 0, 16, 1, 0); }});
    cells.push_back({"win", [](ImageEngine& e) { MaskWin(e, 0); }});
    cells.push_back({"win invert", [](ImageEngine& e) { MaskWin(e, 1); }});
    cells.push_back({"stripe 8", [](ImageEngine& e) { MaskStripe(e, 8); }});
    cells.push_back({"rupture 30", [](ImageEngine& e) { MaskRupture(e, 30); }});
    cells.push_back({"rupture 100", [](ImageEngine& e) { MaskRupture(e, 100); }});
    cells.push_back({"diffusion 4", [](ImageEngine& e) { MaskDiffusion(e, 4); }});
    cells.push_back({"scratch 10", [](ImageEngine& e) { MaskScratch(e, 10, 0); }});
    cells.push_back({"scratch 10 both", [](ImageEngine& e) { MaskScratch(e, 10, 1); }});
    cells.push_back({"tiling 3 x 3", [](ImageEngine& e) { MaskTiling(e, 3, 3, 0); }});
    cells.push_back({"waveform 3", [](ImageEngine& e) { MaskWaveform(e, 3, 10, 10); }});
    cells.push_back({"twist 1", [](ImageEngine& e) { MaskTwist(e, 1); }});
    cells.push_back({"twist 37", [](ImageEngine& e) { MaskTwist(e, 37); }});
    cells.push_back({"scramble 20", [](ImageEngine& e) { MaskScramble(e, 20); }});
    // The glass shape is passed as the named constant kGlassCircle rather than a bare number.
    cells.push_back({"diffused glass 12", [](ImageEngine& e) { MaskDiffusedGlass(e, 12, kGlassCircle); }});
    cells.push_back({"lattice glass 2", [](ImageEngine& e) { MaskLatticeGlass(e, 2); }});
    cells.push_back({"lattice glass 5", [](ImageEngine& e) { MaskLatticeGlass(e, 5); }});
    return cells;
}

// Registers the cells under "masks". The vector is built only when maskCells is called.
const ContactFamily family("masks", "the mask scramblers at one or two settings each", maskCells);

}  // namespace
}  // namespace kestrova::cli

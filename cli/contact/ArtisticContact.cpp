// Contact cells of the painting and printing primitives: symbols, maze and
// stripes, palette reduction, Fauve and Cubist looks, silkscreen and CMY
// prints, straight and box-line brushes.

#include "cli/contact/ContactFamilies.h"
#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/brush/BoxLineBrush.h"
#include "engine/primitives/brush/LinearBrush.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/mosaic/Cubism.h"
#include "engine/primitives/pattern/CmyColours.h"
#include "engine/primitives/pattern/RenderMazeGrid.h"
#include "engine/primitives/pattern/RenderStripes.h"
#include "engine/primitives/pattern/ScatterSymbols.h"
#include "engine/primitives/pattern/Silkscreen.h"
#include "engine/primitives/smooth/BilateralFilter.h"
#include "engine/primitives/tone/ColourReduction.h"
#include "engine/primitives/tone/Fauvisme.h"

namespace kestrova::cli {
namespace {

// These three constants are passed as arguments below: kBlack and kRandomHue as colour arguments
// to ScatterSymbols and RenderStripes, and kAllStrokes as the stroke count of both LinearBrush
// cells.
constexpr int32_t kBlack = 0x1676400;
constexpr int32_t kRandomHue = 0x1676432;
constexpr int32_t kAllStrokes = 99'999'999;

std::vector<ContactEntry> artisticCells() {
    std::vector<ContactEntry> cells;
    // Each cell records SetSeed with 113 × 20 = 2260 before its own steps. Every cell in this
    // family therefore starts from the same seed value, whatever the previous cell recorded.
    const auto add = [&](const char* label, std::function<void(ImageEngine&)> record) {
        cells.push_back({label, [record](ImageEngine& e) {
                             SetSeed(e, 113 * 20);
                             record(e);
                         }});
    };
    add("symbols mixed", [](ImageEngine& e) { ScatterSymbols(e, kMixedSymbols, 30, 50, 50, kBlack); });
    add("symbols crosses", [](ImageEngine& e) { ScatterSymbols(e, 6, 80, 20, 30, kBlack); });
    add("maze", [](ImageEngine& e) { RenderMazeGrid(e, 16, 0, 64); });
    add("maze diagonal", [](ImageEngine& e) { RenderMazeGrid(e, 24, 1, 0); });
    add("stripes rings", [](ImageEngine& e) { RenderStripes(e, 6, kRandomHue, 0x1676464, kStripesCircle); });
    add("stripes diagonal", [](ImageEngine& e) { RenderStripes(e, 4, 0x1B46432, kBlack, kStripesDiagonal); });
    add("reduce 8", [](ImageEngine& e) { ColourReduction(e, kReductionColourFade, 0); });
    add("reduce 6 fade 64", [](ImageEngine& e) { ColourReduction(e, 0x16000000, 64); });
    // This cell records six steps in order. The picture is kept as copy A and smoothed by the
    // bilateral filter, and that smoothed picture is saved back into copy A. Only after that do
    // the tent blur and Canny edges change the working picture. The palette reduction runs last.
    add("reduce between lines", [](ImageEngine& e) {
        KeepCopyA(e);
        BilateralFilter(e, 4, 100, 30);
        ApplyColourOp(e, kSaveToCopyA, 100, 0);
        TentBlur(e, 2, 0, 0);
        CannyEdges(e, 20, 40);
        ColourReduction(e, 0x80000FF, 10);
    });
    add("fauvisme", [](ImageEngine& e) { Fauvisme(e, 1, 2, 15); });
    add("fauvisme strong", [](ImageEngine& e) { Fauvisme(e, 2, 3, 30); });
    add("cubism", [](ImageEngine& e) { Cubism(e, 0, 64, -50, 0); });
    add("cubism lines", [](ImageEngine& e) { Cubism(e, 0, 32, -100, 1); });
    add("silkscreen", [](ImageEngine& e) { Silkscreen(e, 4, 1, 50); });
    add("silkscreen coarse", [](ImageEngine& e) { Silkscreen(e, 4, 7, 50); });
    add("cmy screened", [](ImageEngine& e) { CmyColours(e, 200, 1); });
    add("cmy solid", [](ImageEngine& e) { CmyColours(e, 200, 0); });
    add("linear brush", [](ImageEngine& e) { LinearBrush(e, kAllStrokes, 32, 16); });
    // The steps match the "linear brush" cell, plus SetColumnsFirst recorded before the brush.
    // That extra step is the only difference between the two cells.
    add("linear brush down", [](ImageEngine& e) {
        SetColumnsFirst(e);
        LinearBrush(e, kAllStrokes, 32, 16);
    });
    // This is the only cell that records a brightness offset, -255, ahead of its brush. The
    // box-line brush then works on the offset picture.
    add("box line brush", [](ImageEngine& e) {
        ApplyColourOp(e, kBrightnessOffset, -255, 0);
        BoxLineBrush(e, int32_t(0x80000004u), 32, 4, 5, 64);
    });
    // The cells come back in the order they were added, and runContact places them in the grid by
    // that index.
    return cells;
}

// This static object's constructor runs during static initialisation. It adds the family to the
// registry before runContact searches it.
const ContactFamily family("artistic",
                           "symbols, maze, stripes, palette reduction, Fauve and Cubist looks, "
                           "silkscreen and CMY prints, straight and box-line brushes",
                           artisticCells);

}  // namespace
}  // namespace kestrova::cli

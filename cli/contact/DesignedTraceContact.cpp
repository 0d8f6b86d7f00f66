// Contact cells of the tracing and mosaic primitives and the background
// textures. The tracers follow a line drawing prepared as the line effects
// prepare theirs (calm blocks, then an outline drawn on paper), here with a
// Prewitt outline at full strength so that the strokes are clear.

#include <string>

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/mosaic/LevelMosaic.h"
#include "engine/primitives/mosaic/MosaicEdges.h"
#include "engine/primitives/smooth/MinVarianceBlocks.h"
#include "engine/primitives/texture/RenderTexture.h"
#include "engine/primitives/trace/ContourTrace.h"
#include "engine/primitives/trace/PolycurveTrace.h"
#include "engine/primitives/trace/PolylineTrace.h"
#include "engine/stages/PostStages.h"

namespace kestrova::cli {
namespace {

// Three steps are recorded in order: calm blocks of size 3, a full-strength Prewitt outline on
// paper, then the post stages. Every polyline and polycurve cell records all three before tracing.
void prepareLineDrawing(ImageEngine& engine) {
    MinVarianceBlocks(engine, 3);
    SetNeighbourhood(engine, kOutlinePrewitt, 1, 100, kSecondDrawingOnPaper);
    RunPostStages(engine, 0);
}

std::vector<ContactEntry> designedTraceCells() {
    std::vector<ContactEntry> cells;
    // This first cell shows the prepared drawing alone, so the tracers can be compared with what
    // they followed.
    cells.push_back({"prepared line drawing", [](ImageEngine& e) { prepareLineDrawing(e); }});
    for (auto [interval, length] : {std::pair{10, 20}, std::pair{30, 60}, std::pair{20, 10}})
        cells.push_back({"polyline " + std::to_string(interval) + "/" + std::to_string(length), [=](ImageEngine& e) {
                             prepareLineDrawing(e);
                             PolylineTrace(e, interval, length, 0);
                         }});
    for (auto [minimum, maximum] : {std::pair{8, 64}, std::pair{32, 64}})
        cells.push_back({"polycurve " + std::to_string(minimum) + "-" + std::to_string(maximum), [=](ImageEngine& e) {
                             prepareLineDrawing(e);
                             PolycurveTrace(e, minimum, maximum, 0);
                         }});
    // The contour cells trace the picture directly, without the prepared line drawing.
    cells.push_back({"contour 128 below 4n", [](ImageEngine& e) { ContourTrace(e, 128, 0, 0, 0); }});
    cells.push_back({"contour 96 above 8n", [](ImageEngine& e) { ContourTrace(e, 96, 1, 1, 0); }});
    cells.push_back({"contour map 128 +-32", [](ImageEngine& e) { ContourTrace(e, 128, 0, 1, 32); }});
    cells.push_back({"mosaic 4", [](ImageEngine& e) { LevelMosaic(e, 4, 0, 0); }});
    cells.push_back({"mosaic 16 levels 4", [](ImageEngine& e) { LevelMosaic(e, 16, 4, 0); }});
    cells.push_back({"mosaic 2 regions 4", [](ImageEngine& e) { LevelMosaic(e, 2, 4, 1); }});
    // MosaicEdges is given the same first value as the mosaic it follows: 8 here, 2 in the regions
    // cell below.
    cells.push_back({"mosaic 8 + edges", [](ImageEngine& e) {
                         LevelMosaic(e, 8, 0, 0);
                         MosaicEdges(e, 8, -1, 0);
                     }});
    cells.push_back({"regions + edges", [](ImageEngine& e) {
                         LevelMosaic(e, 2, 4, 1);
                         MosaicEdges(e, 2, -1, 0);
                     }});
    cells.push_back({"edges 1 tol 24", [](ImageEngine& e) { MosaicEdges(e, 1, -1, 24); }});
    // The names are looked up by the texture index t. Their order must therefore follow the
    // texture numbers, and kBackgroundTextures may not exceed these twelve names.
    const char* textures[] = {"marble", "stone wall", "metal", "gold", "sand paper", "brick", "floor boards",
                              "wood grain", "parchment", "fence", "straw mat", "checkerboard"};
    for (int32_t t = 0; t < kBackgroundTextures; ++t)
        cells.push_back({textures[t], [=](ImageEngine& e) { RenderTexture(e, t, 0, 0, 0); }});
    // This repeats the brick texture with a hue of 180 and a saturation of -50, for comparison
    // with the plain brick cell.
    cells.push_back({"brick hue 180 sat -50", [](ImageEngine& e) { RenderTexture(e, kTextureBrick, 180, -50, 0); }});
    // Texture number 16 is passed directly, and the label calls it "(grey)".
    cells.push_back({"texture 16 (grey)", [](ImageEngine& e) { RenderTexture(e, 16, 0, 0, 0); }});
    return cells;
}

// The static object registers the "designed-trace" family with its builder.
const ContactFamily family("designed-trace", "polyline, polycurve and contour tracing, level mosaic and its edges, "
                           "background textures", designedTraceCells);

}  // namespace
}  // namespace kestrova::cli

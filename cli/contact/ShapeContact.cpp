// Contact cells of the scattered shapes, the Voronoi cells and their borders,
// and the reeded glass.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/cells/VoronoiCells.h"
#include "engine/primitives/cells/VoronoiEdges.h"
#include "engine/primitives/pattern/RenderShapes.h"
#include "engine/primitives/warp/GlassTemplate.h"

namespace kestrova::cli {
namespace {

// Passed as the last argument of every RenderShapes call below.
constexpr int32_t kNoLimit = 99'999'999;

std::vector<ContactEntry> shapeCells() {
    std::vector<ContactEntry> cells;
    // The helper captures cells by reference, so it can only be used inside this function. Each
    // lambda it pushes copies the arguments by value, seeds 113 * 50 = 5650 and turns on UseAlpha
    // before calling RenderShapes.
    const auto shapes = [&](const char* label, int32_t word, int32_t strengths, int32_t size, int32_t interval,
                            int32_t colour, int32_t extent, int32_t softness) {
        cells.push_back({label, [=](ImageEngine& e) {
                             SetSeed(e, 113 * 50);
                             UseAlpha(e);
                             RenderShapes(e, word, strengths, size, interval, colour, extent, softness, kNoLimit);
                         }});
    };
    shapes("facets over picture", 0x820000, 0xff0080, 50, 37, -1, 100, 0);
    // 30 * 65537 puts 30 into both 16-bit halves, because 65537 is 0x10001; the result is
    // 0x001E001E.
    shapes("domed hearts", 0x4060005, 0xff0080, 30 * 65537, 15, -1, 100, 256);
    shapes("sphere net", 0x4520000, 0xff0080, 10, 30, 0x1a40032, 80, 0);
    // Words with the top bit set are written as unsigned literals and then cast, because they
    // exceed the int32 maximum; the cast turns them into negative int32 values.
    shapes("flat net", int32_t(0x84520000u), 0x8000ff, 10, 30, 0x1a40032, 10000, 0);
    shapes("dust, rays", int32_t(0x83220005u), 0xfe00ff, 8, 16, 0x1676432, 100, 0);
    shapes("bokeh on black", int32_t(0x84120000u), 0x8000ff, 40, 40, 0x1675080, 100, 0);
    shapes("dancing symbols", int32_t(0x8203000bu), 0x8000ff, 20, 25, 0x1676432, 100, 0);
    shapes("bubbles", int32_t(0x8002000eu), 0x8000ff, 30, 60, 0x1673232, 100, 0);
    const char* metrics[] = {"euclid", "chebyshev", "manhattan"};
    const char* profiles[] = {"flat", "circle", "square", "rhombus", "mirror"};
    for (int32_t metric = 0; metric < 3; ++metric)
        cells.push_back({std::string("voronoi ") + metrics[metric], [=](ImageEngine& e) {
                             SetSeed(e, 113 * 50);
                             // 12 * 65537 is 0x000C000C, which holds 12 in each half. The edges
                             // are drawn after the cells on the same engine, using the word
                             // 0x80000000, which has only its top bit set.
                             VoronoiCells(e, metric, 12 * 65537);
                             VoronoiEdges(e, int32_t(0x80000000u), 2, -1, 0);
                         }});
    for (int32_t profile = 1; profile < 5; ++profile)
        cells.push_back({std::string("relief ") + profiles[profile], [=](ImageEngine& e) {
                             SetSeed(e, 113 * 50);
                             VoronoiCells(e, 0, 300);
                             VoronoiEdges(e, profile, 1, 0x1676464, 0);
                         }});
    for (int32_t division : {8, 24})
        cells.push_back({"reeded glass " + std::to_string(division),
                         [=](ImageEngine& e) { GlassTemplate(e, division); }});
    // Differs from the other glass cells by calling SetColumnsFirst before GlassTemplate and by
    // using 16 divisions.
    cells.push_back({"reeded glass lying", [](ImageEngine& e) {
                         SetColumnsFirst(e);
                         GlassTemplate(e, 16);
                     }});
    return cells;
}

const ContactFamily family("shapes", "scattered shapes, Voronoi cells and borders, reeded glass", shapeCells);

}  // namespace
}  // namespace kestrova::cli

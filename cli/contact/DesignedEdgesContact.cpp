// Contact cells of the edge and line primitives at two or three settings
// each: Canny edges after their blur, the flow-based line drawing, linify
// strokes, the Gabor band-pass, the average difference, the distance
// transform once and twice, and thinning.

#include <string>

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/binary/DistanceTransform.h"
#include "engine/primitives/binary/Thinning.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/edge/AverageDifference.h"
#include "engine/primitives/edge/CannyEdges.h"
#include "engine/primitives/edge/EdgeFlow.h"
#include "engine/primitives/edge/GaborFilter.h"
#include "engine/primitives/edge/Linify.h"

namespace kestrova::cli {
namespace {

// The values are joined with '/'. For example, {2, 30, 50} gives "2/30/50", and an empty list
// gives an empty string.
std::string settings(std::initializer_list<int32_t> values) {
    std::string text;
    for (int32_t v : values) {
        if (!text.empty()) text += '/';
        text.append(std::to_string(v));
    }
    return text;
}

// There are eighteen cells: three each of Canny, edge flow, linify, Gabor and average difference,
// three distance cells, and three thinning cells.
std::vector<ContactEntry> designedEdgesCells() {
    std::vector<ContactEntry> cells;
    // The tent blur is recorded before CannyEdges in each Canny cell, so larger blurs are paired
    // with lower thresholds. For example, blur 8 comes with 5/20.
    for (auto [blur, low, high] : {std::tuple{2, 30, 50}, std::tuple{4, 10, 30}, std::tuple{8, 5, 20}})
        cells.push_back({"canny " + settings({blur, low, high}), [=](ImageEngine& e) {
                             TentBlur(e, blur, 0, 0);
                             CannyEdges(e, low, high);
                         }});
    for (auto [radius, smoothness] : {std::pair{3, 10}, std::pair{1, 20}, std::pair{5, 5}})
        cells.push_back({"edge flow " + settings({radius, smoothness}),
                         [=](ImageEngine& e) { EdgeFlow(e, radius, smoothness); }});
    // All four values appear in the label. For example, {60, 8, 50, 0} gives "linify 60/8/50/0".
    for (auto [length, directions, concentration, fade] :
         {std::tuple{30, 3, 100, 100}, std::tuple{60, 8, 50, 0}, std::tuple{100, 18, 0, 40}})
        cells.push_back({"linify " + settings({length, directions, concentration, fade}),
                         [=](ImageEngine& e) { Linify(e, length, directions, concentration, fade); }});
    // The radius is passed to both of GaborFilter's first two size arguments. The last two
    // arguments stay at 1 and 1 for every cell.
    for (auto [radius, angle, phase] : {std::tuple{4, 0, 0}, std::tuple{8, 45, 90}, std::tuple{2, 90, 180}})
        cells.push_back({"gabor " + settings({radius, angle, phase}),
                         [=](ImageEngine& e) { GaborFilter(e, radius, radius, angle, phase, 1, 1); }});
    for (auto [radius, dose] : {std::pair{4, 100}, std::pair{1, 200}, std::pair{8, 60}})
        cells.push_back({"average difference " + settings({radius, dose}),
                         [=](ImageEngine& e) { AverageDifference(e, radius, dose); }});
    cells.push_back({"distance 3", [](ImageEngine& e) { DistanceTransform(e, 3, 0); }});
    // The second transform is recorded after the first, so it runs on the first one's result.
    cells.push_back({"distance 3 twice", [](ImageEngine& e) {
                         DistanceTransform(e, 3, 0);
                         DistanceTransform(e, 3, 0);
                     }});
    // The second argument is 1 here, against 0 in the two cells above. The label calls this case
    // "inverted".
    cells.push_back({"distance 8 inverted", [](ImageEngine& e) { DistanceTransform(e, 8, 1); }});
    // The repetitions are taken in the order 1, 4, 0, so the grid ends with the "thinning 0" cell.
    for (int32_t repetition : {1, 4, 0})
        cells.push_back({"thinning " + std::to_string(repetition), [=](ImageEngine& e) { Thinning(e, repetition, 0); }});
    return cells;
}

// The static object registers the "designed-edges" family with its builder.
const ContactFamily family("designed-edges", "Canny edges, edge flow, linify, Gabor, average difference, "
                           "distance transform and thinning", designedEdgesCells);

}  // namespace
}  // namespace kestrova::cli

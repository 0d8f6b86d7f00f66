// Contact cells of the relief shading kinds, lit from the upper left.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/relief/ShadeRelief.h"

namespace kestrova::cli {
namespace {

std::vector<ContactEntry> shadeReliefCells() {
    std::vector<ContactEntry> cells;
    const char* names[] = {"height 16", "angular", "difference", "dark half", "light half"};
    for (int32_t kind = 0; kind <= 4; ++kind)
        for (int32_t distance : {1, 3})
            cells.push_back({std::string(names[kind]) + " d" + std::to_string(distance),
                             [=](ImageEngine& engine) { ShadeRelief(engine, kind, distance, 100, 315, 1275); }});
    return cells;
}

const ContactFamily family("shade-relief", "relief shading kinds at distances 1 and 3", shadeReliefCells);

}  // namespace
}  // namespace kestrova::cli

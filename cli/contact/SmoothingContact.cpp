// Contact cells of the smoothing and selection primitives: the zone blur's
// radius maps, the tone-binned, Kuwahara and recursive smoothings, and the
// neighbourhood selection's shapes and scores.

#include "cli/contact/ContactFamilies.h"
#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/BasicSteps.h"
#include "engine/primitives/blur/ZoneBlur.h"
#include "engine/primitives/smooth/KuwaharaFilter.h"
#include "engine/primitives/smooth/NeighbourhoodSelect.h"
#include "engine/primitives/smooth/RecursiveSmooth.h"
#include "engine/primitives/smooth/SmoothingFilter.h"

namespace kestrova::cli {
namespace {

std::vector<ContactEntry> smoothingCells() {
    std::vector<ContactEntry> cells;
    // Captures cells by reference, so it is only called inside this function. The lambda it pushes
    // copies the label pointer and the numbers, and every zone cell passes 50 as ZoneBlur's third
    // argument.
    auto zone = [&](const char* label, int32_t a, int32_t b, int32_t angle, int32_t type) {
        cells.push_back({label, [=](ImageEngine& e) {
                             // Only the mask type runs the copy and the colour op first; every
                             // other type calls ZoneBlur straight away.
                             if (type == kZoneMask) {
                                 // The picture's own luma as the mask: light areas blur most.
                                 CopyInputToOutput(e, {});
                                 ApplyColourOp(e, kLumaToMarkPlane, 100, 0);
                             }
                             ZoneBlur(e, a, b, 50, angle, type);
                         }});
    };
    zone("zone radial 100 x2", 100, 200, 0, kZoneRadial);
    zone("zone radial 255 x1", 255, 100, 0, kZoneRadial);
    zone("zone tilt 30deg", 150, 100, 30, kZoneTiltShift);
    zone("zone miniature", 150, 150, 0, kZoneMiniature);
    zone("zone luma mask", 100, 100, 0, kZoneMask);

    // The two tone-bin cells differ in radius, bin count and third argument, which is 0 in one and
    // kSmoothingFiveBins in the other.
    cells.push_back({"tone bins r4 b8", [](ImageEngine& e) { SmoothingFilter(e, 4, 8, 0); }});
    cells.push_back({"tone bins r12 b16 x5", [](ImageEngine& e) { SmoothingFilter(e, 12, 16, kSmoothingFiveBins); }});
    cells.push_back({"kuwahara 2", [](ImageEngine& e) { KuwaharaFilter(e, 2); }});
    cells.push_back({"kuwahara 6", [](ImageEngine& e) { KuwaharaFilter(e, 6); }});
    cells.push_back({"recursive 64/20", [](ImageEngine& e) { RecursiveSmooth(e, 64, 20, 0); }});
    cells.push_back({"recursive 16/35 luma", [](ImageEngine& e) { RecursiveSmooth(e, 16, 35, 1); }});

    // mode ORs a selection flag with a small number in the low bits. radius is either a plain
    // radius or, together with the radius flags, two packed limits: 0x00070002 holds 7 in the high
    // half and 2 in the low half, which matches the labels' 2-7.
    struct Select {
        const char* label;
        uint32_t mode, radius;
    } selects[] = {
        {"select bright octagon 3", kSelectBrightest | 0, 3},
        {"select dark diamond 5", kSelectDarkest | 2, 5},
        {"select calm square 3", kSelectCalmest | 1, 3},
        {"select colour-weighted blob 5", 7, 5},
        {"select colourful wedge 5", kSelectMostColourful | 3, 5},
        {"select grey cross 6", kSelectNearestGrey | 4, 6},
        {"select dark vertical 7", kSelectDarkest | 5, 7},
        {"select bright random 2-7", kSelectBrightest | kSelectRandomRadius, 0x00070002},
        {"select calm distance 2-7", kSelectCalmest | kSelectDistanceRadius, 0x00070002},
    };
    // Each lambda copies its Select row by value, so it does not point into the local array, which
    // ends when the function returns. Both fields are cast to int32_t for the call, and every
    // selection passes 100 as the last argument.
    for (const Select& s : selects)
        cells.push_back({s.label, [=](ImageEngine& e) { NeighbourhoodSelect(e, int32_t(s.mode), int32_t(s.radius), 100); }});
    return cells;
}

const ContactFamily family("smoothing", "zone blur maps, tone-binned, Kuwahara and recursive smoothing, neighbourhood selection",
                           smoothingCells);

}  // namespace
}  // namespace kestrova::cli

// Contact cells of the picture moves, stretches and sections, each at two
// settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/geometry/CentreAxisShift.h"
#include "engine/primitives/geometry/ContractExpand.h"
#include "engine/primitives/geometry/InclinePicture.h"
#include "engine/primitives/geometry/RotatePicture.h"
#include "engine/primitives/geometry/StretchCorners.h"
#include "engine/primitives/geometry/StretchPolygon.h"
#include "engine/primitives/geometry/StretchWave.h"
#include "engine/primitives/geometry/ThirteenDivisions.h"
#include "engine/primitives/geometry/WarpGrid.h"
#include "engine/primitives/geometry/FractalTrace.h"
#include "engine/primitives/geometry/LongitudinalSection.h"
#include "engine/primitives/geometry/RadialSection.h"
#include "engine/primitives/geometry/WindSmear.h"
#include "engine/primitives/geometry/Fluctuate.h"
#include "engine/primitives/blur/TentBlur.h"

namespace kestrova::cli {
namespace {

// Every cell starts by setting an alpha mode. Rotate and incline use UseAlpha; every other cell in
// this file uses UseSourceAlpha.
std::vector<ContactEntry> geometryCells() {
    // The rotate labels read 300 as 30 and -900 as -90, so the angle argument is ten times the
    // label. A last argument of 1 marks the "shrink" variants of rotate and incline.
    return {
        {"rotate 30", [](ImageEngine& e) { UseAlpha(e); RotatePicture(e, 300, 0); }},
        {"rotate -90 shrink", [](ImageEngine& e) { UseAlpha(e); RotatePicture(e, -900, 1); }},
        {"incline 40 0", [](ImageEngine& e) { UseAlpha(e); InclinePicture(e, 40, 0, 0); }},
        {"incline -30 50 shrink", [](ImageEngine& e) { UseAlpha(e); InclinePicture(e, -30, 50, 1); }},
        {"contract 40 40 40 40", [](ImageEngine& e) { UseSourceAlpha(e); ContractExpand(e, 40, 40, 40, 40, 1); }},
        {"expand left -80 bottom 50", [](ImageEngine& e) { UseSourceAlpha(e); ContractExpand(e, -80, 0, 0, 50, 1); }},
        {"centre axis 0 0", [](ImageEngine& e) { UseSourceAlpha(e); CentreAxisShift(e, 0, 0); }},
        {"centre axis 50 50", [](ImageEngine& e) { UseSourceAlpha(e); CentreAxisShift(e, 50, 50); }},
        {"corners -50", [](ImageEngine& e) { UseSourceAlpha(e); StretchCorners(e, -50, 0); }},
        {"corners -100", [](ImageEngine& e) { UseSourceAlpha(e); StretchCorners(e, -100, 0); }},
        {"wave 400 4", [](ImageEngine& e) { UseSourceAlpha(e); StretchWave(e, 400, 4, 0, 0); }},
        {"wave 800 3 shifted", [](ImageEngine& e) { UseSourceAlpha(e); StretchWave(e, 800, 3, 1, 0); }},
        {"polygon 100 3", [](ImageEngine& e) { UseSourceAlpha(e); StretchPolygon(e, 100, 3, 0); }},
        {"polygon 400 6", [](ImageEngine& e) { UseSourceAlpha(e); StretchPolygon(e, 400, 6, 0); }},
        {"13 divisions 4", [](ImageEngine& e) { UseSourceAlpha(e); ThirteenDivisions(e, 4); }},
        {"13 divisions 8", [](ImageEngine& e) { UseSourceAlpha(e); ThirteenDivisions(e, 8); }},
        {"warp 2", [](ImageEngine& e) { UseSourceAlpha(e); WarpGrid(e, 150, 50, 2, 0); }},
        {"warp 8", [](ImageEngine& e) { UseSourceAlpha(e); WarpGrid(e, 150, 50, 8, 0); }},
        {"fractal trace 3", [](ImageEngine& e) { UseSourceAlpha(e); FractalTrace(e, -100, 50, -100, 100, 3); }},
        {"fractal trace 5 wide", [](ImageEngine& e) { UseSourceAlpha(e); FractalTrace(e, -100, 100, -80, 80, 5); }},
        {"longitudinal 2 50",
         [](ImageEngine& e) {
             // The order is fixed: alpha mode, then columns first, then a tent blur of radius 2
             // over colour and alpha, then the section. The section works on the blurred picture.
             UseSourceAlpha(e);
             SetColumnsFirst(e);
             TentBlur(e, 2, kTentColourAlpha, 0);
             LongitudinalSection(e, 50);
         }},
        {"longitudinal 4 100",
         [](ImageEngine& e) {
             // Same order as the 2 50 cell. Only the blur radius (4) and the section amount (100)
             // change, and those match the label.
             UseSourceAlpha(e);
             SetColumnsFirst(e);
             TentBlur(e, 4, kTentColourAlpha, 0);
             LongitudinalSection(e, 100);
         }},
        {"radial 2 50",
         [](ImageEngine& e) {
             // Unlike the longitudinal cells, the radial cells do not set columns first; the blur
             // still comes before the section.
             UseSourceAlpha(e);
             TentBlur(e, 2, kTentColourAlpha, 0);
             RadialSection(e, 50);
         }},
        {"radial 4 100",
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             TentBlur(e, 4, kTentColourAlpha, 0);
             RadialSection(e, 100);
         }},
        {"wind up 50", [](ImageEngine& e) { UseSourceAlpha(e); WindSmear(e, 50, kWindUp); }},
        {"wind right 100", [](ImageEngine& e) { UseSourceAlpha(e); WindSmear(e, 100, kWindRight); }},
        {"fluctuation 4 50",
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetColumnsFirst(e);
             // The blur uses the one-pass and per-mille flags with 50 as its radius argument. The
             // 4 in the label is Fluctuate's first argument, not the blur's.
             TentBlur(e, 50, kOnePassTent | kTentRadiusPerMille | kTentColourAlpha, 0);
             Fluctuate(e, 4, 50);
         }},
        {"fluctuation 8 100",
         [](ImageEngine& e) {
             UseSourceAlpha(e);
             SetColumnsFirst(e);
             // Same flags as the 4 50 cell, but with 0 as the blur's radius argument.
             TentBlur(e, 0, kOnePassTent | kTentRadiusPerMille | kTentColourAlpha, 0);
             Fluctuate(e, 8, 100);
         }},
    };
}

// Registers the geometry cells under "geometry". The vector is built only when geometryCells is
// called.
const ContactFamily family("geometry", "picture moves, stretches and sections at two settings each", geometryCells);

}  // namespace
}  // namespace kestrova::cli

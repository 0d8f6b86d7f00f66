// Contact cells of the rendered scenes: curtains, fences, pipes, blinds and
// go boards at two settings each.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/scene/BlindCurtains.h"
#include "engine/primitives/scene/Curtain.h"
#include "engine/primitives/scene/FencePattern.h"
#include "engine/primitives/scene/GoBoard.h"
#include "engine/primitives/scene/PipeRender.h"

namespace kestrova::cli {
namespace {

// Ten cells, two per scene, and each one turns on UseAlpha before its scene call. Only the curtain
// cells set a seed, and they use different ones: 50 and 9.
std::vector<ContactEntry> sceneCells() {
    return {
        {"curtain 11 folds half open",
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 50);
             Curtain(e, 11, 50, -10, 10, 0x1686432, 50);
         }},
        {"curtain 5 folds swung",
         [](ImageEngine& e) {
             UseAlpha(e);
             SetSeed(e, 9);
             Curtain(e, 5, 20, -60, 60, 0x1d86432, 0);
         }},
        {"fence 7 x 4",
         [](ImageEngine& e) {
             UseAlpha(e);
             // The fence cells pass only a pair of counts, 7 by 4 and 14 by 2, and set no seed.
             FencePattern(e, 7, 4);
         }},
        {"fence 14 x 2",
         [](ImageEngine& e) {
             UseAlpha(e);
             FencePattern(e, 14, 2);
         }},
        {"pipes 4 level",
         [](ImageEngine& e) {
             UseAlpha(e);
             PipeRender(e, 4, 20, 0, 0);
         }},
        {"pipes 9 at 60",
         [](ImageEngine& e) {
             UseAlpha(e);
             PipeRender(e, 9, 5, 60, 25);
         }},
        {"blinds 4 grey",
         [](ImageEngine& e) {
             UseAlpha(e);
             BlindCurtains(e, 4, 30, 0, 30, 0x1673246);
         }},
        {"blinds 2 glossy tilted",
         [](ImageEngine& e) {
             UseAlpha(e);
             BlindCurtains(e, 2, 60, 90, 90, 0x1853246);
         }},
        {"go board",
         [](ImageEngine& e) {
             UseAlpha(e);
             // The two board cells share their three colour arguments and differ only in the last
             // two: 5000 and 5 against 77 and 10.
             GoBoard(e, 0x1673228, 0x1673264, 0x1865a46, 5000, 5);
         }},
        {"go board crowded",
         [](ImageEngine& e) {
             UseAlpha(e);
             GoBoard(e, 0x1673228, 0x1673264, 0x1865a46, 77, 10);
         }},
    };
}

// Built during static initialisation, with sceneCells passed uncalled.
const ContactFamily family("scenes", "curtains, fences, pipes, blinds and go boards at two settings", sceneCells);

}  // namespace
}  // namespace kestrova::cli

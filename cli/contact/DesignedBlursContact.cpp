// Contact cells of the shaped and directed blurs: double vision, lens bokeh
// in its aperture shapes (and kept sharp around a picked point), streaks with
// fading tails, a blur growing across the picture and the rotational shake,
// each at the effects' defaults and at one or two other settings.

#include "cli/contact/ContactFamilies.h"
#include "engine/primitives/blur/GradientBlur.h"
#include "engine/primitives/blur/LensBlur.h"
#include "engine/primitives/blur/StrabismusBlur.h"
#include "engine/primitives/blur/StreakBlur.h"
#include "engine/primitives/motion/ShakeRotate.h"

namespace kestrova::cli {
namespace {

// The picked point of the focused lens cell: left of the middle, a little up.
constexpr int32_t kPickedPoint[2] = {3500, 4000};

std::vector<ContactEntry> designedBlursCells() {
    std::vector<ContactEntry> cells;
    auto add = [&](std::string label, std::function<void(ImageEngine&)> record, bool picked = false) {
        cells.push_back({std::move(label), [record, picked](ImageEngine& engine) {
                             engine.pickPoint = picked ? kPickedPoint : nullptr;
                             record(engine);
                         }});
    };
    for (int32_t radius : {2, 6, 8})
        add("strabismus r" + std::to_string(radius), [=](ImageEngine& e) { StrabismusBlur(e, radius); });
    add("lens circle r8", [](ImageEngine& e) { LensBlur(e, kLensCircle, 8, 50, 0, 0, 20); });
    add("lens hexagon r16 b100", [](ImageEngine& e) { LensBlur(e, kLensHexagon, 16, 100, 0, 0, 20); });
    add("lens rhombus r12 b0", [](ImageEngine& e) { LensBlur(e, kLensRhombus, 12, 0, 0, 0, 20); });
    add("lens cross r16 b80", [](ImageEngine& e) { LensBlur(e, kLensCross, 16, 80, 0, 0, 20); });
    add(
        "lens r16 point range 40", [](ImageEngine& e) { LensBlur(e, kLensCircle, 16, 50, 0, 0, 40); }, true);
    add("streak 8 angle 0", [](ImageEngine& e) { StreakBlur(e, 8, -100, 0, 0); });
    add("streak 40 angle 60", [](ImageEngine& e) { StreakBlur(e, 40, -100, 60, 0); });
    add("streak 100 dose 50 -90", [](ImageEngine& e) { StreakBlur(e, 100, -50, -90, 0); });
    add("gradient right", [](ImageEngine& e) { GradientBlur(e, 0, 0); });
    add("gradient left x2", [](ImageEngine& e) { GradientBlur(e, 1, 50); });
    add("gradient down", [](ImageEngine& e) {
        SetColumnsFirst(e);
        GradientBlur(e, 0, 0);
    });
    add("shake rotate 50", [](ImageEngine& e) { ShakeRotate(e, 50, -1, 0); });
    add("shake rotate 100 hue 0", [](ImageEngine& e) { ShakeRotate(e, 100, 0, 0); });
    add("shake rotate 5", [](ImageEngine& e) { ShakeRotate(e, 5, -1, 0); });
    return cells;
}

const ContactFamily family("designed-blurs", "double vision, lens bokeh, streaks, gradient blur and rotational shake",
                           designedBlursCells);

}  // namespace
}  // namespace kestrova::cli

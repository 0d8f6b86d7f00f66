/*
 * Holds the main window's control layout in dialog units, plus the arithmetic that turns it into
 * pixels and stretches it when the window grows. buildTemplate lists every control once, and
 * dialogTemplate keeps that list in a function-local static built on the first call. baseUnitsFor
 * derives the base units from font metrics, and toPixels scales a rectangle by them.
 * stretchedPlace then moves or widens a pixel rectangle by the window's extra size, according to
 * the control's kind; it never reads the template itself.
 */
#include "app/DialogTemplate.h"

#include "framework/CAdjustCtrl.h"

namespace kestrova {
namespace {

// Computes value * multiplier / divisor, rounded half away from zero, in 64 bits so the product
// cannot overflow. For example, 25 units at base 7 over 4 gives 175 + 2 = 177, and 177 / 4 = 44.
// For -25 it gives -177 / 4 = -44.
int32_t scaled(int32_t value, int32_t multiplier, int32_t divisor) {
    const int64_t product = int64_t(value) * multiplier;
    return static_cast<int32_t>((product + (product >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

std::vector<TemplateControl> buildTemplate() {
    std::vector<TemplateControl> controls;
    const auto add = [&](int32_t id, ControlKind kind, DialogRect place) { controls.push_back({id, kind, place}); };

    add(IdPanelFrame, ControlKind::GroupBox, {6, 0, 154, 362});
    // Twelve slider rows, 25 units apart: the label above, the trackbar, the
    // value box and the spin button beside it.
    for (int32_t row = 0; row < kPanelRows; ++row) {
        const auto& ids = kPanelControlIds[row];
        // Row 0 starts at 9 and row 11 at 284. Row 11's trackbar ends at 284 + 9 + 15 = 308,
        // inside the frame's 362-unit height.
        const int32_t top = 9 + 25 * row;
        add(ids[kSlotLabel], ControlKind::ParamLabel, {11, top, 143, 9});
        add(ids[kSlotTrackbar], ControlKind::Trackbar, {11, top + 9, 95, 15});
        add(ids[kSlotEdit], ControlKind::Edit, {106, top + 10, 38, 12});
        add(ids[kSlotSpin], ControlKind::Spin, {146, top + 10, 10, 12});
    }
    // Only rows 0 to 4 get a combo and a check box, stacked 15 units apart. The combos span y 4 to
    // 76, above the preview; the checks span 288 to 360, below it.
    for (int32_t row = 0; row < 5; ++row)
        add(kPanelControlIds[row][kSlotCombo], ControlKind::Combo, {167, 4 + 15 * row, 185, 12});
    add(IdPreview, ControlKind::Preview, {166, 82, 185, 202});
    for (int32_t row = 0; row < 5; ++row)
        add(kPanelControlIds[row][kSlotCheck], ControlKind::Check, {166, 288 + 15 * row, 184, 12});
    add(IdOpen, ControlKind::Button, {6, 368, 46, 15});
    add(IdSave, ControlKind::Button, {54, 368, 46, 15});
    add(IdReset, ControlKind::Button, {166, 368, 48, 15});
    add(IdApply, ControlKind::Button, {284, 368, 33, 15});
    add(IdCancel, ControlKind::Button, {318, 368, 33, 15});
    add(IdPictureTabs, ControlKind::PictureTabs, {357, 4, 184, 38});
    add(IdCategoryTabs, ControlKind::CategoryTabs, {354, 46, 185, 20});
    add(IdSettingsCombo, ControlKind::SettingsCombo, {356, 72, 184, 12});
    add(IdEffectSearch, ControlKind::SearchField, {357, 88, 183, 12});
    add(IdEffectList, ControlKind::EffectList, {357, 102, 183, 260});
    // Progress (y 368 to 380) and status (y 366 to 380) share the same bottom strip.
    add(IdProgress, ControlKind::Progress, {356, 368, 186, 12});
    add(IdStatus, ControlKind::Status, {356, 366, 186, 14});
    return controls;
}

}  // namespace

const std::vector<TemplateControl>& dialogTemplate() {
    // Built on the first call; every later call returns the same list. The language makes this
    // initialisation happen once.
    static const std::vector<TemplateControl> controls = buildTemplate();
    return controls;
}

DialogBaseUnits baseUnitsFor(int32_t alphabetWidth, int32_t fontHeight) {
    // alphabetWidth covers 52 letters, so dividing by 26 gives twice the average width, and (n +
    // 1) / 2 halves it with rounding. For example, 364 pixels gives 14, then 7.
    return {(alphabetWidth / 26 + 1) / 2, fontHeight};
}

DialogRect toPixels(const DialogRect& units, const DialogBaseUnits& base) {
    // Horizontal values scale by base.x / 4 and vertical values by base.y / 8. For example, the
    // 548 x 390 dialog at base 7 x 16 becomes 959 x 780 pixels.
    return {scaled(units.x, base.x, 4), scaled(units.y, base.y, 8), scaled(units.width, base.x, 4),
            scaled(units.height, base.y, 8)};
}

DialogRect stretchedPlace(int32_t id, ControlKind kind, const DialogRect& place, int32_t dx, int32_t dy) {
    // The right column's share is a quarter of dx, truncated, and the preview side takes the rest,
    // so no pixel is lost. For example, dx 101 gives right 25 and middle 76.
    const int32_t right = dx / 4, middle = dx - right;
    DialogRect moved = place;
    switch (kind) {
        // The panel frame only grows taller. Its rows fall to the default case and keep their
        // place.
        case ControlKind::GroupBox: moved.height += dy; break;
        case ControlKind::Combo: moved.width += middle; break;
        case ControlKind::Preview:
            moved.width += middle;
            moved.height += dy;
            break;
        case ControlKind::Check:
            moved.width += middle;
            moved.y += dy;
            break;
        case ControlKind::Button:
            moved.y += dy;
            // Apply (and the hidden Cancel) keep to the preview's right edge.
            if (id == IdApply || id == IdCancel) moved.x += middle;
            break;
        case ControlKind::PictureTabs:
        case ControlKind::CategoryTabs:
        case ControlKind::SettingsCombo:
        case ControlKind::SearchField:
            moved.x += middle;
            moved.width += right;
            break;
        case ControlKind::EffectList:
            moved.x += middle;
            moved.width += right;
            moved.height += dy;
            break;
        case ControlKind::Status:
            // The status line stretches by the full extra width and drops with the bottom edge.
            moved.width += dx;
            moved.y += dy;
            break;
        case ControlKind::Progress:
            // Progress keeps its width and follows both the right edge and the bottom edge.
            moved.x += dx;
            moved.y += dy;
            break;
        default: break;  // the parameter panel's rows
    }
    return moved;
}

}  // namespace kestrova

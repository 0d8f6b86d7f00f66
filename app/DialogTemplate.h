#pragma once

#include <cstdint>
#include <vector>

namespace kestrova {

// The main window's arrangement: every control with its identifier and its
// place in dialog units, which scale with the window's font (a horizontal unit
// is a quarter of the font's average character width, a vertical unit an
// eighth of its height).
enum class ControlKind {
    GroupBox,
    ParamLabel,
    Trackbar,
    Edit,
    Spin,
    Combo,
    Preview,
    Check,
    Button,
    PictureTabs,
    CategoryTabs,
    SettingsCombo,
    EffectList,
    Progress,
    Status,
    SearchField,  // over the effect list
};

struct DialogRect {
    int32_t x, y, width, height;
};

struct TemplateControl {
    int32_t id;
    ControlKind kind;
    DialogRect place;  // dialog units
};

// Control identifiers of the window outside the parameter panel.
enum DialogControlId : int32_t {
    IdApply = 1,
    IdCancel = 2,
    IdReset = 5,
    IdPreview = 1001,
    IdPanelFrame = 1007,
    IdCategoryTabs = 1079,
    IdEffectList = 1080,
    IdProgress = 1081,
    IdPictureTabs = 1084,
    IdStatus = 1085,
    IdSettingsCombo = 1089,
    IdOpen = 1090,
    IdSave = 1091,
    IdEffectSearch = 1092,
};

inline constexpr DialogRect kDialogSize{0, 0, 548, 390};

// Every control of the main window, the parameter panel's included.
const std::vector<TemplateControl>& dialogTemplate();

struct DialogBaseUnits {
    int32_t x;  // average character width in pixels
    int32_t y;  // character height in pixels
};

// Base units from the width of "A".."Z" "a".."z" in the window's font and the
// font's height, rounded as dialog units are.
DialogBaseUnits baseUnitsFor(int32_t alphabetWidth, int32_t fontHeight);

// A place in dialog units as pixels.
DialogRect toPixels(const DialogRect& units, const DialogBaseUnits& base);

// Where a control goes when the window is dx pixels wider and dy higher than
// its default size, from its place in pixels at the default size. The
// parameter panel keeps its place; the preview takes three quarters of the
// extra width and all the extra height, the right column (pictures,
// categories, settings, the search field, the effect list) moves over and takes the rest of the
// width, and the effect list the extra height too. The buttons and the check
// boxes stay under the preview; the status line runs along the bottom edge.
DialogRect stretchedPlace(int32_t id, ControlKind kind, const DialogRect& place, int32_t dx, int32_t dy);

}  // namespace kestrova

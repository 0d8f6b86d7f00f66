#pragma once

#include <array>

#include "framework/CAdjustCtrl.h"

namespace kestrova {

// The eight categories in tab order: name, effect table, handler and which of
// their effects are built. Install with CAdjustCtrl::initCatalog.
const std::array<CategoryRecord, kCategories>& effectCatalog();

}  // namespace kestrova

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/CAdjustCtrl.h"

namespace kestrova {

// Finding effects by name in the three languages at once, for the editor's
// search field and `kestrova-cli list --search`.

// A text brought to the form searches compare: letters in lower case, Latin
// letters without their diacritics (é, ā, œ give e, a, oe), full-width Latin
// letters, digits and signs as their ASCII forms, half-width katakana as
// full-width (with a following voiced or semi-voiced mark joined to it), and
// every run of white space as one blank, none at the ends. Bytes that are not
// UTF-8 are kept as they stand.
std::u32string searchKey(std::string_view utf8);

// True when `key` (made by searchKey) is part of the label's English,
// Japanese or Latin text. An empty key matches nothing.
bool labelMatches(const LabelText& label, const std::u32string& key);

struct EffectHit {
    int32_t category;
    int32_t effect;  // index within the category
};

// Every effect whose name matches `query`, in catalog order: category by
// category, effects in list order.
std::vector<EffectHit> searchEffects(const std::array<CategoryRecord, kCategories>& catalog, std::string_view query);

}  // namespace kestrova

#include <gtest/gtest.h>

#include <algorithm>

#include "effects/EffectCatalog.h"
#include "framework/EffectSearch.h"

namespace kestrova {
namespace {

TEST(EffectSearch, KeysFoldCaseWidthDiacriticsAndBlanks) {
    const struct {
        const char* text;
        std::u32string key;
    } rows[] = {
        {"MonoTone", U"monotone"},
        {"ＭＯＮＯ１２", U"mono12"},        // full-width letters and digits
        {"Émile Ǝ", U"emile Ǝ"},            // a letter outside the Latin table stays
        {"Œuvre Straße Ĳssel", U"oeuvre strasse ijssel"},  // ligatures spelt out
        {"šťůž ĀĒĪŌŪ", U"stuz aeiou"},      // Latin Extended-A rows
        {"ﾓﾉﾄｰﾝ", U"モノトーン"},             // half-width katakana
        {"ﾊﾞﾊﾟｳﾞｶﾞｱﾞ", U"バパヴガア゛"},      // marks join a kana that takes them, else stay
        {"  a \t　b  ", U"a b"},             // runs of blanks, ideographic space, ends
        {"a\xff" "b", U"ayb"},              // a stray byte is taken as the letter of its value
    };
    for (const auto& row : rows) EXPECT_EQ(searchKey(row.text), row.key) << row.text;
}

TEST(EffectSearch, FindsAnEffectByItsNameInEveryLanguage) {
    const auto& catalog = effectCatalog();
    const auto isMonotone = [&](const EffectHit& hit) {
        return std::string(catalog[hit.category].effects[hit.effect].english) == "monotone";
    };
    for (const char* query : {"モノトーン", "ﾓﾉﾄｰﾝ", "monotone", "MONOTONE", "ｍｏｎｏｔｏｎｅ", "monotonia",
                              "Monotonía", "ノトー", "onoto"}) {
        const std::vector<EffectHit> hits = searchEffects(catalog, query);
        EXPECT_EQ(std::count_if(hits.begin(), hits.end(), isMonotone), 1) << query;
    }
}

TEST(EffectSearch, HitsComeFromEveryCategoryInCatalogOrder) {
    const auto& catalog = effectCatalog();
    // An empty or blank query finds nothing; "e" is in names of every category.
    EXPECT_TRUE(searchEffects(catalog, "").empty());
    EXPECT_TRUE(searchEffects(catalog, "   ").empty());
    EXPECT_TRUE(searchEffects(catalog, "zzqqxx").empty());
    const std::vector<EffectHit> all = searchEffects(catalog, "e");
    ASSERT_FALSE(all.empty());
    bool seen[kCategories] = {};
    for (size_t i = 0; i < all.size(); ++i) {
        seen[all[i].category] = true;
        if (i > 0) {
            EXPECT_TRUE(all[i - 1].category < all[i].category ||
                        (all[i - 1].category == all[i].category && all[i - 1].effect < all[i].effect));
        }
    }
    for (int c = 0; c < kCategories; ++c) EXPECT_TRUE(seen[c]) << c;
}

}  // namespace
}  // namespace kestrova

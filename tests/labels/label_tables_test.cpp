/*
 * Checks the label tables that the program's text comes from. Each label must have non-empty
 * English, Japanese and Latin texts, and the other two must not copy the English, unless the
 * English is on an exemption list. Each category's effect table must have its expected count,
 * starting index, first and last names, and pick-mode tally. Each effect's value must equal its
 * position. The lists and captions must carry no flags, and some packed list values are pinned to
 * known numbers.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "labels/ArtisticEffects.h"
#include "labels/CategoryNames.h"
#include "labels/ColourEffects.h"
#include "labels/CompositingList.h"
#include "labels/DistortEffects.h"
#include "labels/OtherEffects.h"
#include "labels/PatternEffects.h"
#include "labels/PhenomenonEffects.h"
#include "labels/SettingsLists.h"
#include "labels/ShellLabels.h"
#include "labels/SpatialEffects.h"
#include "labels/TransparencyEffects.h"

namespace kestrova {
namespace {

// A text that is another language's text in different case is still a copy.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // Texts of different byte lengths can never be copies, so the loop only runs on equal lengths.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast to unsigned char is needed because UTF-8 bytes above 0x7F are negative as char, and
    // std::tolower is undefined for negative values other than EOF.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// Labels whose Japanese or Latin text is deliberately the English one
// (romanised or proper names, and the alpha blend modes).
const std::set<std::string_view> kCopiedOnPurpose = {
    "channel switching", "orton", "non local means", "black & white", "PIKAPIKA", "KAMAITACHI",
    "neon(maze)", "illust", "nebra", "SIERPINSKI GASKET", "GIZAGIZA", "voronoi",
    "hue", "alpha 1", "alpha 2", "alpha 3",
};

// Every label has three texts, and none is a copy of the English one.
void expectThreeLanguages(const LabelText& label, const std::string& where) {
  // An ASSERT in a void helper returns from this helper only: a null text skips the remaining
  // checks for this label, but the caller's loop goes on.
  ASSERT_NE(label.english, nullptr) << where;
  ASSERT_NE(label.japanese, nullptr) << where;
  ASSERT_NE(label.latin, nullptr) << where;
  EXPECT_STRNE(label.english, "") << where;
  EXPECT_STRNE(label.japanese, "") << where;
  EXPECT_STRNE(label.latin, "") << where;
  // The exemption is looked up by the English text alone, so every label with that English text is
  // exempt in both languages.
  if (kCopiedOnPurpose.count(label.english) == 0) {
    EXPECT_FALSE(sameIgnoringCase(label.japanese, label.english)) << where << " Japanese copies English";
    EXPECT_FALSE(sameIgnoringCase(label.latin, label.english)) << where << " Latin copies English";
  }
}

// One category's table, as the tests expect to find it; firstIndex is the sum of the counts of all
// earlier categories.
struct CategoryTable {
  const LabelText* effects;
  int count;
  int firstIndex;
  int picks[4];  // entries with no PickMode, PickCentre, PickCross, PickDirection
  const char* firstName;
  const char* lastName;
};

const CategoryTable kCategories[] = {
    {ColourEffects, 74, 0, {73, 0, 1, 0}, "general adjustments", "black light"},
    {SpatialEffects, 139, 74, {126, 6, 4, 3}, "unsharp mask", "shine(VANDERBRUG)"},
    {DistortEffects, 134, 213, {90, 13, 29, 2}, "pixel movement", "shredder"},
    {TransparencyEffects, 80, 347, {50, 27, 2, 1}, "transparent(background)", "insert(corrosion)"},
    {PhenomenonEffects, 154, 427, {25, 110, 15, 4}, "illumination(spot)", "cloudy liquid"},
    {ArtisticEffects, 114, 581, {112, 0, 2, 0}, "random dither", "expressionism"},
    {PatternEffects, 157, 695, {143, 12, 1, 1}, "background image", "crosshatch"},
    {OtherEffects, 150, 852, {142, 7, 1, 0}, "mask(Q0)", "blend(gouache)"},
};

TEST(CatalogTables, EffectTables) {
  int total = 0;
  for (int category = 0; category < static_cast<int>(std::size(kCategories)); ++category) {
    const CategoryTable& table = kCategories[category];
    const std::string where = "category " + std::to_string(category);
    EXPECT_EQ(countLabels(table.effects), table.count) << where;
    // The running total must meet each table's start: for example, Distort starts at 213 = 74
    // (Colour) + 139 (Spatial).
    EXPECT_EQ(total, table.firstIndex) << where;
    total += countLabels(table.effects);
    EXPECT_STREQ(table.effects[0].english, table.firstName) << where;
    EXPECT_STREQ(table.effects[table.count - 1].english, table.lastName) << where;

    int picks[4] = {};
    for (int i = 0; i < countLabels(table.effects); ++i) {
      const LabelText& entry = table.effects[i];
      const std::string at = where + " effect " + std::to_string(i) + " " + entry.english;
      expectThreeLanguages(entry, at);
      EXPECT_EQ(entry.value, i) << at;                        // value starts as the position
      EXPECT_EQ(entry.flags & ~PickModeMask, 0u) << at;       // nothing but a PickMode
      // The top four bits hold the pick mode; asserting it is at most 3 stops the test before the
      // picks array below is indexed past its four slots.
      ASSERT_LE(entry.flags >> 28, 3u) << at;
      ++picks[entry.flags >> 28];
    }
    // The four tallies sum to the category's count; for Colour, 73 + 0 + 1 + 0 = 74.
    for (int mode = 0; mode < 4; ++mode) EXPECT_EQ(picks[mode], table.picks[mode]) << where << " PickMode " << mode;
  }
  EXPECT_EQ(static_cast<int>(std::size(kCategories)), CategoryCount);
  // 1002 is the last start plus its count: 852 + 150.
  EXPECT_EQ(total, 1002);
}

TEST(CatalogTables, CategoryNames) {
  ASSERT_EQ(countLabels(CategoryNames), CategoryCount);
  for (int i = 0; i < CategoryCount; ++i) expectThreeLanguages(CategoryNames[i], "category name " + std::to_string(i));
  EXPECT_STREQ(CategoryNames[5].english, "artistic filters");  // the tab shown at start
}

struct List {
  const char* name;
  const LabelText* items;
  int count;
};

const List kLists[] = {
    {"scaling algorithm", ScalingAlgorithmList, 5},
    {"working resolution", WorkingResolutionList, 34},
    {"background colour", BackgroundColourList, 140},
    {"compositing", CompositingList, 33},
    {"settings combo", SettingsComboItems, 3},
};

TEST(LabelTables, ListsAndCaptions) {
  for (const List& list : kLists) {
    // Asserting the count stops the item loop from reading past the end of a list that is shorter
    // than expected.
    ASSERT_EQ(countLabels(list.items), list.count) << list.name;
    for (int i = 0; i < list.count; ++i) {
      expectThreeLanguages(list.items[i], std::string(list.name) + " item " + std::to_string(i));
      EXPECT_EQ(list.items[i].flags, 0u) << list.name << " " << i;
    }
  }
  for (const LabelText* caption : {&L_openButton, &L_saveButton, &L_reset, &L_apply, &L_cancel, &L_moveWindow,
                                   &L_openFile, &L_saveFile, &L_copy, &L_paste, &L_about, &L_quit,
                                   &L_previewOverlay, &L_filterOverlay, &L_processingTime, &L_pasteFile}) {
    expectThreeLanguages(*caption, caption->english);
    EXPECT_EQ(caption->flags, 0u) << caption->english;
  }
  // The time format keeps its one conversion in every language.
  for (const char* text : {L_processingTime.english, L_processingTime.japanese, L_processingTime.latin}) {
    // Requires the "%.4f" conversion to be present in every language.
    EXPECT_NE(std::string_view(text).find("%.4f"), std::string_view::npos) << text;
    // If the first and last '%' are at the same place, there is only one percent sign; together
    // with the check above, the format has exactly one conversion.
    EXPECT_EQ(std::string_view(text).find('%'), std::string_view(text).rfind('%')) << text;
  }
}

TEST(LabelTables, SettingsListValues) {
  struct Resolution {
    int index;
    int width;
    int height;
  };
  for (const Resolution& r : {Resolution{0, 128, 96}, Resolution{15, 1280, 1024}, Resolution{23, 2560, 1440},
                              Resolution{24, 2560, 1440}, Resolution{33, 8192, 4320}}) {
    // A resolution value packs the width in the low 16 bits and the height above them: 1280 +
    // 65536 × 1024 = 67110144. Entries 23 and 24 hold the same size.
    EXPECT_EQ(WorkingResolutionList[r.index].value, r.width + 65536 * r.height) << r.index;
  }
  EXPECT_STREQ(WorkingResolutionList[DefaultWorkingResolution].english, "SXGA(Super XGA)");
  for (int i = 0; i < 34; ++i) {
    const int64_t value = WorkingResolutionList[i].value;
    // The width field must be non-zero, and the height must be positive and fit below 65536, so
    // both halves unpack.
    EXPECT_GT(value & 0xFFFF, 0) << i;
    EXPECT_GT(value >> 16, 0) << i;
    EXPECT_LT(value >> 16, 65536) << i;
  }

  std::set<std::string_view> colourNames;
  for (int i = 0; i < 140; ++i) {
    const LabelText& colour = BackgroundColourList[i];
    // insert reports false on a repeat, so each English colour name must be unique.
    EXPECT_TRUE(colourNames.insert(colour.english).second) << colour.english << " twice";
    EXPECT_GE(colour.value, 0) << colour.english;
    EXPECT_LE(colour.value, 0xFFFFFF) << colour.english;
    // Colour names are all upper case, so no byte of the English text may be a lower-case letter.
    for (const char* c = colour.english; *c; ++c) EXPECT_FALSE(std::islower(static_cast<unsigned char>(*c))) << colour.english;
  }
  struct Colour {
    int index;
    const char* name;
    int64_t rgb;
  };
  for (const Colour& c : {Colour{0, "BLACK", 0x000000}, Colour{8, "WHITE", 0xFFFFFF},
                          Colour{DefaultBackgroundColour, "DARK SLATE GRAY", 0x2F4F4F}, Colour{49, "CYAN", 0x00FFFF},
                          Colour{75, "LIME GREEN", 0x32CD32}, Colour{139, "MEDIUM SLATE BLUE", 0x7B68EE}}) {
    EXPECT_STREQ(BackgroundColourList[c.index].english, c.name);
    EXPECT_EQ(BackgroundColourList[c.index].value, c.rgb) << c.name;
  }
  EXPECT_STREQ(BackgroundColourList[58].japanese, "灰色がかった暗い石板色");
  EXPECT_STREQ(BackgroundColourList[58].latin, "CINERIS OBSCURI");
}

}  // namespace
}  // namespace kestrova

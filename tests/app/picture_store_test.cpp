#include <gtest/gtest.h>

#include "app/PictureStore.h"

namespace kestrova {
namespace {

constexpr LabelText kCategory{0, "test category", "テスト", "probatio", 0};
constexpr LabelText kEffect{0, "test effect", "効果", "effectus", 0};

DibPtr picture(int32_t width, int32_t height) { return createDib32(width, height, 0xFF102030); }

// Adds sources named "p0", "p1", ... and returns the names in tab order.
std::vector<std::string> tabNames(const PictureStore& store) {
    std::vector<std::string> names;
    for (int32_t position = 0; position < store.tabCount(); ++position)
        names.push_back(store.slot(store.slotAt(position)).record.name);
    return names;
}

void addSource(PictureStore& store, const std::string& name) {
    store.pending = {100, 50, name};
    ASSERT_TRUE(store.addPicture(picture(10, 5)));
}

TEST(PictureStore, SourceIsInsertedAtTheSelectedTabAndSelected) {
    PictureStore store;
    EXPECT_EQ(store.current(), nullptr);
    addSource(store, "a");
    addSource(store, "b");
    EXPECT_EQ(tabNames(store), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(store.selectedPosition(), 0);
    EXPECT_EQ(store.current()->record.name, "b");
    EXPECT_EQ(store.current()->record.width, 100);  // the file's own size, not the bitmap's
}

TEST(PictureStore, ResultGoesAfterTheSelectedTabAndTheSelectionStays) {
    PictureStore store;
    addSource(store, "a");
    addSource(store, "b");
    store.select(1);  // "a"
    PictureStore::Added added{};
    ASSERT_TRUE(store.addPicture(picture(10, 5), &kCategory, &kEffect, &added));
    EXPECT_EQ(added.position, 2);
    EXPECT_FALSE(added.selected);
    EXPECT_EQ(store.selectedPosition(), 1);
    const PictureRecord& result = store.slot(added.slot).record;
    EXPECT_EQ(result.name, "a");  // the result takes the current picture's name and size
    EXPECT_EQ(result.width, 100);
    EXPECT_EQ(result.category, &kCategory);
    EXPECT_EQ(result.effect, &kEffect);
}

// Fifteen pictures are held; the sixteenth evicts the last tab, or the first
// while the selected tab is the fifteenth. The selected picture never goes.
TEST(PictureStore, SixteenthPictureEvictsOne) {
    struct Case {
        int32_t selectBefore;
        const char* evicted;
        const char* fault;
    };
    // Each source goes in at the selected tab: p14, p13, ..., p0.
    const Case cases[] = {
        {0, "p0", "with the first tab selected the last must go"},
        {13, "p0", "with tab 13 selected the last must go"},
        {14, "p14", "with the last place selected the first must go"},
    };
    for (const Case& c : cases) {
        PictureStore store;
        for (int i = 0; i < 15; ++i) {
            // Appended rather than "p" + std::to_string(i): GCC 12 at -O3 warns falsely
            // (-Wrestrict) on the inlined insert of that concatenation.
            std::string name = "p";
            name += std::to_string(i);
            addSource(store, name);
        }
        ASSERT_EQ(store.tabCount(), 15);
        store.select(c.selectBefore);
        const std::string selectedName = store.current()->record.name;
        store.pending = {1, 1, "new"};
        ASSERT_TRUE(store.addPicture(picture(4, 4)));
        const std::vector<std::string> after = tabNames(store);
        EXPECT_EQ(store.tabCount(), 15) << c.fault;
        EXPECT_EQ(std::count(after.begin(), after.end(), c.evicted), 0) << c.fault;
        EXPECT_EQ(std::count(after.begin(), after.end(), "new"), 1) << c.fault;
        // The new source took the selected tab's place and is selected; the
        // picture that was selected sits right after it.
        EXPECT_EQ(store.current()->record.name, "new") << c.fault;
        EXPECT_EQ(after.at(store.selectedPosition() + 1), selectedName) << c.fault;
    }
}

// With 15 held, a new picture makes a kept one go (opened from a file, or a
// saved result), never an unsaved result or the selected picture; with none
// kept the new picture is refused and nothing held is lost.
TEST(PictureStore, FullStoreNeverDropsAnUnsavedPicture) {
    struct Case {
        const char* kept;       // per tab p0..p14: 'k' kept, 'u' unsaved
        int32_t selectBefore;
        const char* dropped;    // nullptr: the new picture is refused
        const char* fault;
    };
    const Case cases[] = {
        {"uuuuuuukuuuuuuu", 0, "p7", "the one kept picture goes, wherever it is"},
        {"kuuuuuuuuuuuuuu", 5, "p0", "the first tab goes when it alone is kept"},
        {"kuuuuuuuuuuuuuk", 0, "p14", "of two kept, the last goes"},
        {"kuuuuuuuuuuuuuk", 14, "p0", "the selected kept picture stays"},
        {"uuuuuuuuuuuuuuu", 3, nullptr, "unsaved results are never dropped silently"},
        {"uuukuuuuuuuuuuu", 3, nullptr, "the selected picture is never dropped"},
    };
    for (const Case& c : cases) {
        PictureStore store;
        for (int i = 14; i >= 0; --i) {
            std::string name = "p";
            name += std::to_string(i);
            addSource(store, name);
        }
        for (int32_t position = 0; position < 15; ++position)
            store.setKept(store.slot(store.slotAt(position)).handle, c.kept[position] == 'k');
        store.select(c.selectBefore);
        const std::vector<std::string> before = tabNames(store);
        store.pending = {1, 1, "new"};
        const bool added = store.addPicture(picture(4, 4), &kCategory, &kEffect);
        const std::vector<std::string> after = tabNames(store);
        ASSERT_EQ(store.tabCount(), 15) << c.fault;
        if (!c.dropped) {
            EXPECT_FALSE(added) << c.fault;
            EXPECT_EQ(after, before) << c.fault;
            continue;
        }
        ASSERT_TRUE(added) << c.fault;
        EXPECT_EQ(std::count(after.begin(), after.end(), c.dropped), 0) << c.fault;
        EXPECT_EQ(store.current()->record.name, before[c.selectBefore]) << c.fault;
    }
}

TEST(PictureStore, OldestUnsavedAndClosingATab) {
    PictureStore store;
    addSource(store, "a");  // kept: opened from a file
    ASSERT_TRUE(store.addPicture(picture(10, 5), &kCategory, &kEffect));  // result 1 at position 1
    ASSERT_TRUE(store.addPicture(picture(10, 5), &kCategory, &kEffect));  // result 2 at position 1
    ASSERT_EQ(store.tabCount(), 3);
    EXPECT_TRUE(store.slot(store.slotAt(0)).kept);
    EXPECT_FALSE(store.slot(store.slotAt(1)).kept);
    EXPECT_EQ(store.oldestUnsavedPosition(), 2) << "result 1, added first, now sits last";
    store.setKept(store.slot(store.slotAt(2)).handle, true);  // saved
    EXPECT_EQ(store.oldestUnsavedPosition(), 1);

    struct Case {
        int32_t selected, closed, selectedAfter;
        const char* fault;
    };
    const Case cases[] = {
        {2, 0, 1, "a tab before the selected one: the selection stays on its picture"},
        {0, 2, 0, "a tab after the selected one changes nothing"},
        {1, 1, 1, "the selected tab: the next one takes its place"},
        {2, 2, 1, "the selected last tab: the one before it"},
    };
    for (const Case& c : cases) {
        PictureStore three;
        for (const char* name : {"c", "b", "a"}) addSource(three, name);
        three.select(c.selected);
        const std::string kept = c.selected == c.closed ? "" : three.current()->record.name;
        three.remove(c.closed);
        EXPECT_EQ(three.tabCount(), 2) << c.fault;
        EXPECT_EQ(three.selectedPosition(), c.selectedAfter) << c.fault;
        if (!kept.empty()) {
            EXPECT_EQ(three.current()->record.name, kept) << c.fault;
        }
    }
}

TEST(PictureStore, PreviewSourceFitsIntoTwoHundredPixels) {
    struct Case {
        int32_t width, height, previewWidth, previewHeight;
    };
    const Case cases[] = {{1280, 960, 200, 150}, {960, 1280, 150, 200}, {120, 80, 120, 80}, {4000, 10, 200, 1}};
    for (const Case& c : cases) {
        PictureStore store;
        store.pending = {c.width, c.height, "p"};
        ASSERT_TRUE(store.addPicture(picture(c.width, c.height)));
        const Dib* preview = store.previewSource();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->width, c.previewWidth);
        EXPECT_EQ(preview->height, c.previewHeight);
        EXPECT_EQ(store.previewSource(), preview) << "kept until the picture changes";
    }
}

TEST(PictureStore, NoBitmapIsRefused) {
    PictureStore store;
    EXPECT_FALSE(store.addPicture(nullptr));
    EXPECT_EQ(store.tabCount(), 0);
}

}  // namespace
}  // namespace kestrova

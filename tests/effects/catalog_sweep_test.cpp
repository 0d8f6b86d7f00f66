// Every built effect, at the ends of its parameters, over small pictures of
// awkward shapes: no crash, no sanitizer report, a picture of the input's
// size, and the same bytes on a second run with the lines shared among three
// threads. Each effect joins the sweep as soon as its category marks it built.
// (What an effect's bytes are is pinned by the golden table.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effects/EffectCatalog.h"
#include "engine/executor/ExecuteSteps.h"
#include "framework/CAdjustCtrl.h"

namespace kestrova {
namespace {

DibPtr noisePicture(int32_t w, int32_t h) {
    DibPtr dib = createDib32(w, h, kDibNoFill);
    for (int32_t i = 0; i < w * h; ++i) dib->pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    return dib;
}

// Pictures of awkward shapes, each run at every setting: one pixel, fewer
// lines than a band, premultiplied pixels with every kind of transparency,
// and 37 x 35, which is longer than two bands of lines both ways, so its
// lines are shared among threads whichever way a step runs.
std::vector<DibPtr> sweepPictures() {
    std::vector<DibPtr> pictures;
    for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {17, 9}, {37, 35}}) pictures.push_back(noisePicture(w, h));
    DibPtr clear = createDib32(13, 7, kDibNoFill);
    for (int32_t i = 0; i < 13 * 7; ++i) {
        const uint32_t alpha = uint32_t(i * 37) & 0xFF, grey = alpha / 2;
        clear->pixels[i] = alpha << 24 | grey << 16 | (alpha / 3) << 8 | grey;
    }
    pictures.push_back(std::move(clear));
    return pictures;
}

// A larger picture, run at the defaults only.
DibPtr largePicture() { return noisePicture(97, 61); }

// Lines are shared among threads only when a picture has more lines than a
// band (16) one way or the other; smaller ones run once.
bool linesShared(const Dib& picture) { return std::max(picture.width, picture.height) > 16; }

// The parameter settings tried: defaults, then each slider at its minimum and
// maximum, each combo item and each check state, one change at a time.
std::vector<std::function<void(CAdjustCtrl&)>> settingsOf(CAdjustCtrl& panel) {
    std::vector<std::function<void(CAdjustCtrl&)>> settings{[](CAdjustCtrl&) {}};
    for (int32_t row = 0; row < kPanelRows; ++row) {
        const ParamSlot slider = panel.slotAt(row, kSlotLabel);
        if (slider.defined) {
            for (int32_t value : {slider.minimum, slider.maximum}) {
                settings.push_back([slider, value](CAdjustCtrl& p) { p.setParamValue(slider, value); });
            }
        }
        const ParamSlot combo = panel.slotAt(row, kSlotCombo);
        if (combo.defined) {
            for (int32_t item = 0; item < countLabels(combo.label); ++item)
                settings.push_back([combo, item](CAdjustCtrl& p) { p.setParamValue(combo, item); });
        }
        const ParamSlot check = panel.slotAt(row, kSlotCheck);
        if (check.defined) {
            for (int32_t state : {0, 1})
                settings.push_back([check, state](CAdjustCtrl& p) { p.setParamValue(check, state); });
        }
    }
    return settings;
}

// The definitions of one effect are sound: three texts per label, defaults
// inside ranges and item lists, at most 12 sliders, 5 lists and 5 checks.
void checkDefinitions(const CAdjustCtrl& panel, const std::string& name) {
    for (const ParamSlot& slot : panel.paramSlots) {
        if (!slot.defined) continue;
        ASSERT_NE(slot.label, nullptr) << name;
        if (slot.kind == kSlotCombo) {
            const int32_t items = countLabels(slot.label);
            EXPECT_GT(items, 0) << name;
            EXPECT_TRUE(slot.defaultValue >= 0 && slot.defaultValue < items) << name << " combo row " << slot.row;
            for (int32_t i = 0; i < items; ++i) {
                EXPECT_TRUE(*slot.label[i].japanese && *slot.label[i].latin) << name << " item " << i;
            }
            continue;
        }
        EXPECT_TRUE(slot.label->english && *slot.label->english && slot.label->japanese && *slot.label->japanese &&
                    slot.label->latin && *slot.label->latin)
            << name << " row " << slot.row;
        if (slot.kind != kSlotCheck) {
            EXPECT_LE(slot.minimum, slot.maximum) << name << " row " << slot.row;
            EXPECT_TRUE(slot.defaultValue >= slot.minimum && slot.defaultValue <= slot.maximum)
                << name << " row " << slot.row;
        }
    }
}

// The sweep runs in slices of 16 effects of one category, so the slices share
// the cores and one slice can be run alone (its name says category and first
// effect).
constexpr int32_t kSliceEffects = 16;
using Slice = std::pair<int32_t, int32_t>;

std::vector<Slice> sweepSlices() {
    std::vector<Slice> slices;
    for (int32_t category = 0; category < kCategories; ++category)
        for (int32_t first = 0; first < countLabels(effectCatalog()[size_t(category)].effects); first += kSliceEffects)
            slices.emplace_back(category, first);
    return slices;
}

// Runs the recorded effect over `picture`: a picture of its size, and where
// its lines are shared among threads, the same bytes on one and three.
void runSoundly(CAdjustCtrl& panel, ImageEngine& engine, const Dib& picture, const std::string& name) {
    DibPtr runs[2];
    for (int32_t threads : {1, 3}) {
        if (threads == 3 && !linesShared(picture)) break;
        DibPtr& run = runs[threads == 1 ? 0 : 1];
        engine.threads = threads;
        engine.resetRun();
        panel.activateEffect(engine);
        ASSERT_EQ(engine.run.steps.overflow, 0) << name << ": more than 20 steps";
        run = ExecuteSteps(engine, &picture);
        ASSERT_NE(run, nullptr) << name;
    }
    ASSERT_EQ(runs[0]->width, picture.width) << name;
    ASSERT_EQ(runs[0]->height, picture.height) << name;
    if (runs[1]) {
        ASSERT_EQ(std::memcmp(runs[0]->pixels.get(), runs[1]->pixels.get(), picture.pixelCount() * 4), 0)
            << name << " on " << picture.width << " x " << picture.height << ": one thread and three gave other bytes";
    }
}

class CatalogSweep : public ::testing::TestWithParam<Slice> {};

TEST_P(CatalogSweep, EveryBuiltEffectRunsSoundlyAtTheEndsOfItsParameters) {
    const auto [category, first] = GetParam();
    CAdjustCtrl panel;
    ImageEngine engine;
    panel.initCatalog(effectCatalog());
    panel.selectCategory(category);
    const std::vector<DibPtr> pictures = sweepPictures();
    const DibPtr large = largePicture();
    const int32_t end = std::min(first + kSliceEffects, panel.category().count);
    for (int32_t effect = first; effect < end; ++effect) {
        const std::string name = std::to_string(category) + ":" + std::to_string(effect);
        panel.selectEffect(engine, effect);
        checkDefinitions(panel, name);
        if (!panel.effectAvailable(category, effect)) {
            // Not built yet: it must record nothing.
            engine.resetRun();
            panel.activateEffect(engine);
            EXPECT_EQ(engine.run.steps.count, 0) << name;
            continue;
        }
        const std::vector<std::function<void(CAdjustCtrl&)>> settings = settingsOf(panel);
        for (size_t s = 0; s < settings.size(); ++s) {
            panel.resetPanel();
            settings[s](panel);
            for (const DibPtr& picture : pictures) runSoundly(panel, engine, *picture, name);
            if (s == 0) runSoundly(panel, engine, *large, name);
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Categories, CatalogSweep, ::testing::ValuesIn(sweepSlices()),
                         [](const ::testing::TestParamInfo<Slice>& info) {
                             return "category" + std::to_string(info.param.first) + "_from" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace kestrova

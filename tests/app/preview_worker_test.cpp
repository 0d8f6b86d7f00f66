// The preview rendered on a worker while a slider is dragged.

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTest>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "app/EffectList.h"
#include "app/KestrovaApp.h"
#include "app/KestrovaDlg.h"
#include "app/PreviewWidget.h"
#include "app/PreviewWorker.h"
#include "engine/core/BasicSteps.h"
#include "framework/LabelString.h"

namespace kestrova {
namespace {

constexpr LabelText L_amount{0, "amount", "量", "quantitas", 0};
LabelText GatedEffects[] = {{0, "gated copy", "待機コピー", "exemplar morans", 0}, EndOfLabels};
constexpr LabelText GatedCategory{0, "gated", "待機", "morans", 0};

// A slow effect whose slowness the test controls: each run notes its amount
// and waits at the gate until the test opens it, then copies the picture.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    std::vector<int32_t> ran;  // the amounts of the runs started
} gate;

void gatedHandler(CAdjustCtrl& panel, ImageEngine& engine) {
    if (panel.mode == kSetupMode) {
        panel.defineSlider(L_amount, 0, 100, 0, 10);
        return;
    }
    {
        std::unique_lock lock(gate.mutex);
        gate.ran.push_back(panel.paramValue(L_amount));
        gate.changed.notify_all();
        gate.changed.wait(lock, [] { return gate.open; });
    }
    CopyInputToOutput(engine, {});
}

bool gatedAvailable(int32_t effect) { return effect == 0; }

const std::array<CategoryRecord, kCategories>& gatedCatalog() {
    static const std::array<CategoryRecord, kCategories> catalog = [] {
        std::array<CategoryRecord, kCategories> records{};
        for (CategoryRecord& record : records) record = {&GatedCategory, GatedEffects, gatedHandler, gatedAvailable};
        return records;
    }();
    return catalog;
}

LookStep amount(int32_t value) { return {0, 0, {{0, value}}, {}, {}, std::nullopt}; }

TEST(PreviewWorker, RequestsMadeDuringARenderAreReplacedByTheNewest) {
    std::mutex mutex;
    std::condition_variable delivered;
    std::vector<PreviewWorker::Result> results;
    PreviewWorker worker(gatedCatalog(), [&](PreviewWorker::Result result) {
        std::lock_guard lock(mutex);
        results.push_back(std::move(result));
        delivered.notify_all();
    });
    const std::shared_ptr<const Dib> source = createDib32(3, 2, 0xFF102030);
    {
        std::lock_guard lock(gate.mutex);
        gate.open = false;
        gate.ran.clear();
    }
    const uint64_t first = worker.request(amount(10), source);
    {
        // The first render holds the worker at the gate...
        std::unique_lock lock(gate.mutex);
        gate.changed.wait(lock, [] { return gate.ran.size() == 1; });
    }
    // ...while three more requests come, each replacing the one before.
    worker.request(amount(20), source);
    worker.request(amount(30), source);
    const uint64_t last = worker.request(amount(40), source);
    {
        std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.changed.notify_all();
    worker.waitIdle();

    EXPECT_EQ(gate.ran, (std::vector<int32_t>{10, 40})) << "the superseded requests never ran";
    std::lock_guard lock(mutex);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].id, first);
    EXPECT_EQ(results[1].id, last);
    EXPECT_EQ(results[1].step, amount(40));
    ASSERT_NE(results[1].picture, nullptr);
    EXPECT_EQ(results[1].picture->row(1)[2], source->row(1)[2]) << "the effect copies the picture";
    EXPECT_EQ(results[1].source, source);
}

TEST(PreviewWorker, CancelDropsTheWaitingRequestAndTheRenderUnderWay) {
    int deliveries = 0;
    PreviewWorker worker(gatedCatalog(), [&](PreviewWorker::Result) { ++deliveries; });
    const std::shared_ptr<const Dib> source = createDib32(3, 2, 0xFF102030);
    {
        std::lock_guard lock(gate.mutex);
        gate.open = false;
        gate.ran.clear();
    }
    worker.request(amount(10), source);
    {
        std::unique_lock lock(gate.mutex);
        gate.changed.wait(lock, [] { return gate.ran.size() == 1; });
    }
    worker.request(amount(20), source);
    worker.cancel();
    {
        std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.changed.notify_all();
    worker.waitIdle();
    EXPECT_EQ(gate.ran, (std::vector<int32_t>{10}));
    EXPECT_EQ(deliveries, 0);
}

TEST(PreviewWorker, OnlyEffectsWithinTheFrameBudgetFollowADrag) {
    using std::chrono::milliseconds;
    struct Row {
        std::chrono::nanoseconds lastPreview;
        bool live;
    } rows[] = {
        {milliseconds(0), true},
        {kLiveFrameBudget, true},
        {kLiveFrameBudget + std::chrono::nanoseconds(1), false},
        {milliseconds(2000), false},
    };
    for (const Row& r : rows) EXPECT_EQ(rendersWhileDragging(r.lastPreview), r.live) << r.lastPreview.count();
}

// In the window: general adjustments with its brightness slider held down.
class DraggedSlider : public ::testing::Test {
protected:
    void SetUp() override {
        setLanguage(LanguageEnglish);
        // The window starts on general adjustments, so that no render of
        // its own has measured the effect before the slider moves.
        QSettings remembered("Kestrova", "kestrova");
        remembered.clear();
        remembered.setValue("effects/category", 0);
        remembered.setValue("effects/effect", 0);
        remembered.sync();
        CMFCKestrovaApp::prepareDialog(dialog, {std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png"});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.findChild<QTabBar*>("control1079")->setCurrentIndex(0);
        dialog.findChild<CListBoxEx*>("control1080")->setCurrentRow(0);
        preview = dialog.findChild<PreviewWidget*>();
        brightness = dialog.findChild<QSlider*>(QString("control%1").arg(kPanelControlIds[0][kSlotTrackbar]));
        shownBefore = preview->composed();
        brightness->setSliderDown(true);
    }
    // Moves the slider and lets a render on the worker reach the window.
    void drag(int by) {
        brightness->setValue(brightness->value() + by);
        dialog.previewWorker().waitIdle();
        QCoreApplication::processEvents();
    }

    CMFCKestrovaDlg dialog;
    PreviewWidget* preview = nullptr;
    QSlider* brightness = nullptr;
    QImage shownBefore;
};

TEST_F(DraggedSlider, ThePreviewFollowsItAndTheReleaseRendersTheSame) {
    dialog.liveFrameBudget = std::chrono::hours(1);
    drag(60);
    const QImage dragged = preview->composed();
    EXPECT_NE(dragged, shownBefore);
    EXPECT_EQ(preview->overlayText(), "PREVIEW");
    brightness->setSliderDown(false);  // the release renders in the window
    EXPECT_EQ(preview->composed(), dragged);
}

TEST_F(DraggedSlider, AnEffectSlowerThanTheBudgetWaitsForTheRelease) {
    dialog.liveFrameBudget = std::chrono::nanoseconds(0);  // every preview takes longer
    // The first move renders on the worker, which measures the effect...
    drag(60);
    const QImage measured = preview->composed();
    EXPECT_NE(measured, shownBefore);
    // ...and from then on the preview waits for the release.
    drag(-30);
    EXPECT_EQ(preview->composed(), measured);
    brightness->setSliderDown(false);
    EXPECT_NE(preview->composed(), measured);
}

}  // namespace
}  // namespace kestrova

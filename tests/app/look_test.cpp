// Looks in the editor: results carry the chain of effects that made them,
// Save writes it, and "Apply the look of…" replays it on another picture;
// the variations view; the zoomed preview that shows what Apply makes.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QToolButton>

#include <cstring>
#include <fstream>

#include "app/EffectList.h"
#include "app/KestrovaApp.h"
#include "app/KestrovaDlg.h"
#include "app/PreviewWidget.h"
#include "app/VariationsView.h"
#include "effects/EffectCatalog.h"
#include "framework/ParameterVariants.h"
#include "framework/LabelString.h"
#include "picture/ImageConversion.h"
#include "picture/PngWriter.h"

namespace kestrova {
namespace {

// Compares the sizes first, then all pixel bytes, treating the rows as packed width * 4 bytes.
bool samePixels(const Dib& a, const Dib& b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.get(), b.pixels.get(), size_t(a.width) * size_t(a.height) * 4) == 0;
}

// Each test starts from a fresh dialog holding one source picture, chelsea.png, with the
// remembered settings emptied.
class Looks : public ::testing::Test {
protected:
    void SetUp() override {
        setLanguage(LanguageEnglish);
        QSettings remembered("Kestrova", "kestrova");
        // Clears whatever an earlier test or run left in the remembered settings, so the dialog
        // starts from its defaults.
        remembered.clear();
        remembered.sync();
        dialog = std::make_unique<CMFCKestrovaDlg>();
        CMFCKestrovaApp::prepareDialog(*dialog, {std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png"});
        dialog->show();
        // Waits until the window is shown, so the later clicks and the preview's geometry act on a
        // real window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // The controls are found by their object names.
    QTabBar* pictureTabs() { return dialog->findChild<QTabBar*>("control1084"); }
    QString status() { return dialog->findChild<QLineEdit*>("control1085")->text(); }
    // Maps a tab position to its slot in the store.
    const HeldPicture& tab(int32_t position) { return dialog->store().slot(dialog->store().slotAt(position)); }

    // Selects the category tab, then the effect row, and asserts that the panel followed both.
    void choose(int32_t category, int32_t effect) {
        QTabBar* categories = dialog->findChild<QTabBar*>("control1079");
        categories->setCurrentIndex(category);
        dialog->findChild<CListBoxEx*>("control1080")->setCurrentRow(effect);
        ASSERT_EQ(dialog->panel().currentCategory, category);
        ASSERT_EQ(dialog->panel().category().selected, effect);
    }
    void setSlider(int32_t row, int32_t value) {
        // row is the panel's slider row; the value is set directly, as a user's change would be.
        dialog->panel().setParamValue(dialog->panel().slotAt(row, kSlotLabel), value);
    }
    void waitForApply(const std::function<void()>& start) {
        // The spy exists before start() runs, so a finish signalled early is still caught. The
        // assertion after it requires the apply to run in the background.
        QSignalSpy finished(dialog.get(), &CMFCKestrovaDlg::applyFinished);
        start();
        ASSERT_TRUE(dialog->applying());
        ASSERT_TRUE(finished.wait(60000));
    }

    std::unique_ptr<CMFCKestrovaDlg> dialog;
};

TEST_F(Looks, ASavedChainOfTwoEffectsReplaysToTheSamePicture) {
    // General adjustments with the brightness and the hue moved, then a blur
    // on its result.
    choose(0, 0);
    // Sliders 0 and 3 are moved, so both must appear in the recorded look.
    setSlider(0, 30);
    setSlider(3, 60);
    waitForApply([&] { dialog->apply(); });
    // The first result is selected, so the blur is applied to it and the chain holds two effects.
    pictureTabs()->setCurrentIndex(1);
    choose(1, 2);
    waitForApply([&] { dialog->apply(); });
    // The tabs are the source, the first result and the second result.
    ASSERT_EQ(pictureTabs()->count(), 3);
    const std::string& look = tab(2).record.look;
    // The look must begin with its header, the resolution and scaling settings, the first effect
    // and its moved slider, in this order.
    EXPECT_EQ(look.find("kestrova-look 1\nresolution 15\nscaling 2\neffect 0:0\nslider 0 30\n"), 0u) << look;
    EXPECT_NE(look.find("slider 3 60\n"), std::string::npos) << look;
    EXPECT_NE(look.find("\neffect 1:2\n"), std::string::npos) << look;
    EXPECT_TRUE(tab(0).record.look.empty()) << "a source has no chain";

    pictureTabs()->setCurrentIndex(2);
    QTemporaryDir folder;
    const std::string saved = folder.filePath("look.png").toStdString();
    // The file dialog is replaced by a fixed path.
    dialog->saveFileName = [&](const std::string&) { return saved; };
    QSignalSpy savedSpy(dialog.get(), &CMFCKestrovaDlg::saveFinished);
    dialog->savePicture();
    ASSERT_TRUE(savedSpy.wait(20000));
    std::string reason;
    // The chunk read back from the saved file must equal the look exactly.
    EXPECT_EQ(readPngText(saved, kLookChunk, reason), look) << reason;

    // Replayed on the picture it was made from, through the menu's file
    // dialog: a result after the source, the same pixels, the same chain.
    pictureTabs()->setCurrentIndex(0);
    dialog->openFileName = [&](const std::string&) { return saved; };
    waitForApply([&] { dialog->applyLookOf(); });
    // The replayed result is inserted right after its source, pushing the earlier results to
    // positions 2 and 3, while the source stays selected.
    ASSERT_EQ(pictureTabs()->count(), 4);
    EXPECT_EQ(pictureTabs()->currentIndex(), 0);
    // Replaying the chain on the source must give exactly the pixels of the chain's own result.
    EXPECT_TRUE(samePixels(*tab(1).bitmap, *tab(3).bitmap));
    EXPECT_EQ(tab(1).record.look, look);
    EXPECT_EQ(tab(1).record.effect, dialog->panel().effectEntry(1, 2)) << "the tab names the last effect";
}

TEST_F(Looks, AFileWithoutAUsableLookIsRefusedAndNothingIsAdded) {
    QTemporaryDir folder;
    const std::string plain = std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png";
    const std::string tampered = folder.filePath("tampered.png").toStdString();
    // The first effect the catalog has not built yet.
    int32_t category = -1, effect = -1;
    // Walks each category's effects until an entry with no English name, stopping at the first one
    // the catalog reports as not available.
    for (int32_t c = 0; c < kCategories && category < 0; ++c)
        for (int32_t e = 0; effectCatalog()[size_t(c)].effects[e].english && category < 0; ++e)
            if (!effectCatalog()[size_t(c)].available(e)) category = c, effect = e;
    ASSERT_GE(category, 0);
    const std::string unbuilt = std::to_string(category) + ":" + std::to_string(effect);
    {
        // A look naming an effect this program has not built.
        DibPtr pixels = createDib32(2, 2, 0xFF808080);
        QFile out(QString::fromStdString(tampered));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        std::string reason;
        // The file is written directly with writePng, so its look can name an effect the editor
        // could never have saved.
        ASSERT_TRUE(writePng(out, *pixels, reason,
                             {{kLookChunk, "kestrova-look 1\nresolution 15\nscaling 2\neffect " + unbuilt + "\n"}}));
    }
    // The three refusals: no look chunk, a look naming an unbuilt effect, and a missing file; each
    // must put its reason in the status line.
    struct Row {
        std::string path;
        std::string reason;
    } rows[] = {
        {plain, "holds no kestrova-look text"},
        {tampered, "effect " + unbuilt + ", which is not built yet"},
        {folder.filePath("none.png").toStdString(), "cannot read the file"},
    };
    for (const Row& r : rows) {
        // A refusal returns false at once: no apply starts and no tab is added.
        EXPECT_FALSE(dialog->applyLookFrom(r.path)) << r.path;
        EXPECT_FALSE(dialog->applying());
        EXPECT_EQ(pictureTabs()->count(), 1);
        EXPECT_TRUE(status().startsWith("No Look To Apply In")) << status().toStdString();
        EXPECT_TRUE(status().contains(QString::fromStdString(r.reason))) << status().toStdString();
    }
}

TEST_F(Looks, VariationsAreTheSameForASeedAndAClickTakesOne) {
    choose(0, 0);
    // The panel's values before the variations are kept, to check that showing the variations
    // leaves them alone.
    const LookStep defaults = lookStepFromPanel(dialog->panel(), nullptr);
    const auto cellImages = [&] {
        std::vector<QImage> images;
        for (int i = 0; i < VariationsView::kCells; ++i) {
            auto* cell = dialog->variationsView()->findChild<QToolButton*>(QString("variation%1").arg(i));
            images.push_back(cell->icon().pixmap(cell->iconSize()).toImage());
        }
        return images;
    };
    // 5 is the seed the variations are drawn from; the same seed must draw the same sets.
    dialog->showVariations(5);
    ASSERT_NE(dialog->variationsView(), nullptr);
    ASSERT_TRUE(dialog->variationsView()->isVisible());
    const std::vector<LookStep> sets = dialog->variationsView()->sets();
    const std::vector<QImage> images = cellImages();
    // One set for each cell.
    ASSERT_EQ(sets.size(), 9u);
    EXPECT_FALSE(images[0].isNull());
    EXPECT_NE(images[0], images[1]) << "two sets, two pictures";
    EXPECT_EQ(lookStepFromPanel(dialog->panel(), nullptr), defaults) << "the panel keeps its values";

    // "More" draws others; the same seed again draws the same.
    QTest::mouseClick(dialog->variationsView()->findChild<QPushButton*>("moreVariations"), Qt::LeftButton);
    // "More" draws new sets, but the view is then shown again with the first seed.
    EXPECT_NE(dialog->variationsView()->sets(), sets);
    dialog->showVariations(5);
    // The same seed gives back the same sets and the same cell pictures.
    EXPECT_EQ(dialog->variationsView()->sets(), sets);
    EXPECT_EQ(cellImages(), images);

    auto* fifth = dialog->variationsView()->findChild<QToolButton*>("variation4");
    // Clicking the fifth cell loads its set into the panel and shows it in the preview.
    QTest::mouseClick(fifth, Qt::LeftButton);
    EXPECT_EQ(lookStepFromPanel(dialog->panel(), nullptr), sets[4]);
    EXPECT_EQ(fifth->toolTip().toStdString(), variantLabel(sets[4]));
    EXPECT_EQ(dialog->overlayColour(), 255u) << "the preview shows the set taken";
}

TEST_F(Looks, AtOneToOneThePreviewShowsThePixelsApplyMakes) {
    choose(1, 2);  // a blur, whose radius is in pixels
    // The radius is capped at 6, or at the slider's maximum when that is lower.
    setSlider(0, std::min(dialog->panel().slotAt(0, kSlotLabel).maximum, 6));
    auto* preview = dialog->findChild<PreviewWidget*>();
    QTest::mouseClick(preview->findChild<QToolButton*>("actualSizeButton"), Qt::LeftButton);
    ASSERT_EQ(preview->zoom(), 1.0);
    // Panned off the middle, so the part shown is not simply centred.
    QTest::mousePress(preview, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(preview, {60, 70});
    QTest::mouseRelease(preview, Qt::LeftButton, {}, {60, 70});
    EXPECT_GT(preview->zoomCentre().x(), 0.5);
    const QImage shown = preview->composed();
    const PlacedRect placed = preview->placed();

    waitForApply([&] { dialog->apply(); });
    const QImage applied = imageFromDib(*tab(1).bitmap);
    // placed gives where the picture lies in the composed preview; it is clipped to the preview,
    // and its offset maps preview pixels to picture pixels.
    const QRect visible = QRect(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top)
                              .intersected(shown.rect());
    // At least 10000 pixels must be compared for the check to mean anything.
    ASSERT_GT(visible.width() * visible.height(), 10000);
    int differing = 0;
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x)
            differing += shown.pixel(x, y) != applied.pixel(x - placed.left, y - placed.top);
    // Every shown pixel must equal the result that Apply makes.
    EXPECT_EQ(differing, 0);
    const QImage source = imageFromDib(*tab(0).bitmap);
    int blurred = 0;
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x)
            blurred += shown.pixel(x, y) != source.pixel(x - placed.left, y - placed.top);
    // The same pixels must differ from the source somewhere, or the first check would prove
    // nothing.
    EXPECT_GT(blurred, 0) << "the preview shows the effect, not the picture";

    // The wheel and the keys step through the zoom levels; fit ends it.
    const QPoint middle = preview->rect().center();
    // A delta of 120 is one notch forward, taking the zoom from 1 to 2.
    QWheelEvent wheel(middle, preview->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview, &wheel);
    EXPECT_EQ(preview->zoom(), 2.0);
    // Two Ctrl+minus presses step 2 to 1 and then to 0.5.
    QTest::keyClick(dialog.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(dialog.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(preview->zoom(), 0.5);
    // Ctrl+0 returns to fit, which ends the zoom.
    QTest::keyClick(dialog.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_FALSE(preview->zoomed());
}

}  // namespace
}  // namespace kestrova

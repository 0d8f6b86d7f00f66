// The main window driven as a user drives it, on the offscreen platform, with
// a small catalog of test effects in place of the real one.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include "app/EffectList.h"
#include "app/KestrovaApp.h"
#include "app/KestrovaDlg.h"
#include "app/PreviewWidget.h"
#include "app/QtPanelControls.h"
#include "app/SamplePicture.h"
#include "engine/core/BasicSteps.h"
#include "framework/LabelString.h"

namespace kestrova {
namespace {

// Each label carries an English, a Japanese and a Latin text, and the tests expect the shown text
// to follow the language, e.g. "連動色" for effect 0 in Japanese and "Round" for the first shape in
// English.
constexpr LabelText L_red{0, "red", "赤", "ruber", 0};
constexpr LabelText L_green{0, "green", "緑", "viridis", 0};
constexpr LabelText L_blue{0, "blue", "青", "caeruleus", 0};
constexpr LabelText L_fixedRatio{0, "RGB fixed ratio", "RGB比率固定", "ratio RVC fixa", 0};
constexpr LabelText L_radius{0, "radius", "半径", "radius", 0};
// The shape list ends with EndOfLabels, as TestEffects does, so the combo box built from it holds
// exactly two items.
constexpr LabelText TestShapes[] = {{0, "round", "丸", "rotundus", 0}, {0, "square", "四角", "quadratus", 0}, EndOfLabels};

// Entry order gives the rows: row 0 is the linked sliders, row 1 the effect declared with
// PickCross (which the window then reports as its pick mode), and row 2 the one testAvailable
// refuses.
LabelText TestEffects[] = {
    {0, "linked colours", "連動色", "colores coniuncti", 0},
    {PickCross, "picked", "選択点", "punctum", 1},
    {0, "not built", "未完成", "infectum", 2},
    EndOfLabels,
};
// One entry per category, sized kCategories; tests address categories by tab index, and "Sixth" is
// index 5, the tab a first run opens on.
constexpr LabelText TestCategories[kCategories] = {
    {0, "first", "一", "primus", 0}, {0, "second", "二", "secundus", 0}, {0, "third", "三", "tertius", 0},
    {0, "fourth", "四", "quartus", 0}, {0, "fifth", "五", "quintus", 0}, {0, "sixth", "六", "sextus", 0},
    {0, "seventh", "七", "septimus", 0}, {0, "eighth", "八", "octavus", 0},
};

// Effect 0: three sliders linked through the first check box; effect 1: a
// radius, a shape list and a picked point; effect 2 is not built. Both built effects copy
// the picture.
void testHandler(CAdjustCtrl& panel, ImageEngine& engine) {
    // selected is the effect row in the current category; rows above 1 return here in both modes,
    // so the not-built effect declares no controls and renders nothing.
    const int32_t selected = panel.category().selected;
    if (selected > 1) return;
    // In setup mode controls are only declared, and the order of the calls fixes their rows: red,
    // green and blue sliders in rows 0 to 2, and the tests find the check box in row 0's check
    // slot.
    if (panel.mode == kSetupMode) {
        if (selected == 0) {
            // The tests show a range of -100 to 100 and a start of 0, with the trackbar running 0
            // to 200, so a value v sits at v + 100: 40 at 140, and 150 clamped to 100 at 200.
            panel.defineSlider(L_red, -100, 100, 0, 10, 1);
            panel.defineSlider(L_green, -100, 100, 0, 10, 1);
            panel.defineSlider(L_blue, -100, 100, 0, 10, 1);
            panel.defineCheck(L_fixedRatio, 0);
        } else {
            // The radius starts at 5, which is what the value box shows when this effect is first
            // chosen in a category.
            panel.defineSlider(L_radius, 0, 50, 5, 5);
            // The shapes land in row 0's combo slot; effect 0 declares no combo, so moving back to
            // it must empty that box.
            panel.defineCombo(TestShapes, 0);
        }
        return;
    }
    // Outside setup both built effects copy the input unchanged, so results keep the source size
    // 451 x 300 that the tooltip, save and clipboard tests expect.
    CopyInputToOutput(engine, {});
}

// Rows 0 and 1 are built; row 2 is dimmed, disables Apply and leaves the picture shown
// unprocessed.
bool testAvailable(int32_t effect) { return effect < 2; }

// Built once by the lambda on the first call and returned by reference, so each dialog built in
// any test refers to the same long-lived array. Every category gets the same three effects,
// handler and availability test, which is why a search yields exactly one hit per category.
const std::array<CategoryRecord, kCategories>& testCatalog() {
    static const std::array<CategoryRecord, kCategories> catalog = [] {
        std::array<CategoryRecord, kCategories> records{};
        for (int32_t c = 0; c < kCategories; ++c) records[c] = {&TestCategories[c], TestEffects, testHandler, testAvailable};
        return records;
    }();
    return catalog;
}

// Joins the test data root given at build time with the photos folder; names the window reports
// are compared literally against paths built here.
std::string photo(const char* name) { return std::string(KESTROVA_TEST_DATA) + "/photos/" + name; }

template <typename Widget>
Widget* control(CMFCKestrovaDlg& dialog, int32_t id) {
    // Widgets are found by the object name "control" followed by the numeric id. A missing widget
    // is a non-fatal failure tagged with its id, and null is still returned to the caller.
    Widget* widget = dialog.findChild<Widget*>(QString("control%1").arg(id));
    EXPECT_NE(widget, nullptr) << id;
    return widget;
}

class MainWindow : public ::testing::Test {
protected:
    // Each test starts as on a first run: nothing remembered.
    void SetUp() override {
        // The language is process-wide and several tests change it, so each test resets it to
        // English before comparing any text.
        setLanguage(LanguageEnglish);
        // The window restores selection, size, folder and recent files from these settings;
        // clearing and syncing them before any dialog exists keeps one test's stored state from
        // deciding where the next one starts.
        QSettings remembered("Kestrova", "kestrova");
        remembered.clear();
        remembered.sync();
    }

    // Starts the window as the program does, with these arguments.
    void start(const std::vector<std::string>& arguments = {photo("chelsea.png")}) {
        // Assigning a new dialog destroys the previous one, so a test may call start more than
        // once, as the start-up cases and the next-run test do.
        dialog = std::make_unique<CMFCKestrovaDlg>(testCatalog());
        // Arguments go through the same preparation the program uses at launch: only the first
        // named picture is opened, and a missing or bad one falls back to the sample.
        CMFCKestrovaApp::prepareDialog(*dialog, arguments);
        dialog->show();
        // Waits until the offscreen platform reports the window exposed, so the geometry and tab
        // rectangles that later clicks aim at are valid.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // These helpers name controls by their role, keeping the numeric ids in one place.
    QString status() { return control<QLineEdit>(*dialog, 1085)->text(); }
    CListBoxEx* effectList() { return control<CListBoxEx>(*dialog, 1080); }
    QTabBar* categoryTabs() { return control<QTabBar>(*dialog, 1079); }
    QTabBar* pictureTabs() { return control<QTabBar>(*dialog, 1084); }
    // Row widgets come from the panel's id table, indexed by row and then by slot.
    QLineEdit* edit(int32_t row) { return control<QLineEdit>(*dialog, kPanelControlIds[row][kSlotEdit]); }
    QSlider* trackbar(int32_t row) { return control<QSlider>(*dialog, kPanelControlIds[row][kSlotTrackbar]); }

    void applyAndWait() {
        // The spy is attached before the click, so a finish emitted quickly is not missed.
        QSignalSpy finished(dialog.get(), &CMFCKestrovaDlg::applyFinished);
        QPushButton* apply = control<QPushButton>(*dialog, 1);
        // Checking that Apply is enabled first turns a disabled button into an immediate failure
        // rather than a 20-second wait for a signal that never comes.
        ASSERT_TRUE(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        // Waits up to 20 seconds for the signal; a stopped apply still emits it, which the
        // stopped-apply test relies on.
        ASSERT_TRUE(finished.wait(20000));
    }

    // Save runs on a worker; this waits for it to end.
    void saveAndWait() {
        QSignalSpy finished(dialog.get(), &CMFCKestrovaDlg::saveFinished);
        // savePicture can return without starting, for instance when replacing a file is declined;
        // asserting saving() makes that a failure here instead of a timeout.
        dialog->savePicture();
        ASSERT_TRUE(dialog->saving());
        ASSERT_TRUE(finished.wait(20000));
    }

    // Owned by the fixture, so each test's window is destroyed with it.
    std::unique_ptr<CMFCKestrovaDlg> dialog;
};

TEST_F(MainWindow, StartsOnTheFirstOfTwoNamedPictures) {
    start({photo("chelsea.png"), photo("grace_hopper.jpg")});
    // Two pictures are named but only one tab exists: the second argument is not opened.
    ASSERT_EQ(dialog->store().tabCount(), 1);
    EXPECT_EQ(dialog->store().current()->record.name, photo("chelsea.png"));
    // Index 5, row 0 is where a first run opens when that effect is built; in these tests overlay
    // colour 0 goes with an unprocessed picture, 255 with a preview and 0x00FF00 with an applied
    // result.
    EXPECT_EQ(categoryTabs()->currentIndex(), 5);
    EXPECT_EQ(effectList()->currentRow(), 0);
    EXPECT_EQ(dialog->overlayColour(), 0u) << "the picture is first shown unprocessed";
}

// An availability test that marks every effect of a category as not built.
bool nothingBuilt(int32_t) { return false; }

// Only categories 2 and 6 have effects built.
const std::array<CategoryRecord, kCategories>& partlyBuiltCatalog() {
    // Starts from testCatalog's records and swaps only the availability of six categories, so
    // categories 2 and 6 keep testAvailable, with rows 0 and 1 built.
    static const std::array<CategoryRecord, kCategories> catalog = [] {
        std::array<CategoryRecord, kCategories> records = testCatalog();
        for (int32_t c : {0, 1, 3, 4, 5, 7}) records[c].available = nothingBuilt;
        return records;
    }();
    return catalog;
}

// While the artistic category's first effect is not built the window opens
// on the first category whose first effect is, and the dimmed rows say why.
TEST_F(MainWindow, FirstScreenShowsAnEffectThatWorks) {
    // Built by hand rather than through start(), because start always passes testCatalog.
    dialog = std::make_unique<CMFCKestrovaDlg>(partlyBuiltCatalog());
    CMFCKestrovaApp::prepareDialog(*dialog, {photo("chelsea.png")});
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Category 5, the usual first screen, has nothing built here, so the window opens on the
    // lowest-index category whose first effect is built: 2.
    EXPECT_EQ(categoryTabs()->currentIndex(), 2);
    EXPECT_FALSE(effectList()->dimmed(0));
    EXPECT_TRUE(control<QPushButton>(*dialog, 1)->isEnabled()) << "Apply works on the first screen";
    EXPECT_TRUE(effectList()->item(0)->toolTip().isEmpty());
    ASSERT_TRUE(effectList()->dimmed(2));
    // A dimmed row's tooltip follows the language, while the built row 0 has none.
    EXPECT_EQ(effectList()->item(2)->toolTip(), "Dimmed Effects Are Not Built Yet; They Come In A Later Version");
    dialog->chooseLanguage(LanguageJapanese);
    EXPECT_EQ(effectList()->item(2)->toolTip(), "淡色の効果はまだ作られていません。後の版で加わります");
}

TEST_F(MainWindow, StartsOnTheSampleWithoutAUsablePicture) {
    // Each case pairs the arguments with whether the status line must report an open failure;
    // fault labels every assertion so a failing case names itself.
    struct Case {
        std::vector<std::string> arguments;
        bool saysWhy;
        const char* fault;
    };
    const Case cases[] = {
        {{}, false, "no argument"},
        {{"-p"}, false, "a flag only"},
        {{"/no/such/picture.png"}, true, "a missing file"},
        {{std::string(KESTROVA_TEST_DATA) + "/bad/empty.png"}, true, "an unreadable file"},
    };
    for (const Case& c : cases) {
        start(c.arguments);
        ASSERT_EQ(dialog->store().tabCount(), 1) << c.fault;
        EXPECT_EQ(dialog->store().current()->record.name, samplePictureName()) << c.fault;
        // No argument, or a flag alone, is not an error and leaves the status line quiet; a named
        // file that is missing or unreadable is reported while the sample still opens.
        EXPECT_EQ(status().contains("Could Not Open"), c.saysWhy) << c.fault;
    }
}

TEST_F(MainWindow, TitleShowsHeightThenWidth) {
    // The picture is written to a temporary folder so that its size, 640 wide by 480 high, is
    // known exactly.
    QTemporaryDir folder;
    const QString path = folder.filePath("vga.png");
    QImage vga(640, 480, QImage::Format_RGB32);
    vga.fill(Qt::darkCyan);
    ASSERT_TRUE(vga.save(path));
    start({path.toStdString()});
    // Height comes first here, 480 before 640, the reverse of the width-by-height "451 x 300" in a
    // result tab's tooltip.
    EXPECT_TRUE(dialog->windowTitle().contains("【H:480 W:640】")) << dialog->windowTitle().toStdString();
    // The title opens with the category and effect titles in brackets, followed by a further field
    // that the test fixes literally.
    EXPECT_TRUE(dialog->windowTitle().startsWith("【Sixth】【Linked Colours】【1/3(24)】"))
        << dialog->windowTitle().toStdString();
    EXPECT_FALSE(dialog->windowTitle().contains("hbm:")) << "a bitmap handle means nothing to the user";
    // The title ends with the shown picture's full path in brackets.
    EXPECT_TRUE(dialog->windowTitle().endsWith("【" + path + "】")) << dialog->windowTitle().toStdString();
}

TEST_F(MainWindow, LanguageMenuMarksTheCurrentLanguage) {
    start();
    // The menu is found by its English title, which the language reset in SetUp makes reliable.
    QMenu* languages = nullptr;
    for (QMenu* menu : dialog->findChildren<QMenu*>())
        if (menu->title() == "Language") languages = menu;
    ASSERT_NE(languages, nullptr);
    const QList<QAction*> items = languages->actions();
    ASSERT_EQ(items.size(), 3);
    // Actions are indexed by the language constant, so the menu order must match the constants'
    // values. The three switches pass through every language and end on English, and after each
    // one exactly one item is checked.
    for (uint32_t chosen : {LanguageJapanese, LanguageLatin, LanguageEnglish}) {
        items[chosen]->trigger();
        for (uint32_t language = 0; language < 3; ++language)
            EXPECT_EQ(items[language]->isChecked(), language == chosen) << chosen << " " << language;
    }
}

TEST_F(MainWindow, ApplyAddsAResultTabAndKeepsTheSelection) {
    start();
    applyAndWait();
    ASSERT_EQ(dialog->store().tabCount(), 2);
    // Apply adds the result as a second tab but leaves the original selected, in both the tab bar
    // and the store.
    EXPECT_EQ(pictureTabs()->currentIndex(), 0);
    EXPECT_EQ(dialog->store().selectedPosition(), 0);
    // The result tab's tooltip has four lines: the source path, the size as width x height, the
    // category title and the effect title.
    const QStringList tip = pictureTabs()->tabToolTip(1).split('\n');
    ASSERT_EQ(tip.size(), 4);
    EXPECT_EQ(tip[0].toStdString(), photo("chelsea.png"));
    EXPECT_EQ(tip[1], "451 x 300");
    EXPECT_EQ(tip[2], "Sixth");
    EXPECT_EQ(tip[3], "Linked Colours");
    // The time is given with exactly four decimals and a leading space, e.g. " Processing Time Is
    // 0.0123 Seconds.".
    EXPECT_TRUE(QRegularExpression("^ Processing Time Is \\d+\\.\\d{4} Seconds\\.$").match(status()).hasMatch())
        << status().toStdString();
    EXPECT_EQ(dialog->overlayColour(), 0x00FF00u);
    // Id 1091 is the Save button, disabled again by any parameter change until the next Apply.
    EXPECT_TRUE(control<QPushButton>(*dialog, 1091)->isEnabled()) << "Save is available after Apply";
}

// A stopped Apply must not look like one that worked: no time, no "FILTER".
TEST_F(MainWindow, StoppedApplyAddsNothingAndSaysSo) {
    start();
    // Typing into red's box renders a preview at once, marked by overlay colour 255.
    QTest::keyClicks(edit(0), "7");
    ASSERT_EQ(dialog->overlayColour(), 255u);
    // The engine polls abortRequested; replacing it with a function that always answers true stops
    // the apply at its first check.
    dialog->engine().abortRequested = [] { return true; };
    applyAndWait();
    // A stopped apply leaves a single tab and a status line that says so, with neither the
    // result's overlay text nor its colour.
    EXPECT_EQ(dialog->store().tabCount(), 1);
    EXPECT_EQ(status(), "Apply Was Stopped; No Picture Was Added");
    auto* preview = dialog->findChild<PreviewWidget*>("control1001");
    EXPECT_NE(preview->overlayText(), "FILTER");
    EXPECT_NE(dialog->overlayColour(), 0x00FF00u);
}

// Enter in a value box takes the value; only the button and Ctrl+Enter apply.
TEST_F(MainWindow, EnterInAValueBoxTakesTheValueAndDoesNotApply) {
    start();
    QTest::keyClicks(edit(0), "7");
    // Return in a value box only commits the value: applying() stays false and no tab is added.
    QTest::keyClick(edit(0), Qt::Key_Return);
    EXPECT_FALSE(dialog->applying()) << "Enter ran Apply";
    EXPECT_EQ(dialog->store().tabCount(), 1);
    EXPECT_EQ(dialog->panel().paramValue(L_red), 7);
    EXPECT_EQ(dialog->overlayColour(), 255u) << "the preview shows the value";

    // A value beyond the range is brought into it, in the box too.
    edit(0)->clear();
    // 150 is over the range: Enter clamps it to 100, rewrites the box and moves the trackbar to
    // 200 (100 + 100).
    QTest::keyClicks(edit(0), "150");
    QTest::keyClick(edit(0), Qt::Key_Enter);
    EXPECT_FALSE(dialog->applying());
    EXPECT_EQ(dialog->panel().paramValue(L_red), 100);
    EXPECT_EQ(edit(0)->text(), "100");
    EXPECT_EQ(trackbar(0)->value(), 200);

    QSignalSpy finished(dialog.get(), &CMFCKestrovaDlg::applyFinished);
    // Ctrl+Return goes to the window, not the box. applying() is already true afterwards because
    // finishing needs the event loop, which finished.wait then runs.
    QTest::keyClick(dialog.get(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(dialog->applying()) << "Ctrl+Enter applies";
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(dialog->store().tabCount(), 2);
}

// A combo box the effect does not use is greyed out and empty, in every
// language, not left with the previous effect's items.
TEST_F(MainWindow, UnusedComboBoxesAreEmptied) {
    start();
    // Row 0's combo slot, shared by every effect's panel.
    auto* combo = control<QComboBox>(*dialog, kPanelControlIds[0][kSlotCombo]);
    // Effect 1 fills the box with the two shapes, the first shown as "Round".
    effectList()->setCurrentRow(1);
    ASSERT_TRUE(combo->isEnabled());
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Round");
    effectList()->setCurrentRow(0);
    // Effect 0 declares no combo, so the box is disabled and emptied rather than keeping the
    // shapes.
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentText(), "");
    // A language change refills nothing in the unused box; back on effect 1, it shows the Japanese
    // shape name.
    dialog->chooseLanguage(LanguageJapanese);
    EXPECT_EQ(combo->count(), 0);
    effectList()->setCurrentRow(1);
    EXPECT_EQ(combo->currentText(), "丸");
}

TEST_F(MainWindow, EscapeAbortsApplyAndOtherInputIsIgnored) {
    start();
    QSignalSpy finished(dialog.get(), &CMFCKestrovaDlg::applyFinished);
    // apply() is called directly, so the test can act while the worker is still running.
    dialog->apply();
    ASSERT_TRUE(dialog->applying());  // finishing waits for the event loop
    // A click on category tab 2 during the apply must be dropped: the category is still 5 once it
    // ends.
    QTest::mouseClick(categoryTabs(), Qt::LeftButton, {}, categoryTabs()->tabRect(2).center());
    // Escape during an apply sets the engine's abort request instead of closing the window.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->engine().abortRequested());
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(categoryTabs()->currentIndex(), 5) << "a click during Apply was taken";
    EXPECT_TRUE(dialog->isVisible());
}

// A close that comes while a preview or thumbnail renders stops the render
// at its next line instead of waiting for it to end.
TEST_F(MainWindow, CloseDuringARenderStopsIt) {
    start();
    // The close is posted, not sent, so it sits in the queue. Typing 7 starts a preview render,
    // the close is handled while that render runs, and it stops the render before overlay colour
    // 255 appears.
    QCoreApplication::postEvent(dialog.get(), new QCloseEvent);  // waiting while the render runs
    QTest::keyClicks(edit(0), "7");
    EXPECT_FALSE(dialog->isVisible()) << "the close waited for the render";
    EXPECT_NE(dialog->overlayColour(), 255u) << "the render ran to its end";

    start();
    // A right click on the current category's tab switches the list into thumbnail mode.
    QTest::mouseClick(categoryTabs(), Qt::RightButton, {}, categoryTabs()->tabRect(5).center());
    ASSERT_TRUE(dialog->thumbnailMode());
    // The tick renders a thumbnail, and the queued close stops it; the stopped thumbnail is not
    // stored in the view.
    QCoreApplication::postEvent(dialog.get(), new QCloseEvent);
    dialog->thumbnailTick();
    EXPECT_FALSE(dialog->isVisible()) << "the close waited for the thumbnail";
    EXPECT_EQ(effectList()->currentView().images.size(), 0u) << "a stopped thumbnail is not kept";
}

TEST_F(MainWindow, EscapeDoesNotCloseTheWindow) {
    start();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // Escape is tried on both the window and the list; neither closes it.
    QTest::keyClick(effectList(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MainWindow, ParameterChangeShowsThePreviewAndBlocksSave) {
    start();
    // Typing changes the value at once, without Enter: the preview shows it, with the "PREVIEW"
    // overlay text, and Save is disabled.
    QTest::keyClicks(edit(0), "7");
    EXPECT_EQ(dialog->panel().paramValue(L_red), 7);
    EXPECT_EQ(dialog->overlayColour(), 255u);
    EXPECT_EQ(dialog->findChild<PreviewWidget*>("control1001")->overlayText(), "PREVIEW");
    EXPECT_FALSE(control<QPushButton>(*dialog, 1091)->isEnabled());
}

TEST_F(MainWindow, ResetReturnsToTheDefaults) {
    start();
    // "40" arrives as two keystrokes and ends at 40, trackbar 140 (40 + 100).
    QTest::keyClicks(edit(0), "40");
    ASSERT_EQ(trackbar(0)->value(), 140);
    // The button with id 5 restores the effect's defaults: box "0", trackbar 100, value 0.
    QTest::mouseClick(control<QPushButton>(*dialog, 5), Qt::LeftButton);
    EXPECT_EQ(edit(0)->text(), "0");
    EXPECT_EQ(trackbar(0)->value(), 100);
    EXPECT_EQ(dialog->panel().paramValue(L_red), 0);
}

TEST_F(MainWindow, ValuesAreRememberedAcrossCategories) {
    start();
    // 30 is set on category 5's effect 0.
    QTest::keyClicks(edit(0), "30");
    // Category 0's effect 0 shows its own default 0 and its effect 1 the radius default 5;
    // returning to category 5 brings back 30, so values are kept per category and effect.
    QTest::mouseClick(categoryTabs(), Qt::LeftButton, {}, categoryTabs()->tabRect(0).center());
    ASSERT_EQ(categoryTabs()->currentIndex(), 0);
    EXPECT_EQ(edit(0)->text(), "0") << "another category's effect has its own values";
    effectList()->setCurrentRow(1);
    EXPECT_EQ(edit(0)->text(), "5");
    QTest::mouseClick(categoryTabs(), Qt::LeftButton, {}, categoryTabs()->tabRect(5).center());
    EXPECT_EQ(edit(0)->text(), "30");
    EXPECT_EQ(dialog->panel().paramValue(L_red), 30);
}

TEST_F(MainWindow, LinkedSlidersMoveTogetherWhileTheirCheckIsTicked) {
    start();
    trackbar(0)->setValue(150);  // red to 50, unticked
    EXPECT_EQ(edit(0)->text(), "50");
    EXPECT_EQ(edit(1)->text(), "0");
    // Ticking row 0's check box, effect 0's fixed-ratio check, links the three sliders.
    control<QCheckBox>(*dialog, kPanelControlIds[0][kSlotCheck])->click();
    // Moving red to 170 (value 70) sets all three rows to 70 and 170, although green was 0 and red
    // 50 before; the stored blue value follows too.
    trackbar(0)->setValue(170);
    for (int32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(edit(row)->text(), "70") << row;
        EXPECT_EQ(trackbar(row)->value(), 170) << row;
    }
    EXPECT_EQ(dialog->panel().paramValue(L_blue), 70);
}

TEST_F(MainWindow, PickedPointIsSetByAClickAndRemovedByARightClick) {
    start();
    auto* preview = dialog->findChild<PreviewWidget*>("control1001");
    // On effect 0, which declares no pick mode, a click leaves the point null.
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialog->pickPoint(), nullptr) << "clicks pick nothing for an effect without a PickMode";

    // Row 1 is the effect declared with PickCross; choosing it puts a cross cursor on the preview.
    effectList()->setCurrentRow(1);
    ASSERT_EQ(dialog->pickMode(), PickCross);
    EXPECT_EQ(preview->cursor().shape(), Qt::CrossCursor);
    // placed is the rectangle the picture occupies inside the preview; its centre is taken with
    // integer halves.
    const PlacedRect placed = preview->placed();
    const QPoint centre((placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2);
    QTest::mouseClick(preview, Qt::LeftButton, {}, centre);
    ASSERT_NE(dialog->pickPoint(), nullptr);
    // The test expects the picture's centre to read within 50 of 5000 on each axis, and such a
    // point to be in force.
    EXPECT_NEAR(dialog->pickPoint()[0], 5000, 50);
    EXPECT_NEAR(dialog->pickPoint()[1], 5000, 50);
    EXPECT_TRUE(pickPointInForce(dialog->pickPoint()));

    // Above the picture, in the letterbox margin: a point that is not in force.
    ASSERT_GT(placed.top, 0);
    // The 451 x 300 picture leaves a margin above it, which the assertion requires. A click
    // halfway into that margin still stores a point, with a negative y, and pickPointInForce
    // rejects it.
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(centre.x(), placed.top / 2));
    ASSERT_NE(dialog->pickPoint(), nullptr);
    EXPECT_LT(dialog->pickPoint()[1], 0);
    EXPECT_FALSE(pickPointInForce(dialog->pickPoint()));

    // A context-menu event at the centre, as a right click delivers it, clears the point back to
    // null.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, centre, preview->mapToGlobal(centre));
    QApplication::sendEvent(preview, &rightClick);
    EXPECT_EQ(dialog->pickPoint(), nullptr);
}

TEST_F(MainWindow, EffectNotBuiltIsDimmedAndCannotBeApplied) {
    start();
    EXPECT_FALSE(effectList()->dimmed(0));
    // Row 2 is the one testAvailable refuses.
    EXPECT_TRUE(effectList()->dimmed(2));
    effectList()->setCurrentRow(2);
    EXPECT_FALSE(control<QPushButton>(*dialog, 1)->isEnabled());
    EXPECT_EQ(dialog->overlayColour(), 0u) << "the picture is shown unprocessed";
}

TEST_F(MainWindow, ThumbnailModeFillsOneThumbnailPerTick) {
    start();
    // A right click on tab 5 enters thumbnail mode; the view switches to thumbnail drawing with no
    // images yet.
    QTest::mouseClick(categoryTabs(), Qt::RightButton, {}, categoryTabs()->tabRect(5).center());
    ASSERT_TRUE(dialog->thumbnailMode());
    // view is held by reference and read after each tick, so the list must keep updating this same
    // view object.
    const ListView& view = effectList()->currentView();
    ASSERT_EQ(view.drawMode, kDrawThumbnail);
    EXPECT_EQ(view.images.size(), 0u);
    // Each tick adds one image, so there are 1, 2 and 3 after three ticks.
    for (size_t tick = 1; tick <= 3; ++tick) {
        dialog->thumbnailTick();
        EXPECT_EQ(view.images.size(), tick);
    }
    // A fourth tick adds nothing because the category has three rows; thumbnailOf then maps each
    // row to the image with the same index.
    dialog->thumbnailTick();
    EXPECT_EQ(view.images.size(), 3u) << "all rows have their thumbnail";
    for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(view.thumbnailOf[row], row);
    // Rendering thumbnails moves through the effects; afterwards row 0 is selected again and the
    // panel is bound.
    EXPECT_EQ(dialog->panel().category().selected, 0) << "the selection is restored";
    EXPECT_TRUE(dialog->panel().bound());
}

TEST_F(MainWindow, SaveWritesTheOriginalSizeAndSaysWhenItFails) {
    start();
    QTemporaryDir folder;
    std::string suggested;
    const std::string target = folder.filePath("out.png").toStdString();
    // saveFileName stands in for the save dialog: it receives the suggested name and returns the
    // path to write.
    dialog->saveFileName = [&](const std::string& name) {
        suggested = name;
        return target;
    };
    saveAndWait();
    // The suggestion is the shown picture's own path.
    EXPECT_EQ(suggested, std::string(KESTROVA_TEST_DATA) + "/photos/chelsea.png");
    // The written file has the picture's own size, 451 x 300.
    EXPECT_EQ(QImage(QString::fromStdString(target)).size(), QSize(451, 300));

    // The path lies in a folder that does not exist: the save still starts, and its failure
    // reaches the status line when it ends.
    dialog->saveFileName = [&](const std::string&) { return folder.filePath("no/such/folder/out.png").toStdString(); };
    saveAndWait();
    EXPECT_TRUE(status().startsWith("Could Not Save")) << status().toStdString();
}

// While the file is written the window takes input and shows a busy bar over
// the status line; Save and Apply wait, and a close waits for the save.
TEST_F(MainWindow, SaveWritesOnAWorkerWhileTheWindowStaysLive) {
    start();
    QTemporaryDir folder;
    const QString target = folder.filePath("out.png");
    dialog->saveFileName = [&](const std::string&) { return target.toStdString(); };
    // Id 1081 is the busy bar laid over the status line during a save.
    QProgressBar* progress = control<QProgressBar>(*dialog, 1081);
    QPushButton* save = control<QPushButton>(*dialog, 1091);
    QPushButton* apply = control<QPushButton>(*dialog, 1);

    // The spy is attached before the click; the save must still be running when the click returns.
    QSignalSpy finished(dialog.get(), &CMFCKestrovaDlg::saveFinished);
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(dialog->saving());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(apply->isEnabled());
    // An Apply requested during the save does not start: applying() stays false.
    dialog->apply();
    EXPECT_FALSE(dialog->applying()) << "Apply waits for the save";
    // The window still answers (an effect not built: no render, which would
    // let the save's end in).
    effectList()->setCurrentRow(2);
    // Selection still changes while the save runs.
    EXPECT_EQ(dialog->panel().category().selected, 2);
    // close() returns false during the save; the window then closes by itself once the save ends,
    // as checked after the wait.
    EXPECT_FALSE(dialog->close()) << "the window stays until the file is whole";

    ASSERT_TRUE(finished.wait(20000));
    EXPECT_FALSE(dialog->saving());
    EXPECT_FALSE(progress->isVisible());
    // On success the status line names the full target path.
    EXPECT_EQ(status(), "Saved To: " + target) << "a save says where the picture went";
    EXPECT_FALSE(dialog->isVisible()) << "the close asked for during the save";
    // Pixels only: the photo's colour profile is not carried over.
    const QImage written = QImage(target).convertToFormat(QImage::Format_ARGB32);
    const QImage original = QImage(QString::fromStdString(photo("chelsea.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(written.size(), original.size());
    for (int y = 0; y < original.height(); ++y)
        ASSERT_EQ(std::memcmp(written.constScanLine(y), original.constScanLine(y), size_t(original.width()) * 4), 0)
            << "row " << y;
    // Once the save has ended, only out.png remains in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"out.png"}) << "no temporary file is left";
}

// Save asks before it replaces a file, and says where the picture went.
TEST_F(MainWindow, SaveAsksBeforeReplacingAFile) {
    start();
    QTemporaryDir folder;
    const QString target = folder.filePath("chelsea.png");
    // A file with known contents already stands at the target.
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    dialog->saveFileName = [&](const std::string&) { return target.toStdString(); };
    std::vector<std::string> questions;
    bool answer = false;
    // confirm stands in for the question box: it records each question and returns the current
    // answer.
    dialog->confirm = [&](const std::string& question) {
        questions.push_back(question);
        return answer;
    };

    // Called without saveAndWait, because a declined save must not start at all.
    dialog->savePicture();
    EXPECT_FALSE(dialog->saving()) << "the file was replaced without asking";
    ASSERT_EQ(questions.size(), 1u);
    // The question carries the target path on its second line.
    EXPECT_EQ(questions[0], "This File Exists Already. Replace It?\n" + target.toStdString());
    // Declined: the file still holds its old contents.
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "keep me");
    existing.close();

    // Agreed: the file is replaced by the 451 x 300 picture, and the status line names it.
    answer = true;
    saveAndWait();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(QImage(target).size(), QSize(451, 300));
    EXPECT_EQ(status(), "Saved To: " + target);

    // A new file is written without a question.
    const QString fresh = folder.filePath("fresh.png");
    // A path with no file behind it gets no question, so the count stays 2.
    dialog->saveFileName = [&](const std::string&) { return fresh.toStdString(); };
    saveAndWait();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_TRUE(QFile::exists(fresh));
}

// The status line is as wide as the window, and a path too long for it is
// shortened in the middle, so both its start and the file's name show.
TEST_F(MainWindow, StatusLineSpansTheWindowAndShortensLongPathsInTheMiddle) {
    start();
    auto* line = control<QLineEdit>(*dialog, 1085);
    // The status line is at least nine tenths of the window's width; with integer arithmetic, a
    // window 800 wide needs at least 720.
    EXPECT_GE(line->width(), dialog->width() * 9 / 10);
    // A path of over 400 characters in a folder that does not exist, so the open fails and the
    // status line reports it.
    const std::string path = "/no/such/folder/" + std::string(400, 'x') + "/holiday.png";
    // openFileName stands in for the open dialog and returns this path.
    dialog->openFileName = [&](const std::string&) { return path; };
    dialog->openPicture();
    const QString shown = status();
    EXPECT_TRUE(shown.startsWith("Could Not Open: /no/such/")) << shown.toStdString();
    // The middle gives way to U+2026 so that both the start and the file name, followed by " (",
    // stay, and the text fits the box's width in its own font.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.contains("holiday.png (")) << shown.toStdString();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->width());
    // The full, unshortened path goes into the tooltip.
    EXPECT_TRUE(line->toolTip().contains(QString::fromStdString(path))) << "the whole path is in the tooltip";
}

// With 15 pictures held no unsaved picture goes without the user's consent:
// a saved or re-openable one goes first, otherwise the user is asked, and a
// refusal keeps everything and says why the new picture was not added.
TEST_F(MainWindow, FullWindowAsksBeforeAnUnsavedPictureGoes) {
    start();
    // The original plus 14 results reaches the window's limit of 15 pictures.
    for (int i = 0; i < 14; ++i) applyAndWait();
    ASSERT_EQ(dialog->store().tabCount(), 15);
    std::vector<uint32_t> held;
    // Handles are recorded by position so that each can be looked up again after the refused
    // additions.
    for (int32_t position = 0; position < 15; ++position)
        held.push_back(dialog->store().slot(dialog->store().slotAt(position)).handle);
    int questions = 0;
    bool answer = false;
    dialog->confirm = [&](const std::string&) {
        ++questions;
        return answer;
    };

    // The selected original and 14 unsaved results: the new result is refused.
    applyAndWait();
    // All 14 results are unsaved and the original is selected, so the next apply asks once;
    // declined, every held picture remains and the status line explains.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dialog->store().tabCount(), 15);
    for (uint32_t handle : held) EXPECT_NE(dialog->store().findHandle(handle), nullptr) << handle;
    EXPECT_TRUE(status().startsWith("The New Picture Was Not Added")) << status().toStdString();
    // Pasting the copied picture meets the same limit and asks again.
    dialog->copyPicture();
    dialog->pastePicture();  // a paste likewise
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(dialog->store().tabCount(), 15);

    // Agreed: the oldest unsaved result goes.
    answer = true;
    // The test takes position 14 as the first result; with agreement it is the one removed, while
    // the original at position 0 stays.
    const uint32_t oldest = dialog->store().slot(dialog->store().slotAt(14)).handle;  // the first result
    applyAndWait();
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(dialog->store().findHandle(oldest), nullptr);
    EXPECT_NE(dialog->store().findHandle(held[0]), nullptr) << "the original stays";

    // A saved result can go without a question.
    QTemporaryDir folder;
    // Saving marks the result as saved; the next apply can drop it without asking, so the count
    // stays at 3 and the tab count at 15.
    dialog->saveFileName = [&](const std::string&) { return folder.filePath("kept.png").toStdString(); };
    saveAndWait();  // the preview shows the last result: that is what is saved
    applyAndWait();
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(dialog->store().tabCount(), 15);
}

// A tab closes by its close button or Ctrl+W; an unsaved result only when
// the user agrees, and the last picture stays.
TEST_F(MainWindow, PictureTabsCloseAskingForUnsavedResults) {
    start();
    applyAndWait();
    ASSERT_EQ(dialog->store().tabCount(), 2);
    int questions = 0;
    bool answer = false;
    // Every question in this test must be the unsaved-result one.
    dialog->confirm = [&](const std::string& question) {
        ++questions;
        EXPECT_EQ(question, "This Picture Is An Unsaved Result. Close It And Lose It?");
        return answer;
    };
    pictureTabs()->setCurrentIndex(1);
    // Ctrl+W asks about the selected result tab; declined, both tabs remain.
    QTest::keyClick(dialog.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(dialog->store().tabCount(), 2);
    answer = true;
    // The tab bar's close signal is emitted directly with index 1, as the tab's close button
    // would; agreed, only the original is left.
    emit pictureTabs()->tabCloseRequested(1);
    EXPECT_EQ(questions, 2);
    ASSERT_EQ(dialog->store().tabCount(), 1);
    EXPECT_EQ(dialog->store().current()->record.name, photo("chelsea.png"));
    EXPECT_EQ(pictureTabs()->count(), 1);

    // With a single tab, Ctrl+W neither closes anything nor asks.
    QTest::keyClick(dialog.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(dialog->store().tabCount(), 1) << "the last picture stays";
    EXPECT_EQ(questions, 2);

    // An opened picture can be opened again: it closes without a question.
    dialog->openFileName = [](const std::string&) { return photo("grace_hopper.jpg"); };
    // A picture opened from a file can be opened again, so it closes without a question.
    dialog->openPicture();
    ASSERT_EQ(dialog->store().tabCount(), 2);
    QTest::keyClick(dialog.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(dialog->store().tabCount(), 1);
}

// The window grows and maximises: the preview and the effect list take the
// room, and at the default size everything sits where the layout puts it.
TEST_F(MainWindow, WindowResizesWithThePreviewAndTheListGrowing) {
    start();
    auto* preview = dialog->findChild<PreviewWidget*>("control1001");
    const QSize size = dialog->size(), previewSize = preview->size(), listSize = effectList()->size();
    // The starting size is also the minimum size, and the window can be maximised.
    EXPECT_EQ(dialog->minimumSize(), size);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Growing by 400 by 200: the preview gains 300 of the width and all 200 of the height, and the
    // list gains the other 100 of the width and also 200 of the height.
    dialog->resize(size.width() + 400, size.height() + 200);
    EXPECT_EQ(preview->size(), previewSize + QSize(300, 200));
    EXPECT_EQ(effectList()->size(), listSize + QSize(100, 200));
    // The preview's drawn image is rebuilt at the widget's new size, and the placed picture is
    // wider than the old preview.
    EXPECT_EQ(preview->shown().size(), preview->size()) << "the preview is drawn at its new size";
    const PlacedRect placed = preview->placed();
    EXPECT_GT(placed.right - placed.left, previewSize.width()) << "the picture grows with the preview";
    // Back at the start size, the preview returns to its exact original size.
    dialog->resize(size);
    EXPECT_EQ(preview->size(), previewSize);
}

// Category and effect, working resolution, window size, the last folder and
// the recent files are there again on the next run.
TEST_F(MainWindow, NextRunStartsWhereThisOneEnded) {
    start();
    // Category 2 and effect 1 are chosen before the settings list takes the list's place.
    QTest::mouseClick(categoryTabs(), Qt::LeftButton, {}, categoryTabs()->tabRect(2).center());
    effectList()->setCurrentRow(1);
    // Settings item 1 shows the list whose row 3 sets the working resolution.
    dialog->settingsSelection(1);
    effectList()->setCurrentRow(3);  // QVGA, 320 x 240
    dialog->openFileName = [](const std::string&) { return photo("grace_hopper.jpg"); };
    dialog->openPicture();
    const QSize grown = dialog->size() + QSize(120, 60);
    dialog->resize(grown);
    // No result was applied, so no question holds up the close.
    ASSERT_TRUE(dialog->close());

    // No arguments, so the sample opens; category, effect, working width 320 and window size come
    // back from the stored settings.
    start({});
    EXPECT_EQ(categoryTabs()->currentIndex(), 2);
    EXPECT_EQ(effectList()->currentRow(), 1);
    EXPECT_EQ(dialog->imaging.workingResolution.width, 320);
    EXPECT_EQ(dialog->size(), grown);
    std::string initial;
    // The hook records the suggested start and returns an empty string, as a cancelled dialog
    // would.
    dialog->openFileName = [&](const std::string& suggested) {
        initial = suggested;
        return std::string();
    };
    dialog->openPicture();
    // The recent-files menu lists the newest first, and triggering the older entry reopens
    // chelsea.png.
    EXPECT_EQ(initial, std::string(KESTROVA_TEST_DATA) + "/photos") << "the sample has no file: the last folder";
    QMenu* recent = nullptr;
    for (QMenu* menu : dialog->findChildren<QMenu*>())
        if (menu->title() == "Recent Files") recent = menu;
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[0]->text().toStdString(), photo("grace_hopper.jpg"));
    EXPECT_EQ(recent->actions()[1]->text().toStdString(), photo("chelsea.png"));
    recent->actions()[1]->trigger();
    EXPECT_EQ(dialog->store().current()->record.name, photo("chelsea.png"));
}

TEST_F(MainWindow, DroppedPictureFileIsOpened) {
    start();
    QMimeData data;
    // The drag carries a local file URL; the enter event is accepted, and the drop opens the file
    // as a new current tab.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(photo("grace_hopper.jpg")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &drop);
    ASSERT_EQ(dialog->store().tabCount(), 2);
    EXPECT_EQ(dialog->store().current()->record.name, photo("grace_hopper.jpg"));

    QMimeData text;
    // Text with no URL is refused at drag enter.
    text.setText("not a file");
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// From a settings list the effects come back by the settings box's last item
// or a click on the category shown.
TEST_F(MainWindow, SettingsListHasAVisibleWayBack) {
    start();
    // Id 1089 is the settings box with four items; the last one returns to the effects.
    auto* settings = control<QComboBox>(*dialog, 1089);
    ASSERT_EQ(settings->count(), 4);
    EXPECT_EQ(settings->itemText(3), "Back To The Effect List");
    dialog->settingsSelection(2);
    // Item 2 shows the 140-row colour list; item 3 returns to the current category's effects, view
    // id 5, at row 0.
    ASSERT_EQ(effectList()->count(), 140);
    dialog->settingsSelection(3);
    EXPECT_EQ(effectList()->count(), 3);
    EXPECT_EQ(effectList()->currentView().viewId, 5);
    EXPECT_EQ(effectList()->currentRow(), 0);

    dialog->settingsSelection(0);
    // Item 0 shows the scaling view; a click on the tab of the category already shown also returns
    // to its 3 effects.
    ASSERT_EQ(effectList()->currentView().viewId, kScalingView);
    QTest::mouseClick(categoryTabs(), Qt::LeftButton, {}, categoryTabs()->tabRect(5).center());
    EXPECT_EQ(effectList()->currentView().viewId, 5);
    EXPECT_EQ(effectList()->count(), 3);
}

TEST_F(MainWindow, CopyAndPasteGoThroughTheClipboard) {
    start();
    dialog->copyPicture();
    // Copy puts the picture on the clipboard at its own size; paste adds it as a new current tab
    // named "PasteFile" followed by digits.
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(451, 300));
    dialog->pastePicture();
    ASSERT_EQ(dialog->store().tabCount(), 2);
    const std::string name = dialog->store().current()->record.name;
    EXPECT_TRUE(QRegularExpression("^PasteFile\\d+$").match(QString::fromStdString(name)).hasMatch()) << name;
}

TEST_F(MainWindow, SearchFindsEffectsOfEveryCategoryInAnyLanguage) {
    start();
    QLineEdit* search = control<QLineEdit>(*dialog, IdEffectSearch);
    auto* hits = dialog->findChild<QListWidget*>("effectSearchResults");
    ASSERT_NE(hits, nullptr);
    // Ctrl+F takes the keyboard to the field from anywhere in the window.
    effectList()->setFocus();
    // Ctrl+F is sent to the list, not to the search box, to show that it works from elsewhere in
    // the window.
    QTest::keyClick(effectList(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(search->hasFocus());
    // The queries cover Japanese, uppercase English, Latin, full-width letters and an accented
    // Latin spelling. Each must match the picked effect, which every category has, so exactly
    // kCategories hits appear, each titled in English.
    for (const char* query : {"選択点", "PICKED", "punctum", "ｐｉｃｋ", "Púnctum"}) {
        search->setText(QString::fromUtf8(query));
        ASSERT_TRUE(hits->isVisible()) << query;
        ASSERT_EQ(hits->count(), kCategories) << query << ": one hit in each category";
        for (int c = 0; c < kCategories; ++c) {
            EXPECT_EQ(hits->item(c)->text(), "Picked●") << query;
            EXPECT_FALSE(hits->item(c)->icon().isNull()) << "the hit shows its category's icon";
        }
    }
    // A click takes the hit to its category and selects it there.
    QTest::mouseClick(hits->viewport(), Qt::LeftButton, {}, hits->visualItemRect(hits->item(3)).center());
    // Clicking the hit at index 3 goes to category 3, row 1 (the picked effect), hides the list
    // and empties the field.
    EXPECT_FALSE(hits->isVisible());
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(categoryTabs()->currentIndex(), 3);
    EXPECT_EQ(effectList()->currentRow(), 1);
    EXPECT_EQ(dialog->panel().category().selected, 1);
    // Enter takes the chosen hit; Down moves the choice.
    search->setFocus();
    // "colores" matches effect 0's Latin name; Down moves the choice from the first hit (category
    // 0) to the second, so Return lands on category 1, row 0.
    QTest::keyClicks(search, "colores");
    ASSERT_EQ(hits->count(), kCategories);
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(categoryTabs()->currentIndex(), 1);
    EXPECT_EQ(effectList()->currentRow(), 0);
    // Nothing found says so; Escape empties the field and shows the list again.
    QTest::keyClicks(search, "zzqq");
    // No match leaves a single placeholder item, and Return on it keeps category 1.
    ASSERT_EQ(hits->count(), 1);
    EXPECT_EQ(hits->item(0)->text(), "No Effect Has That Name");
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(categoryTabs()->currentIndex(), 1) << "Enter on no hit changes nothing";
    // Escape clears the field and hides the hit list.
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(hits->isVisible());
}

TEST_F(MainWindow, CopyAsCommandNamesThePictureEffectAndValues) {
    start();
    // The value is set and committed with Return: green becomes -40 while red and blue stay 0.
    edit(1)->setText("-40");
    QTest::keyClick(edit(1), Qt::Key_Return);
    dialog->copyAsCommand();
    // The command is read back from the clipboard.
    const QString line = QGuiApplication::clipboard()->text();
    // The slider typed into is not linked (the check box is off); the result
    // goes beside the picture, not over it.
    const QString expected = QString("kestrova-cli apply %1 %2 --effect 5:0 --slider 0=0 --slider 1=-40 --slider 2=0 "
                                     "--check 0=0 --resolution ")
                                 .arg(QString::fromStdString(photo("chelsea.png")),
                                      QString::fromStdString(photo("chelsea-result.png")));
    // "5:0" is category 5, effect 0; the output path is the picture's name with "-result" before
    // the extension, in the same folder. Only the start up to "--resolution " and the ending are
    // fixed, leaving the resolution value open.
    EXPECT_TRUE(line.startsWith(expected)) << line.toStdString();
    EXPECT_TRUE(line.endsWith(" --scaling 2")) << line.toStdString();
}

TEST_F(MainWindow, ColourSettingsListColoursTheEffectList) {
    start();
    dialog->settingsSelection(2);
    // Settings item 2 lists 140 colours drawn as swatches, starting on row 58.
    EXPECT_EQ(effectList()->count(), 140);
    EXPECT_EQ(effectList()->currentView().drawMode, kDrawSwatch);
    EXPECT_EQ(effectList()->currentRow(), 58) << "dark slate grey is the default";
    struct Case {
        int32_t row;
        QColor background, text;
    };
    // Each case picks a row and expects the list's background colour and a contrasting text
    // colour.
    const Case cases[] = {{0, Qt::black, Qt::white}, {8, Qt::white, Qt::black}};  // BLACK, WHITE
    for (const Case& c : cases) {
        effectList()->setCurrentRow(c.row);
        EXPECT_EQ(effectList()->backgroundColour(), c.background) << c.row;
        EXPECT_EQ(effectList()->textColour(), c.text) << c.row;
    }
}

TEST_F(MainWindow, RightClickOnTheListCyclesTheLanguageOnlyWithTheDeveloperFolder) {
    start();
    // developerFolder gates the list's context menu: while it is off, the language stays English.
    dialog->developerFolder = false;
    dialog->effectListContextMenu();
    EXPECT_EQ(currentLanguage(), LanguageEnglish);
    dialog->developerFolder = true;
    // While it is on, each call moves to the next language and relabels the window, Japanese after
    // the first call; three calls in all, one per language, return to English.
    dialog->effectListContextMenu();
    EXPECT_EQ(currentLanguage(), LanguageJapanese);
    EXPECT_EQ(control<QPushButton>(*dialog, 1)->text(), "適用");
    EXPECT_EQ(effectList()->item(0)->text(), "連動色");
    dialog->effectListContextMenu();
    dialog->effectListContextMenu();
    EXPECT_EQ(currentLanguage(), LanguageEnglish);
    EXPECT_EQ(control<QPushButton>(*dialog, 1)->text(), "Apply");
}

// A picture whose colour profile cannot be read opens as sRGB, and the
// status line says so.
TEST_F(MainWindow, UnreadableColourProfileOpensWithAWarning) {
    start();
    // A test file whose colour profile cannot be read; it still opens as a second tab, and the
    // status line names its path.
    const std::string path = std::string(KESTROVA_TEST_DATA) + "/profiles/broken_profile.png";
    dialog->openFileName = [&](const std::string&) { return path; };
    dialog->openPicture();
    EXPECT_EQ(dialog->store().tabCount(), 2);
    EXPECT_EQ(status(), "Colour Profile Not Understood, Colours Taken As SRGB: " + QString::fromStdString(path))
        << status().toStdString();
}

TEST_F(MainWindow, OpenFailureIsSaidAndChangesNothing) {
    start();
    // A bad file: the tab count stays 1, and the status line reports the failure.
    dialog->openFileName = [](const std::string&) { return std::string(KESTROVA_TEST_DATA) + "/bad/empty.jpg"; };
    dialog->openPicture();
    EXPECT_EQ(dialog->store().tabCount(), 1);
    EXPECT_TRUE(status().startsWith("Could Not Open")) << status().toStdString();
}

}  // namespace
}  // namespace kestrova

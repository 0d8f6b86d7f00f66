// The main window's choices: category tabs, the effect list, the settings
// lists, thumbnail mode and the language.

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include "app/EffectList.h"
#include "app/KestrovaDlg.h"
#include "framework/LabelString.h"
#include "labels/SettingsLists.h"
#include "labels/ShellLabels.h"

namespace kestrova {
namespace {

// Box sizes handed to setView for text rows, thumbnails and the resolution column.
// kThumbnailSourceBox is the bound the thumbnail source is fitted into.
constexpr int32_t kListBox = 16;
constexpr int32_t kThumbnailBox = 100;
constexpr int32_t kThumbnailSourceBox = 200;
constexpr int32_t kResolutionBoxWidth = 90;

}  // namespace

void CMFCKestrovaDlg::categoryChange() {
    // The flag turns a nested call during the update into a no-op. During an Apply the list is
    // left alone.
    if (inCategoryChange_ || applying_) return;
    inCategoryChange_ = true;
    // A tab bar with no current tab reports -1; max clamps that to the first category.
    const int32_t category = std::max(0, categoryTabs_->currentIndex());
    panel_.selectCategory(category);
    const CategoryRecord& record = panel_.category();
    if (thumbnailMode_) {
        // Thumbnails are made from the current picture fitted into 200 x 200.
        DibPtr source;
        // With no current picture the source stays null, and setView receives none.
        if (const HeldPicture* current = store_.current()) {
            const Dib& picture = *current->bitmap;
            const PictureSize size = fitSize(kThumbnailSourceBox, kThumbnailSourceBox, picture.width, picture.height);
            source = createDib32(size.width, size.height, 0);
            // The source is filled only when createDib32 succeeded.
            if (source) scaleBlit(*source, picture, BlitMode::Plain);
        }
        effectList_->setView(record.effects, record.selected, category, kDrawThumbnail, kThumbnailBox, kThumbnailBox,
                             std::move(source));
    } else {
        effectList_->setView(record.effects, record.selected, category, kDrawText, kListBox, kListBox);
    }
    const QString notBuilt = QString::fromStdString(labelString(&L_notBuiltYet));
    // Every effect the panel reports as unavailable in this category is dimmed and given the
    // not-built-yet text.
    for (int32_t row = 0; row < record.count; ++row)
        effectList_->setDimmed(row, !panel_.effectAvailable(category, row), notBuilt);
    inCategoryChange_ = false;
    // Called after the flag is cleared, so the new list's selection then sets up the effect and
    // runs the preview.
    effectListSelection();
}

void CMFCKestrovaDlg::effectListSelection() {
    if (inEffectSelection_ || applying_) return;
    inEffectSelection_ = true;
    // With no current row, -1 becomes row 0.
    const int32_t row = std::max(0, effectList_->currentRow());
    ListView& view = effectList_->currentView();
    view.selected = row;
    switch (view.viewId) {
        // Rows map straight to ScalingAlgorithm values; anything past 4 gives 4.
        case kScalingView: imaging.scaling = static_cast<ScalingAlgorithm>(std::min(row, 4)); break;
        case kResolutionView:
            // Rows past the last resolution pick the last one. The same capping applies to colours
            // below.
            resolutionIndex_ = std::min(row, kWorkingResolutionCount - 1);
            imaging.workingResolution = workingResolution(resolutionIndex_);
            break;
        case kColourView:
            colourIndex_ = std::min(row, countLabels(BackgroundColourList) - 1);
            applyListColours();
            break;
        default:
            // Any other view is an effect list. The panel sets up that effect, and combos the
            // effect leaves unused are cleared.
            panel_.selectEffect(engine_, row);
            clearUnusedCombos();
            break;
    }
    inEffectSelection_ = false;
    // Every branch ends here, so any change of setting or effect recomputes the result.
    processingCycle();
}

void CMFCKestrovaDlg::settingsSelection(int32_t index) {
    if (inSettings_ || applying_) return;
    inSettings_ = true;
    // Index 0, and any unknown index, shows the scaling list. Index 1 shows resolutions, 2
    // background colours, and 3 returns to the effects.
    switch (index) {
        case 1:
            effectList_->setView(WorkingResolutionList, resolutionIndex_, kResolutionView, kDrawResolution,
                                 kResolutionBoxWidth, kListBox);
            break;
        case 2:
            effectList_->setView(BackgroundColourList, colourIndex_, kColourView, kDrawSwatch, kListBox, kListBox);
            break;
        case 3:  // back to the effect list
            // Cleared before categoryChange, which ends in effectListSelection itself, so this
            // branch returns without a second call.
            inSettings_ = false;
            categoryChange();
            return;
        default:
            effectList_->setView(ScalingAlgorithmList, static_cast<int32_t>(imaging.scaling), kScalingView, kDrawText,
                                 kListBox, kListBox);
            break;
    }
    inSettings_ = false;
    effectListSelection();
}

void CMFCKestrovaDlg::toggleThumbnailMode() {
    if (applying_) return;
    // Flipping the mode rebuilds the list in the other drawing style and box size.
    thumbnailMode_ = !thumbnailMode_;
    categoryChange();
}

void CMFCKestrovaDlg::chooseLanguage(uint32_t language) {
    if (applying_) return;
    setLanguage(language);
    // The list is filled again after the switch, so its labels are drawn in the new language.
    sayInStatus({});
    categoryChange();
}

// With the developer folder present a right click on the list steps through
// the languages; in any case the list is filled and the effect set up again.
void CMFCKestrovaDlg::effectListContextMenu() {
    if (applying_) return;
    // Steps through the language numbers 0, 1 and 2 in turn. For example, from 2, (2 + 1) % 3
    // gives 0.
    if (developerFolder) setLanguage((currentLanguage() + 1) % 3);
    sayInStatus({});
    categoryChange();
}

}  // namespace kestrova

#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QDialog>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QRect>
#include <QSize>

#include "app/DialogTemplate.h"
#include "app/PickPoint.h"
#include "app/PictureStore.h"
#include "app/PreviewWorker.h"
#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"
#include "framework/LookRecipe.h"
#include "picture/PictureFiles.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTimer;

namespace kestrova {

class CListBoxEx;
class PreviewWidget;
class StatusLine;
class VariationsView;
class QtPanelControls;

// The main window: the parameter panel on the left, the preview with the
// combo and check boxes in the middle, the pictures, categories, settings and
// the effect list on the right. Every change ends in the processing cycle,
// which renders the selected effect on a small copy of the current picture;
// Apply renders it on the whole picture on a worker thread and keeps the
// result as a new picture.
class CMFCKestrovaDlg : public QDialog {
    Q_OBJECT
public:
    explicit CMFCKestrovaDlg(const std::array<CategoryRecord, kCategories>& catalog, QWidget* parent = nullptr);
    CMFCKestrovaDlg();
    ~CMFCKestrovaDlg() override;

    // Set before initDialog: the picture named on the command line, and
    // whether the developer folder exists (it lets a right click on the effect
    // list cycle the language).
    std::string picturePath;
    bool developerFolder = false;

    // Installs the catalog, opens the picture (or the built-in sample) and
    // shows effect 0 of the artistic category, unprocessed.
    void initDialog();

    // The processing cycle: the selected effect rendered on the
    // PreviewSource (or the picture unprocessed after a picture change, and
    // for effects not built yet), then the status refresh.
    void processingCycle();
    // While a slider is dragged: the preview rendered on the worker with the
    // values of the moment (for an effect whose preview keeps within the
    // frame budget; a slower one is rendered when the slider is let go).
    void livePreview();
    PreviewWorker& previewWorker() { return *previewWorker_; }
    std::chrono::nanoseconds liveFrameBudget = kLiveFrameBudget;
    // Starts Apply; applyFinished is emitted when it has ended.
    void apply();
    bool applying() const { return applying_; }
    bool saving() const { return saving_; }
    // Stops a running Apply between two lines.
    void abortApply() { abort_ = true; }
    // One step of the thumbnail renderer: at most one thumbnail of a visible
    // row (the timer calls it every 100 ms).
    void thumbnailTick();
    void statusRefresh();

    // The commands of the buttons, tabs, lists and menu. Save asks for the
    // name and writes the file on a worker; saveFinished is emitted when it
    // has ended.
    void openPicture();
    // Opens a picture file as Open does (also for a dropped file and the
    // recent files); false when it could not be opened or added.
    bool openPath(const std::string& path);
    void savePicture();
    void copyPicture();
    // The kestrova-cli line that renders the current effect with the panel's
    // values on the current picture, put on the clipboard.
    void copyAsCommand();
    // DlgLooks.cpp: "Apply the look of…" asks for a picture file and replays
    // the chain of effects saved with it on the current picture, as Apply
    // does (applyFinished is emitted when it has ended); applyLookFrom does
    // it for a path, and is false when the file has no look this program can
    // replay (the status line says why).
    void applyLookOf();
    bool applyLookFrom(const std::string& path);
    // The variations view: the current effect on the preview's picture with
    // nine random parameter sets drawn from seed (the view's "more" draws
    // the next seed's); a click on one puts its values on the panel.
    void showVariations(uint32_t seed);
    void takeVariation(int index);
    VariationsView* variationsView() { return variations_; }
    void pastePicture();
    void resetParameters();
    void categoryChange();
    void effectListSelection();
    void settingsSelection(int32_t index);
    void pictureChange(int32_t position);
    void toggleThumbnailMode();
    void chooseLanguage(uint32_t language);
    void effectListContextMenu();
    // DlgSearch.cpp: the search field over the effect list. Typing lists the
    // effects of every category whose name holds the text in any language;
    // Enter or a click takes the hit (the first without a chosen row) to its
    // category and selects it there, and empties the field.
    void searchChanged(const QString& text);
    void takeSearchHit(int32_t row);
    void focusSearch();
    void pickAt(int32_t x, int32_t y);
    // Enter in a value box: the value typed is taken (brought into the
    // parameter's range) and the preview follows; Apply is not run.
    void commitTypedValue(int32_t controlId);
    void removePickPoint();

    // File dialogs, replaceable (tests answer without a window). Each gets the
    // suggested name and returns the chosen path, empty when cancelled.
    std::function<std::string(const std::string&)> openFileName;
    std::function<std::string(const std::string&)> saveFileName;
    // Yes-or-no questions before something is lost or replaced, replaceable
    // likewise; true for yes.
    std::function<bool(const std::string& question)> confirm;

    // Closes a picture tab (its close button, Ctrl+W), asking first when the
    // picture is an unsaved result. The last picture stays.
    void closePicture(int32_t position);

    PictureStore& store() { return store_; }
    CAdjustCtrl& panel() { return panel_; }
    ImageEngine& engine() { return engine_; }
    QtPanelControls& panelControls() { return *controls_; }
    const int32_t* pickPoint() const { return engine_.pickPoint; }
    uint64_t pickMode() const { return pickMode_; }
    bool thumbnailMode() const { return thumbnailMode_; }
    uint32_t overlayColour() const { return overlayColour_; }
    ImagingSettings imaging;

signals:
    void applyFinished();
    void saveFinished();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // KestrovaDlg.cpp: the window's controls and captions.
    void createControls();
    void createMenu();
    int32_t startCategory() const;
    // DlgDesktop.cpp: what the editor remembers between runs (window
    // geometry, category and effect, working resolution, last folder, recent
    // files), and the recent files menu.
    void restoreSettings();
    void storeSettings();
    void rememberFile(const std::string& path);
    void rememberFolder(const std::string& path);
    void fillRecentMenu();
    void applyCaptions();
    void applyListColours();
    void updateCursors();
    // Empties the combo boxes the current effect does not use, so no list of
    // another effect (in the language it was filled in) stays behind.
    void clearUnusedCombos();
    // DlgPictures.cpp
    bool addSource(DibPtr picture);
    // A result made by steps from the current picture: its look is the
    // current picture's extended by them, its tab names the last one.
    bool addResult(DibPtr picture, const std::vector<LookStep>& steps);
    void addSamplePicture();
    void refreshPictureTabs();
    // `before`: the picture the shown one was made from, for the comparison.
    void showInPreview(const Dib* picture, const Dib* before = nullptr);
    void peekFullScreen(const Dib* picture);
    void showAbout();
    void finishSave();
    void sayInStatus(const std::string& text);
    // The status line with a file's path in it, shortened in the middle when
    // the line is too narrow.
    void sayInStatus(const std::string& lead, const std::string& path, const std::string& tail);
    bool ask(const std::string& question);
    // Before a picture is added with all places taken: true when one can go,
    // after asking when only unsaved pictures could; otherwise says why the
    // new picture is not added.
    bool makeRoom();
    // ProcessingCycle.cpp
    // Apply's state while a run is on the worker: progress, wait cursor,
    // abort filter, Apply greyed.
    void beginApplying();
    void finishApply();
    void showLivePreview(PreviewWorker::Result result);
    void setAbortFilter(bool on);
    // Runs the recorded steps on this thread; null when the run failed or
    // was stopped (then `stopped` is set).
    DibPtr renderInWindow(const Dib& source, bool& stopped);
    void pollWhileRendering();
    // Closes the window when a close came while something ran.
    bool closeIfRequested();
    bool selectedEffectAvailable() const;
    // The picture the preview renders on: the PreviewSource, or the current
    // picture itself while the preview is zoomed.
    const Dib* previewPicture();

    const std::array<CategoryRecord, kCategories>& catalog_;
    CAdjustCtrl panel_;
    ImageEngine engine_;
    PictureStore store_;
    QtPanelControls* controls_ = nullptr;

    // Controls, and where each sits at the window's default size.
    struct Placement {
        int32_t id;
        ControlKind kind;
        QWidget* widget;
        QRect place;
    };
    std::vector<Placement> placements_;
    QSize defaultSize_;
    QMenuBar* menuBar_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    PreviewWidget* preview_ = nullptr;
    QTabBar* pictureTabs_ = nullptr;
    QTabBar* categoryTabs_ = nullptr;
    CListBoxEx* effectList_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QListWidget* searchResults_ = nullptr;  // over the effect list while the field holds text
    QComboBox* settingsCombo_ = nullptr;
    QProgressBar* progress_ = nullptr;
    StatusLine* status_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QActionGroup* languageActions_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* copyCommandAction_ = nullptr;
    QAction* applyLookAction_ = nullptr;
    QAction* variationsAction_ = nullptr;
    VariationsView* variations_ = nullptr;
    uint32_t variationSeed_ = 1;
    QAction* pasteAction_ = nullptr;
    QAction* closeAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QTimer* thumbnailTimer_ = nullptr;
    QTimer* progressTimer_ = nullptr;

    // State.
    int32_t picked_[2] = {0, 0};
    bool hasPick_ = false;
    uint64_t pickMode_ = 0;
    int32_t resolutionIndex_ = 0;
    int32_t colourIndex_ = 0;
    uint32_t lastResult_ = 0;         // handle of the last Apply's picture, 0 none
    bool previewShowsResult_ = false;  // the preview shows that picture
    bool thumbnailMode_ = false;
    bool reload_ = false;
    uint32_t overlayColour_ = 0;  // 0 plain picture, 255 fresh preview, 0x00FF00 after Apply
    uint32_t appliedLanguage_ = 0xAAAAAAAA;
    std::string lastFolder_;
    int32_t rememberedCategory_ = -1;  // the category of the last run
    std::vector<std::string> recentFiles_;  // the latest first
    uint32_t faceColour_ = 0xFFF0F0F0;

    // Re-entry guards, one per handler.
    bool inCategoryChange_ = false, inEffectSelection_ = false, inSettings_ = false, inPictureChange_ = false,
         inCycle_ = false, inThumbnail_ = false;

    // A preview or thumbnail render on this thread: between lines it lets
    // the window take a close, Escape or the right button, which stop it.
    bool rendering_ = false;
    QElapsedTimer lastPoll_;

    // The preview while dragging: the last request made, the last one whose
    // picture may no longer be shown (shown already, or replaced by the
    // window's own render), and how long the last preview of each effect
    // took, by its global index.
    std::unique_ptr<PreviewWorker> previewWorker_;
    uint64_t liveRequested_ = 0, liveFloor_ = 0;
    std::map<int32_t, std::chrono::nanoseconds> previewTimes_;

    // Apply on the worker thread.
    bool applying_ = false;
    std::atomic<bool> abort_{false};
    std::atomic<int32_t> progressTotal_{0}, progressDone_{0};
    std::thread worker_;
    DibPtr applyOutput_;  // written by the worker, read after it is joined
    std::vector<LookStep> applySteps_;  // what the run renders, for the result's look
    // A replayed look runs on an engine and a panel of its own.
    struct LookRunner {
        WorkArena arena;
        ImageEngine engine{arena};
        CAdjustCtrl panel;
    };
    std::unique_ptr<LookRunner> lookRunner_;
    std::chrono::steady_clock::time_point applyStart_;

    // Save on a worker, from a copy of the picture, so the window stays live
    // and nothing it does can take the picture away from the save.
    struct SaveOutcome {
        bool saved = false;
        std::string reason;
    };
    bool saving_ = false;
    bool closeAfterSave_ = false;  // the window was closed while saving
    // The window was closed while Apply or a render ran: the run is stopped
    // and the window closes when it has returned.
    bool closeRequested_ = false;
    std::string savePath_;
    uint32_t savedHandle_ = 0;  // the picture being saved
    QFutureWatcher<SaveOutcome>* saveWatcher_ = nullptr;
};

}  // namespace kestrova

// The processing cycle of the main window: the preview render, Apply on a
// worker thread with its progress and abort, the thumbnail renderer, and the
// picked point.

#include <QApplication>
#include <QThread>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/EffectList.h"
#include "app/KestrovaDlg.h"
#include "app/PreviewWidget.h"
#include "app/ShellText.h"
#include "app/WaitCursor.h"
#include "engine/executor/ExecuteSteps.h"
#include "framework/LabelString.h"
#include "labels/ShellLabels.h"
#include "picture/ImageConversion.h"

namespace kestrova {
namespace {

constexpr uint32_t kPreviewOverlayColour = 255;       // red
constexpr uint32_t kFilterOverlayColour = 0x00FF00;   // green

// Sets a flag for the lifetime of the object (the handlers' re-entry guards).
class Busy {
public:
    explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
    ~Busy() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

// Fitted, the preview renders on the small PreviewSource; zoomed, on the
// picture at the working resolution, as Apply does, so that what it shows is
// what Apply makes.
const Dib* CMFCKestrovaDlg::previewPicture() {
    if (!preview_->zoomed()) return store_.previewSource();
    const HeldPicture* current = store_.current();
    return current ? current->bitmap.get() : nullptr;
}

bool CMFCKestrovaDlg::selectedEffectAvailable() const {
    return panel_.effectAvailable(panel_.currentCategory, panel_.category().selected);
}

void CMFCKestrovaDlg::processingCycle() {
    if (inCycle_ || inThumbnail_ || applying_) return;
    Busy busy(inCycle_);
    // What the window renders now replaces any preview still on the worker.
    previewWorker_->cancel();
    liveFloor_ = liveRequested_;
    engine_.pickPoint = hasPick_ ? picked_ : nullptr;
    if (panel_.mode != kRunMode || reload_ || !selectedEffectAvailable()) {
        // The picture as it is: after a picture change, and for effects not
        // built yet.
        reload_ = false;
        showInPreview(previewPicture());
        preview_->setOverlay({}, 0);
        overlayColour_ = 0;
    } else if (const Dib* source = previewPicture()) {
        WaitCursor wait;
        engine_.resetRun();
        panel_.activateEffect(engine_);
        // A failed or stopped run leaves the previous preview; the overlay is
        // drawn still, unless the window is closing.
        bool stopped = false;
        const auto start = std::chrono::steady_clock::now();
        DibPtr rendered = renderInWindow(*source, stopped);
        if (rendered) {
            previewTimes_[panel_.category().firstIndex + panel_.category().selected] =
                std::chrono::steady_clock::now() - start;
            showInPreview(rendered.get(), source);
        }
        if (closeIfRequested()) return;
        overlayColour_ = kPreviewOverlayColour;
        preview_->setOverlay(QString::fromStdString(labelString(&L_previewOverlay)), overlayColour_);
    }
    statusRefresh();
}

// The recording is made here, where the panel's controls are read; the
// executor then runs on the worker while the window keeps painting. Until it
// has finished no other run may use the engine and the only input taken is
// the abort: Escape or the right mouse button.
void CMFCKestrovaDlg::apply() {
    const HeldPicture* current = store_.current();
    if (applying_ || saving_ || panel_.mode != kRunMode || !current || !selectedEffectAvailable()) return;
    beginApplying();
    engine_.pickPoint = hasPick_ ? picked_ : nullptr;
    engine_.progress.enabled = true;
    engine_.resetRun();
    panel_.activateEffect(engine_);
    applySteps_ = {lookStepFromPanel(panel_, engine_.pickPoint)};
    const Dib* input = current->bitmap.get();
    worker_ = std::thread([this, input] {
        applyOutput_ = ExecuteSteps(engine_, input);
        QMetaObject::invokeMethod(this, &CMFCKestrovaDlg::finishApply, Qt::QueuedConnection);
    });
}

void CMFCKestrovaDlg::livePreview() {
    if (applying_ || inCycle_ || inThumbnail_ || reload_ || panel_.mode != kRunMode || !selectedEffectAvailable())
        return;
    const auto measured = previewTimes_.find(panel_.category().firstIndex + panel_.category().selected);
    if (measured != previewTimes_.end() && !rendersWhileDragging(measured->second, liveFrameBudget)) return;
    const Dib* source = previewPicture();
    std::shared_ptr<const Dib> copy = source ? copyDib(*source) : nullptr;
    if (!copy) return;
    liveRequested_ = previewWorker_->request(lookStepFromPanel(panel_, hasPick_ ? picked_ : nullptr), std::move(copy));
}

void CMFCKestrovaDlg::showLivePreview(PreviewWorker::Result result) {
    if (result.picture) {
        const LookStep& step = result.step;
        previewTimes_[panel_.categories[step.category].firstIndex + step.effect] = result.elapsed;
    }
    // A render older than the picture shown, or one that failed, leaves the
    // preview as it is; while the slider moves each newer one shows.
    if (result.id <= liveFloor_ || !result.picture || applying_) return;
    liveFloor_ = result.id;
    showInPreview(result.picture.get(), result.source.get());
    overlayColour_ = kPreviewOverlayColour;
    preview_->setOverlay(QString::fromStdString(labelString(&L_previewOverlay)), overlayColour_);
    statusRefresh();
}

void CMFCKestrovaDlg::beginApplying() {
    applyStart_ = std::chrono::steady_clock::now();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    progressTotal_ = 1;
    progressDone_ = 0;
    progress_->setValue(0);
    progress_->show();
    applying_ = true;
    abort_ = false;
    applyButton_->setEnabled(false);
    setAbortFilter(true);
    progressTimer_->start();
}

void CMFCKestrovaDlg::finishApply() {
    worker_.join();
    lookRunner_.reset();
    DibPtr result = std::move(applyOutput_);
    const bool stopped = !result && engine_.abortRequested && engine_.abortRequested();
    progressTimer_->stop();
    setAbortFilter(false);
    engine_.progress.enabled = false;
    applying_ = false;
    abort_ = false;
    progress_->hide();
    QGuiApplication::restoreOverrideCursor();
    if (result) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - applyStart_).count();
        if (addResult(std::move(result), applySteps_)) {
            sayInStatus(processingTimeText(seconds));
            overlayColour_ = kFilterOverlayColour;
            preview_->setOverlay(QString::fromStdString(labelString(&L_filterOverlay)), overlayColour_);
        }
    } else {
        // A stopped or failed run made nothing: the preview keeps what it
        // showed, and no result label claims otherwise.
        sayInStatus(labelString(stopped ? &L_applyStopped : &L_applyFailed));
    }
    statusRefresh();
    emit applyFinished();
    closeIfRequested();
}

DibPtr CMFCKestrovaDlg::renderInWindow(const Dib& source, bool& stopped) {
    abort_ = false;
    rendering_ = true;
    lastPoll_.invalidate();
    setAbortFilter(true);
    DibPtr rendered = ExecuteSteps(engine_, &source);
    setAbortFilter(false);
    rendering_ = false;
    stopped = abort_.exchange(false);
    if (stopped) rendered.reset();
    return rendered;
}

// Called between lines: the queue is looked at every 20 ms, so a close or an
// abort waits for one line, not for the whole render.
void CMFCKestrovaDlg::pollWhileRendering() {
    if (lastPoll_.isValid() && lastPoll_.elapsed() < 20) return;
    lastPoll_.start();
    QCoreApplication::processEvents();
}

bool CMFCKestrovaDlg::closeIfRequested() {
    if (!closeRequested_) return false;
    closeRequested_ = false;
    close();
    return true;
}

void CMFCKestrovaDlg::setAbortFilter(bool on) {
    if (!qApp) return;
    if (on) qApp->installEventFilter(this);
    else qApp->removeEventFilter(this);
}

void CMFCKestrovaDlg::resetParameters() {
    if (applying_) return;
    panel_.resetPanel();
    processingCycle();
}

void CMFCKestrovaDlg::thumbnailTick() {
    if (inThumbnail_ || inCycle_ || applying_) return;
    ListView& view = effectList_->currentView();
    if (view.drawMode != kDrawThumbnail || !view.hasImageList || !view.thumbnailSource ||
        int32_t(view.images.size()) >= view.itemCount || view.viewId != panel_.currentCategory)
        return;
    Busy busy(inThumbnail_);
    const int32_t top = effectList_->topIndex();
    const int32_t first = std::max(0, top - 2);
    const int32_t last = std::min(view.itemCount - 1, top + effectList_->rowsInView() + 2);
    int32_t row = first;
    while (row <= last && view.thumbnailOf[row] != -1) ++row;
    if (row > last) return;

    // Render the row's effect with the values it remembers, without touching
    // the panel's controls or the picked point.
    const int32_t selected = panel_.category().selected;
    engine_.pickPoint = nullptr;
    panel_.setBound(false);
    const Dib& source = *view.thumbnailSource;
    DibPtr rendered;
    bool stopped = false;
    if (panel_.effectAvailable(panel_.currentCategory, row)) {
        panel_.selectEffect(engine_, row);
        engine_.resetRun();
        panel_.activateEffect(engine_);
        rendered = renderInWindow(source, stopped);
    }
    // A stopped render makes no thumbnail; the row is tried again later.
    DibPtr thumbnail = stopped ? nullptr : createDib32(view.thumbnailWidth, view.thumbnailHeight, 0);
    if (thumbnail) scaleBlit(*thumbnail, rendered ? *rendered : source, BlitMode::Checkerboard);
    if (thumbnail) effectList_->addThumbnail(row, imageFromDib(*thumbnail));
    panel_.selectEffect(engine_, selected);
    panel_.setBound(true);
    engine_.pickPoint = hasPick_ ? picked_ : nullptr;
    effectList_->viewport()->update();
    closeIfRequested();
}

void CMFCKestrovaDlg::pickAt(int32_t x, int32_t y) {
    if (applying_ || pickMode_ == 0) return;
    const PickPoint point = pickPointAt(x, y, preview_->placed());
    picked_[0] = point.x;
    picked_[1] = point.y;
    hasPick_ = true;
    processingCycle();
}

void CMFCKestrovaDlg::removePickPoint() {
    if (applying_ || pickMode_ == 0) return;
    hasPick_ = false;
    processingCycle();
}

}  // namespace kestrova

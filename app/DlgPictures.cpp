// The main window's pictures: the picture tabs, Open, Save, Copy, Paste, the
// built-in sample, the preview's picture, the full-screen peek and the about
// box.

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "app/Icons.h"
#include "app/KestrovaDlg.h"
#include "app/PreviewWidget.h"
#include "app/SamplePicture.h"
#include "app/ShellText.h"
#include "app/WaitCursor.h"
#include "framework/LabelString.h"
#include "labels/ShellLabels.h"
#include "picture/ImageConversion.h"

namespace kestrova {
namespace {

// A picture filling the screen until a key or a mouse button is pressed.
class FullScreenPeek : public QDialog {
public:
    // Renders the picture once at construction, letterboxed into a screen-sized canvas in the face
    // colour. Painting then only copies that image.
    FullScreenPeek(const Dib& picture, uint32_t faceColour, QWidget* parent) : QDialog(parent) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        const QRect screen = parent->screen()->geometry();
        // When the canvas cannot be made or the blit fails, shown_ stays null and paintEvent fills
        // the window colour only.
        DibPtr canvas = createDib32(screen.width(), screen.height(), 0);
        if (canvas && scaleBlit(*canvas, picture, BlitMode::Letterbox, faceColour)) shown_ = imageFromDib(*canvas);
        // The dialog covers the whole screen the parent window is on.
        setGeometry(screen);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        if (!shown_.isNull()) painter.drawImage(0, 0, shown_);
    }
    // Any key or mouse button accepts the dialog, which ends exec in peekFullScreen.
    void keyPressEvent(QKeyEvent*) override { accept(); }
    void mousePressEvent(QMouseEvent*) override { accept(); }
    // Empty: the right button already closes the peek through mousePressEvent.
    void contextMenuEvent(QContextMenuEvent*) override {}

private:
    QImage shown_;
};

// Used only when the openFileName hook is unset. It returns an empty string when the user cancels.
std::string defaultOpenFileName(QWidget* parent, const std::string& initial) {
    return QFileDialog::getOpenFileName(parent, {}, QString::fromStdString(initial), "All Files (*)").toStdString();
}

std::string defaultSaveFileName(QWidget* parent, const std::string& suggested) {
    QFileDialog dialog(parent, {}, {}, "PNG Files (*.png)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets .png added.
    dialog.setDefaultSuffix("png");
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(QString::fromStdString(suggested));
    // Cancel, or no selection, gives an empty string, which savePicture treats as no save.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

bool CMFCKestrovaDlg::ask(const std::string& question) {
    // When the confirm hook is set, it answers instead of the message box.
    if (confirm) return confirm(question);
    return QMessageBox::question(this, QApplication::applicationDisplayName(), QString::fromStdString(question)) ==
           QMessageBox::Yes;
}

bool CMFCKestrovaDlg::makeRoom() {
    // There is room when the store is not full or reports a droppable position. Only otherwise is
    // the user asked.
    if (!store_.full() || store_.droppablePosition() >= 0) return true;
    const int32_t oldest = store_.oldestUnsavedPosition();
    // Only the oldest unsaved picture is offered for removal. If the user refuses, or there is no
    // unsaved picture, the new picture is not added.
    if (oldest >= 0 && ask(labelString(&L_dropOldestUnsaved))) {
        store_.remove(oldest);
        refreshPictureTabs();
        return true;
    }
    sayInStatus(labelString(&L_pictureNotAdded));
    return false;
}

void CMFCKestrovaDlg::closePicture(int32_t position) {
    // Ignored during an Apply or a save, for an out-of-range position, and when only one tab
    // remains.
    if (applying_ || saving_ || position < 0 || position >= store_.tabCount() || store_.tabCount() < 2) return;
    const HeldPicture& held = store_.slot(store_.slotAt(position));
    // A kept picture closes without asking.
    if (!held.kept && !ask(labelString(&L_closeUnsaved))) return;
    const bool wasCurrent = position == store_.selectedPosition();
    store_.remove(position);
    refreshPictureTabs();
    // Closing another tab leaves the preview alone. Closing the current one shows the store's new
    // selection, with reload_ set.
    if (!wasCurrent) return;
    reload_ = true;
    // Thumbnail mode goes through categoryChange, which remakes the thumbnails from the new
    // picture and still reaches processingCycle through effectListSelection.
    if (thumbnailMode_) categoryChange();
    else processingCycle();
}

bool CMFCKestrovaDlg::addSource(DibPtr picture) {
    // makeRoom runs first, so a full store may ask about dropping a picture before the add.
    // Callers fill store_.pending just before calling this.
    if (!makeRoom() || !store_.addPicture(std::move(picture))) return false;
    refreshPictureTabs();
    showInPreview(store_.current()->bitmap.get());
    return true;
}

bool CMFCKestrovaDlg::addResult(DibPtr picture, const std::vector<LookStep>& steps) {
    // An empty chain adds nothing. The last step names the category and effect the result is
    // labelled with.
    if (steps.empty()) return false;
    const LookStep& last = steps.back();
    PictureStore::Added added{};
    if (!makeRoom() || !store_.addPicture(std::move(picture), panel_.categories[last.category].name,
                                          panel_.effectEntry(last.category, last.effect), &added))
        return false;
    const HeldPicture& result = store_.slot(added.slot);
    // The stored look is the one in the result's record, extended by these steps together with the
    // current resolution index and scaling.
    store_.setLook(result.handle, extendLook(result.record.look, steps, resolutionIndex_,
                                             static_cast<int32_t>(imaging.scaling)));
    // Remembered so savePicture can find the result while the preview shows it.
    lastResult_ = result.handle;
    refreshPictureTabs();
    showInPreview(result.bitmap.get());
    // Set after showInPreview, because that call always clears the flag.
    previewShowsResult_ = true;
    return true;
}

void CMFCKestrovaDlg::addSamplePicture() {
    DibPtr sample = drawSamplePicture();
    if (!sample) return;
    // The sample has no file; its pending record carries its own size and name.
    store_.pending = {sample->width, sample->height, samplePictureName()};
    addSource(std::move(sample));
}

// The tabs follow the store: one icon tab per held picture, in its order.
void CMFCKestrovaDlg::refreshPictureTabs() {
    // Signals from the tab bar are blocked while its tabs are removed and added again.
    const QSignalBlocker blocker(pictureTabs_);
    while (pictureTabs_->count() > 0) pictureTabs_->removeTab(0);
    for (int32_t position = 0; position < store_.tabCount(); ++position) {
        const HeldPicture& held = store_.slot(store_.slotAt(position));
        // A picture without an icon gets an empty one.
        const QIcon icon(QPixmap::fromImage(held.icon ? imageFromDib(*held.icon) : QImage()));
        pictureTabs_->addTab(icon, {});
        pictureTabs_->setTabToolTip(position, QString::fromStdString(pictureTooltip(held.record)));
    }
    // The last picture cannot be closed, so its tab has no close button.
    const auto side = static_cast<QTabBar::ButtonPosition>(
        pictureTabs_->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, pictureTabs_));
    if (pictureTabs_->count() == 1) {
        if (QWidget* button = pictureTabs_->tabButton(0, side)) {
            pictureTabs_->setTabButton(0, side, nullptr);
            button->deleteLater();
        }
    }
    // The current tab follows the store's selection.
    pictureTabs_->setCurrentIndex(store_.selectedPosition());
}

void CMFCKestrovaDlg::showInPreview(const Dib* picture, const Dib* before) {
    // Any picture shown here counts as not being the result.
    previewShowsResult_ = false;
    // A null picture changes only the flag and leaves the preview as it was.
    if (picture) preview_->showPicture(*picture, faceColour_, before);
}

void CMFCKestrovaDlg::pictureChange(int32_t position) {
    if (inPictureChange_ || applying_) return;
    inPictureChange_ = true;
    store_.select(position);
    // The cached preview source belongs to the old picture, so it is dropped before the cycle.
    store_.discardPreviewSource();
    reload_ = true;
    if (thumbnailMode_) categoryChange();
    else processingCycle();
    inPictureChange_ = false;
}

void CMFCKestrovaDlg::openPicture() {
    if (applying_) return;
    // The current picture's file, or else the folder last used.
    const HeldPicture* current = store_.current();
    std::string initial = current ? current->record.name : std::string();
    // The sample and pasted pictures have names that are not files, so the dialog opens in
    // lastFolder_ instead.
    if (!QFileInfo::exists(QString::fromStdString(initial))) initial = lastFolder_;
    const std::string path = openFileName ? openFileName(initial) : defaultOpenFileName(this, initial);
    if (!path.empty()) openPath(path);
}

bool CMFCKestrovaDlg::openPath(const std::string& path) {
    if (applying_ || saving_) return false;
    WaitCursor wait;
    std::string reason;
    PictureRecord record;
    DibPtr picture = loadPicture(path, imaging, record, reason);
    if (!picture) {
        sayInStatus(labelString(&L_openFailed) + ": ", path, " (" + reason + ")");
        return false;
    }
    // A non-empty load warning is reported as a profile not understood, once the picture is in the
    // store.
    const bool profileIgnored = !record.warning.empty();
    store_.pending = record;
    if (!addSource(std::move(picture))) return false;
    // picturePath and the recent files change only after the store took the picture.
    picturePath = path;
    rememberFile(path);
    if (profileIgnored) sayInStatus(labelString(&L_profileNotUnderstood) + ": ", path, {});
    else sayInStatus({});
    reload_ = true;
    // categoryChange refreshes the thumbnails and, through effectListSelection, runs the effect on
    // the new picture.
    categoryChange();
    return true;
}

void CMFCKestrovaDlg::savePicture() {
    const HeldPicture* current = store_.current();
    if (applying_ || saving_ || !current) return;
    // A picture without a folder of its own (the sample, a paste) is
    // suggested in the folder last used.
    std::string suggested = suggestedSaveName(current->record.name);
    // For example, the sample's bare name becomes lastFolder_/name. A name that already contains a
    // folder is kept as it is.
    if (suggested.find('/') == std::string::npos && !lastFolder_.empty()) suggested = lastFolder_ + "/" + suggested;
    const std::string path = saveFileName ? saveFileName(suggested) : defaultSaveFileName(this, suggested);
    if (path.empty()) return;
    // The result of the last Apply while the preview shows it, else the
    // current picture; either is written at the current picture's own size.
    const HeldPicture* result = previewShowsResult_ ? store_.findHandle(lastResult_) : nullptr;
    const HeldPicture& saved = result ? *result : *current;
    // The worker thread gets its own shared pointer to this picture. A null result is reported as
    // out of memory.
    std::shared_ptr<const Dib> picture = copyDib(*saved.bitmap);
    if (!picture) {
        sayInStatus(labelString(&L_saveFailed) + ": ", path, " (out of memory)");
        return;
    }
    // Qt's own question is off (see defaultSaveFileName): this one is asked
    // whichever way the name was chosen.
    if (QFileInfo::exists(QString::fromStdString(path)) && !ask(labelString(&L_replaceFile) + "\n" + path)) return;
    // While saving_ is set, openPath, closePicture, savePicture, applyLookOf and drag enters all
    // refuse, until finishSave clears it.
    saving_ = true;
    savePath_ = path;
    // The handle of the picture actually written, result or current, is the one marked kept on
    // success.
    savedHandle_ = saved.handle;
    progress_->setRange(0, 0);  // busy: the encoder cannot say how far it is
    progress_->show();
    statusRefresh();
    saveWatcher_ = new QFutureWatcher<SaveOutcome>(this);
    connect(saveWatcher_, &QFutureWatcherBase::finished, this, &CMFCKestrovaDlg::finishSave);
    saveWatcher_->setFuture(QtConcurrent::run(
        [path, picture, record = current->record, scaling = imaging.scaling] {
            SaveOutcome outcome;
            outcome.saved = kestrova::savePicture(path, *picture, record, scaling, outcome.reason);
            return outcome;
        }));
}

void CMFCKestrovaDlg::finishSave() {
    // The watcher's finished signal brings this back to the window's thread with the worker's
    // outcome.
    const SaveOutcome outcome = saveWatcher_->result();
    saveWatcher_->deleteLater();
    saveWatcher_ = nullptr;
    saving_ = false;
    progress_->hide();
    // Range 0 to 1 turns the bar back from the busy mode set in savePicture.
    progress_->setRange(0, 1);
    if (outcome.saved) {
        // Marks the written picture kept, so closing it later does not ask.
        store_.setKept(savedHandle_, true);
        rememberFolder(savePath_);
        sayInStatus(labelString(&L_savedTo) + ": ", savePath_, {});
    } else {
        sayInStatus(labelString(&L_saveFailed) + ": ", savePath_, " (" + outcome.reason + ")");
    }
    statusRefresh();
    emit saveFinished();
    // A close asked for while saving happens now, unless the save failed
    // and the picture is still to be saved.
    if (closeAfterSave_) {
        closeAfterSave_ = false;
        if (outcome.saved) close();
    }
}

// The current picture goes to the clipboard at its own size, as an image
// other programs take.
void CMFCKestrovaDlg::copyAsCommand() {
    const HeldPicture* current = store_.current();
    if (applying_ || !current) return;
    const std::string& name = current->record.name;
    ApplyCommand command;
    // A pasted picture or the sample has no file; the line then names one to fill in.
    command.input = QFileInfo::exists(QString::fromStdString(name)) ? name : "INPUT.png";
    // Beside the picture, never over it.
    command.output = suggestedSaveName(command.input);
    // Inserted four characters before the end, ahead of the suffix. For example, pic.png becomes
    // pic-result.png.
    command.output.insert(command.output.size() - 4, "-result");
    command.category = panel_.currentCategory;
    command.effect = panel_.category().selected;
    // Each defined slot adds its option with a row=value pair: sliders first, then combos, then
    // checks. For example, slider row 2 at 40 gives --slider with 2=40.
    for (const auto& [kind, option] :
         {std::pair{kSlotTrackbar, "--slider"}, std::pair{kSlotCombo, "--combo"}, std::pair{kSlotCheck, "--check"}}) {
        for (int32_t row = 0; row < kPanelRows; ++row) {
            const ParamSlot& slot = panel_.slotAt(row, kind);
            if (slot.defined)
                command.options.push_back({option, std::to_string(row) + "=" + std::to_string(panel_.readSlotControl(&slot))});
        }
    }
    // The point is included only when a pick exists and pick mode is on.
    if (hasPick_ && pickMode_)
        command.options.push_back({"--point", std::to_string(picked_[0]) + "," + std::to_string(picked_[1])});
    command.options.push_back({"--resolution", std::to_string(resolutionIndex_)});
    command.options.push_back({"--scaling", std::to_string(static_cast<int32_t>(imaging.scaling))});
    // The finished command line goes to the clipboard as text.
    QGuiApplication::clipboard()->setText(QString::fromStdString(applyCommandLine(command)));
}

void CMFCKestrovaDlg::copyPicture() {
    const HeldPicture* current = store_.current();
    if (applying_ || !current) return;
    WaitCursor wait;
    const Dib& picture = *current->bitmap;
    const PictureRecord& record = current->record;
    DibPtr scaled;
    // The picture is scaled back to its recorded size when both sides lie within 1 to
    // kMaxPictureSide and differ from the held bitmap. Otherwise the bitmap is used as it is.
    if (record.width >= 1 && record.width <= kMaxPictureSide && record.height >= 1 && record.height <= kMaxPictureSide &&
        (record.width != picture.width || record.height != picture.height))
        scaled = scalePicture(picture, record.width, record.height, imaging.scaling);
    const QImage image = imageFromDib(scaled ? *scaled : picture);
    // A null image leaves the clipboard unchanged.
    if (!image.isNull()) QGuiApplication::clipboard()->setImage(image);
    statusRefresh();
}

void CMFCKestrovaDlg::pastePicture() {
    if (applying_) return;
    WaitCursor wait;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Null when the clipboard holds no image or the conversion gives no picture.
    DibPtr pasted = data && data->hasImage() ? dibFromImage(qvariant_cast<QImage>(data->imageData())) : nullptr;
    if (!pasted) {
        sayInStatus(labelString(&L_pasteFailed));
        return;
    }
    const PictureSize fitted =
        fitSize(imaging.workingResolution.width, imaging.workingResolution.height, pasted->width, pasted->height);
    // The paste is rescaled only when fitting it to the working resolution changes its size.
    if (fitted.width != pasted->width || fitted.height != pasted->height)
        pasted = scalePicture(*pasted, fitted.width, fitted.height, imaging.scaling);
    // A failed rescale ends the paste without a message.
    if (!pasted) return;
    // Named by the paste label plus the store's next handle number.
    store_.pending = {fitted.width, fitted.height, labelString(&L_pasteFile) + std::to_string(store_.nextHandle())};
    if (!addSource(std::move(pasted))) return;
    // The clipboard may hold something else tomorrow: a pasted picture is
    // unsaved until it is saved.
    store_.setKept(store_.current()->handle, false);
    picturePath = store_.current()->record.name;
    reload_ = true;
    categoryChange();
}

void CMFCKestrovaDlg::peekFullScreen(const Dib* picture) {
    if (!picture || applying_) return;
    // Modal: exec returns once a key or mouse press accepts the peek.
    FullScreenPeek peek(*picture, faceColour_, this);
    peek.showFullScreen();
    peek.exec();
}

void CMFCKestrovaDlg::showAbout() {
    QDialog about(this);
    about.setWindowTitle("Kestrova");
    // Widgets created with &about as parent are deleted with the dialog when this method returns.
    auto* icon = new QLabel(&about);
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    // KESTROVA_VERSION is joined to the text at compile time, so it must be a string literal.
    auto* text = new QLabel("Kestrova " KESTROVA_VERSION "\nImage effects editor", &about);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
    connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    auto* column = new QVBoxLayout(&about);
    column->addLayout(row);
    column->addWidget(buttons);
    about.exec();
}

}  // namespace kestrova

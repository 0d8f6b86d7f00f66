/*
 * The main window. It builds its controls from a dialog template scaled to the font, then its menu
 * and shortcuts. It wires the panel controls, tabs, effect search, preview and buttons to
 * handlers, and keeps captions and enabled states current through statusRefresh. Construction also
 * creates the preview worker, whose results are posted back to the window's thread. initDialog
 * must run afterwards to load the catalog, settings, progress hooks and first picture, and to
 * start the thumbnail timer. While Apply or a render runs, the event filter swallows input except
 * aborts. A close then becomes a request honoured once the run returns, or after a save.
 */
#include "app/KestrovaDlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QThread>
#include <QTimer>

#include "app/DialogTemplate.h"
#include "app/EffectList.h"
#include "app/Icons.h"
#include "app/LookLabels.h"
#include "app/PanelWidgets.h"
#include "app/PreviewWidget.h"
#include "app/QtPanelControls.h"
#include "app/ShellText.h"
#include "effects/EffectCatalog.h"
#include "framework/LabelString.h"
#include "labels/SettingsLists.h"
#include "labels/ShellLabels.h"

namespace kestrova {
namespace {

// Held down anywhere in the window but a text field, the backslash key shows
// the picture before the effect in the preview.
class BeforeKey : public QObject {
public:
    // The filter is owned by the preview and installed on the whole application in createControls.
    explicit BeforeKey(PreviewWidget* preview) : QObject(preview), preview_(preview) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        // Only key presses and releases are examined. Every other event passes on.
        if (!press && event->type() != QEvent::KeyRelease) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Other keys, an inactive preview window, and a focused line edit (so a backslash can be
        // typed there) are all passed on.
        if (key->key() != Qt::Key_Backslash || !preview_->isActiveWindow() ||
            qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            return QObject::eventFilter(watched, event);
        // Auto-repeats are ignored, so holding the key gives one press and one release. The event
        // is consumed either way.
        if (!key->isAutoRepeat()) preview_->holdBefore(press);
        return true;
    }

private:
    PreviewWidget* preview_;
};

QString shown(const LabelText& label) { return QString::fromStdString(labelString(&label)); }

// The value is read as 0xRRGGBB, and the top byte is ignored.
QColor fromRgb(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

CMFCKestrovaDlg::CMFCKestrovaDlg() : CMFCKestrovaDlg(effectCatalog()) {}

CMFCKestrovaDlg::CMFCKestrovaDlg(const std::array<CategoryRecord, kCategories>& catalog, QWidget* parent)
    : QDialog(parent), catalog_(catalog) {
    // These flags make the window a normal top-level window with minimise, maximise and close
    // boxes.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Apply asks from its worker; a render in the window also lets the
    // window see a close or an abort.
    engine_.abortRequested = [this] {
        // Only on the window's own thread, and during a render, does the check poll the window.
        // From the worker it just reads abort_.
        if (QThread::currentThread() == thread() && rendering_) pollWhileRendering();
        return abort_.load();
    };
    // The store receives the same window colour the dialog uses.
    faceColour_ = palette().color(QPalette::Window).rgba();
    store_.faceColour = faceColour_;
    createControls();
    createMenu();
    // The worker is created after the controls, since its deliveries reach showLivePreview through
    // a queued call on the window's thread.
    previewWorker_ = std::make_unique<PreviewWorker>(catalog_, [this](PreviewWorker::Result result) {
        // Move-only results travel to the window's thread shared.
        auto shared = std::make_shared<PreviewWorker::Result>(std::move(result));
        QMetaObject::invokeMethod(this, [this, shared] { showLivePreview(std::move(*shared)); }, Qt::QueuedConnection);
    });
    thumbnailTimer_ = new QTimer(this);
    // Thumbnails are advanced every 100 ms. The progress bar is redrawn every 40 ms from the
    // atomic counters the engine hooks update.
    thumbnailTimer_->setInterval(100);
    connect(thumbnailTimer_, &QTimer::timeout, this, &CMFCKestrovaDlg::thumbnailTick);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(40);
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        // A total of at least 1 keeps the range from being 0..0, which QProgressBar shows as a
        // busy indicator.
        progress_->setRange(0, std::max(1, progressTotal_.load()));
        progress_->setValue(progressDone_.load());
    });
}

CMFCKestrovaDlg::~CMFCKestrovaDlg() {
    // Its deliveries call into the window: it goes first.
    previewWorker_.reset();
    // A save under way is finished, so the file is whole.
    if (saveWatcher_) saveWatcher_->waitForFinished();
    // A worker still running is told to abort and joined, so it ends before the members it may use
    // are destroyed.
    if (worker_.joinable()) {
        abort_ = true;
        worker_.join();
    }
    setAbortFilter(false);
}

void CMFCKestrovaDlg::createControls() {
    const QFontMetrics metrics(font());
    // The dialog-unit scale comes from this font: the advance of the 52 Latin letters and the line
    // height, passed to baseUnitsFor.
    const DialogBaseUnits base =
        baseUnitsFor(metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), metrics.height());
    menuBar_ = new QMenuBar(this);
    menu_ = menuBar_->addMenu("Kestrova");
    // Every template control is placed below the menu bar's height.
    const int top = menuBar_->sizeHint().height();
    const DialogRect size = toPixels(kDialogSize, base);
    // Under the template's controls, a status line as wide as the window.
    const DialogRect strip = toPixels({6, 0, kDialogSize.width - 12, 14}, base);
    const int stripTop = top + size.height;
    // The height is menu bar plus template plus status strip, with a bottom margin equal to the
    // strip's left inset.
    defaultSize_ = QSize(size.width, stripTop + strip.height + strip.x);
    // The minimum size is the default size, so the window can only grow. resizeEvent relies on dx
    // and dy being at least 0.
    setMinimumSize(defaultSize_);
    setAcceptDrops(true);
    resize(defaultSize_);
    menuBar_->setGeometry(0, 0, size.width, top);

    controls_ = new QtPanelControls(this);
    connect(controls_, &QtPanelControls::changed, this, [this](int32_t id, bool scroll, bool endOfScroll) {
        // A change that controlChanged reports runs the full cycle. Otherwise a slider still being
        // dragged only refreshes the live preview.
        if (panel_.controlChanged(id, scroll, endOfScroll)) processingCycle();
        else if (scroll && !endOfScroll) livePreview();
    });
    connect(controls_, &QtPanelControls::entered, this, &CMFCKestrovaDlg::commitTypedValue);

    int checkNumber = 0;
    for (const TemplateControl& control : dialogTemplate()) {
        const DialogRect place = toPixels(control.place, base);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::GroupBox: widget = new QGroupBox(this); break;
            // The label's text and the check boxes' "Check1", "Check2"… are placeholders until
            // captions are set.
            case ControlKind::ParamLabel: widget = new ClickableLabel(QString(31, 'X'), this); break;
            case ControlKind::Trackbar: {
                auto* slider = new QSlider(Qt::Horizontal, this);
                slider->setTickPosition(QSlider::NoTicks);
                widget = slider;
                break;
            }
            case ControlKind::Edit: {
                // A picture dropped on a value box is for the window.
                auto* edit = new QLineEdit(this);
                edit->setAcceptDrops(false);
                widget = edit;
                break;
            }
            case ControlKind::Spin: widget = new SpinArrows(this); break;
            case ControlKind::Combo: widget = new QComboBox(this); break;
            case ControlKind::Check: widget = new QCheckBox(QString("Check%1").arg(++checkNumber), this); break;
            case ControlKind::Preview: widget = preview_ = new PreviewWidget(this); break;
            case ControlKind::Button: {
                auto* button = new QPushButton(this);
                button->setAutoDefault(false);
                switch (control.id) {
                    case IdApply: applyButton_ = button; break;
                    case IdCancel: cancelButton_ = button; break;
                    case IdReset: resetButton_ = button; break;
                    case IdOpen: openButton_ = button; break;
                    // Any button id other than Apply, Cancel, Reset and Open is taken as the Save
                    // button.
                    default: saveButton_ = button; break;
                }
                widget = button;
                break;
            }
            case ControlKind::PictureTabs: widget = pictureTabs_ = new QTabBar(this); break;
            case ControlKind::CategoryTabs: widget = categoryTabs_ = new QTabBar(this); break;
            case ControlKind::SettingsCombo: widget = settingsCombo_ = new QComboBox(this); break;
            case ControlKind::EffectList: widget = effectList_ = new CListBoxEx(this); break;
            case ControlKind::Progress: widget = progress_ = new QProgressBar(this); break;
            case ControlKind::Status: widget = status_ = new StatusLine(this); break;
            case ControlKind::SearchField: {
                searchField_ = new QLineEdit(this);
                searchField_->setAcceptDrops(false);
                searchField_->setClearButtonEnabled(true);
                widget = searchField_;
                break;
            }
        }
        widget->setObjectName(QString("control%1").arg(control.id));
        int height = place.height;
        if (control.kind == ControlKind::Combo || control.kind == ControlKind::SettingsCombo)
            height = std::max(height, std::min(widget->sizeHint().height(), toPixels({0, 0, 0, 15}, base).height));
        widget->setGeometry(place.x, place.y + top, place.width, height);
        placements_.push_back({control.id, control.kind, widget, {}});
        // Only panel parameter controls go to controls_. Group boxes, the preview, buttons and
        // every kind ordered at or after PictureTabs are left out.
        if (control.kind != ControlKind::GroupBox && control.kind != ControlKind::Preview &&
            control.kind != ControlKind::Button && control.kind < ControlKind::PictureTabs)
            controls_->add(control.id, widget);
    }

    // Apply takes the place of the hidden Cancel as well. It is no default
    // button: Enter in a value box takes the value, Ctrl+Enter applies.
    applyButton_->setEnabled(false);
    resetButton_->setEnabled(false);
    cancelButton_->hide();
    // Apply is widened to end at Cancel's right edge, filling the space Cancel leaves.
    applyButton_->setGeometry(applyButton_->x(), applyButton_->y(),
                              cancelButton_->geometry().right() - applyButton_->x() + 1, applyButton_->height());
    // The status line runs along the bottom with the progress bar over its
    // right end; the effect list reaches down to where the buttons end.
    status_->setGeometry(strip.x, stripTop, strip.width, strip.height);
    progress_->setGeometry(progress_->x(), stripTop + (strip.height - progress_->height()) / 2, progress_->width(),
                           progress_->height());
    // The effect list is stretched down to the bottom of Apply.
    effectList_->setGeometry(effectList_->x(), effectList_->y(), effectList_->width(),
                             applyButton_->geometry().bottom() + 1 - effectList_->y());
    // Geometries are recorded only after these adjustments, so resizeEvent starts from the
    // adjusted layout.
    for (Placement& placement : placements_) placement.place = placement.widget->geometry();
    progress_->hide();
    progress_->setTextVisible(false);
    // The progress bar sits above the status line it overlaps.
    progress_->raise();

    pictureTabs_->setIconSize({PictureStore::kIconSize, PictureStore::kIconSize});
    pictureTabs_->setUsesScrollButtons(true);
    pictureTabs_->setTabsClosable(true);
    pictureTabs_->setDrawBase(false);
    // Eight icon tabs share the bar's width.
    categoryTabs_->setIconSize({24, 24});
    // The style sheet strips padding and minimum width so all category tabs fit. setExpanding then
    // shares out the bar's width.
    categoryTabs_->setStyleSheet("QTabBar::tab { padding: 2px 0px; min-width: 0px; margin: 0px; }");
    categoryTabs_->setUsesScrollButtons(false);
    categoryTabs_->setExpanding(true);
    categoryTabs_->setDrawBase(false);
    for (int32_t category = 0; category < kCategories; ++category) categoryTabs_->addTab(categoryIcon(category), {});
    // These widgets' events pass through this window's eventFilter, for right clicks, context
    // menus and the search keys.
    for (QTabBar* tabs : {pictureTabs_, categoryTabs_}) tabs->installEventFilter(this);
    applyButton_->installEventFilter(this);
    effectList_->installEventFilter(this);
    searchField_->installEventFilter(this);
    // Installed on the whole application, so the backslash works whichever widget has focus.
    qApp->installEventFilter(new BeforeKey(preview_));
    searchResults_ = new QListWidget(this);
    searchResults_->setObjectName("effectSearchResults");
    searchResults_->setIconSize({16, 16});
    searchResults_->hide();
    connect(searchField_, &QLineEdit::textChanged, this, &CMFCKestrovaDlg::searchChanged);
    // Enter takes the current hit. With none current, takeSearchHit takes row 0.
    connect(searchField_, &QLineEdit::returnPressed, this, [this] { takeSearchHit(searchResults_->currentRow()); });
    connect(searchResults_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { takeSearchHit(searchResults_->row(item)); });
    connect(searchResults_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { takeSearchHit(searchResults_->row(item)); });

    connect(applyButton_, &QPushButton::clicked, this, &CMFCKestrovaDlg::apply);
    connect(resetButton_, &QPushButton::clicked, this, &CMFCKestrovaDlg::resetParameters);
    connect(openButton_, &QPushButton::clicked, this, &CMFCKestrovaDlg::openPicture);
    connect(saveButton_, &QPushButton::clicked, this, &CMFCKestrovaDlg::savePicture);
    connect(cancelButton_, &QPushButton::clicked, this, &CMFCKestrovaDlg::close);
    connect(categoryTabs_, &QTabBar::currentChanged, this, [this] { categoryChange(); });
    // A click on the category shown brings the effects back from a settings list.
    connect(categoryTabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        // currentChanged does not fire for the tab already current, so a click on it re-runs
        // categoryChange only when a settings list (view id ≥ kScalingView) is showing.
        if (index == categoryTabs_->currentIndex() && effectList_->currentView().viewId >= kScalingView)
            categoryChange();
    });
    connect(pictureTabs_, &QTabBar::currentChanged, this, [this](int position) { pictureChange(position); });
    connect(pictureTabs_, &QTabBar::tabCloseRequested, this, [this](int position) { closePicture(position); });
    // setView blocks this signal while it fills the list, so only user selections reach
    // effectListSelection.
    connect(effectList_, &QListWidget::currentRowChanged, this, [this] { effectListSelection(); });
    connect(settingsCombo_, &QComboBox::activated, this, [this](int index) { settingsSelection(index); });
    connect(preview_, &PreviewWidget::picked, this, &CMFCKestrovaDlg::pickAt);
    connect(preview_, &PreviewWidget::pointRemoved, this, &CMFCKestrovaDlg::removePickPoint);
    // An Apply result is shown at its own size either way; anything else is
    // rendered again at the size the preview now wants.
    connect(preview_, &PreviewWidget::fitChanged, this, [this] {
        if (!previewShowsResult_) processingCycle();
    });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // Clipboard changes refresh the state, such as Paste, only while nothing is running.
        if (!applying_ && !rendering_) statusRefresh();
    });
    updateCursors();
}

// The window grows from its default size: the preview and the effect list
// take the room (see stretchedPlace).
void CMFCKestrovaDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // dx and dy are the growth beyond the default size, never negative.
    const int32_t dx = std::max(0, width() - defaultSize_.width()), dy = std::max(0, height() - defaultSize_.height());
    menuBar_->setGeometry(0, 0, width(), menuBar_->height());
    for (const Placement& placement : placements_) {
        const QRect& at = placement.place;
        const DialogRect moved =
            stretchedPlace(placement.id, placement.kind, {at.x(), at.y(), at.width(), at.height()}, dx, dy);
        placement.widget->setGeometry(moved.x, moved.y, moved.width, moved.height);
    }
    // The search results follow the effect list's new geometry.
    searchResults_->setGeometry(effectList_->geometry());
}

void CMFCKestrovaDlg::createMenu() {
    const auto add = [this](QKeySequence keys, void (CMFCKestrovaDlg::*command)()) {
        // Actions start without text. applyCaptions fills it in the current language.
        QAction* action = menu_->addAction(QString(), this, command);
        action->setShortcut(keys);
        // Adding the action to the window keeps its shortcut working while the menu is closed.
        addAction(action);
        return action;
    };
    openAction_ = add(QKeySequence::Open, &CMFCKestrovaDlg::openPicture);
    recentMenu_ = menu_->addMenu(QString());
    applyLookAction_ = menu_->addAction(QString(), this, &CMFCKestrovaDlg::applyLookOf);
    variationsAction_ = menu_->addAction(QString(), this, [this] { showVariations(variationSeed_); });
    variationsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    addAction(variationsAction_);
    saveAction_ = add(QKeySequence::Save, &CMFCKestrovaDlg::savePicture);
    menu_->addSeparator();
    copyAction_ = add(QKeySequence::Copy, &CMFCKestrovaDlg::copyPicture);
    copyCommandAction_ = menu_->addAction(QString(), this, &CMFCKestrovaDlg::copyAsCommand);
    pasteAction_ = add(QKeySequence::Paste, &CMFCKestrovaDlg::pastePicture);
    closeAction_ = menu_->addAction(QString(), this, [this] { closePicture(store_.selectedPosition()); });
    closeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(closeAction_);
    menu_->addSeparator();
    languageMenu_ = menu_->addMenu(QString());
    languageActions_ = new QActionGroup(this);
    // Action i of the group is language i. applyCaptions checks the action at the language's
    // index.
    for (uint32_t language = 0; language < 3; ++language) {
        QAction* action = languageMenu_->addAction(QString::fromUtf8(kLanguageNames[language]), this,
                                                   [this, language] { chooseLanguage(language); });
        action->setCheckable(true);
        languageActions_->addAction(action);
    }
    menu_->addSeparator();
    aboutAction_ = menu_->addAction(QString(), this, &CMFCKestrovaDlg::showAbout);
    menu_->addSeparator();
    quitAction_ = menu_->addAction(QString(), this, &QWidget::close);
    quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(quitAction_);
    auto* applyKeys = new QAction(this);
    // Both Return and keypad Enter with Ctrl apply. This has no menu entry.
    applyKeys->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(applyKeys, &QAction::triggered, this, &CMFCKestrovaDlg::apply);
    addAction(applyKeys);
    const auto addZoomKeys = [this](QList<QKeySequence> keys, std::function<void()> zoom) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, zoom);
        addAction(action);
    };
    // Ctrl+= is added beside the platform's zoom-in keys.
    addZoomKeys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { preview_->zoomIn(); });
    addZoomKeys({QKeySequence::ZoomOut}, [this] { preview_->zoomOut(); });
    addZoomKeys({QKeySequence(Qt::CTRL | Qt::Key_1)}, [this] { preview_->setZoom(1.0); });
    // Ctrl+1 shows actual size and Ctrl+0 fits the picture to the preview.
    addZoomKeys({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { preview_->setZoom(PreviewWidget::kFit); });
    auto* searchKeys = new QAction(this);
    searchKeys->setShortcut(QKeySequence::Find);
    connect(searchKeys, &QAction::triggered, this, &CMFCKestrovaDlg::focusSearch);
    addAction(searchKeys);
}

void CMFCKestrovaDlg::initDialog() {
    setWindowIcon(applicationIcon());
    // Default resolution and background colour are set first; restoreSettings runs after the
    // catalog is loaded.
    resolutionIndex_ = DefaultWorkingResolution;
    imaging.workingResolution = workingResolution(resolutionIndex_);
    colourIndex_ = DefaultBackgroundColour;
    applyListColours();

    panel_.initCatalog(catalog_, controls_, kPanelControlIds);
    restoreSettings();
    // These hooks write the atomics that progressTimer_ shows. end resets the done count to 0.
    engine_.progress.begin = [this](int32_t total) {
        progressTotal_ = total;
        progressDone_ = 0;
    };
    engine_.progress.lineDone = [this] { ++progressDone_; };
    engine_.progress.end = [this] { progressDone_ = 0; };

    // A picture named on the command line is tried first. A failure puts the path and reason in
    // the status line. Only a picture addSource accepts is remembered as recent, with any pending
    // colour-profile warning shown.
    if (!picturePath.empty()) {
        std::string reason;
        DibPtr picture = loadPicture(picturePath, imaging, store_.pending, reason);
        const bool profileIgnored = !store_.pending.warning.empty();
        if (!picture) {
            sayInStatus(labelString(&L_openFailed) + ": ", picturePath, " (" + reason + ")");
        } else if (addSource(std::move(picture))) {
            rememberFile(picturePath);
            if (profileIgnored) sayInStatus(labelString(&L_profileNotUnderstood) + ": ", picturePath, {});
        }
    }
    // When no picture is held (no path, a failed load or a rejected picture), the sample is added,
    // so a picture is present from the start.
    if (!store_.current()) addSamplePicture();

    reload_ = true;
    {
        // The tab is set silently and categoryChange is called once, so it runs even when the
        // start category is already the current tab.
        const QSignalBlocker blocker(categoryTabs_);
        categoryTabs_->setCurrentIndex(startCategory());
    }
    categoryChange();
    thumbnailTimer_->start();
}

// The category of the last run while its effect is built; else the
// artistic category, while its first effect is built; until then the
// first category whose first effect is, so the first screen shows one that
// works.
int32_t CMFCKestrovaDlg::startCategory() const {
    // The fallback reaches kArtistic even when none of the categories has its first effect
    // available.
    if (rememberedCategory_ >= 0 &&
        panel_.effectAvailable(rememberedCategory_, panel_.categories[rememberedCategory_].selected))
        return rememberedCategory_;
    constexpr int32_t kArtistic = 5;
    if (panel_.effectAvailable(kArtistic, 0)) return kArtistic;
    for (int32_t category = 0; category < kCategories; ++category)
        if (panel_.effectAvailable(category, 0)) return category;
    return kArtistic;
}

void CMFCKestrovaDlg::applyCaptions() {
    // Recording the language lets statusRefresh reapply captions only after the language changes.
    appliedLanguage_ = currentLanguage();
    openButton_->setText(shown(L_openButton));
    saveButton_->setText(shown(L_saveButton));
    resetButton_->setText(shown(L_reset));
    applyButton_->setText(shown(L_apply));
    cancelButton_->setText(shown(L_cancel));
    openAction_->setText(shown(L_openFile));
    saveAction_->setText(shown(L_saveFile));
    copyAction_->setText(shown(L_copy));
    copyCommandAction_->setText(shown(L_copyAsCommand));
    applyLookAction_->setText(shown(L_applyLookOf));
    variationsAction_->setText(shown(L_variations));
    pasteAction_->setText(shown(L_paste));
    closeAction_->setText(shown(L_closePicture));
    aboutAction_->setText(shown(L_about));
    quitAction_->setText(shown(L_quit));
    languageMenu_->setTitle(shown(L_languageMenu));
    recentMenu_->setTitle(shown(L_recentFiles));
    languageActions_->actions().at(static_cast<qsizetype>(appliedLanguage_))->setChecked(true);
    for (int32_t category = 0; category < kCategories; ++category) {
        const CategoryRecord& record = panel_.categories[category];
        // A category without a name gets no tooltip.
        if (record.name)
            categoryTabs_->setTabToolTip(
                category, QString::fromStdString(categoryTooltip(*record.name, record.count, panel_.totalEffects)));
    }
    // The combo is refilled silently, keeping its selected index across the language change.
    // SettingsComboItems ends at the entry with no English text, and "back to effects" comes last.
    const QSignalBlocker blocker(settingsCombo_);
    const int index = settingsCombo_->currentIndex();
    settingsCombo_->clear();
    for (const LabelText* item = SettingsComboItems; item->english; ++item) settingsCombo_->addItem(shown(*item));
    settingsCombo_->addItem(shown(L_backToEffects));
    settingsCombo_->setCurrentIndex(index);
    preview_->setComparisonCaptions(shown(L_beforeToggle), shown(L_splitToggle));
    preview_->setZoomCaptions(shown(L_zoomActual), shown(L_zoomFit));
    searchField_->setPlaceholderText(shown(L_searchEffects));
    // Open search results are rebuilt in the new language.
    if (!searchField_->text().isEmpty()) searchChanged(searchField_->text());
}

// The effect list and the panel's value and combo boxes take the chosen
// background colour with a text colour that reads on it.
void CMFCKestrovaDlg::applyListColours() {
    const uint32_t background = static_cast<uint32_t>(BackgroundColourList[colourIndex_].value);
    // colourIndex_ picks the background from BackgroundColourList as 0xRRGGBB, and textColourFor
    // picks the text colour for it.
    const QColor back = fromRgb(background), text = fromRgb(textColourFor(background));
    effectList_->setColours(text, back);
    for (int32_t row = 0; row < kPanelRows; ++row) {
        for (int32_t kind : {kSlotEdit, kSlotCombo}) {
            QWidget* control = controls_->widget(kPanelControlIds[row][kind]);
            if (!control) continue;
            // Disabled boxes keep the style's grey.
            QPalette colours = control->palette();
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                colours.setColor(group, QPalette::Base, back);
                colours.setColor(group, QPalette::Button, back);
                colours.setColor(group, QPalette::Text, text);
                colours.setColor(group, QPalette::ButtonText, text);
            }
            control->setPalette(colours);
        }
    }
}

// Hands over clickable things, an up-arrow over a colour parameter's name.
void CMFCKestrovaDlg::updateCursors() {
    for (QWidget* widget : std::initializer_list<QWidget*>{applyButton_, cancelButton_, resetButton_, categoryTabs_,
                                                           effectList_, pictureTabs_, settingsCombo_, openButton_,
                                                           saveButton_})
        widget->setCursor(Qt::PointingHandCursor);
    for (int32_t row = 0; row < kPanelRows; ++row) {
        const ParamSlot& label = panel_.slotAt(row, kSlotLabel);
        // A label gets the up-arrow only when its slot is defined, has a label, and carries
        // ParameterMarkMask in its flags. Any other label gets the plain arrow, which resets a
        // cursor left from an earlier effect.
        if (QWidget* widget = controls_->widget(label.controlId))
            widget->setCursor(label.defined && label.label && (label.label->flags & ParameterMarkMask)
                                  ? Qt::UpArrowCursor
                                  : Qt::ArrowCursor);
        for (int32_t kind : {kSlotTrackbar, kSlotCombo, kSlotCheck})
            if (QWidget* widget = controls_->widget(kPanelControlIds[row][kind])) widget->setCursor(Qt::PointingHandCursor);
    }
}

void CMFCKestrovaDlg::statusRefresh() {
    // Captions are reapplied lazily, on the first refresh after a language change.
    if (appliedLanguage_ != currentLanguage()) applyCaptions();
    const HeldPicture* current = store_.current();
    const bool held = current != nullptr;
    const bool savable = held && overlayColour_ != 255;

    saveAction_->setEnabled(savable && !saving_);
    copyAction_->setEnabled(held);
    applyLookAction_->setEnabled(held && !applying_ && !saving_);
    variationsAction_->setEnabled(held && selectedEffectAvailable() && !applying_);
    // Closing needs more than one tab, so the last picture cannot be closed.
    closeAction_->setEnabled(store_.tabCount() > 1 && !saving_);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // Paste is enabled only while the clipboard holds an image. The clipboard's dataChanged signal
    // triggers this refresh.
    pasteAction_->setEnabled(clipboard && clipboard->hasImage());

    const CategoryRecord& category = panel_.category();
    TitleFacts facts;
    facts.categoryName = labelString(category.name);
    facts.effectName = labelString(panel_.effectEntry(panel_.currentCategory, category.selected));
    facts.selected = category.selected;
    facts.count = category.count;
    facts.total = panel_.totalEffects;
    if (current) {
        facts.height = current->record.height;
        facts.width = current->record.width;
        facts.pictureName = current->record.name;
    }
    setWindowTitle(QString::fromStdString(kestrova::windowTitle(facts)));

    categoryTabs_->setEnabled(held);
    resetButton_->setEnabled(held);
    // Apply and Save show their progress in the same place.
    applyButton_->setEnabled(held && selectedEffectAvailable() && !applying_ && !saving_);
    saveButton_->setEnabled(savable && !saving_);

    const PickPoint marker{picked_[0], picked_[1]};
    // The marker is shown only while hasPick_ is set.
    preview_->setMarker(hasPick_ ? &marker : nullptr);
    preview_->resetGuide();
    // The pick mode is read from the panel again on every refresh, since the effect may have
    // changed.
    pickMode_ = panel_.currentPickMode();
    preview_->setPickMode(pickMode_);
    updateCursors();
}

void CMFCKestrovaDlg::commitTypedValue(int32_t controlId) {
    // Typed values are ignored while Apply runs.
    if (applying_) return;
    const bool changed = panel_.controlChanged(controlId, false, false);
    for (ParamSlot& slot : panel_.paramSlots) {
        if (!slot.defined || slot.controlId != controlId || slot.kind != kSlotEdit) continue;
        int32_t value = panel_.readSlotControl(&slot);
        // Each edit slot bound to this control is re-read. It is clamped to its range when its
        // step is non-zero, then pushed back, so with range 0..100 a typed 150 becomes 100.
        if (slot.step != 0) value = std::clamp(value, slot.minimum, slot.maximum);
        panel_.pushSlotValue(slot, value, false);
    }
    if (changed) processingCycle();
}

void CMFCKestrovaDlg::clearUnusedCombos() {
    for (int32_t row = 0; row < kPanelRows; ++row) {
        const ParamSlot& slot = panel_.slotAt(row, kSlotCombo);
        // Only combos of rows with no defined slot, but with a control id, are emptied, silently.
        if (slot.defined || slot.controlId == 0) continue;
        if (auto* combo = qobject_cast<QComboBox*>(controls_->widget(slot.controlId))) {
            const QSignalBlocker blocker(combo);
            combo->clear();
        }
    }
}

void CMFCKestrovaDlg::sayInStatus(const std::string& text) { status_->say(QString::fromStdString(text)); }

void CMFCKestrovaDlg::sayInStatus(const std::string& lead, const std::string& path, const std::string& tail) {
    status_->say(QString::fromStdString(lead), QString::fromStdString(path), QString::fromStdString(tail));
}

// Escape, and Cancel, never close the window; its close box and Quit do.
void CMFCKestrovaDlg::reject() {}

void CMFCKestrovaDlg::closeEvent(QCloseEvent* event) {
    // A run under way is stopped, not waited for; the window closes as soon
    // as it has returned.
    if (applying_ || rendering_) {
        thumbnailTimer_->stop();
        abort_ = true;
        closeRequested_ = true;
        // The close is refused for now. closeRequested_ and abort_ let the run end so the window
        // can close when it has returned.
        event->ignore();
        return;
    }
    if (saving_) {
        // During a save the close is deferred until the save finishes, through closeAfterSave_.
        closeAfterSave_ = true;
        event->ignore();
        return;
    }
    thumbnailTimer_->stop();
    // Settings are stored only on a close that actually happens.
    storeSettings();
    // Accepting ends exec() in the application's InitInstance.
    QDialog::done(QDialog::Accepted);
    event->accept();
}

bool CMFCKestrovaDlg::eventFilter(QObject* watched, QEvent* event) {
    // While Apply or a render runs only its abort and Quit reach the window.
    if (applying_ || rendering_) {
        switch (event->type()) {
            case QEvent::KeyPress:
                // Every key press is swallowed, and only Escape also sets abort.
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) abort_ = true;
                return true;
            case QEvent::MouseButtonPress:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) abort_ = true;
                return true;
            case QEvent::KeyRelease:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::Shortcut:
                // A shortcut event for the Quit action also requests a close once the run returns.
                if (watched == quitAction_) {
                    abort_ = true;
                    closeRequested_ = true;
                }
                return true;
            case QEvent::ContextMenu:
                return true;
            // Other event types, such as paints and timers, still reach their targets.
            default: return false;
        }
    }
    // In the search field Escape empties it, the arrows walk the hits.
    if (watched == searchField_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            searchField_->clear();
            return true;
        }
        // Up and Down move the current hit, clamped to the first and last rows. Without visible
        // hits these keys go to the field.
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && searchResults_->isVisible() && searchResults_->count() > 0) {
            const int row = searchResults_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
            searchResults_->setCurrentRow(std::clamp(row, 0, searchResults_->count() - 1));
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A right click on a category tab toggles thumbnail mode. On a picture tab it shows that
        // picture full screen.
        if (watched == categoryTabs_ && categoryTabs_->tabAt(at) >= 0) {
            toggleThumbnailMode();
            return true;
        }
        if (watched == pictureTabs_) {
            const int position = pictureTabs_->tabAt(at);
            // The position is checked against the store's tab count before the slot lookup. A
            // right click elsewhere on the picture bar is still consumed.
            if (position >= 0 && position < store_.tabCount())
                peekFullScreen(store_.slot(store_.slotAt(position)).bitmap.get());
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        if (watched == effectList_) {
            effectListContextMenu();
            return true;
        }
        if (watched == applyButton_) {
            // The last result is shown only if its handle still finds a held picture. The menu is
            // swallowed either way.
            if (const HeldPicture* result = store_.findHandle(lastResult_)) peekFullScreen(result->bitmap.get());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kestrova

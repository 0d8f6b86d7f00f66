// The main window's looks: the chain of effects saved with a picture file
// replayed on the current picture, and the variations view.

#include <QFileDialog>
#include <QFileInfo>

#include "app/KestrovaDlg.h"
#include "app/LookLabels.h"
#include "app/VariationsView.h"
#include "app/WaitCursor.h"
#include "framework/LabelString.h"
#include "framework/ParameterVariants.h"
#include "picture/ImageConversion.h"
#include "picture/PngWriter.h"

namespace kestrova {

void CMFCKestrovaDlg::applyLookOf() {
    if (applying_ || saving_ || !store_.current()) return;
    const std::string path = openFileName ? openFileName(lastFolder_) : QFileDialog::getOpenFileName(
        this, {}, QString::fromStdString(lastFolder_), "PNG Files (*.png)").toStdString();
    if (!path.empty()) applyLookFrom(path);
}

// The look is read and checked here, so that a refused one says why at
// once; the chain then runs on the worker, on its own engine and panel,
// while the window keeps painting, and ends as Apply does.
bool CMFCKestrovaDlg::applyLookFrom(const std::string& path) {
    const HeldPicture* current = store_.current();
    if (applying_ || saving_ || !current) return false;
    auto runner = std::make_unique<LookRunner>();
    runner->panel.initCatalog(catalog_);
    std::string reason;
    std::optional<Look> look;
    if (const std::optional<std::string> text = readPngText(path, kLookChunk, reason)) look = parseLook(*text, reason);
    if (look) {
        for (const LookStep& step : look->steps)
            if (!setUpLookStep(runner->panel, runner->engine, step, reason)) {
                look.reset();
                break;
            }
    }
    DibPtr input = look ? copyDib(*current->bitmap) : nullptr;
    if (!input) {
        if (look) reason = "out of memory";
        sayInStatus(labelString(&L_lookRefused) + ": ", path, " (" + reason + ")");
        return false;
    }
    beginApplying();
    ImageEngine& engine = runner->engine;
    engine.abortRequested = [this] { return abort_.load(); };
    engine.progress = engine_.progress;
    engine.progress.enabled = true;
    applySteps_ = look->steps;
    lookRunner_ = std::move(runner);
    worker_ = std::thread([this, picture = std::move(input)]() mutable {
        std::string unused;
        for (const LookStep& step : applySteps_) {
            picture = renderLookStep(lookRunner_->panel, lookRunner_->engine, step, *picture, unused);
            if (!picture) break;
        }
        applyOutput_ = std::move(picture);
        QMetaObject::invokeMethod(this, &CMFCKestrovaDlg::finishApply, Qt::QueuedConnection);
    });
    return true;
}

// The nine render on an engine and a panel of their own, so the panel keeps
// its values until one is chosen.
void CMFCKestrovaDlg::showVariations(uint32_t seed) {
    const Dib* source = store_.previewSource();
    if (applying_ || panel_.mode != kRunMode || !source || !selectedEffectAvailable()) return;
    WaitCursor wait;
    variationSeed_ = seed;
    const int32_t* pickPoint = hasPick_ ? picked_ : nullptr;
    LookRunner runner;
    runner.panel.initCatalog(catalog_);
    std::string reason;
    if (!setUpLookStep(runner.panel, runner.engine, lookStepFromPanel(panel_, pickPoint), reason)) return;
    const std::vector<LookStep> sets = parameterVariants(runner.panel, VariationsView::kCells, seed, pickPoint);
    std::vector<QImage> pictures;
    for (const LookStep& set : sets) {
        const DibPtr rendered = renderLookStep(runner.panel, runner.engine, set, *source, reason);
        DibPtr shown = rendered ? createDib32(rendered->width, rendered->height, 0) : nullptr;
        if (shown) scaleBlit(*shown, *rendered, BlitMode::Checkerboard);
        pictures.push_back(shown ? imageFromDib(*shown) : QImage());
    }
    if (!variations_) {
        variations_ = new VariationsView(this);
        connect(variations_, &VariationsView::chosen, this, &CMFCKestrovaDlg::takeVariation);
        connect(variations_, &VariationsView::moreRequested, this, [this] { showVariations(variationSeed_ + 1); });
    }
    const std::string title = labelString(&L_variations) + " · " +
                              labelString(panel_.effectEntry(panel_.currentCategory, panel_.category().selected)) +
                              " · " + std::to_string(seed);
    variations_->showSets(pictures, sets, QString::fromStdString(title), QString::fromStdString(labelString(&L_moreVariations)));
    variations_->show();
    variations_->raise();
}

void CMFCKestrovaDlg::takeVariation(int index) {
    if (applying_ || !variations_ || index < 0 || size_t(index) >= variations_->sets().size()) return;
    const LookStep& set = variations_->sets()[size_t(index)];
    // The sets belong to the effect they were drawn for; after another
    // effect was chosen they are drawn again for it.
    if (set.category != panel_.currentCategory || set.effect != panel_.category().selected) {
        showVariations(variationSeed_);
        return;
    }
    putOnPanel(panel_, set);
    processingCycle();
}

}  // namespace kestrova

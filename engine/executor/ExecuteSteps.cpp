#include "engine/executor/ExecuteSteps.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <new>
#include <numbers>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/TransferPixels.h"
#include "engine/executor/BandWorkers.h"
#include "engine/executor/ColumnBand.h"
#include "engine/executor/ExecutionThreads.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

double guardedInverse(double v) { return v > 0 ? 1.0 / v : 0.0; }

// The centre of the effect (the picked point, or the middle moved by the centre
// shifts) and its distances to the picture's edges and corners.
void placeCentre(ImageEngine& engine, const Dib& input) {
    RunBlock& run = engine.run;
    const int32_t width = input.width, height = input.height;
    run.pointFlag = 0;
    run.pointAngle = 0;
    run.doubledCentreX = (run.settings.centreShiftX + 100) * (width - 1) / 100;
    run.doubledCentreY = (run.settings.centreShiftY + 100) * (height - 1) / 100;
    if (engine.pickPoint && static_cast<uint32_t>(engine.pickPoint[0]) < 10000 &&
        static_cast<uint32_t>(engine.pickPoint[1]) < 10000) {
        const int32_t px = engine.pickPoint[0], py = engine.pickPoint[1];
        const int32_t x = static_cast<int32_t>(int64_t(width) * px / 10000);
        const int32_t y = static_cast<int32_t>(int64_t(height) * py / 10000);
        run.doubledCentreX = 2 * x;
        run.doubledCentreY = 2 * y;
        const double a = std::atan2(py - 5000.0, px - 5000.0);
        const double v = (3 * kPi / 2 - a) / (2 * kPi) + 1'000'000;
        run.pointAngle = (v - std::trunc(v)) * 360;
        run.pointFlag = -1;
        ReadPixel(run.source, run.region.x0 + x, run.region.y0 + y, run.pickedColour);
    }

    CentreGeometry& g = run.centre;
    g.centreX = run.doubledCentreX * 0.5;
    g.centreY = run.doubledCentreY * 0.5;
    g.right = (width - 1) - g.centreX;
    g.bottom = (height - 1) - g.centreY;
    g.inverseCentreX = 1 / g.centreX;  // unguarded: infinite on the left edge
    g.inverseCentreY = 1 / g.centreY;
    g.inverseRight = 1 / g.right;
    g.inverseBottom = 1 / g.bottom;
    g.nearX = std::min(g.centreX, g.right);
    g.nearY = std::min(g.centreY, g.bottom);
    g.nearestCorner = std::sqrt(g.nearX * g.nearX + g.nearY * g.nearY);
    g.farX = std::max(g.centreX, g.right);
    g.farY = std::max(g.centreY, g.bottom);
    g.farthestCorner = std::sqrt(g.farX * g.farX + g.farY * g.farY);
    g.inverseNearX = guardedInverse(g.nearX);
    g.inverseNearY = guardedInverse(g.nearY);
    g.inverseNearestCorner = guardedInverse(g.nearestCorner);
    g.inverseFarX = guardedInverse(g.farX);
    g.inverseFarY = guardedInverse(g.farY);
    g.inverseFarthestCorner = guardedInverse(g.farthestCorner);
}

// True when step `step` of the run goes by columns.
bool StepRunsByColumns(const RunBlock& run, int32_t step);

int32_t totalLines(const RunBlock& run, int32_t width, int32_t height) {
    int32_t lines = 0;
    for (int32_t s = 0; s < run.steps.count; ++s) lines += StepRunsByColumns(run, s) ? width : height;
    return lines;
}

void fillBackground(RunBlock& run) {
    const int32_t background = run.settings.background;
    if (background == 0) return;
    PixelRecord fill{};
    if (background > 0) {
        fill.blue = uint8_t(background >> 16);
        fill.green = uint8_t(background >> 8);
        fill.red = uint8_t(background);
        fill.alpha = 255;
    }
    FillRectangle(run.output, 0, 0, run.output.width, run.output.height, fill);
}

// Sets the cursor for a step run by rows or by columns.
void startStep(RunBlock& run, bool columns) {
    ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    c.columns = columns;
    c.alongX = columns ? 0 : 1;
    c.alongY = columns ? 1 : 0;
    c.acrossX = columns ? 1 : 0;
    c.acrossY = columns ? 0 : 1;
    c.extentX = columns ? 1 : r.width;
    c.extentY = columns ? r.height : 1;
    c.lineLength = c.extentX * c.extentY;
    c.lineCount = columns ? r.width : r.height;
    c.stepCalled = 0;
    c.firstLineOfStep = 1;
    run.source.markPlane = nullptr;
    run.output.markPlane = nullptr;
}

// The picture a step's line ring reads.
const ImageDescriptor& ringPicture(const RunBlock& run, const StepRecord& record) {
    return record.inputAdjustments[kInputReadSource] ? run.source : run.stepInput;
}

// Reads the line at distance `distance` across from the current one, 8 pixels
// of padding on each side, into ring line `k` (from the band of columns when
// the step has one).
void readRingLine(ImageEngine& engine, const StepRecord& record, int k, int32_t distance, bool adjust,
                  const ColumnBand* band) {
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ImageDescriptor& from = ringPicture(run, record);
    PixelRecord* line = run.lines.ring[k];
    const int32_t n = c.lineLength + 16;
    if (band) band->readColumn(c.lineStartX + distance, line);
    else if (c.columns) TransferRectangle(from, kTransferRectangle | kTransferAdvance, c.lineStartX + distance, c.lineStartY - 8, 1, n, line);
    else TransferRectangle(from, kTransferRectangle | kTransferAdvance, c.lineStartX - 8, c.lineStartY + distance, n, 1, line);
    if (adjust) AdjustInputLine(engine, record.inputAdjustments, n, line);
}

// Keeps 17 neighbouring lines: on the first line a thread runs in a step all
// are read, after that only the line 8 ahead; the others move down by one.
void fillLineRing(ImageEngine& engine, const StepRecord& record, int32_t lineNumber, bool fresh, bool adjust,
                  const ColumnBand* band) {
    RunBlock& run = engine.run;
    for (int k = 0; k < WorkArena::kRingLines; ++k)
        run.lines.ring[k] = engine.arena.ringLine((lineNumber + k) % WorkArena::kRingLines, run.cursor.lineLength);
    if (fresh) {
        for (int k = 0; k < WorkArena::kRingLines; ++k) readRingLine(engine, record, k, k - 8, adjust, band);
    } else {
        readRingLine(engine, record, 16, 8, adjust, band);
    }
    run.lines.input = run.lines.ring[8] + 8;
}

// Calls the step once per cell of the band that ends on this line.
void runCells(ImageEngine& engine, const StepRecord& record, int32_t lineIndex) {
    RunBlock& run = engine.run;
    ExecutionCursor& c = run.cursor;
    TileCellState& cell = run.cell;
    const bool columns = c.columns;
    const int32_t lines = c.lineCount, length = c.lineLength;
    const int32_t sizeAcross = columns ? record.tileGrid.cellWidth : record.tileGrid.cellHeight;
    const int32_t sizeAlong = columns ? record.tileGrid.cellHeight : record.tileGrid.cellWidth;

    const int32_t bands = (lines + sizeAcross - 1) / sizeAcross;
    const int32_t band = static_cast<int32_t>(int64_t(bands) * lineIndex / lines);
    (columns ? cell.across : cell.down) = bands;
    (columns ? cell.column : cell.row) = band;
    if (lineIndex + 1 < lines && int64_t(bands) * (lineIndex + 1) / lines == band) return;

    const int32_t acrossFrom = static_cast<int32_t>(int64_t(lines) * band / bands);
    const int32_t acrossTo = static_cast<int32_t>(int64_t(lines) * (band + 1) / bands);
    const int32_t cellsAlong = (length + sizeAlong - 1) / sizeAlong;
    (columns ? cell.down : cell.across) = cellsAlong;
    // With stagger every odd band is shifted back by half a cell.
    const int32_t offset = (record.tileGrid.stagger & band) * ((length / cellsAlong) / 2);

    cell.firstCellOfLine = 1;
    const int32_t last = length - 1 + offset;
    for (int32_t p = 0; p <= last; ++p) {
        const int32_t m = static_cast<int32_t>(int64_t(p) * cellsAlong / length);
        if (p != last && int64_t(p + 1) * cellsAlong / length == m) continue;
        const int32_t alongFrom = static_cast<int32_t>(int64_t(length) * m / cellsAlong) - offset;
        const int32_t alongTo = static_cast<int32_t>(int64_t(length) * (m + 1) / cellsAlong) - offset;
        if (columns) {
            cell.x0 = run.region.x0 + acrossFrom;
            cell.x1 = run.region.x0 + acrossTo;
            cell.y0 = run.region.y0 + alongFrom;
            cell.y1 = run.region.y0 + alongTo;
            cell.row = m;
        } else {
            cell.x0 = run.region.x0 + alongFrom;
            cell.x1 = run.region.x0 + alongTo;
            cell.y0 = run.region.y0 + acrossFrom;
            cell.y1 = run.region.y0 + acrossTo;
            cell.column = m;
        }
        cell.width = cell.x1 - cell.x0;
        cell.height = cell.y1 - cell.y0;
        cell.area = cell.width * cell.height;
        cell.widthMinus1 = cell.width - 1;
        cell.heightMinus1 = cell.height - 1;
        CallStep(engine, record);
        cell.firstCellOfLine = 0;
        c.firstLineOfStep = 0;
        c.firstLineOfRun = 0;
        c.stepCalled = 1;
    }
}

// The step's colour operations and post-stages, in recorded order.
void runStages(ImageEngine& engine, const StepRecord& record) {
    int nextSlot = 0;
    for (int32_t code : record.stages) {
        if (code == kStagePostStages) {
            RunPostStages(engine, 0);
        } else if (code == kStageColourOp && nextSlot < kOpSlots) {
            const OpSlot& slot = record.opSlots[nextSlot++];
            if (slot.opWord != 0) ApplyColourOp(engine, OpWord{slot.opWord}, slot.amount, slot.extra);
        }
    }
}

bool anyAdjustment(const StepRecord& record) {
    return std::any_of(record.inputAdjustments.begin() + 1, record.inputAdjustments.end(),
                       [](int32_t word) { return word != 0; });
}

void callHook(const ProgressHooks& hooks, const std::function<void()>& hook) {
    if (hooks.enabled && hook) hook();
}


// One line of a step: fill the ring, call the step (once, or once per cell),
// run its colour operations and post-stages, write the line back. A step by
// columns that runs in bands reads and writes through its band of columns.
void runLine(ImageEngine& engine, const StepRecord& record, int32_t lineIndex, bool freshRing, bool adjust,
             ColumnBand* band = nullptr) {
    RunBlock& run = engine.run;
    ExecutionCursor& c = run.cursor;
    const bool columns = c.columns != 0;
    const int32_t width = run.region.width;
    const int32_t x = run.region.x0 + (columns ? lineIndex : 0);
    const int32_t y = run.region.y0 + (columns ? 0 : lineIndex);
    c.lineStartX = x;
    c.lineStartY = y;
    c.lineOffsetX = x - run.region.x0;
    c.lineOffsetY = y - run.region.y0;
    c.lineNumber = lineIndex;
    c.firstLineOfBand = freshRing;
    c.lastLine = c.lineOffsetX + c.lineOffsetY >= c.lineCount - 1;
    run.markLine = run.markPlane + size_t(width) * size_t(y) + size_t(x);
    run.markStride = columns ? width : 1;
    // Every step sees the same random sequence on the same line.
    engine.randomState = static_cast<uint32_t>(lineIndex) * 54321u + static_cast<uint32_t>(run.settings.seed);

    if (record.ringFlag) fillLineRing(engine, record, lineIndex, freshRing, adjust, band);
    else run.lines.input = engine.arena.ringLine(0, c.lineLength);

    if (record.cellMode()) {
        runCells(engine, record, lineIndex);
    } else {
        CallStep(engine, record);
        c.stepCalled = 1;
    }
    runStages(engine, record);
    if (record.writeBackFlag) {
        if (band && run.bandOutput.pixels) band->writeColumn(x, run.lines.output);
        else if (run.bandOutput.pixels) WriteLineOver(run.bandOutput, run.stepInput, x, y, c.extentX, c.extentY, run.lines.output);
        else WriteRectangle(run.output, x, y, c.extentX, c.extentY, run.lines.output);
    }
    if (c.stepCalled) {
        c.firstLineOfRun = 0;
        c.firstLineOfStep = 0;
    }
}

// Lines a thread takes at a time: long enough that refilling the ring at the
// start of a band costs little, short enough that threads finish together.
constexpr int32_t kBandLines = 16;
// Steps by columns take wider bands: a band reads eight columns on either
// side beyond its own (see ColumnBand), a smaller share of a wider band.
constexpr int32_t kColumnBandLines = 64;
static_assert(kColumnBandLines <= ColumnBand::kMostColumns);

bool RunsInBands(const RunBlock& run, const StepRecord& record) {
    // A line that samples a copy the step's colour operations write sees the
    // lines written before it: they depend on one another.
    return record.independentLines && !record.cellMode() && run.output.segmentTrim == 0 &&
           !(record.sampledCopies & CopiesWrittenByColourOps(record)) && ColourOpsAreLineLocal(record) &&
           StagesAreLineLocal(record);
}

bool StepRunsByColumns(const RunBlock& run, int32_t step) {
    // Without a fixed orientation, rows and columns alternate from step to step.
    const bool columnsFirst = run.settings.columnsFirst != 0;
    const bool columns = run.settings.fixedOrientation ? columnsFirst : ((step & 1) != 0) != columnsFirst;
    if (!columns) return false;
    // A step whose pixels come out alike either way runs by rows, along the
    // pictures' memory, where a step by columns reads and writes a pixel per
    // row. Its lines must not depend on one another (in bands or not, the
    // order they run in then makes no difference), and its colour
    // operations and stages must work pixel by pixel too.
    const StepRecord& record = run.steps.records[size_t(step)];
    return !(record.eitherWay && RunsInBands(run, record) && ColourOpsArePixelByPixel(record) &&
             StagesArePixelByPixel(record));
}

// The calling threads' bands of columns, kept between runs (workers keep
// their own).
std::mutex idleColumnBandsMutex;
std::vector<std::unique_ptr<ColumnBand>> idleColumnBands;

std::unique_ptr<ColumnBand> takeColumnBand() {
    {
        std::lock_guard lock(idleColumnBandsMutex);
        if (!idleColumnBands.empty()) {
            auto band = std::move(idleColumnBands.back());
            idleColumnBands.pop_back();
            return band;
        }
    }
    return std::unique_ptr<ColumnBand>(new (std::nothrow) ColumnBand);
}

void returnColumnBand(std::unique_ptr<ColumnBand> band) {
    if (!band) return;
    std::lock_guard lock(idleColumnBandsMutex);
    idleColumnBands.push_back(std::move(band));
}

// The spare picture of the last run, kept for the next one of the same size:
// a fresh picture of this size costs the system a page fault for every 4 KiB
// on its first writes, as much as a light step itself. Pictures above 16
// megapixels are not kept.
constexpr size_t kLargestKeptSpare = size_t(1) << 24;
std::mutex keptSpareMutex;
DibPtr keptSpare;

DibPtr takeSpare(int32_t width, int32_t height) {
    {
        std::lock_guard lock(keptSpareMutex);
        if (keptSpare && keptSpare->width == width && keptSpare->height == height) return std::move(keptSpare);
    }
    return createDib32(width, height, kDibNoFill);
}

void keepSpare(DibPtr spare) {
    if (!spare || spare->pixelCount() > kLargestKeptSpare) return;
    std::lock_guard lock(keptSpareMutex);
    keptSpare = std::move(spare);
}

// Makes a worker's engine see the run as the calling engine sees it after the
// step's first line, with its own line buffers.
bool prepareWorker(BandWorker& worker, const ImageEngine& engine) {
    ImageEngine& w = worker.engine;
    if (!worker.arena.reserve(engine.run.cursor.longestSide)) return false;
    w.run = engine.run;
    w.cast = engine.cast;
    w.pickPoint = engine.pickPoint;
    w.state = engine.state;
    LinePointers& lines = w.run.lines;
    lines.output = worker.arena.outputLine();
    lines.auxiliary = worker.arena.auxiliaryLine();
    lines.operand = worker.arena.operandLine();
    lines.saved = worker.arena.savedLine();
    lines.extra = worker.arena.extraLine();
    w.run.cursor.firstLineOfStep = 0;
    w.run.cursor.firstLineOfRun = 0;
    w.run.columnBand = nullptr;
    return true;
}

// Starts the band of columns first .. last - 1 of a step by columns that runs
// in bands; null when the band's lines cannot be had (the columns then move
// one by one).
ColumnBand* startColumnBand(ImageEngine& engine, ColumnBand* lines, const StepRecord& record, int32_t first,
                            int32_t last) {
    if (!lines) return nullptr;
    const RunBlock& run = engine.run;
    ColumnBand& band = *lines;
    const ImageDescriptor* from = record.ringFlag ? &ringPicture(run, record) : nullptr;
    const ImageDescriptor* to = record.writeBackFlag ? &run.bandOutput : nullptr;
    if (!band.begin(from, to, &run.stepInput, run.region.x0 + first, last - first, run.region.y0, run.cursor.lineLength))
        return nullptr;
    return &band;
}

// Runs a step whose lines are independent: the calling thread runs the first
// line (which builds the step's tables), then every thread takes bands of
// lines until none is left. The lines are written into the spare picture
// while the LineRing reads the output picture as it was before the step; the
// two then trade their pixels. So no thread sees a line another one wrote,
// and the result is the same however the lines are shared. False when the
// run is to stop (aborted).
bool runInBands(ImageEngine& engine, const StepRecord& record, bool adjust, int32_t threads,
                const ProgressHooks& hooks) {
    RunBlock& run = engine.run;
    ExecutionCursor& c = run.cursor;
    run.stepInput = run.output;
    if (record.writeBackFlag) {
        fillDescriptor(run.bandOutput, run.spareOutputPicture);
        run.bandOutput.colourOnly = run.output.colourOnly;
        run.bandOutput.markPlane = run.output.markPlane;
    }
    std::atomic<int32_t> nextBand{0};
    std::atomic<bool> stop{false};
    // Whatever way the step ends, the finished lines are in the output picture.
    struct TradeBack {
        RunBlock& run;
        ~TradeBack() {
            if (!run.bandOutput.pixels) return;
            std::swap(run.outputPicture->pixels, run.spareOutputPicture->pixels);
            const int32_t colourOnly = run.output.colourOnly;
            fillDescriptor(run.output, run.outputPicture);
            run.output.colourOnly = colourOnly;
            run.bandOutput = ImageDescriptor{};
            run.stepInput = run.output;
        }
    } tradeBack{run};
    // Columns move a band at a time (ColumnBand). Bands start on multiples
    // of their size.
    const bool columnBands = c.columns;
    const int32_t bandLines = c.columns ? kColumnBandLines : kBandLines;
    auto runBand = [&](ImageEngine& e, ColumnBand* lines, int32_t first, int32_t last, auto&& lineDone) {
        ColumnBand* band = columnBands ? startColumnBand(e, lines, record, first, last) : nullptr;
        e.run.columnBand = band;
        for (int32_t line = first; line < last && !stop.load(); ++line) {
            runLine(e, record, line, line == first, adjust, band);
            lineDone();
        }
        e.run.columnBand = nullptr;
        if (band) band->finish();
    };
    std::unique_ptr<ColumnBand> callerColumns = columnBands ? takeColumnBand() : nullptr;
    struct GiveBack {
        std::unique_ptr<ColumnBand>& band;
        ~GiveBack() { returnColumnBand(std::move(band)); }
    } giveBack{callerColumns};
    runBand(engine, callerColumns.get(), 0, 1, [] {});
    if (engine.abortRequested && engine.abortRequested()) return false;
    callHook(hooks, hooks.lineDone);

    // Lines done by every thread, and the workers still on the step. Workers
    // tell each line and their end under the lock, so the calling thread can
    // sleep until one of them has news.
    struct Progress {
        std::mutex mutex;
        std::condition_variable changed;
        int32_t linesDone = 1;  // line 0 has run
        int32_t workersRunning = 0;
    } progress;
    auto lineDone = [&progress] {
        std::lock_guard lock(progress.mutex);
        const int32_t done = ++progress.linesDone;
        progress.changed.notify_one();
        return done;
    };
    int32_t reported = 1;  // lines the progress hook has heard of
    // Takes bands until none is left. Only the calling thread asks whether to
    // stop and reports progress, for every thread's lines.
    auto work = [&](ImageEngine& e, ColumnBand* lines, bool caller) {
        for (int32_t b = nextBand.fetch_add(1); b * bandLines < c.lineCount && !stop.load(); b = nextBand.fetch_add(1)) {
            const int32_t first = std::max(b * bandLines, 1);  // line 0 has run
            const int32_t last = std::min((b + 1) * bandLines, c.lineCount);
            runBand(e, lines, first, last, [&] {
                const int32_t done = lineDone();
                if (!caller) return;
                if (engine.abortRequested && engine.abortRequested()) stop.store(true);
                for (; reported < done; ++reported) callHook(hooks, hooks.lineDone);
            });
        }
    };

    auto workers = TakeBandWorkers(size_t(threads - 1));
    for (auto& worker : workers) {
        if (!prepareWorker(*worker, engine)) continue;
        {
            std::lock_guard lock(progress.mutex);
            ++progress.workersRunning;
        }
        worker->post([&work, &progress, w = worker.get()] {
            work(w->engine, &w->columnBand, false);
            // Told under the lock: once the calling thread sees the count
            // fall, nothing here touches the step's state again.
            std::lock_guard lock(progress.mutex);
            --progress.workersRunning;
            progress.changed.notify_one();
        });
    }
    work(engine, callerColumns.get(), true);
    // The others may still be on their last bands: report their lines and ask
    // whether to stop as each one comes, until every worker is done.
    {
        std::unique_lock lock(progress.mutex);
        while (progress.workersRunning > 0) {
            progress.changed.wait(lock, [&] { return progress.workersRunning == 0 || progress.linesDone > reported; });
            const int32_t done = progress.linesDone;
            lock.unlock();
            if (!stop.load() && engine.abortRequested && engine.abortRequested()) stop.store(true);
            for (; reported < done; ++reported) callHook(hooks, hooks.lineDone);
            lock.lock();
        }
    }
    // Every worker is done: the count stands still.
    for (; reported < progress.linesDone; ++reported) callHook(hooks, hooks.lineDone);
    ReturnBandWorkers(workers);
    c.firstLineOfStep = 0;
    c.firstLineOfRun = 0;
    return !stop.load();
}

}  // namespace

double PointAngle(const ImageEngine& engine) { return engine.run.pointFlag ? engine.run.pointAngle : -1.0; }

void ReplaceInputLine(ImageEngine& engine, PixelRecord* paddedLine) { engine.run.lines.input = paddedLine + 8; }

DibPtr ExecuteSteps(ImageEngine& engine, const Dib* input) {
    RunBlock& run = engine.run;
    if (!input || !input->pixels || run.steps.overflow || run.steps.count < 0 || run.steps.count > kMaxSteps)
        return nullptr;

    // Setup. The source descriptor is only ever read.
    if (!fillDescriptor(run.source, const_cast<Dib*>(input))) return nullptr;
    if (!fillProcessRegion(run.region, input->width, input->height)) return nullptr;
    const int32_t width = input->width, height = input->height;
    const int32_t longestSide = std::max(width, height);
    if (!engine.arena.reserve(longestSide)) return nullptr;
    if (run.settings.sourceAlpha) run.settings.alphaInUse = 1;

    DibPtr output = copyDib(*input);
    if (!output) return nullptr;
    DibPtr copyA, copyB;
    if (run.settings.copyA && !(copyA = copyDib(*output))) return nullptr;
    if (run.settings.copyB && !(copyB = copyDib(*output))) return nullptr;
    std::unique_ptr<uint8_t[]> markPlane(new (std::nothrow) uint8_t[size_t(width) * size_t(height)]());
    if (!markPlane) return nullptr;

    run.outputPicture = output.get();
    run.copyAPicture = copyA.get();
    run.copyBPicture = copyB.get();
    fillDescriptor(run.output, output.get());
    fillDescriptor(run.copyA, copyA.get());
    fillDescriptor(run.copyB, copyB.get());
    engine.state->clear();  // the primitives' state starts at zero for every run
    ExecutionCursor& c = run.cursor;
    c.executing = 1;
    const int32_t colourOnly = run.settings.alphaInUse ? 0 : 1;
    run.output.colourOnly = run.copyA.colourOnly = run.copyB.colourOnly = colourOnly;

    LinePointers& lines = run.lines;
    lines.output = engine.arena.outputLine();
    lines.auxiliary = engine.arena.auxiliaryLine();
    lines.operand = engine.arena.operandLine();
    lines.saved = engine.arena.savedLine();
    lines.extra = engine.arena.extraLine();
    c.firstLineOfRun = 1;
    c.longestSide = longestSide;
    run.markPlane = markPlane.get();

    placeCentre(engine, *input);
    const ProgressHooks& hooks = engine.progress;
    if (hooks.enabled && hooks.begin) hooks.begin(totalLines(run, width, height));
    fillBackground(run);

    // The picture a step whose lines run in bands writes into (taken when the
    // first such step comes).
    DibPtr spareOutput;
    // Releases what the run allocated, on every way out.
    auto cleanUp = [&] {
        engine.ownedWholePicture.reset();
        run.wholePicture = nullptr;
        run.markPlane = run.markLine = nullptr;
        run.copyAPicture = run.copyBPicture = run.outputPicture = nullptr;
        run.source = run.output = run.copyA = run.copyB = ImageDescriptor{};
        run.spareOutputPicture = nullptr;
        keepSpare(std::move(spareOutput));
        run.stepInput = run.bandOutput = ImageDescriptor{};
        c.executing = 0;  // no primitive may work on lines that are gone
    };

    const int32_t threads = engine.threads > 0 ? engine.threads : ExecutionThreads();
    auto bandsPossible = [&](const StepRecord& record) {
        // One thread runs a step by columns in bands too, for its bands of columns.
        if ((threads < 2 && !c.columns) || c.lineCount <= kBandLines || !RunsInBands(run, record)) return false;
        if (!spareOutput && (spareOutput = takeSpare(width, height)))
            run.spareOutputPicture = spareOutput.get();
        return spareOutput != nullptr;
    };

    for (int32_t s = 0; s < run.steps.count; ++s) {
        const StepRecord& record = run.steps.records[s];
        c.stepIndex = s;
        engine.randomState = static_cast<uint32_t>(run.settings.seed);
        startStep(run, StepRunsByColumns(run, s));
        const bool adjust = record.repeatIndex == 0 && anyAdjustment(record);

        if (bandsPossible(record)) {
            if (!runInBands(engine, record, adjust, threads, hooks)) {
                callHook(hooks, hooks.end);
                cleanUp();
                return nullptr;
            }
            continue;
        }
        run.stepInput = run.output;
        for (int32_t lineIndex = 0; lineIndex < c.lineCount; ++lineIndex) {
            runLine(engine, record, lineIndex, lineIndex == 0, adjust);
            if (engine.abortRequested && engine.abortRequested()) {
                callHook(hooks, hooks.end);
                cleanUp();
                return nullptr;
            }
            callHook(hooks, hooks.lineDone);
        }
    }
    callHook(hooks, hooks.end);
    cleanUp();
    return output;
}

}  // namespace kestrova

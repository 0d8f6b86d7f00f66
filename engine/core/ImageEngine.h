#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Dib.h"
#include "engine/core/ImageDescriptor.h"
#include "engine/core/PixelRecord.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/ProcessRegion.h"
#include "engine/core/StepRecord.h"
#include "engine/core/WorkArena.h"

namespace kestrova {

class ColumnBandLines;

// Fixed lookup tables built once when the engine is made.
struct EngineTables {
    std::array<uint8_t, 256> squareCurve;         // i*i/255
    std::array<uint8_t, 256> inverseSquareCurve;  // 255 - (255-i)^2/255
    std::array<uint8_t, 256> sCurve;
    std::array<uint8_t, 256> flatteningCurve;
    std::array<uint8_t, 256> softCurve;
    std::array<uint8_t, 768> clamp;            // clamp[v + 256] limits v in -256..511 to 0..255
    std::array<uint8_t, 512> nonNegative;      // [k + 256] = k >= 0
    std::array<uint8_t, 512> negative;         // [k + 256] = k < 0
    std::array<uint8_t, 512> magnitude;        // [k + 256] = min(|k|, 255)
    std::array<int32_t, 512> magnitudeSquared; // [k + 256] = magnitude^2
};

// Settings a CategoryHandler makes before it records steps.
struct RunSettings {
    int32_t seed;
    int32_t background;        // 0 none, negative transparent black, else 0x7F000000 | 0x00BBGGRR
    int32_t columnsFirst;
    int32_t fixedOrientation;
    int32_t copyA;
    int32_t copyB;
    int32_t alphaInUse;
    int32_t sourceAlpha;
    int32_t centreShiftX;      // percent: -100 left edge, 0 middle, +100 right edge
    int32_t centreShiftY;
};

// The cell a cell-mode step is called for (bounds exclusive).
struct TileCellState {
    int32_t x0, y0, x1, y1;
    int32_t width, height, area;
    int32_t widthMinus1, heightMinus1;
    int32_t across, down;
    int32_t column, row;
    int32_t firstCellOfLine;
};

// Distances from the effect's centre to the picture's edges and corners.
struct CentreGeometry {
    double centreX, centreY;
    double nearestCorner;
    double nearX, nearY;  // the smaller distances to a left/right and a top/bottom edge
    double farthestCorner;
    double farX, farY;    // the larger edge distances
    double right, bottom;  // distances to the right and bottom edges
    double inverseNearestCorner, inverseNearX, inverseNearY;
    double inverseFarthestCorner, inverseFarX, inverseFarY;
    double inverseCentreX, inverseCentreY, inverseRight, inverseBottom;  // unguarded
};

// Where the executor is: which step, which line, which way.
struct ExecutionCursor {
    int32_t executing;
    int32_t stepCalled;
    int32_t firstLineOfRun;
    int32_t firstLineOfStep;
    int32_t firstLineOfBand;   // 1 on the first line a thread runs of a band (line 0 included)
    int32_t lastLine;
    int32_t longestSide;
    int32_t stepIndex;
    int32_t lineNumber;        // within the step
    int32_t lineStartX, lineStartY;
    int32_t lineOffsetX, lineOffsetY;  // line start - region origin
    int32_t alongX, alongY;    // step along the line
    int32_t acrossX, acrossY;  // step from one line to the next
    int32_t extentX, extentY;  // (length, 1) for rows, (1, length) for columns
    int32_t lineLength;
    int32_t lineCount;
    int32_t columns;           // 1 while processing columns
};

struct LinePointers {
    PixelRecord* input;      // centre LineRing line, past its 8 padding records
    PixelRecord* output;
    PixelRecord* operand;
    PixelRecord* auxiliary;
    PixelRecord* saved;
    PixelRecord* extra;      // a third line for colour operations
    std::array<PixelRecord*, WorkArena::kRingLines> ring;
};

// Everything that lives for one recording and one run. The caller resets the
// whole block (engine.run = {}) before it records an effect.
struct RunBlock {
    RunSettings settings;
    StepList steps;
    std::array<int32_t, kStageParamWords> pendingStageParams;
    std::array<int32_t, kInputAdjustmentWords> pendingInputAdjustments;
    TileCellState cell;
    int32_t pointFlag;       // -1 when a PickPoint is in force for this run
    int32_t doubledCentreX;  // twice the centre in pixels: half-pixel precision
    int32_t doubledCentreY;
    CentreGeometry centre;
    double pointAngle;       // degrees, direction of the PickPoint from the middle
    PixelRecord pickedColour;
    ImageDescriptor source, output, copyA, copyB;
    // What the LineRing reads when a step does not read the source: the
    // output picture as it was before the step.
    ImageDescriptor stepInput;
    // Where a step whose lines run in bands writes them (the spare picture,
    // which then trades pixels with the output picture); unset otherwise.
    ImageDescriptor bandOutput;
    Dib* spareOutputPicture;
    // The band of columns the current line belongs to, while a step by
    // columns runs in bands: the copies' and the source's current lines move
    // through it.
    ColumnBandLines* columnBand;
    ProcessRegion region;
    Dib* outputPicture;
    Dib* copyAPicture;
    Dib* copyBPicture;
    ExecutionCursor cursor;
    LinePointers lines;
    PixelRecord* wholePicture;  // optional, width * height records
    uint8_t* markPlane;         // width * height bytes, zeroed for each run
    uint8_t* markLine;          // MarkPlane byte of the current line start
    int32_t markStride;         // 1 along rows, the picture width along columns
};

// Progress of a full-size run, and the user's request to stop it. Unset
// functions are not called.
struct ProgressHooks {
    bool enabled = false;
    std::function<void(int32_t totalLines)> begin;
    std::function<void()> lineDone;
    std::function<void()> end;
};

// The imaging engine: one object holding the engine state. Every primitive
// takes it as its first argument.
struct ImageEngine {
    explicit ImageEngine(WorkArena& arena = processWorkArena());
    ImageEngine(const ImageEngine&) = delete;
    ImageEngine& operator=(const ImageEngine&) = delete;

    std::array<int32_t, 4> cast{};  // colour-cast accumulators; zeroed before every run
    uint32_t randomState = 0;
    EngineTables tables{};
    RunBlock run{};
    // The primitives' state for the current run (see RunState).
    RunStateStore ownState;
    RunStateStore* state = &ownState;
    // How many threads run the lines of a step whose lines are independent;
    // 0 takes the process default (ExecutionThreads).
    int32_t threads = 0;
    // The picked point in 1/10,000 of width and height; in force only when
    // both values are below 10,000.
    const int32_t* pickPoint = nullptr;

    WorkArena& arena;
    ProgressHooks progress;
    // Asked after every line; true stops the run.
    std::function<bool()> abortRequested;
    // Owned per-run memory; the executor frees it before it returns.
    std::unique_ptr<PixelRecord[]> ownedWholePicture;

    bool executing() const { return run.cursor.executing != 0; }

    // Clears everything a previous recording or run left: the per-run block
    // and the cast accumulators.
    void resetRun();
};

using EngineState = ImageEngine;

// The run's object of the primitive state type T (PrimitiveState.h).
template <class T>
T& RunState(ImageEngine& engine) {
    return engine.state->get<T>();
}

// Zeroes the accumulators and the random state and fills the fixed tables.
void BuildEngineTables(ImageEngine& engine);

// The engine's random generator: s = (s & 0x3FFFFFFF) + ((s & 0x7FFE) | 1)^2
// in 32-bit unsigned arithmetic. Take a value in a range as next % range.
uint32_t EngineRandom(ImageEngine& engine);

// Run settings made by CategoryHandlers before recording.
void SetSeed(ImageEngine& engine, int32_t value);
void SetBackground(ImageEngine& engine, int32_t value);
void SetColumnsFirst(ImageEngine& engine);
void SetFixedOrientation(ImageEngine& engine);
void KeepCopyA(ImageEngine& engine);
void KeepCopyB(ImageEngine& engine);
void UseAlpha(ImageEngine& engine);
void UseSourceAlpha(ImageEngine& engine);

// The whole-picture record buffer (width * height records) for primitives that
// need the picture at once; allocated on first request in a run, freed by the
// executor. Null when memory runs out.
PixelRecord* WholePictureBuffer(ImageEngine& engine);

}  // namespace kestrova

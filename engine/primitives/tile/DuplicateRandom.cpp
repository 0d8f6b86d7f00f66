/*
 * Throws reduced prints of the picture onto a canvas on the first line of the step, then emits a
 * canvas line on each line. The canvas starts either over the source or over transparency. Outside
 * execution it only records the step. One box-reduced print is built and drawn many times, each
 * with its own place, turn, white frame and shadow.
 */
#include "engine/primitives/tile/DuplicateRandom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/PieceCanvas.h"
#include "engine/primitives/tile/ReducedPicture.h"

namespace kestrova {
namespace {

struct DuplicateRandomCanvas : PieceCanvas {
    ReducedPicture print;  // the picture at about the prints' size
};

constexpr double kWidestTurn = 15 * kRadiansPerDegree;

}  // namespace

int32_t DuplicatePrintCount(double scale) {
    // Zero, negative and NaN scales fail this test and give one print. Otherwise 2 / scale² is
    // rounded and held to 1..800, so 0.25 gives 32 and 0.05 gives 800.
    if (!(scale > 0)) return 1;
    return std::clamp(int32_t(std::lround(2 / (scale * scale))), 1, 800);
}

void DuplicateRandom(ImageEngine& engine, int32_t magnification, int32_t frame, int32_t bare) {
    if (!engine.executing()) {
        RecordStep(engine, DuplicateRandom, StepShape{1, 0, 1, 1}, magnification, frame, bare);
        return;
    }
    const RunBlock& run = engine.run;
    DuplicateRandomCanvas& canvas = RunState<DuplicateRandomCanvas>(engine);
    if (run.cursor.firstLineOfStep) {
        const ImageDescriptor& source = run.source;
        if (bare)
            canvas.start(source, 0);
        else
            canvas.startFrom(source);
        const double scale = std::clamp(magnification, 5, 100) / 100.0;
        const double shorter = std::min(source.width, source.height) * scale;
        // An 800 x 600 picture at scale 0.5 has a shorter side of 300, so frame 60 gives a border
        // of 1 + 60 x 300 / 600 = 31 pixels.
        const double border = frame < 0 ? 0 : 1 + std::min(frame, 100) * shorter / 600;
        const double shadow = std::max(2.0, std::min(source.width, source.height) / 100.0);
        const int32_t prints = DuplicatePrintCount(scale);
        canvas.print.build(source, int32_t(std::ceil(source.width * scale)), int32_t(std::ceil(source.height * scale)));
        const ImageDescriptor& print = canvas.print.picture;
        for (int32_t k = 0; k < prints; ++k) {
            PlacedPiece piece{
                0, 0, double(print.width), double(print.height), 0, 0, source.width * scale / print.width};
            piece.centreX = RandomShareLowBits(engine) * source.width;
            piece.centreY = RandomShareLowBits(engine) * source.height;
            piece.angle = (RandomShareLowBits(engine) * 2 - 1) * kWidestTurn;
            piece.frame = border;
            piece.shadow = shadow;
            piece.shadowShare = 150;
            DrawPiece(engine, canvas, print, piece);
        }
    }
    EmitCanvasLine(engine, canvas);
}

}  // namespace kestrova

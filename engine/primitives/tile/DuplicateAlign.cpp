/*
 * Lays count x count reduced copies of the picture on a transparent canvas on the first line of
 * the step, then emits a canvas line on every line. Outside execution it only records the step.
 * The picture is reduced once by box means to a whole-pixel size and each copy is drawn from that
 * reduction. The canvas and the reduced picture therefore sit in the run state and serve all of
 * the step's lines.
 */
#include "engine/primitives/tile/DuplicateAlign.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/primitives/common/PieceCanvas.h"
#include "engine/primitives/tile/ReducedPicture.h"

namespace kestrova {
namespace {

struct DuplicateAlignCanvas : PieceCanvas {
    ReducedPicture copy;  // the picture at about the copies' size
};

}  // namespace

void DuplicateAlign(ImageEngine& engine, int32_t count, int32_t corner) {
    if (!engine.executing()) {
        RecordStep(engine, DuplicateAlign, StepShape{1, 0, 1, 1}, count, corner);
        return;
    }
    const RunBlock& run = engine.run;
    DuplicateAlignCanvas& canvas = RunState<DuplicateAlignCanvas>(engine);
    if (run.cursor.firstLineOfStep) {
        const ImageDescriptor& source = run.source;
        canvas.start(source, 0);
        const int32_t n = std::clamp(count, 1, 64);
        const double cellX = double(source.width) / n, cellY = double(source.height) / n;
        // This works out to 1 / (n + 1). With n 3, each copy is a quarter of the picture inside a
        // cell a third wide, which leaves a gap of W / 12 beside it.
        const double scale = double(n) / (n + 1) / n;  // of the whole picture
        const double gapX = cellX - source.width * scale, gapY = cellY - source.height * scale;
        // The copies at whole-pixel sizes and places, so each is laid as it is.
        canvas.copy.build(source, std::max(1, int32_t(std::lround(source.width * scale))),
                          std::max(1, int32_t(std::lround(source.height * scale))));
        const ImageDescriptor& copy = canvas.copy.picture;
        for (int32_t row = 0; row < n; ++row)
            for (int32_t column = 0; column < n; ++column) {
                PlacedPiece piece{0, 0, double(copy.width), double(copy.height), 0, 0};
                // A cell is the copy plus the gap. Shifting by half the gap therefore puts the
                // copy's left edge on the cell's left edge.
                const double middleX = (column + 0.5) * cellX - (corner ? gapX / 2 : 0);
                const double middleY = (row + 0.5) * cellY - (corner ? gapY / 2 : 0);
                piece.centreX = std::floor(middleX - copy.width / 2.0 + 0.5) + copy.width / 2.0;
                piece.centreY = std::floor(middleY - copy.height / 2.0 + 0.5) + copy.height / 2.0;
                DrawPiece(engine, canvas, copy, piece);
            }
    }
    EmitCanvasLine(engine, canvas);
}

}  // namespace kestrova

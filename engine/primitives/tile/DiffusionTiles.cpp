/*
 * Scatters the picture as tiles over the run's background. On the first line of the step it fills
 * a PieceCanvas kept in the run state, and every line, the first included, then emits one line of
 * that canvas. Outside execution the call only records the step with its two arguments. All random
 * draws happen on that first line: three per tile in row-major order, then the shuffle. That order
 * fixes which picture a given generator state makes.
 */
#include "engine/primitives/tile/DiffusionTiles.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/PieceCanvas.h"

namespace kestrova {
namespace {

struct DiffusionTilesCanvas : PieceCanvas {};

// The run's background as a picture word: a colour, or transparent black.
uint32_t backgroundWord(int32_t background) {
    // Zero and negative settings give transparent black. Otherwise alpha is full and the low and
    // high bytes swap places, so 0x00332211 becomes 0xFF112233.
    if (background <= 0) return 0;
    // The setting holds 0x00BBGGRR under its marker bits.
    return 0xFF000000u | (uint32_t(background) & 0xFF) << 16 | (uint32_t(background) & 0xFF00) |
           (uint32_t(background) >> 16 & 0xFF);
}

}  // namespace

void DiffusionTiles(ImageEngine& engine, int32_t size, int32_t dose) {
    if (!engine.executing()) {
        RecordStep(engine, DiffusionTiles, StepShape{1, 0, 1, 1}, size, dose);
        return;
    }
    const RunBlock& run = engine.run;
    DiffusionTilesCanvas& canvas = RunState<DiffusionTilesCanvas>(engine);
    if (run.cursor.firstLineOfStep) {
        const ImageDescriptor& source = run.source;
        canvas.start(source, backgroundWord(run.settings.background));
        const int32_t side = std::clamp(size, 2, 4096);
        const double spread = std::clamp(dose, 0, 100) / 100.0;
        // The tile count rounds up to cover the picture. Width 100 with side 32 gives 4 columns,
        // and the last is only 4 pixels wide.
        const int32_t across = (source.width + side - 1) / side, down = (source.height + side - 1) / side;
        std::vector<PlacedPiece> tiles;
        tiles.reserve(size_t(across) * size_t(down));
        for (int32_t row = 0; row < down; ++row)
            for (int32_t column = 0; column < across; ++column) {
                const double x = column * side, y = row * side;
                const double w = std::min(side, source.width - column * side);
                const double h = std::min(side, source.height - row * side);
                PlacedPiece tile{x, y, w, h, x + w / 2, y + h / 2};
                // (share * 2 - 1) spans -1..1 for a share in 0..1. With dose 50 and side 32, a
                // centre moves up to 16 pixels each way and the turn reaches 22.5 degrees.
                tile.centreX += (RandomShareLowBits(engine) * 2 - 1) * spread * side;
                tile.centreY += (RandomShareLowBits(engine) * 2 - 1) * spread * side;
                tile.angle = (RandomShareLowBits(engine) * 2 - 1) * spread * 45 * kRadiansPerDegree;
                tiles.push_back(tile);
            }
        // A random order of laying (Fisher-Yates), so no side is always on top.
        for (size_t i = tiles.size(); i > 1; --i) std::swap(tiles[i - 1], tiles[EngineRandom(engine) % i]);
        for (const PlacedPiece& tile : tiles) DrawPiece(engine, canvas, source, tile);
    }
    EmitCanvasLine(engine, canvas);
}

}  // namespace kestrova

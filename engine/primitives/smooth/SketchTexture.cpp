#include "engine/primitives/smooth/SketchTexture.h"

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/smooth/ColourSpread.h"

namespace kestrova {
namespace {

// Masks written as the three rows of the shape, top row first.
constexpr uint16_t rows(uint16_t top, uint16_t middle, uint16_t bottom) {
    return static_cast<uint16_t>(top << 6 | middle << 3 | bottom);
}

constexpr SketchShapeTable kFiveCellShapes{{
    {0, 0, rows(0b010, 0b111, 0b010)},
    {-1, -1, rows(0b100, 0b011, 0b011)},
    {0, -1, rows(0b010, 0b010, 0b111)},
    {1, -1, rows(0b001, 0b110, 0b110)},
    {-1, 0, rows(0b001, 0b111, 0b001)},
    {1, 0, rows(0b100, 0b111, 0b100)},
    {-1, 1, rows(0b011, 0b011, 0b100)},
    {0, 1, rows(0b111, 0b010, 0b010)},
    {1, 1, rows(0b110, 0b110, 0b001)},
}};

constexpr SketchShapeTable kBlockShapes{{
    {0, 0, rows(0b111, 0b111, 0b111)},
    {-1, -1, rows(0b110, 0b111, 0b011)},
    {0, -1, rows(0b111, 0b111, 0b010)},
    {1, -1, rows(0b011, 0b111, 0b110)},
    {-1, 0, rows(0b110, 0b111, 0b110)},
    {1, 0, rows(0b011, 0b111, 0b011)},
    {-1, 1, rows(0b011, 0b111, 0b110)},
    {0, 1, rows(0b010, 0b111, 0b111)},
    {1, 1, rows(0b110, 0b111, 0b011)},
}};

// A shape's cells as offsets from the pixel, for the loop over a line.
struct ShapeCells {
    int32_t count;
    int8_t along[9], across[9];
};

constexpr ShapeCells cellsOf(const SketchShape& shape) {
    ShapeCells cells{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (shape.mask >> (8 - (3 * row + column)) & 1) {
                cells.along[cells.count] = static_cast<int8_t>(shape.along + column - 1);
                cells.across[cells.count] = static_cast<int8_t>(shape.across + row - 1);
                ++cells.count;
            }
    return cells;
}

constexpr std::array<ShapeCells, 9> cellsOfTable(const SketchShapeTable& shapes) {
    std::array<ShapeCells, 9> cells{};
    for (size_t k = 0; k < 9; ++k) cells[k] = cellsOf(shapes[k]);
    return cells;
}

// The pixels of a line for one table, its cells known when compiled, so that
// every shape's sum unrolls into plain additions. at points at the sums of
// the line's first pixel; offset[k][cell] is the cell's place from there.
template <const SketchShapeTable& Shapes>
void chooseShapes(const ColourSums* at, const ptrdiff_t (&offset)[9][9], const PixelRecord* input, int32_t length,
                  PixelRecord* out) {
    static constexpr std::array<ShapeCells, 9> kCells = cellsOfTable(Shapes);
    for (int32_t i = 0; i < length; ++i, ++at) {
        // The winner is chosen without branches: it is as random as the
        // picture's grain.
        ColourSums sums[9];
        int32_t best = 99'999'999;
        size_t bestK = 0;
#pragma GCC unroll 9
        for (size_t k = 0; k < 9; ++k) {
            for (int32_t cell = 0; cell < kCells[k].count; ++cell) sums[k].add(at[offset[k][cell]]);
            const int32_t spread = ColourSpread(sums[k], kCells[k].count);
            const bool better = spread < best;
            bestK = better ? k : bestK;
            best = better ? spread : best;
        }
        const ColourSums& winner = sums[bestK];
        const int32_t n = kCells[bestK].count;
        PixelRecord& o = out[i];
        o = kZeroPixel;
        o.blue = static_cast<uint8_t>(winner.blue / n);
        o.green = static_cast<uint8_t>(winner.green / n);
        o.red = static_cast<uint8_t>(winner.red / n);
        o.alpha = input[i].alpha;
    }
}

}  // namespace

const SketchShapeTable& SketchShapes(int32_t table) { return table == 0 ? kFiveCellShapes : kBlockShapes; }

void SketchTextureLine(const LineNeighbourhood& ring, int32_t table, std::span<ColourSums> pixels, PixelRecord* out) {
    const std::array<ShapeCells, 9> cells = cellsOfTable(SketchShapes(table));
    // Every pixel's channels and squares once, for the five lines the shapes
    // reach: pixel p of line across at (across + 2) * stride + p + 2.
    const int32_t stride = ring.length + 2 * kSketchReach;
    for (int32_t across = -kSketchReach; across <= kSketchReach; ++across) {
        const PixelRecord* line = ring.line(across);
        ColourSums* row = pixels.data() + size_t((across + kSketchReach) * stride + kSketchReach);
        for (int32_t p = -kSketchReach; p < ring.length + kSketchReach; ++p) {
            row[p] = {};
            row[p].add(line[p]);
        }
    }
    ptrdiff_t offset[9][9];
    for (size_t k = 0; k < 9; ++k)
        for (int32_t cell = 0; cell < cells[k].count; ++cell)
            offset[k][cell] = ptrdiff_t(cells[k].across[cell] + kSketchReach) * stride + cells[k].along[cell] + kSketchReach;
    if (table == 0) chooseShapes<kFiveCellShapes>(pixels.data(), offset, ring.line(0), ring.length, out);
    else chooseShapes<kBlockShapes>(pixels.data(), offset, ring.line(0), ring.length, out);
}

void SketchTexture(ImageEngine& engine, int32_t table) {
    if (!engine.executing()) {
        RecordStep(engine, SketchTexture, kIndependentLineStep, table);
        return;
    }
    const LineNeighbourhood ring = RingNeighbourhood(engine);
    LineScratch scratch(engine.arena);
    const size_t count = size_t(2 * kSketchReach + 1) * size_t(engine.arena.lineCapacity() + 2 * kSketchReach);
    SketchTextureLine(ring, table, {scratch.take<ColourSums>(count), count}, engine.run.lines.output);
}

}  // namespace kestrova

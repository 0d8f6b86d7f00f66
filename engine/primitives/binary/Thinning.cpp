#include "engine/primitives/binary/Thinning.h"

#include <algorithm>

#include "engine/core/Recording.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {
namespace {

// A photograph's dark areas are tens of pixels wide; at four iterations a
// repetition, the effect's range of 1..10 runs from a light peeling to the
// skeleton of shapes up to 80 pixels thick.
constexpr int32_t kIterationsPerRepetition = 4;

// Whether the ink pixel at (x, y) goes in sub-iteration pass (0 or 1); the
// neighbours p2..p9 run clockwise from the one above, outside reads paper.
bool removable(const std::vector<uint8_t>& ink, int32_t width, int32_t height, int32_t x, int32_t y, int pass) {
    auto at = [&](int32_t dx, int32_t dy) -> int32_t {
        const int32_t nx = x + dx, ny = y + dy;
        return nx >= 0 && ny >= 0 && nx < width && ny < height && ink[size_t(nx) + size_t(ny) * size_t(width)];
    };
    const int32_t p2 = at(0, -1), p3 = at(1, -1), p4 = at(1, 0), p5 = at(1, 1);
    const int32_t p6 = at(0, 1), p7 = at(-1, 1), p8 = at(-1, 0), p9 = at(-1, -1);
    const int32_t crossings = ((1 - p2) & (p3 | p4)) + ((1 - p4) & (p5 | p6)) + ((1 - p6) & (p7 | p8)) + ((1 - p8) & (p9 | p2));
    const int32_t n1 = (p9 | p2) + (p3 | p4) + (p5 | p6) + (p7 | p8);
    const int32_t n2 = (p2 | p3) + (p4 | p5) + (p6 | p7) + (p8 | p9);
    const int32_t n = std::min(n1, n2);
    const int32_t side = pass == 0 ? ((p6 | p7 | (1 - p9)) & p8) : ((p2 | p3 | (1 - p5)) & p4);
    return crossings == 1 && n >= 2 && n <= 3 && side == 0;
}

}  // namespace

void ThinInk(std::vector<uint8_t>& ink, int32_t width, int32_t height, int32_t iterations) {
    // Only pixels beside paper can go; after a removal its ink neighbours join the candidates.
    std::vector<int32_t> candidates, next, removed;
    std::vector<uint8_t> queued(ink.size(), 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (!ink[size_t(x) + size_t(y) * size_t(width)]) continue;
            bool border = false;
            for (int32_t dy = -1; dy <= 1 && !border; ++dy)
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    const int32_t nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || !ink[size_t(nx) + size_t(ny) * size_t(width)]) {
                        border = true;
                        break;
                    }
                }
            if (border) {
                candidates.push_back(x + y * width);
                queued[size_t(x) + size_t(y) * size_t(width)] = 1;
            }
        }
    for (int32_t iteration = 0; iterations <= 0 || iteration < iterations; ++iteration) {
        bool changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            removed.clear();
            for (int32_t i : candidates)
                if (ink[size_t(i)] && removable(ink, width, height, i % width, i / width, pass)) removed.push_back(i);
            for (int32_t i : removed) ink[size_t(i)] = 0;
            changed = changed || !removed.empty();
            // Candidates for the next sub-iteration: the survivors and the removed pixels' ink neighbours.
            next.clear();
            for (int32_t i : candidates) queued[size_t(i)] = 0;
            for (int32_t i : candidates)
                if (ink[size_t(i)] && !queued[size_t(i)]) queued[size_t(i)] = 1, next.push_back(i);
            for (int32_t i : removed) {
                const int32_t x = i % width, y = i / width;
                for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny)
                    for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                        const size_t j = size_t(nx) + size_t(ny) * size_t(width);
                        if (ink[j] && !queued[j]) queued[j] = 1, next.push_back(int32_t(j));
                    }
            }
            std::swap(candidates, next);
        }
        if (!changed) break;
    }
}

void Thinning(ImageEngine& engine, int32_t repetition, int32_t inverted) {
    if (!engine.executing()) {
        RecordStep(engine, Thinning, kIndependentLineStep, repetition, inverted);
        return;
    }
    WordPicture& drawing = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const LumaPlane plane = StepLumaPlane(engine);
        std::vector<uint8_t> ink = TwoTonePixels(plane, inverted);
        ThinInk(ink, plane.width, plane.height, repetition > 0 ? std::min(repetition, 1 << 20) * kIterationsPerRepetition : 0);
        drawing = InkDrawing(ink, plane.width, plane.height);
    }
    CopyResultLine(engine, drawing);
}

}  // namespace kestrova

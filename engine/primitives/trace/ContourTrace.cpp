#include "engine/primitives/trace/ContourTrace.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ColourValue.h"
#include "engine/core/Drawing.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/trace/StrokeChains.h"

namespace kestrova {
namespace {

// Lumas and the level are doubled so that the level can lie half-way between
// two lumas and the arithmetic stays whole.
struct LevelCells {
    const std::vector<uint8_t>& luma;
    int32_t width;
    int32_t doubledLevel;
    bool below;

    int32_t doubled(int32_t x, int32_t y) const { return 2 * luma[size_t(x) + size_t(y) * size_t(width)]; }
    bool traced(int32_t x, int32_t y) const {
        return below ? doubled(x, y) < doubledLevel : doubled(x, y) > doubledLevel;
    }
    // Where the level crosses from pixel a to its neighbour b (one of them
    // traced), in 1/512 pixel from a, rounded to the pixel nearest it; a tie
    // goes to the traced pixel.
    TracePoint crossing(int32_t ax, int32_t ay, int32_t bx, int32_t by) const {
        const int32_t la = doubled(ax, ay), lb = doubled(bx, by);
        const int32_t t = (doubledLevel - la) * 512 / (lb - la);  // 0..512; la != lb as one side is traced
        const bool towardB = t > 256 || (t == 256 && traced(bx, by));
        return towardB ? TracePoint{bx, by} : TracePoint{ax, ay};
    }
};

void drawLevel(const LevelCells& cells, int32_t height, bool eightConnected, const ImageDescriptor& paper) {
    PixelRecord ink = kTraceInk;
    const int32_t width = cells.width;
    auto segment = [&](TracePoint a, TracePoint b) {
        DrawSegment(paper, a.x, a.y, b.x, b.y, ink, kWriteReplace);
        // A 4-connected line has no diagonal steps: one of the two pixels
        // beside the step (the traced one when only one is) fills it.
        if (eightConnected || std::abs(a.x - b.x) != 1 || std::abs(a.y - b.y) != 1) return;
        const TracePoint corner = cells.traced(a.x, b.y) && !cells.traced(b.x, a.y) ? TracePoint{a.x, b.y}
                                                                                     : TracePoint{b.x, a.y};
        DrawSegment(paper, corner.x, corner.y, corner.x, corner.y, ink, kWriteReplace);
    };
    for (int32_t y = 0; y + 1 < height; ++y)
        for (int32_t x = 0; x + 1 < width; ++x) {
            // Corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
            const int32_t cx[4] = {x, x + 1, x + 1, x}, cy[4] = {y, y, y + 1, y + 1};
            int32_t pattern = 0;
            for (int k = 0; k < 4; ++k) pattern |= cells.traced(cx[k], cy[k]) ? 1 << k : 0;
            if (pattern == 0 || pattern == 15) continue;
            // Side k runs from corner k to corner k + 1.
            auto side = [&](int k) {
                const int n = (k + 1) & 3;
                return cells.crossing(cx[k], cy[k], cx[n], cy[n]);
            };
            auto crossed = [&](int k) { return ((pattern >> k) & 1) != ((pattern >> ((k + 1) & 3)) & 1); };
            if (pattern == 5 || pattern == 10) {
                // Diagonal corners traced: the saddle. Joined traced corners
                // leave the untraced ones cut off, and the other way round.
                const bool cutUntraced = eightConnected;
                const int firstCorner = ((pattern & 1) != 0) != cutUntraced ? 0 : 1;
                // Cut corner m off between the sides that meet there: m - 1 and m.
                for (int m = firstCorner; m < 4; m += 2) segment(side((m + 3) & 3), side(m));
                continue;
            }
            TracePoint ends[2];
            int found = 0;
            for (int k = 0; k < 4 && found < 2; ++k)
                if (crossed(k)) ends[found++] = side(k);
            segment(ends[0], ends[1]);
        }
}

}  // namespace

WordPicture ContourDrawing(const std::vector<uint8_t>& luma, int32_t width, int32_t height, int32_t threshold,
                           int32_t side, int32_t neighbours, int32_t spacing) {
    WordPicture drawing = FilledWordPicture(width, height, kPaperWord);
    const ImageDescriptor paper = drawing.descriptor();
    const bool below = side == 0;
    const int32_t first = ClampPick(threshold, 0, 255);
    std::vector<int32_t> levels{first};
    if (spacing > 0) {
        for (int32_t level = first - spacing; level >= 0; level -= spacing) levels.push_back(level);
        for (int32_t level = first + spacing; level <= 255; level += spacing) levels.push_back(level);
    }
    for (int32_t level : levels) {
        const LevelCells cells{luma, width, below ? 2 * level - 1 : 2 * level + 1, below};
        drawLevel(cells, height, neighbours != 0, paper);
    }
    return drawing;
}

void ContourTrace(ImageEngine& engine, int32_t threshold, int32_t side, int32_t neighbours, int32_t spacing) {
    if (!engine.executing()) {
        RecordStep(engine, ContourTrace, kIndependentLineStep, threshold, side, neighbours, spacing);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        std::vector<uint8_t> luma(picture.size());
        std::transform(picture.begin(), picture.end(), luma.begin(), [](const PixelRecord& p) { return p.luma; });
        return ContourDrawing(luma, width, height, threshold, side, neighbours, spacing);
    });
}

}  // namespace kestrova

#include "engine/primitives/repair/JaggyReduction.h"

#include <algorithm>
#include <array>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

// The lattice steps an edge can run along, half a turn of them: across,
// the knight's moves and the diagonals, about 22.5 degrees apart.
struct LatticeStep {
    int32_t dx, dy;
};
constexpr std::array<LatticeStep, 8> kSteps = {{{1, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 1}, {-1, 2}, {-1, 1}, {-2, 1}}};

// The step nearest to the direction of the tangent (tx, ty), either way
// along it, by the tangent's slope against those of the directions halfway
// between neighbouring steps (tan 11.25, 33.75, 56.25 and 78.75 degrees, in
// 1/100,000), in integers.
LatticeStep nearestStep(int64_t tx, int64_t ty) {
    if (ty < 0 || (ty == 0 && tx < 0)) {
        tx = -tx;
        ty = -ty;
    }
    constexpr int64_t kHalfwaySlopes[4] = {19891, 66818, 149661, 502734};
    const int64_t across = tx < 0 ? -tx : tx;
    int32_t k = 0;
    while (k < 4 && ty * 100000 >= across * kHalfwaySlopes[k]) ++k;
    // k = 0..4 runs from across to down; a tangent pointing left mirrors the step.
    const LatticeStep step = kSteps[size_t(k)];
    return tx < 0 ? LatticeStep{-step.dx, step.dy} : step;
}

// Blue, green and red in three 16-bit lanes, so one addition sums all three.
constexpr uint64_t kLanes = 0x000000FF00FF00FFull;
constexpr uint64_t kTwos = 0x0000000200020002ull;
uint64_t spread(uint32_t word) {
    return uint64_t(word & 0xFF) | uint64_t(word & 0xFF00) << 8 | uint64_t(word & 0xFF0000) << 16;
}
uint32_t gather(uint64_t lanes) {
    return uint32_t(lanes & 0xFF) | uint32_t(lanes >> 8 & 0xFF00) | uint32_t(lanes >> 16 & 0xFF0000);
}

// An edge pixel: its index and the indexes of its two neighbours along the edge.
struct EdgePixel {
    size_t index, ahead, behind;
};

std::vector<EdgePixel> findEdges(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                 int32_t threshold) {
    auto indexOf = [&](int32_t x, int32_t y) {
        return size_t(std::clamp(x, 0, width - 1)) + size_t(std::clamp(y, 0, height - 1)) * size_t(width);
    };
    auto lumaAt = [&](int32_t x, int32_t y) { return int32_t(picture[indexOf(x, y)].luma); };
    // The luma softened by a 3 x 3 box (sum of nine), for steadier directions.
    std::vector<int32_t> soft(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            int32_t sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) sum += lumaAt(x + dx, y + dy);
            soft[size_t(x) + size_t(y) * size_t(width)] = sum;
        }
    auto softAt = [&](int32_t x, int32_t y) { return soft[indexOf(x, y)]; };
    std::vector<EdgePixel> edges;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            int32_t low = 255, high = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int32_t l = lumaAt(x + dx, y + dy);
                    low = std::min(low, l);
                    high = std::max(high, l);
                }
            if (high - low <= threshold) continue;
            const int32_t gx = softAt(x + 1, y - 1) + 2 * softAt(x + 1, y) + softAt(x + 1, y + 1) -
                               softAt(x - 1, y - 1) - 2 * softAt(x - 1, y) - softAt(x - 1, y + 1);
            const int32_t gy = softAt(x - 1, y + 1) + 2 * softAt(x, y + 1) + softAt(x + 1, y + 1) -
                               softAt(x - 1, y - 1) - 2 * softAt(x, y - 1) - softAt(x + 1, y - 1);
            if (gx == 0 && gy == 0) continue;
            // Neighbours beyond the picture are its edge pixels.
            const LatticeStep t = nearestStep(-int64_t(gy), gx);
            edges.push_back({indexOf(x, y), indexOf(x + t.dx, y + t.dy), indexOf(x - t.dx, y - t.dy)});
        }
    return edges;
}

}  // namespace

WordPicture JaggyReductionPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                  int32_t passes, int32_t threshold) {
    WordPicture current = FilledWordPicture(width, height, 0);
    std::transform(picture.begin(), picture.end(), current.words.begin(), pixelWord);
    const std::vector<EdgePixel> edges = findEdges(picture, width, height, threshold);
    WordPicture next = current;
    for (int32_t pass = 0; pass < std::clamp(passes, 0, 16) && !edges.empty(); ++pass) {
        for (const EdgePixel& e : edges) {
            const uint64_t own = spread(current.words[e.index]);
            const uint64_t sum = 2 * own + spread(current.words[e.ahead]) + spread(current.words[e.behind]) + kTwos;
            next.words[e.index] = gather((sum >> 2) & kLanes) | (current.words[e.index] & 0xFF000000u);
        }
        // Only edge pixels ever change, and the next pass writes them all again.
        std::swap(current.words, next.words);
    }
    return current;
}

void JaggyReduction(ImageEngine& engine, int32_t passes, int32_t threshold) {
    if (!engine.executing()) {
        RecordStep(engine, JaggyReduction, kIndependentLineStep, passes, threshold);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return JaggyReductionPicture(picture, width, height, passes, threshold);
    });
}

}  // namespace kestrova

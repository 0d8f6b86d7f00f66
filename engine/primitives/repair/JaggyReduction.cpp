#include "engine/primitives/repair/JaggyReduction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// An edge pixel: its index and its two samples' positions in 1/10,000 pixel.
struct EdgePixel {
    size_t index;
    int32_t ax, ay, bx, by;
};

std::vector<EdgePixel> findEdges(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                 int32_t threshold) {
    auto lumaAt = [&](int32_t x, int32_t y) {
        return int32_t(picture[size_t(std::clamp(x, 0, width - 1)) + size_t(std::clamp(y, 0, height - 1)) * size_t(width)].luma);
    };
    // The luma softened by a 3 x 3 box (sum of nine), for steadier directions.
    std::vector<int32_t> soft(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            int32_t sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) sum += lumaAt(x + dx, y + dy);
            soft[size_t(x) + size_t(y) * size_t(width)] = sum;
        }
    auto softAt = [&](int32_t x, int32_t y) {
        return soft[size_t(std::clamp(x, 0, width - 1)) + size_t(std::clamp(y, 0, height - 1)) * size_t(width)];
    };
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
            const double length = std::hypot(double(gx), double(gy));
            const int32_t tx = int32_t(std::lround(-gy / length * 10000)), ty = int32_t(std::lround(gx / length * 10000));
            // Samples beyond the picture would count its outside as nothing:
            // they are held on its edge pixels instead.
            auto alongX = [&](int32_t t) { return std::clamp(x * 10000 + t, 0, (width - 1) * 10000); };
            auto alongY = [&](int32_t t) { return std::clamp(y * 10000 + t, 0, (height - 1) * 10000); };
            edges.push_back({size_t(x) + size_t(y) * size_t(width), alongX(tx), alongY(ty), alongX(-tx), alongY(-ty)});
        }
    return edges;
}

}  // namespace

WordPicture JaggyReductionPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                  int32_t passes, int32_t threshold) {
    // Opaque, so that the samples weigh every pixel alike whatever its alpha.
    WordPicture current = FilledWordPicture(width, height, 0);
    std::transform(picture.begin(), picture.end(), current.words.begin(),
                   [](const PixelRecord& p) { return pixelWord(p) | 0xFF000000u; });
    const std::vector<EdgePixel> edges = findEdges(picture, width, height, threshold);
    const size_t n = edges.size();
    // The samples as a point list of doubles in pixels, a and b of each edge pixel in turn.
    std::vector<double> points(4 * n);
    for (size_t k = 0; k < n; ++k) {
        points[4 * k] = edges[k].ax / 10000.0;
        points[4 * k + 1] = edges[k].ay / 10000.0;
        points[4 * k + 2] = edges[k].bx / 10000.0;
        points[4 * k + 3] = edges[k].by / 10000.0;
    }
    std::vector<PixelRecord> samples(2 * n);
    WordPicture next = current;
    for (int32_t pass = 0; pass < std::clamp(passes, 0, 16) && n > 0; ++pass) {
        TransferPixels(current.descriptor(), kTransferPoints | kTransferSubPixel | kTransferAdvance, 0, 0,
                       int32_t(2 * n), points.data(), samples.data());
        for (size_t k = 0; k < n; ++k) {
            const uint32_t own = current.words[edges[k].index];
            const PixelRecord &a = samples[2 * k], &b = samples[2 * k + 1];
            const uint32_t blue = (2 * (own & 0xFF) + a.blue + b.blue + 2) >> 2;
            const uint32_t green = (2 * ((own >> 8) & 0xFF) + a.green + b.green + 2) >> 2;
            const uint32_t red = (2 * ((own >> 16) & 0xFF) + a.red + b.red + 2) >> 2;
            next.words[edges[k].index] = blue | green << 8 | red << 16 | 0xFF000000u;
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

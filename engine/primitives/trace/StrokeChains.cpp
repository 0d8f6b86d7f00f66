/*
 * Turns a mask of stroke pixels into chains of points two pixels apart. FollowStrokes scans the
 * rows and starts a StrokeWalker chain at each stroke pixel not yet taken; the walker walks one
 * way, then the other, and joins the two walks. Each visited point marks its 3x3 block in taken_,
 * which all chains of one call share, so later walks and starts skip stroke already covered.
 */
#include "engine/primitives/trace/StrokeChains.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kestrova {
namespace {

struct Step {
    int32_t dx, dy;
};

// The square ring of radius 2, clockwise from straight right.
constexpr std::array<Step, 16> kRing{{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {-1, 2}, {-2, 2}, {-2, 1},
                                      {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {2, -1}}};

// Keeps a reference to the mask, which must outlive the walker.
class StrokeWalker {
public:
    StrokeWalker(const std::vector<uint8_t>& mask, int32_t width, int32_t height)
        : mask_(mask), taken_(mask.size(), 0), width_(width), height_(height) {}

    bool startsChain(int32_t x, int32_t y) const { return stroke(x, y) && !taken_[index(x, y)]; }

    StrokeChain chainFrom(TracePoint start) {
        take(start);
        StrokeChain forwards = walk(start, {0, 0});
        // A start with no reachable step gives a single point, which FollowStrokes drops.
        if (forwards.size() < 2) return forwards;
        const Step first{forwards[1].x - start.x, forwards[1].y - start.y};
        // The backward walk prefers the step opposite the first one and runs after the forward
        // walk has taken its pixels.
        StrokeChain backwards = walk(start, {-first.dx, -first.dy});
        // rend() - 1 drops the first point of backwards, the start, which forwards supplies.
        StrokeChain chain(backwards.rbegin(), backwards.rend() - 1);  // without the shared start
        chain.insert(chain.end(), forwards.begin(), forwards.end());
        return chain;
    }

private:
    size_t index(int32_t x, int32_t y) const { return size_t(x) + size_t(y) * size_t(width_); }
    bool inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool stroke(int32_t x, int32_t y) const { return inside(x, y) && mask_[index(x, y)] != 0; }

    void take(TracePoint p) {
        for (int32_t y = std::max(p.y - 1, 0); y <= std::min(p.y + 1, height_ - 1); ++y)
            for (int32_t x = std::max(p.x - 1, 0); x <= std::min(p.x + 1, width_ - 1); ++x) taken_[index(x, y)] = 1;
    }

    // The points from start on, the first step going the way of direction
    // ((0, 0): the first free step of the ring).
    StrokeChain walk(TracePoint start, Step direction) {
        StrokeChain points{start};
        TracePoint p = start;
        for (;;) {
            int32_t best = -1;
            double bestCosine = -1;
            for (int32_t k = 0; k < int32_t(kRing.size()); ++k) {
                const Step d = kRing[size_t(k)];
                const int32_t x = p.x + d.dx, y = p.y + d.dy;
                // For d = (2, 1), the in-between pixels checked below are at offsets (1, 0) and
                // (1, 1); for (2, 2), both are (1, 1).
                if (!stroke(x, y) || taken_[index(x, y)]) continue;
                // The stroke must run through to it: one of the in-between pixels is a stroke pixel.
                if (!stroke(p.x + d.dx / 2, p.y + d.dy / 2) && !stroke(p.x + d.dx - d.dx / 2, p.y + d.dy - d.dy / 2))
                    continue;
                // With no direction yet, the first qualifying step clockwise from straight right
                // wins.
                if (direction.dx == 0 && direction.dy == 0) {
                    best = k;
                    break;
                }
                const double cosine = (d.dx * direction.dx + d.dy * direction.dy) /
                                      std::sqrt(double(d.dx * d.dx + d.dy * d.dy) *
                                                double(direction.dx * direction.dx + direction.dy * direction.dy));
                // Steps that turn more than 90 degrees are refused; the straightest step wins and
                // a tie keeps the earlier ring step. After (2, 0), the step (2, 0) scores 1 and
                // (2, 1) scores 4 / sqrt(20) = 0.89.
                if (cosine > -1e-9 && cosine > bestCosine + 1e-9) {
                    bestCosine = cosine;
                    best = k;
                }
            }
            if (best < 0) return points;
            direction = kRing[size_t(best)];
            p = {p.x + direction.dx, p.y + direction.dy};
            take(p);
            points.push_back(p);
        }
    }

    const std::vector<uint8_t>& mask_;
    std::vector<uint8_t> taken_;
    int32_t width_, height_;
};

}  // namespace

std::vector<uint8_t> DarkMask(const std::vector<PixelRecord>& picture, int32_t threshold) {
    std::vector<uint8_t> mask(picture.size());
    // Only lumas strictly below threshold count, so a threshold of 0 marks nothing.
    for (size_t i = 0; i < picture.size(); ++i) mask[i] = picture[i].luma < threshold ? 1 : 0;
    return mask;
}

std::vector<StrokeChain> FollowStrokes(const std::vector<uint8_t>& mask, int32_t width, int32_t height) {
    std::vector<StrokeChain> chains;
    StrokeWalker walker(mask, width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (!walker.startsChain(x, y)) continue;
            StrokeChain chain = walker.chainFrom({x, y});
            // The start's block stays taken even when its chain is dropped.
            if (chain.size() >= 2) chains.push_back(std::move(chain));
        }
    return chains;
}

}  // namespace kestrova

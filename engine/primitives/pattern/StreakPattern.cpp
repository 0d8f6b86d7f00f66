/*
 * Draws straight anti-aliased streaks into a per-run canvas once, then blends that canvas into
 * every line of the input. On the step's first line, drawStreaks reseeds the engine's generator
 * and walks the region cell by cell. It builds a Streak for each kept cell and hands it to
 * StreakDrawer, which walks the streak with WalkSoftSegment and keeps the largest weighted
 * channels and cover per texel. Each line then reads the canvas along its own direction and either
 * screens the streaks over the ground or lays them over it by their cover.
 */
#include "engine/primitives/pattern/StreakPattern.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Positions.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/pattern/SoftSegment.h"

namespace kestrova {
namespace {

// A pixel of the drawn streaks: the colour already weighed by the cover.
struct StreakTexel {
    // Each channel and the cover hold the largest value any streak left there, each kept apart, so
    // one texel may mix channels from different streaks.
    uint8_t blue, green, red, cover;
};

struct StreakCanvas {
    // Sized to the region and cleared on every first line of the step.
    std::vector<StreakTexel> texels;  // the region's pixels, row by row
};

struct Streak {
    double middleX, middleY;
    double directionX, directionY;  // unit
    double halfLength, halfThickness;
    double level;                    // 0..255 at the head
    double fade;                     // share of the level lost at the tail
    bool tapered;
    uint8_t blue, green, red;        // the colour at level 255
};

class StreakDrawer {
public:
    StreakDrawer(std::vector<StreakTexel>& texels, int32_t width, int32_t height)
        : texels_(texels), width_(width), height_(height) {}

    // From head to tail; a tapered streak is thickest and brightest at its
    // middle, sqrt(1 - u^2) at u = -1 .. 1 along it.
    void draw(const Streak& s) {
        // body is 1 at the middle (t = 0.5) and 0 at both ends; at t = 0.25 it is sqrt(0.75),
        // about 0.87.
        auto body = [&](double t) { return s.tapered ? std::sqrt(std::max(1 - (2 * t - 1) * (2 * t - 1), 0.0)) : 1.0; };
        WalkSoftSegment(
            s.middleX - s.directionX * s.halfLength, s.middleY - s.directionY * s.halfLength,
            s.middleX + s.directionX * s.halfLength, s.middleY + s.directionY * s.halfLength,
            [&](double t) { return s.halfThickness * body(t); },
            [&](int32_t x, int32_t y, double cover, double t) {
                // The level falls linearly with t: a fade of 128 leaves half the level at the
                // tail.
                plot(x, y, cover, s.level * (1 - s.fade * t) * (s.tapered ? body(t) : 1.0), s);
            });
    }

private:
    void plot(int32_t x, int32_t y, double cover, double level, const Streak& s) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        StreakTexel& t = texels_[size_t(y) * size_t(width_) + size_t(x)];
        // Every factor is at least 0, so + 0.5 rounds to the nearest.
        const double weight = cover * std::max(level, 0.0) / 255;
        // For example, cover 0.5 at level 200 with blue 255 gives a weight of about 0.39, so blue
        // is 100 and cover is 128.
        t.blue = std::max(t.blue, uint8_t(s.blue * weight + 0.5));
        t.green = std::max(t.green, uint8_t(s.green * weight + 0.5));
        t.red = std::max(t.red, uint8_t(s.red * weight + 0.5));
        t.cover = std::max(t.cover, uint8_t(cover * 255 + 0.5));
    }

    std::vector<StreakTexel>& texels_;
    int32_t width_, height_;
};

void drawStreaks(ImageEngine& engine, uint32_t mode, int32_t size, int32_t ratio, int32_t interval, int32_t colours,
                 int32_t range, int32_t fade, StreakCanvas& canvas) {
    const RunBlock& run = engine.run;
    const ProcessRegion& r = run.region;
    canvas.texels.assign(size_t(r.width) * size_t(r.height), StreakTexel{});
    StreakDrawer drawer(canvas.texels, r.width, r.height);
    // Seeding from the run's seed and the step's index makes every run redraw the same streaks.
    // Any later draws from the engine's generator continue from this state.
    engine.randomState = uint32_t(run.settings.seed) + 0x9E3779B9u * uint32_t(run.cursor.stepIndex);
    const int32_t cell = std::max(interval, 2);
    // Size 200 with interval 20 gives length 40, so halfLength falls in 10..20 and a streak is
    // 20..40 pixels long.
    const double length = std::max(size, 1) * 0.01 * cell;
    const int32_t share = std::clamp(ratio, 0, 100);
    const int32_t bright = colours & 0xFF, dim = colours >> 16 & 0xFF;
    const int32_t low = std::min(bright, dim), high = std::max(bright, dim);
    const double spread = std::clamp(range, 0, 360) * kRadiansPerDegree;
    const int32_t layout = int32_t(mode) & kStreakLayoutMask;
    const double cx = run.centre.centreX, cy = run.centre.centreY;
    const double inverseA2 = 1 / std::max(r.halfX * r.halfX, 1.0), inverseB2 = 1 / std::max(r.halfY * r.halfY, 1.0);
    const bool colouredByCopyA = (mode & kStreaksCopyAColour) != 0 && run.copyA.pixels != nullptr;
    for (int32_t top = 0; top < r.height; top += cell)
        for (int32_t left = 0; left < r.width; left += cell) {
            // Every cell draws the same randoms, so more ratio only adds streaks.
            const bool kept = RandomShare(engine) * 100 < share;
            Streak s{};
            s.middleX = left + RandomShare(engine) * cell;
            s.middleY = top + RandomShare(engine) * cell;
            s.halfLength = length * (0.5 + 0.5 * RandomShare(engine)) / 2;
            s.level = low + (high - low) * RandomShare(engine);
            // The turn spans -spread / 2 .. spread / 2.
            const double turn = (RandomShare(engine) - 0.5) * spread;
            const double free = RandomShare(engine) * 2 * 3.141592653589793;
            // A kept cell is still dropped when its middle lies beyond spanX or spanY.
            if (!kept || s.middleX > r.spanX || s.middleY > r.spanY) continue;
            const double dx = s.middleX - cx, dy = s.middleY - cy;
            double angle;
            switch (layout) {
                // At the exact centre there is no ray, so the free angle is used.
                case kStreaksRadial: angle = dx == 0 && dy == 0 ? free : std::atan2(dy, dx); break;
                case kStreaksEllipse:
                    // The angle points along (-dy / halfY squared, dx / halfX squared),
                    // perpendicular to the ellipse's gradient. A point straight right of the
                    // centre therefore gets 90 degrees, which is a vertical streak.
                    angle = dx == 0 && dy == 0 ? free : std::atan2(dx * inverseA2, -dy * inverseB2);
                    break;
                case kStreaksHorizontal: angle = 0; break;
                case kStreaksVertical: angle = 3.141592653589793 / 2; break;
                default: angle = free; break;
            }
            angle += turn;
            s.directionX = std::cos(angle);
            s.directionY = std::sin(angle);
            // An interval of 16 gives a half thickness of 1.5, so the streak is 3 pixels wide.
            s.halfThickness = (1 + cell / 8.0) / 2;
            s.fade = std::clamp(fade, 0, 256) / 256.0;
            s.tapered = (mode & kStreaksTapered) != 0;
            const int32_t px = int32_t(s.middleX), py = int32_t(s.middleY);
            // The mark is read at the truncated middle; a mark of 255 takes the level to 0.
            if (run.markPlane) s.level = s.level * (255 - run.markPlane[size_t(r.x0 + px) + size_t(r.y0 + py) * size_t(r.width)]) / 255;
            s.blue = s.green = s.red = 255;
            if (colouredByCopyA) {
                PixelRecord p{};
                ReadPixel(run.copyA, r.x0 + px, r.y0 + py, p);
                s.blue = p.blue, s.green = p.green, s.red = p.red;
            }
            drawer.draw(s);
        }
}

}  // namespace

void StreakPattern(ImageEngine& engine, int32_t mode, int32_t size, int32_t ratio, int32_t interval, int32_t colours,
                   int32_t range, int32_t fade) {
    if (!engine.executing()) {
        RecordStep(engine, StreakPattern, IndependentLinesSampling((mode & kStreaksCopyAColour) ? kSampledCopyA : 0),
                   mode, size, ratio, interval, colours, range, fade);
        return;
    }
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    StreakCanvas& canvas = RunState<StreakCanvas>(engine);
    const uint32_t flags = uint32_t(mode);
    // Only the first line fills the canvas and later lines read what it left, so the first line of
    // the step has to run before the others.
    if (c.firstLineOfStep) drawStreaks(engine, flags, size, ratio, interval, colours, range, fade, canvas);
    const bool onBlack = (flags & kStreaksOnBlack) != 0, screened = (flags & kStreaksScreened) != 0;
    // Column lines step a whole region row per pixel.
    const size_t stride = c.columns ? size_t(run.region.width) : 1;
    const StreakTexel* texel = &canvas.texels[size_t(c.lineOffsetY) * size_t(run.region.width) + size_t(c.lineOffsetX)];
    for (int32_t i = 0; i < c.lineLength; ++i, texel += stride) {
        PixelRecord p = run.lines.input[i];
        uint8_t* channel[3] = {&p.blue, &p.green, &p.red};
        const uint8_t streak[3] = {texel->blue, texel->green, texel->red};
        for (int ch = 0; ch < 3; ++ch) {
            const int32_t ground = onBlack ? 0 : *channel[ch];
            *channel[ch] = uint8_t(screened ? 255 - (255 - ground) * (255 - streak[ch]) / 255
                                            : ground * (255 - texel->cover) / 255 + streak[ch]);
        }
        // The input's alpha is carried over; only the luma is recomputed.
        p.luma = lumaOf(p);
        run.lines.output[i] = p;
    }
}

}  // namespace kestrova

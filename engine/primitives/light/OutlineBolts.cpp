/*
 * Draws light lines on black from outline points: straight lines to later neighbours within the
 * reach, one jagged arc to a random neighbour, or a forking bolt from each point. Points sit in a
 * grid of interval-sized cells, at most one per cell, so neighbours are found by scanning nearby
 * cells. Jagged paths come from recursive midpoint displacement, and drawSegment rasterises every
 * piece, keeping the lighter value per channel. Every random choice is drawn from
 * EngineRandom(engine) in loop order, so changing the order or number of draws changes the
 * picture.
 */
#include "engine/primitives/light/OutlineBolts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kShortestSplit = 6;  // pixels: shorter segments are not split again
// With this depth limit a path has at most 2^8 = 256 segments, so 257 points.
constexpr int32_t kDeepestSplit = 8;

// Where the lines go: the picture, the line's colour and half width, and
// how bright it is drawn (0..1).
struct BoltPen {
    WordPicture& picture;
    int32_t red, green, blue;
    double halfWidth;
    double brightness;
    // Set for the jagged kinds: pixels near the middle third of the width are pushed toward white.
    bool hotMiddle;
};

// One segment, anti-aliased by each pixel's distance from it; each channel
// keeps the lighter of the old value and the line's.
void drawSegment(const BoltPen& pen, double x0, double y0, double x1, double y1) {
    // Coverage is nonzero only below halfWidth + 0.5 pixels from the segment, so one pixel beyond
    // that around the segment's box is enough; the box is then cut to the picture.
    const double reach = pen.halfWidth + 1;
    const int32_t left = std::max(int32_t(std::floor(std::min(x0, x1) - reach)), 0);
    const int32_t right = std::min(int32_t(std::ceil(std::max(x0, x1) + reach)), pen.picture.width - 1);
    const int32_t top = std::max(int32_t(std::floor(std::min(y0, y1) - reach)), 0);
    const int32_t bottom = std::min(int32_t(std::ceil(std::max(y0, y1) + reach)), pen.picture.height - 1);
    const double dx = x1 - x0, dy = y1 - y0, lengthSquared = dx * dx + dy * dy;
    for (int32_t y = top; y <= bottom; ++y)
        for (int32_t x = left; x <= right; ++x) {
            // t is the pixel's projection onto the segment, clamped to [0, 1] so the distance is
            // to the segment's nearest point, not to its line; a zero-length segment measures from
            // its start.
            double t = lengthSquared > 0 ? ((x - x0) * dx + (y - y0) * dy) / lengthSquared : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double distance = std::hypot(x - x0 - t * dx, y - y0 - t * dy);
            // For halfWidth 0.5 (thickness 10), a pixel 0.3 away gets coverage 0.7, scaled by
            // brightness; w is that in 256ths.
            const double coverage = std::clamp(pen.halfWidth + 0.5 - distance, 0.0, 1.0) * pen.brightness;
            const int32_t w = std::min(int32_t(coverage * 256 + 0.5), 256);
            if (w == 0) continue;
            const int32_t heat =
                pen.hotMiddle ? int32_t(std::clamp(pen.halfWidth / 3 + 0.5 - distance, 0.0, 1.0) * 256) : 0;
            const int32_t ink[3] = {pen.red, pen.green, pen.blue};
            uint32_t& word = pen.picture.at(x, y);
            uint32_t out = 0;
            for (int k = 0; k < 3; ++k) {
                // Heat moves the ink toward 255: ink 100 at heat 128 gives 100 + (155 * 128 >> 8)
                // = 177.
                const int32_t hot = ink[k] + (((255 - ink[k]) * heat) >> 8);
                // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
                const int32_t shift = 16 - 8 * k;
                const int32_t old = int32_t(word >> shift) & 0xFF;
                out |= uint32_t(std::max(old, (hot * w) >> 8)) << shift;
            }
            word = out;
        }
}

void drawPath(const BoltPen& pen, const std::vector<std::array<double, 2>>& path) {
    for (size_t i = 1; i < path.size(); ++i) drawSegment(pen, path[i - 1][0], path[i - 1][1], path[i][0], path[i][1]);
}

// Appends only each piece's end, since its start is already in the path; the first half recurses
// before the second, so the points stay in order. Zero roughness, a piece of 6 pixels or less, or
// depth 8 ends the split with a straight piece.
void split(ImageEngine& engine, std::vector<std::array<double, 2>>& path, double x0, double y0, double x1, double y1,
           int32_t roughness, int32_t depth) {
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    if (length <= kShortestSplit || depth >= kDeepestSplit || roughness <= 0) {
        path.push_back({x1, y1});
        return;
    }
    // The draw is uniform over -0.5 to 0.5 in thousandths: length 100 at roughness 50 moves the
    // middle up to 25 pixels either way along the unit normal (-dy, dx) / length.
    const double shift = length * roughness / 100.0 * ((EngineRandom(engine) % 1001) / 1000.0 - 0.5);
    const double mx = (x0 + x1) / 2 - dy / length * shift, my = (y0 + y1) / 2 + dx / length * shift;
    split(engine, path, x0, y0, mx, my, roughness, depth + 1);
    split(engine, path, mx, my, x1, y1, roughness, depth + 1);
}

// A bolt from (x, y) in direction angle, then its branches from random
// points along it.
void drawBolt(ImageEngine& engine, BoltPen pen, double x, double y, double angle, double length, int32_t roughness,
              int32_t branches) {
    const std::vector<std::array<double, 2>> path =
        JaggedPath(engine, x, y, x + length * std::cos(angle), y + length * std::sin(angle), roughness);
    drawPath(pen, path);
    if (branches <= 0 || path.size() < 2) return;
    for (int32_t b = 0; b < 2; ++b) {
        // The index modulo size - 1 never picks the tip, so a branch starts at the root or an
        // inner point; the first branch turns 20 to 50 degrees one way, the second the other way.
        const auto& from = path[EngineRandom(engine) % (path.size() - 1)];
        const double turn = (20 + int32_t(EngineRandom(engine) % 31)) * kPi / 180 * (b == 0 ? 1 : -1);
        BoltPen thinner = pen;
        // Each level halves the length and takes 0.6 of the width (at least 0.3) and 0.75 of the
        // brightness; with branches at 6, one point draws 2^7 - 1 = 127 bolts.
        thinner.halfWidth = std::max(pen.halfWidth * 0.6, 0.3);
        thinner.brightness = pen.brightness * 0.75;
        drawBolt(engine, thinner, from[0], from[1], angle + turn, length / 2, roughness, branches - 1);
    }
}

}  // namespace

std::vector<std::array<double, 2>> JaggedPath(ImageEngine& engine, double x0, double y0, double x1, double y1,
                                               int32_t roughness) {
    std::vector<std::array<double, 2>> path{{x0, y0}};
    split(engine, path, x0, y0, x1, y1, roughness, 0);
    return path;
}

WordPicture OutlineBoltsPicture(ImageEngine& engine, const std::vector<PixelRecord>& input,
                                const std::vector<PixelRecord>& source, int32_t width, int32_t height, int32_t kind,
                                int32_t interval, int32_t threshold, int32_t reach, int32_t roughness,
                                int32_t thickness, int32_t colour, int32_t branches) {
    WordPicture result = FilledWordPicture(width, height, 0);
    std::vector<OutlinePoint> points = OutlinePoints(input, width, height, interval, threshold);
    // This is the same minimum that OutlinePoints uses, so p.x / step is the cell the point was
    // chosen in.
    const int32_t step = std::max(interval, 2);
    // Lines between points of a regular grid would show the grid: each point
    // moves by up to a quarter of the interval, kept inside its cell.
    if (kind == kBoltLines)
        for (OutlinePoint& p : points) {
            // Spread is step / 4 rounded down: step 10 moves a point up to 2 pixels either way,
            // while step 2 or 3 moves it not at all. The clamp keeps the point in its cell, so the
            // grid below still holds one point per cell.
            const uint32_t spread = uint32_t(step / 4);
            const int32_t cellX = p.x / step * step, cellY = p.y / step * step;
            p.x = std::clamp(p.x + int32_t(EngineRandom(engine) % (2 * spread + 1)) - int32_t(spread), cellX,
                             std::min(cellX + step, width) - 1);
            p.y = std::clamp(p.y + int32_t(EngineRandom(engine) % (2 * spread + 1)) - int32_t(spread), cellY,
                             std::min(cellY + step, height) - 1);
        }
    const int32_t columns = (width + step - 1) / step, rows = (height + step - 1) / step;
    // -1 marks an empty cell; since each cell holds at most one point, no entry is overwritten.
    std::vector<int32_t> pointInCell(size_t(columns) * size_t(rows), -1);
    for (size_t i = 0; i < points.size(); ++i)
        pointInCell[size_t(points[i].x / step) + size_t(points[i].y / step) * size_t(columns)] = int32_t(i);
    const double longest = std::max(reach, 1);
    // A neighbour within longest pixels lies at most this many cells away: reach 25 with step 10
    // scans 3 cells each way.
    const int32_t cellsAway = int32_t(std::ceil(longest / step));
    // Thickness is in tenths of a pixel and at least 5: thickness 10 draws 1 pixel wide, so the
    // half width is 0.5.
    const double halfWidth = std::max(thickness, 5) / 20.0;

    for (size_t i = 0; i < points.size(); ++i) {
        const OutlinePoint p = points[i];
        const int32_t c = colour == kRainbowColours
                              ? ColourValueToRGB(int32_t(EngineRandom(engine) % 360 + 360) * 65536 + 0x6432)
                              : StampColourAt(colour, source, width, p, true);
        // Colours carry red in the low byte; the jagged kinds get the white-hot middle.
        const BoltPen pen{result, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF, halfWidth, 1.0, kind != kBoltLines};
        if (kind == kBoltBranching) {
            const double angle = (EngineRandom(engine) % 360) * kPi / 180;
            drawBolt(engine, pen, p.x, p.y, angle, longest, roughness, std::clamp(branches, 0, 6));
            continue;
        }
        // The later points within the reach (lines), or all of them (arcs).
        std::vector<int32_t> near;
        const int32_t cx = p.x / step, cy = p.y / step;
        for (int32_t y = std::max(cy - cellsAway, 0); y <= std::min(cy + cellsAway, rows - 1); ++y)
            for (int32_t x = std::max(cx - cellsAway, 0); x <= std::min(cx + cellsAway, columns - 1); ++x) {
                const int32_t j = pointInCell[size_t(x) + size_t(y) * size_t(columns)];
                // Lines take only later points, so each pair is drawn once; arcs consider every
                // other point. The scanned square is then cut to the circle.
                if (j < 0 || size_t(j) == i || (kind == kBoltLines && size_t(j) < i)) continue;
                if (std::hypot(points[size_t(j)].x - p.x, points[size_t(j)].y - p.y) <= longest) near.push_back(j);
            }
        if (kind == kBoltLines) {
            for (int32_t j : near) drawSegment(pen, p.x, p.y, points[size_t(j)].x, points[size_t(j)].y);
        } else if (!near.empty()) {
            // A point with no neighbour in reach draws nothing.
            const OutlinePoint q = points[size_t(near[EngineRandom(engine) % near.size()])];
            drawPath(pen, JaggedPath(engine, p.x, p.y, q.x, q.y, roughness));
        }
    }
    return result;
}

void OutlineBolts(ImageEngine& engine, int32_t kind, int32_t interval, int32_t threshold, int32_t reach,
                  int32_t roughness, int32_t thickness, int32_t colour, int32_t branches) {
    if (!engine.executing()) {
        RecordStep(engine, OutlineBolts, kIndependentLineStep, kind, interval, threshold, reach, roughness, thickness,
                   colour, branches);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& input, int32_t width, int32_t height) {
        // The source picture is read only when the colour asks for it; otherwise the input stands
        // in for it.
        return OutlineBoltsPicture(engine, input, colour == kFromSourcePicture ? SourcePictureRecords(engine) : input,
                                   width, height, kind, interval, threshold, reach, roughness, thickness, colour,
                                   branches);
    });
}

}  // namespace kestrova

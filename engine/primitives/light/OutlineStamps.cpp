/*
 * Turns a picture's dark spots into stamped shapes. OutlinePoints takes the darkest pixel of each
 * interval-sized cell as a point, and OutlineStampsPicture builds one stamp per point: position,
 * radius, colour, shape and spark rays, drawn at random as the flags ask. It then paints every
 * pixel near the stamp by StampIntensity. Filled shapes are signed distance functions, with the
 * polygons kept as half-planes in a static UnitShapes; crosses, sparks and bulbs are light
 * profiles of rays and glows. Each painted pixel is either mixed toward the stamp colour (cover)
 * or screened onto what is there, so later stamps build on earlier ones.
 */
#include "engine/primitives/light/OutlineStamps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int32_t kLargestRadius = 256;
// Sparks get 6 plus a draw modulo 8 rays, which gives 6 to 13.
constexpr int32_t kMostRays = 13;

// A convex polygon of the unit stamp as its edges: outward normal (nx, ny)
// and offset c, so that max(n . p - c) is the signed distance of p in
// radii (negative inside).
struct UnitPolygon {
    int32_t edges = 0;
    // Room for eight edges; the shapes here use three to eight.
    std::array<double, 8> nx{}, ny{}, c{};
};

// Accepts vertices in either winding: each edge normal is flipped to point away from the vertex
// mean, which lies inside a convex polygon, and c = n . a puts the edge's line at distance zero.
UnitPolygon polygonOf(std::initializer_list<std::array<double, 2>> vertices) {
    UnitPolygon p;
    const std::vector<std::array<double, 2>> v(vertices);
    double mx = 0, my = 0;
    for (const auto& q : v) mx += q[0] / double(v.size()), my += q[1] / double(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        double nx = b[1] - a[1], ny = a[0] - b[0];
        const double length = std::hypot(nx, ny);
        nx /= length, ny /= length;
        if (nx * (mx - a[0]) + ny * (my - a[1]) > 0) nx = -nx, ny = -ny;  // the normal points away from the middle
        p.nx[i] = nx, p.ny[i] = ny, p.c[i] = nx * a[0] + ny * a[1];
    }
    p.edges = int32_t(v.size());
    return p;
}

// Corners lie at firstAngleDegrees + i * 360 / corners at the given radius, so each edge normal
// points halfway between two corners, at distance radius * cos(pi / corners) from the middle:
// 0.866 for the hexagon.
UnitPolygon regularPolygon(int32_t corners, double firstAngleDegrees, double radius) {
    UnitPolygon p;
    for (int32_t i = 0; i < corners; ++i) {
        const double mid = (firstAngleDegrees + (i + 0.5) * 360.0 / corners) * kPi / 180;
        p.nx[size_t(i)] = std::cos(mid), p.ny[size_t(i)] = std::sin(mid);
        p.c[size_t(i)] = radius * std::cos(kPi / corners);
    }
    p.edges = corners;
    return p;
}

double polygonDistance(const UnitPolygon& p, double u, double v) {
    double d = -1e9;
    for (int32_t i = 0; i < p.edges; ++i) d = std::max(d, p.nx[size_t(i)] * u + p.ny[size_t(i)] * v - p.c[size_t(i)]);
    return d;
}

// The unit shapes, built once.
struct UnitShapes {
    // Unit shapes reach at most radius 1; the square's corners at 0.7 lie about 0.99 from the
    // middle.
    UnitPolygon rhombus = polygonOf({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    UnitPolygon square = polygonOf({{-0.7, -0.7}, {0.7, -0.7}, {0.7, 0.7}, {-0.7, 0.7}});
    UnitPolygon hexagon = regularPolygon(6, 0, 1);
    UnitPolygon octagon = regularPolygon(8, 22.5, 1);
    UnitPolygon triangle = polygonOf({{0, -1}, {0.866, 0.5}, {-0.866, 0.5}});
    UnitPolygon gem = polygonOf({{-0.55, -0.6}, {0.55, -0.6}, {0.98, -0.15}, {0, 1}, {-0.98, -0.15}});
    // The heart: a square on its point with two discs on its upper sides.
    UnitPolygon heartSquare = polygonOf({{0, -0.7172}, {0.8, 0.0828}, {0, 0.8828}, {-0.8, 0.0828}});
    // A five-pointed star made as the union of five kites, each running from the middle through
    // points at 0.4 on either side to a tip at 1; the first tip, at -90 degrees, points toward
    // smaller rows.
    std::array<UnitPolygon, 5> starKites;
    UnitShapes() {
        for (int32_t k = 0; k < 5; ++k) {
            auto at = [](double degrees, double r) {
                return std::array<double, 2>{r * std::cos(degrees * kPi / 180), r * std::sin(degrees * kPi / 180)};
            };
            const double tip = -90 + 72.0 * k;
            starKites[size_t(k)] = polygonOf({{0, 0}, at(tip - 36, 0.4), at(tip, 1), at(tip + 36, 0.4)});
        }
    }
};

const UnitShapes& unitShapes() {
    // Built on the first call; C++ initialises a function-local static once, even when several
    // threads make that first call.
    static const UnitShapes shapes;
    return shapes;
}

// Signed distance in pixels of a filled shape (negative inside).
double filledDistance(int32_t shape, double u, double v, double r) {
    const UnitShapes& s = unitShapes();
    // The unit shapes are measured at (u / r, v / r), and their distances are scaled back by r to
    // give pixels.
    const double x = u / r, y = v / r;
    switch (shape) {
        case kStampRhombus: return polygonDistance(s.rhombus, x, y) * r;
        case kStampHexagon: return polygonDistance(s.hexagon, x, y) * r;
        case kStampSquare: return polygonDistance(s.square, x, y) * r;
        case kStampOctagon: return polygonDistance(s.octagon, x, y) * r;
        case kStampTriangle: return polygonDistance(s.triangle, x, y) * r;
        case kStampGem: return polygonDistance(s.gem, x, y) * r;
        // A band around radius 0.8 r with half thickness max(1, 0.1 r): at r 20 it covers
        // distances 14 to 18.
        case kStampRing: return std::abs(std::hypot(u, v) - 0.8 * r) - std::max(1.0, 0.1 * r);
        case kStampHeart: {
            // Drawn at 0.92 of the radius, so its lobes stay inside it.
            const double lobe = 0.5657, k = 0.92, hx = x / k, hy = y / k;
            const double d = std::min({polygonDistance(s.heartSquare, hx, hy),
                                       std::hypot(hx - 0.4, hy + 0.3172) - lobe, std::hypot(hx + 0.4, hy + 0.3172) - lobe});
            return d * k * r;
        }
        case kStampStar: {
            double d = 1e9;
            for (const UnitPolygon& kite : s.starKites) d = std::min(d, polygonDistance(kite, x, y));
            return d * r;
        }
        case kStampCrescent:
            // The unit disc minus a disc of radius 0.85 at (0.4, -0.25): the maximum intersects,
            // and the negated distance of the second disc cuts that disc away.
            return std::max(std::hypot(x, y) - 1, 0.85 - std::hypot(x - 0.4, y + 0.25)) * r;
        default: return (std::hypot(x, y) - 1) * r;  // the circle
    }
}

// A thin ray from the centre along (dx, dy) of length pixels, falling off
// towards its tip; both ways when twoWay.
double rayLight(double u, double v, double dx, double dy, double length, double halfWidth, bool twoWay) {
    // along is the position on the ray of unit direction (dx, dy) and across is the distance from
    // it; twoWay folds the backward half onto the forward one. Light falls as the square of the
    // length left, so it is a quarter at half way.
    double along = u * dx + v * dy;
    if (twoWay) along = std::abs(along);
    if (along < 0 || along >= length) return 0;
    const double across = std::abs(u * dy - v * dx);
    const double fall = 1 - along / length;
    return fall * fall * std::clamp(halfWidth + 0.5 - across, 0.0, 1.0);
}

double coreLight(double u, double v, double r) {
    // A bright dot fading to nothing at 0.2 r + 1 pixels, which is 5 pixels at r 20.
    const double t = std::clamp(1 - std::hypot(u, v) / (0.2 * r + 1), 0.0, 1.0);
    return t * t;
}

double crossLight(int32_t shape, double u, double v, double r) {
    const double w = std::max(0.75, r / 24), d = std::sqrt(0.5);
    double light = coreLight(u, v, r);
    const bool axes = shape == kStampCross || shape == kStampTwinCross;
    const bool diagonals = shape == kStampDiagonalCross || shape == kStampTwinCross;
    // The twin cross keeps full axes and shorter diagonals, 0.55 of the radius.
    const double diagonalLength = shape == kStampTwinCross ? 0.55 * r : r;
    if (axes || shape == kStampHorizontal) light = std::max(light, rayLight(u, v, 1, 0, r, w, true));
    if (axes || shape == kStampVertical) light = std::max(light, rayLight(u, v, 0, 1, r, w, true));
    if (diagonals) {
        light = std::max(light, rayLight(u, v, d, d, diagonalLength, w, true));
        light = std::max(light, rayLight(u, v, d, -d, diagonalLength, w, true));
    }
    return light;
}

struct Rgb {
    int32_t red, green, blue;
};

Rgb rgbOfColourValue(int32_t value) {
    const int32_t c = ColourValueToRGB(value);
    return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
}

int32_t packBgr(int32_t red, int32_t green, int32_t blue) { return red | green << 8 | blue << 16; }

}  // namespace

std::vector<OutlinePoint> OutlinePoints(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                        int32_t interval, int32_t threshold) {
    // Cells are step by step pixels from the top left, with the last row and column cut by the
    // picture's edge; points come out in cell order, at most one per cell.
    const int32_t step = std::max(interval, 2);
    std::vector<OutlinePoint> points;
    for (int32_t top = 0; top < height; top += step)
        for (int32_t left = 0; left < width; left += step) {
            OutlinePoint best{left, top, -1};
            for (int32_t y = top; y < std::min(top + step, height); ++y)
                for (int32_t x = left; x < std::min(left + step, width); ++x) {
                    const int32_t darkness = 255 - picture[size_t(x) + size_t(y) * size_t(width)].luma;
                    // The strict comparison keeps the first darkest pixel in row order when pixels
                    // tie.
                    if (darkness > best.darkness) best = {x, y, darkness};
                }
            // A cell whose darkest pixel is below threshold gives no point.
            if (best.darkness >= threshold) points.push_back(best);
        }
    return points;
}

std::vector<PixelRecord> SourcePictureRecords(const ImageEngine& engine) {
    const ProcessRegion& region = engine.run.region;
    // One record per region pixel, row after row, so x + y * width indexes it the way the input
    // picture is indexed here.
    std::vector<PixelRecord> picture(size_t(region.width) * size_t(region.height));
    for (int32_t y = 0; y < region.height; ++y)
        ReadRectangle(engine.run.source, region.x0, region.y0 + y, region.width, 1,
                      picture.data() + size_t(y) * size_t(region.width));
    return picture;
}

int32_t StampColourAt(int32_t colour, const std::vector<PixelRecord>& source, int32_t width, OutlinePoint point,
                      bool brighten) {
    if (colour != kFromSourcePicture) return ColourValueToRGB(colour);
    const PixelRecord& p = source[size_t(point.x) + size_t(point.y) * size_t(width)];
    if (!brighten) return packBgr(p.red, p.green, p.blue);
    // Brightening scales the largest channel to 255 and keeps the ratios: (100, 50, 0) becomes
    // (255, 127, 0).
    const int32_t most = std::max({p.red, p.green, p.blue});
    if (most == 0) return 0xFFFFFF;  // black has no hue to light: a white light
    return packBgr(p.red * 255 / most, p.green * 255 / most, p.blue * 255 / most);
}

double StampIntensity(const OutlineStamp& stamp, double u, double v, bool bokeh) {
    const double r = stamp.radius;
    // Every shape lies within its radius but for its anti-aliased rim.
    if (u * u + v * v > (r + 1) * (r + 1)) return 0;
    switch (stamp.shape) {
        case kStampDiagonalCross:
        case kStampCross:
        case kStampTwinCross:
        case kStampHorizontal:
        case kStampVertical: return crossLight(stamp.shape, u, v, r);
        case kStampBulb: {
            const double d = std::hypot(u, v);
            // A solid core of radius 0.35 r with a one-pixel soft edge, under a glow of 0.7 (1 - d
            // / r) squared that reaches the radius.
            const double core = std::clamp(0.35 * r + 0.5 - d, 0.0, 1.0);
            const double glow = std::clamp(1 - d / r, 0.0, 1.0);
            return std::max(core, 0.7 * glow * glow);
        }
        case kStampSpark: {
            double light = coreLight(u, v, r);
            const double w = std::max(0.6, r / 30);
            for (int32_t i = 0; i < stamp.rays; ++i)
                light = std::max(light, rayLight(u, v, stamp.rayX[i], stamp.rayY[i], stamp.rayLength[i], w, false));
            return light;
        }
        default: {
            const double d = filledDistance(stamp.shape, u, v, r);
            // Coverage is 1 half a pixel inside the edge and 0 half a pixel outside, linear in
            // between.
            const double coverage = std::clamp(0.5 - d, 0.0, 1.0);
            if (!bokeh) return coverage;
            const double rimWidth = std::max(1.5, 0.15 * r);
            // For bokeh, the factor rises from 0.45 deep inside to 0.95 at the edge: at r 20 the
            // rim is 3 pixels wide, and d = -1.5 gives 0.7.
            return coverage * (0.45 + 0.5 * std::clamp(1 + d / rimWidth, 0.0, 1.0));
        }
    }
}

WordPicture OutlineStampsPicture(ImageEngine& engine, const std::vector<PixelRecord>& input,
                                 const std::vector<PixelRecord>& source, int32_t width, int32_t height, int32_t shape,
                                 int32_t size, int32_t interval, int32_t threshold, int32_t colour, int32_t ground,
                                 int32_t scatter, int32_t flags) {
    // The ground fills every word with red in bits 16 to 23; when the ground names the source
    // picture, the source's own pixels replace the fill.
    const Rgb g = rgbOfColourValue(ground);
    WordPicture result =
        FilledWordPicture(width, height, uint32_t(g.red) << 16 | uint32_t(g.green) << 8 | uint32_t(g.blue));
    if (ground == kFromSourcePicture)
        for (size_t i = 0; i < result.words.size(); ++i) result.words[i] = pixelWord(source[i]);
    const bool cover = (flags & kStampCover) != 0, bokeh = (flags & kStampBokeh) != 0;
    // The radius is kept to 1 to 256 pixels, and a scatter below 0 counts as 0.
    const int32_t radius = std::clamp(size, 1, kLargestRadius);
    const uint32_t spread = uint32_t(std::max(scatter, 0));
    static constexpr int32_t kSymbols[] = {kStampStar, kStampHeart, kStampCrescent,
                                           kStampRhombus, kStampTriangle, kStampCircle};

    for (const OutlinePoint& point : OutlinePoints(input, width, height, interval, threshold)) {
        OutlineStamp stamp{};
        stamp.x = point.x, stamp.y = point.y, stamp.shape = shape;
        if (spread > 0) {
            // Scatter moves a stamp up to spread pixels each way; a stamp moved past the picture's
            // edge is still drawn where it overlaps, because the pixel loop is clamped.
            stamp.x += int32_t(EngineRandom(engine) % (2 * spread + 1)) - int32_t(spread);
            stamp.y += int32_t(EngineRandom(engine) % (2 * spread + 1)) - int32_t(spread);
        }
        stamp.radius = radius;
        // Varied sizes are 50 to 100 percent of the radius, never below 1 pixel.
        if (flags & kStampVarySize) stamp.radius = radius * (50 + int32_t(EngineRandom(engine) % 51)) / 100.0;
        stamp.radius = std::max(stamp.radius, 1.0);
        if (colour == kRainbowColours)
            stamp.colour = ColourValueToRGB(int32_t(EngineRandom(engine) % 360 + 360) * 65536 + 0x6432);
        else
            stamp.colour = StampColourAt(colour, source, width, point, !cover);
        // Symbols pick one of six shapes from the higher bits of a draw.
        if (shape == kStampSymbols) stamp.shape = kSymbols[(EngineRandom(engine) >> 16) % 6];
        if (shape == kStampSpark) {
            // Spark rays are turned together by a random angle; each takes its even share of the
            // circle plus up to 0.49 of a share, and its length is 35 to 100 percent of the
            // radius.
            stamp.rays = 6 + int32_t(EngineRandom(engine) % (kMostRays - 5));
            const double turn = (EngineRandom(engine) % 360) * kPi / 180;
            for (int32_t i = 0; i < stamp.rays; ++i) {
                const double angle = turn + 2 * kPi * (i + (EngineRandom(engine) % 50) / 100.0) / stamp.rays;
                stamp.rayX[i] = std::cos(angle), stamp.rayY[i] = std::sin(angle);
                stamp.rayLength[i] = stamp.radius * (35 + int32_t(EngineRandom(engine) % 66)) / 100.0;
            }
        }

        const Rgb c{stamp.colour & 0xFF, (stamp.colour >> 8) & 0xFF, (stamp.colour >> 16) & 0xFF};
        // Two pixels beyond the rounded-up radius take in the anti-aliased rim.
        const int32_t reach = int32_t(std::ceil(stamp.radius)) + 2;
        for (int32_t y = std::max(stamp.y - reach, 0); y <= std::min(stamp.y + reach, height - 1); ++y)
            for (int32_t x = std::max(stamp.x - reach, 0); x <= std::min(stamp.x + reach, width - 1); ++x) {
                const double light = StampIntensity(stamp, x - stamp.x, y - stamp.y, bokeh);
                const int32_t w = std::min(int32_t(light * 256 + 0.5), 256);
                if (w == 0) continue;
                uint32_t& word = result.at(x, y);
                const int32_t old[3] = {int32_t(word >> 16) & 0xFF, int32_t(word >> 8) & 0xFF, int32_t(word) & 0xFF};
                const int32_t ink[3] = {c.red, c.green, c.blue};
                int32_t out[3];
                for (int k = 0; k < 3; ++k) {
                    if (cover) {
                        // Cover mixes linearly, so w 256 gives the ink itself.
                        out[k] = (old[k] * (256 - w) + ink[k] * w) >> 8;
                    } else {
                        const int32_t added = (ink[k] * w) >> 8;  // screened: old + added * (255 - old) / 255
                        // Screening never exceeds 255 and never darkens: old 100 with added 128
                        // gives 100 + 128 * 155 / 255 = 177.
                        out[k] = old[k] + added * (255 - old[k]) / 255;
                    }
                }
                word = uint32_t(out[0]) << 16 | uint32_t(out[1]) << 8 | uint32_t(out[2]);
            }
    }
    return result;
}

void OutlineStamps(ImageEngine& engine, int32_t shape, int32_t size, int32_t interval, int32_t threshold,
                   int32_t colour, int32_t ground, int32_t scatter, int32_t flags) {
    if (!engine.executing()) {
        RecordStep(engine, OutlineStamps, kIndependentLineStep, shape, size, interval, threshold, colour, ground,
                   scatter, flags);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& input, int32_t width, int32_t height) {
        // The source picture is read only when colour or ground asks for it; otherwise the input
        // stands in for it.
        const bool needsSource = colour == kFromSourcePicture || ground == kFromSourcePicture;
        return OutlineStampsPicture(engine, input, needsSource ? SourcePictureRecords(engine) : input, width,
                                    height, shape, size, interval, threshold, colour, ground, scatter, flags);
    });
}

}  // namespace kestrova

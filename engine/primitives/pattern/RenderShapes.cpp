/*
 * Builds a whole-picture layer of scattered shapes and then copies it out line by line.
 * RenderShapesPicture fills the ground, unpacks the settings and either scatters centres over an
 * area or lays a network over a projected ball. Each centre goes through nextShape, which draws
 * its random properties in a fixed order, and then through drawShape, which blends the shape's
 * weights pixel by pixel into the layer. Unturned shapes reuse weight masks cached per kind and
 * size for the length of one picture. RenderShapes builds the layer once, on the step's first
 * line, keeps it in the run state, and every line after that reads from it.
 */
#include "engine/primitives/pattern/RenderShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"
#include "engine/primitives/light/OutlineStamps.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

enum ShapeBits : uint32_t {
    kTurned = 1u << 16,
    kVariedSize = 1u << 17,
    kDomed = 1u << 18,
    kScreened = 1u << 20,
    kGlint = 1u << 21,
    kNetwork = 1u << 22,
    kFacets = 1u << 23,
    kHalo = 1u << 24,
    kFreeScatter = 1u << 25,
    kOpaqueGround = 1u << 26,
    kTransparentGround = 1u << 31,
};

// A stamp number reserved for bubbleLight; shapeWeight tests for it before it calls into the
// stamps.
constexpr int32_t kBubble = -1;  // drawn here, not among the stamps
constexpr int32_t kLargestSize = 1024;
constexpr int32_t kMostCentres = 4'000'000;

// The shape numbers of the word as OutlineStamps' shapes.
int32_t stampOf(int32_t shape) {
    static constexpr int32_t kStamps[] = {kStampCircle,   kStampSquare,  kStampRhombus, kStampHexagon, kStampOctagon,
                                          kStampHeart,    kStampGem,     kStampStar,    kStampTriangle, kStampCrescent,
                                          kStampRing,     kStampSymbols, kStampCross,   kStampBulb,    kBubble};
    // Index 14 gives kBubble. Any index outside 0..14, negative ones included, falls back to the
    // circle.
    return shape >= 0 && shape < int32_t(std::size(kStamps)) ? kStamps[shape] : kStampCircle;
}

// A soap bubble: a faint body, a rim that brightens towards the edge and a
// highlight on its upper left.
double bubbleLight(double u, double v, double r) {
    const double d = std::hypot(u, v);
    // One pixel of anti-aliased edge: a pixel 0.5 inside the radius is fully covered, and coverage
    // fades to zero half a pixel outside it.
    const double coverage = std::clamp(r + 0.5 - d, 0.0, 1.0);
    if (coverage == 0) return 0;
    // Raising rho to the eighth power keeps the body near 0.12 and lifts it sharply only near the
    // rim; at rho 0.9 the rim term is about 0.43.
    const double rho = std::min(d / r, 1.0), rim = std::pow(rho, 8);
    // The highlight is centred 0.38 r up and to the left, since picture y grows downwards, and
    // falls to zero about 0.22 r plus half a pixel from that centre.
    const double spot = std::clamp(1 - std::hypot(u + 0.38 * r, v + 0.38 * r) / (0.22 * r + 0.5), 0.0, 1.0);
    return coverage * std::max(0.12 + 0.88 * rim, spot * spot);
}

struct Profile {
    bool domed;
    double softness;  // of the radius, 0..1
    bool glint;
    bool halo;
};

// The weight (0..1) of a shape of radius rx x ry at (u, v) from its centre,
// the shape unturned.
double shapeWeight(int32_t stamp, double u, double v, double rx, double ry, const Profile& profile) {
    // Scaling v by rx / ry turns the ellipse into a circle of radius rx, so that every stamp and
    // rho below need only one radius. For rx 8 and ry 16, v = 16 maps to y = 8, the rim.
    const double y = v * rx / ry;
    double light;
    if (stamp == kBubble) {
        light = bubbleLight(u, y, rx);
    } else {
        OutlineStamp s{};
        s.shape = stamp;
        s.radius = rx;
        light = StampIntensity(s, u, y, false);
    }
    const double rho = std::hypot(u, y) / rx;
    // Hemisphere profile: sqrt(1 - rho^2) is 1 at the centre and 0 at the rim.
    if (light > 0 && profile.domed) light *= std::sqrt(std::max(0.0, 1 - rho * rho));
    if (light > 0 && profile.softness > 0) {
        // Smoothstep over the outer softness part of the radius. With softness 0.5 and rho 0.75, t
        // = 0.5 and the weight halves; inside rho 0.5 it is untouched.
        const double t = std::clamp((1 - rho) / profile.softness, 0.0, 1.0);
        light *= t * t * (3 - 2 * t);
    }
    if (profile.halo) {
        // The halo reaches out to rho 2, which is why reachOf doubles the reach when it is on. At
        // the rim it is 0.4 * 0.25 = 0.1.
        const double fall = std::clamp(1 - rho / 2, 0.0, 1.0);
        light = std::max(light, 0.4 * fall * fall);
    }
    if (profile.glint) {
        OutlineStamp cross{};
        cross.shape = kStampCross;
        // The rays extend 1.8 radii, matching the glint factor in reachOf.
        cross.radius = 1.8 * rx;
        light = std::max(light, StampIntensity(cross, u, y, false));
    }
    return light;
}

// The weights of an unturned shape over its square of pixels, kept for every
// shape of the same kind and size.
struct Sprite {
    // Half the side of the square mask; it is equal to reachOf for the key's size and profile.
    int32_t reach = 0;
    std::vector<float> weights;  // (2 reach + 1)^2, row by row
};

int32_t reachOf(double rx, double ry, const Profile& profile) {
    // The window must cover everything shapeWeight can light: 2 radii with a halo and 1.8 with a
    // glint. The extra 2 pixels cover the anti-aliased edge and rounding.
    return int32_t(std::ceil(std::max(rx, ry) * (profile.halo ? 2.0 : profile.glint ? 1.8 : 1.0))) + 2;
}

struct ShapeDraw {
    int32_t x, y;  // centre, pixels
    int32_t stamp;
    double rx, ry;
    // Random turn in radians; a non-zero turn bypasses the sprite cache.
    double turn;      // radians; 0 unturned
    // Unit direction of the facet slope, or both zero when facets are off.
    double tiltX, tiltY;
    int32_t strength;  // 0..256 with the depth applied
    uint32_t ink;      // 0x00RRGGBB
};

struct Layer {
    WordPicture& picture;
    bool screened;
};

// One pixel of the layer receives the ink at weight w (0..256): screened
// lights add to what lies below; covering paint is laid over it. A
// transparent ground is black, and its colours stay premultiplied by their
// alpha, so that the layer screened or lightened over a picture shows the
// shapes at their strength without reading the alpha.
void blendPixel(uint32_t& word, uint32_t ink, int32_t w, bool screened) {
    const int32_t oldAlpha = int32_t(word >> 24);
    int32_t out[3];
    for (int k = 0; k < 3; ++k) {
        const int32_t below = int32_t(word >> (16 - 8 * k)) & 0xFF;
        const int32_t paint = int32_t(ink >> (16 - 8 * k)) & 0xFF;
        if (screened) {
            // Screen blend. For below 100, paint 200 and w 256, the result is 100 + 200 * 155 /
            // 255 = 221, and it never passes 255.
            out[k] = below + ((paint * w) >> 8) * (255 - below) / 255;
        } else {
            // Plain mix. For w 128, paint 200 and below 100, the result is (25600 + 12800) >> 8 =
            // 150.
            out[k] = (paint * w + below * (256 - w)) >> 8;
        }
    }
    // Screening keeps the larger of the old alpha and the weight. Covering mixes alpha towards 255
    // by w, just as the colour channels mix.
    const int32_t alpha = screened ? std::max(oldAlpha, std::min(w, 255)) : (w * 255 + oldAlpha * (256 - w)) >> 8;
    word = uint32_t(alpha) << 24 | uint32_t(out[0]) << 16 | uint32_t(out[1]) << 8 | uint32_t(out[2]);
}

void drawWeight(Layer& layer, const ShapeDraw& s, int32_t x, int32_t y, double weight) {
    // Weight 0..1 scaled by the shape's strength (0..256) and rounded, then capped at 256, the
    // full weight blendPixel expects.
    const int32_t w = std::min(int32_t(weight * s.strength + 0.5), 256);
    if (w > 0) blendPixel(layer.picture.at(x, y), s.ink, w, layer.screened);
}

// The tilt of a facet at (u, v): 0.4 .. 1.6 across the shape.
double tiltAt(const ShapeDraw& s, double u, double v) {
    return std::clamp(1 + 0.6 * (s.tiltX * u + s.tiltY * v) / s.rx, 0.0, 1.0);
}

void drawShape(Layer& layer, const ShapeDraw& s, const Profile& profile, std::map<uint64_t, Sprite>& sprites) {
    const WordPicture& p = layer.picture;
    const int32_t reach = reachOf(s.rx, s.ry, profile);
    // The window is clipped to the picture. A shape whose window lies entirely outside it returns
    // at the next test.
    const int32_t x0 = std::max(s.x - reach, 0), x1 = std::min(s.x + reach, p.width - 1);
    const int32_t y0 = std::max(s.y - reach, 0), y1 = std::min(s.y + reach, p.height - 1);
    if (x0 > x1 || y0 > y1) return;
    const bool tilted = s.tiltX != 0 || s.tiltY != 0;
    // Turned shapes are evaluated per pixel: the offset is rotated back by the turn so that
    // shapeWeight always sees an unturned shape. No mask is cached for them.
    if (s.turn != 0) {
        const double c = std::cos(s.turn), sn = std::sin(s.turn);
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) {
                const double u = x - s.x, v = y - s.y;
                double weight = shapeWeight(s.stamp, c * u + sn * v, c * v - sn * u, s.rx, s.ry, profile);
                if (tilted) weight *= tiltAt(s, u, v);
                drawWeight(layer, s, x, y, weight);
            }
        return;
    }
    // The key packs the stamp (plus one, so that kBubble's -1 becomes 0) and both radii in quarter
    // pixels. The profile is left out because one map serves only a single call of
    // RenderShapesPicture, where the profile is fixed.
    const uint64_t key = uint64_t(uint32_t(s.stamp + 1)) << 48 | uint64_t(std::lround(s.rx * 4)) << 24 |
                         uint64_t(std::lround(s.ry * 4));
    Sprite& sprite = sprites[key];
    const int32_t side = 2 * reach + 1;
    // An empty mask means this kind and size has not been seen yet. The mask is filled once, and
    // every later shape of the same key only reads it.
    if (sprite.weights.empty()) {
        sprite.reach = reach;
        sprite.weights.resize(size_t(side) * size_t(side));
        for (int32_t v = -reach; v <= reach; ++v)
            for (int32_t u = -reach; u <= reach; ++u)
                sprite.weights[size_t(u + reach) + size_t(v + reach) * size_t(side)] =
                    float(shapeWeight(s.stamp, u, v, s.rx, s.ry, profile));
    }
    for (int32_t y = y0; y <= y1; ++y) {
        // Since y0..y1 lie within s.y ± reach, the row index stays in 0..side-1; the same holds
        // for columns below.
        const float* row = sprite.weights.data() + size_t(y - s.y + reach) * size_t(side);
        for (int32_t x = x0; x <= x1; ++x) {
            double weight = row[x - s.x + reach];
            if (weight <= 0) continue;
            // The tilt depends on each shape's random direction, so it is applied after the cached
            // lookup rather than stored in the mask.
            if (tilted) weight *= tiltAt(s, x - s.x, y - s.y);
            drawWeight(layer, s, x, y, weight);
        }
    }
}

// A line of half width hw from (ax, ay) to (bx, by), anti-aliased, walked
// along its longer axis so that its cost is its length times its width.
void drawSegment(Layer& layer, double ax, double ay, double bx, double by, double hw, uint32_t ink,
                 int32_t strength) {
    WordPicture& p = layer.picture;
    const bool steep = std::abs(by - ay) > std::abs(bx - ax);
    // Swapping the coordinates of steep lines makes x the major axis; the two orders are swapped
    // back when writing.
    if (steep) std::swap(ax, ay), std::swap(bx, by);
    if (ax > bx) std::swap(ax, bx), std::swap(ay, by);
    const double dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
    if (length < 1e-9) return;
    // spread is the minor-axis distance that the line's width plus one pixel spans at one major
    // position. For a horizontal line with hw 1 it is 2, and it grows with the slope because it is
    // divided by dx.
    const double slope = dy / std::max(dx, 1e-9), spread = (hw + 1) * length / std::max(dx, 1e-9);
    const int32_t majorSize = steep ? p.height : p.width, minorSize = steep ? p.width : p.height;
    const int32_t m0 = std::max(int32_t(std::floor(ax - hw - 1)), 0);
    const int32_t m1 = std::min(int32_t(std::ceil(bx + hw + 1)), majorSize - 1);
    for (int32_t m = m0; m <= m1; ++m) {
        // Clamping m to the segment's span keeps the centre at the end rows beyond the endpoints,
        // so the caps are still scanned.
        const double centre = ay + slope * (std::clamp(double(m), ax, bx) - ax);
        const int32_t n0 = std::max(int32_t(std::floor(centre - spread)), 0);
        const int32_t n1 = std::min(int32_t(std::ceil(centre + spread)), minorSize - 1);
        for (int32_t n = n0; n <= n1; ++n) {
            // The pixel is projected onto the segment, with t clamped to 0..1, so that the
            // distance is measured to the nearest point of the segment, including its rounded
            // ends.
            const double t = std::clamp(((m - ax) * dx + (n - ay) * dy) / (length * length), 0.0, 1.0);
            const double distance = std::hypot(m - ax - t * dx, n - ay - t * dy);
            const double coverage = std::clamp(hw + 0.5 - distance, 0.0, 1.0);
            const int32_t w = std::min(int32_t(coverage * strength + 0.5), 256);
            if (w > 0) blendPixel(steep ? p.at(n, m) : p.at(m, n), ink, w, layer.screened);
        }
    }
}

uint32_t rgbWord(int32_t bgr) {
    // Swaps bytes 0 and 2: a colour with red in its low byte becomes 0x00RRGGBB.
    return uint32_t(bgr & 0xFF) << 16 | uint32_t(bgr & 0xFF00) | uint32_t(bgr >> 16 & 0xFF);
}

// The ink of one shape from the colour word; draws one random number.
uint32_t inkOf(ImageEngine& engine, int32_t colour) {
    // Drawn before any early return, so that every shape uses up one number whatever the colour is
    // and the sequence stays in step.
    const uint32_t draw = EngineRandom(engine);
    if (colour == -1) return 0xFFFFFF;
    const uint32_t hueField = uint32_t(colour) >> 16;
    // A packed value whose hue field is 256..359 is replaced by a random hue. The drawn hue is
    // written 360 above its 0..359 value, and the low 16 bits are kept.
    if (uint32_t(colour) >= 0x1000000u && hueField >= 256 && hueField < 360)
        return rgbWord(ColourValueToRGB(int32_t((draw % 360 + 360) << 16 | (uint32_t(colour) & 0xFFFF))));
    return rgbWord(ColourValueToRGB(colour));
}

struct Settings {
    uint32_t word;
    int32_t stamp;
    int32_t low, high;
    double rx, ry;
    int32_t interval;
    int32_t colour;
    Profile profile;
};

// Draws the size, strength, ink, turn, tilt and kind of one shape at (x, y).
ShapeDraw nextShape(ImageEngine& engine, const Settings& s, int32_t x, int32_t y, double depth) {
    ShapeDraw d{};
    d.x = x, d.y = y;
    // With varied size the scale is 0.50..1.00 in steps of 0.01. This draw happens only when the
    // bit is set, so the bit changes the random sequence.
    const double scale = (s.word & kVariedSize) ? (50 + EngineRandom(engine) % 51) / 100.0 : 1.0;
    // Radii in quarter pixels, so that shapes of one size share one mask.
    d.rx = std::max(std::round(s.rx * scale * 4) / 4, 0.5), d.ry = std::max(std::round(s.ry * scale * 4) / 4, 0.5);
    // Uniform over low..high inclusive; when low equals high the modulus is 1.
    const int32_t strength = s.low + int32_t(EngineRandom(engine) % uint32_t(s.high - s.low + 1));
    // Converts 0..255 to 0..256, scaled by depth. Strength 255 at depth 1 gives 256, full weight.
    d.strength = int32_t(std::lround(strength * 256 / 255.0 * depth));
    d.ink = inkOf(engine, s.colour);
    // All three numbers are drawn whether or not turn, facets or symbols are used, keeping each
    // shape's use of the generator fixed.
    const uint32_t turn = EngineRandom(engine), tilt = EngineRandom(engine), kind = EngineRandom(engine);
    if (s.word & kTurned) d.turn = (turn % 360) * kPi / 180;
    if (s.word & kFacets) {
        const double angle = (tilt % 360) * kPi / 180;
        d.tiltX = std::cos(angle), d.tiltY = std::sin(angle);
    }
    static constexpr int32_t kSymbols[] = {kStampStar, kStampHeart, kStampCrescent,
                                           kStampRhombus, kStampTriangle, kStampCircle};
    // For the symbols shape, each shape takes one of six stamps chosen from bits 16 and up of the
    // kind draw.
    d.stamp = s.stamp == kStampSymbols ? kSymbols[(kind >> 16) % 6] : s.stamp;
    return d;
}

// The centres of the shapes: one in each cell of a jittered grid over the
// area, or (free scatter) as many anywhere in it.
std::vector<std::array<int32_t, 2>> scatteredCentres(ImageEngine& engine, const Settings& s, double left,
                                                      double top, double right, double bottom) {
    std::vector<std::array<int32_t, 2>> centres;
    const double step = s.interval;
    // The cell counts round up. For a width of 100 and an interval of 30, across = 4.
    const int64_t across = int64_t(std::ceil((right - left) / step)), down = int64_t(std::ceil((bottom - top) / step));
    // An empty or oversized area yields no centres at all rather than a truncated set.
    if (across <= 0 || down <= 0 || across * down > kMostCentres) return centres;
    if (s.word & kFreeScatter) {
        // At least 1 so that the modulus below is never by zero.
        const uint32_t w = uint32_t(std::max(right - left, 1.0)), h = uint32_t(std::max(bottom - top, 1.0));
        for (int64_t i = 0; i < across * down; ++i) {
            const uint32_t rx = EngineRandom(engine), ry = EngineRandom(engine);
            centres.push_back({int32_t(left) + int32_t(rx % w), int32_t(top) + int32_t(ry % h)});
        }
        return centres;
    }
    const uint32_t cell = uint32_t(s.interval);
    for (int64_t j = 0; j < down; ++j)
        for (int64_t i = 0; i < across; ++i) {
            const uint32_t rx = EngineRandom(engine), ry = EngineRandom(engine);
            // Each cell gets one centre offset 0..interval-1 from its corner, so a centre never
            // leaves its cell. Rows are filled in order, with two draws per cell.
            centres.push_back({int32_t(left + double(i) * step) + int32_t(rx % cell),
                               int32_t(top + double(j) * step) + int32_t(ry % cell)});
        }
    return centres;
}

// A point of the network: where it shows and how near it is (0 far, 1 near).
struct NetPoint {
    double x, y;
    double depth;
    // Grid cell of the point, used to find its neighbours through the index table.
    int32_t cellX, cellY;
};

// The network: points on a jittered grid of the ball's surface (its
// azimuthal equidistant map, so that the points crowd towards the ball's rim
// as they would on a ball), the near side and, when the whole ball is in
// view, the far side; each joined to the points of the neighbouring cells.
void drawNetwork(ImageEngine& engine, Layer& layer, const Settings& s, double cx, double cy, double radius,
                 int32_t limit, std::map<uint64_t, Sprite>& sprites) {
    const WordPicture& p = layer.picture;
    // The distance from the centre to a picture corner when the centre is mid-picture, plus one
    // shape radius.
    const double halfDiagonal = 0.5 * std::hypot(p.width, p.height) + s.rx;
    // The arc length from the ball's pole to its rim; points beyond it would be past the visible
    // edge.
    const double quarter = kPi / 2 * radius;
    // The arc length whose projection reaches the half diagonal, plus one cell. When the ball is
    // smaller than that, the arc is capped at the quarter and the whole ball shows.
    const double reach = std::min(quarter, radius * std::asin(std::min(1.0, halfDiagonal / radius)) + s.interval);
    const bool wholeBall = reach >= quarter;
    const double step = s.interval;
    const int32_t cells = int32_t(std::ceil(2 * reach / step));
    // Too many cells draws nothing at all.
    if (double(cells) * cells > kMostCentres) return;
    const double lineHalfWidth = std::max(0.5, s.rx / 10);
    int32_t drawn = 0;
    // The far side (side 1) first, so that the near side covers it.
    for (int32_t pass = 0; pass < (wholeBall ? 2 : 1); ++pass) {
        const int32_t side = wholeBall && pass == 0 ? 1 : 0;
        const double sideSign = side == 0 ? 1 : -1;
        // Maps each cell to its point, or -1 when the cell was skipped as lying past the rim.
        std::vector<int32_t> index(size_t(cells) * size_t(cells), -1);
        std::vector<NetPoint> points;
        for (int32_t j = 0; j < cells; ++j)
            for (int32_t i = 0; i < cells; ++i) {
                const uint32_t jx = EngineRandom(engine), jy = EngineRandom(engine);
                // The jitter keeps each point within 0.15..0.85 of its cell, so neighbouring
                // points never coincide.
                const double ux = -reach + (i + 0.15 + 0.7 * (jx % 1000) / 1000.0) * step;
                const double uy = -reach + (j + 0.15 + 0.7 * (jy % 1000) / 1000.0) * step;
                const double arc = std::hypot(ux, uy);
                if (arc > quarter) continue;
                // The azimuthal equidistant coordinates are turned into a view of the ball: the
                // arc becomes an angle, and the shown distance from the centre is radius *
                // sin(angle).
                const double angle = arc / radius, shown = radius * std::sin(angle);
                const double scale = arc > 1e-9 ? shown / arc : 1.0;
                // On the near side the depth is 1 at the pole and 0.5 at the rim; on the far side
                // it is 0 at the hidden pole.
                const double depth = 0.5 + 0.5 * sideSign * std::cos(angle);
                index[size_t(i) + size_t(j) * size_t(cells)] = int32_t(points.size());
                // The far side is mirrored in x, as seen through the ball.
                points.push_back({cx + sideSign * ux * scale, cy + uy * scale, depth, i, j});
            }
        for (const NetPoint& a : points) {
            // The limit counts points across both passes, and reaching it stops the whole network.
            if (drawn++ >= limit) return;
            // Right, down and one of the two diagonals: a mesh of triangles.
            const int32_t diagonal = (EngineRandom(engine) >> 8) % 2 ? 1 : -1;
            const int32_t neighbours[3][2] = {{1, 0}, {0, 1}, {diagonal, 1}};
            // Near points are shown at 0.3..1.0 brightness, far ones at 0.1..0.4.
            const double brightness = side == 0 ? 0.3 + 0.7 * a.depth : 0.1 + 0.3 * a.depth;
            for (const auto& n : neighbours) {
                const int32_t i = a.cellX + n[0], j = a.cellY + n[1];
                // Only the diagonal can go left, so i < 0 is possible, while j never goes up; the
                // right and lower edges end the mesh.
                if (i < 0 || i >= cells || j >= cells) continue;
                const int32_t k = index[size_t(i) + size_t(j) * size_t(cells)];
                if (k < 0) continue;
                const NetPoint& b = points[size_t(k)];
                const double mean = side == 0 ? 0.3 + 0.35 * (a.depth + b.depth) : 0.1 + 0.15 * (a.depth + b.depth);
                // Used only for its ink and strength, with the mean depth of both ends as the
                // strength factor. Each call still uses the generator as a shape does.
                ShapeDraw line = nextShape(engine, s, 0, 0, mean);
                drawSegment(layer, a.x, a.y, b.x, b.y, lineHalfWidth, line.ink, line.strength);
            }
            ShapeDraw dot = nextShape(engine, s, int32_t(std::lround(a.x)), int32_t(std::lround(a.y)), brightness);
            // The dots half the size: knots in the net rather than beads.
            dot.rx = std::max(std::round(dot.rx * 2) / 4, 0.5), dot.ry = std::max(std::round(dot.ry * 2) / 4, 0.5);
            drawShape(layer, dot, s.profile, sprites);
        }
    }
}

}  // namespace

WordPicture RenderShapesPicture(ImageEngine& engine, const std::vector<PixelRecord>& input, int32_t width,
                                int32_t height, int32_t shapeWord, int32_t strengthRange, int32_t size,
                                int32_t interval, int32_t colour, int32_t extent, int32_t softness, int32_t limit) {
    const uint32_t word = uint32_t(shapeWord);
    WordPicture layer;
    // An opaque ground is used when both ground bits are set.
    if (word & kOpaqueGround) {
        layer = FilledWordPicture(width, height, 0xFF000000u);
    } else if (word & kTransparentGround) {
        layer = FilledWordPicture(width, height, 0);
    } else {
        layer = FilledWordPicture(width, height, 0);
        // The input must hold one record per pixel of the layer.
        for (size_t i = 0; i < layer.words.size(); ++i) layer.words[i] = pixelWord(input[i]);
    }
    // Non-positive sizes or limits return the bare ground or the input, unchanged.
    if (width <= 0 || height <= 0 || limit <= 0) return layer;

    Settings s{};
    s.word = word;
    s.stamp = stampOf(int32_t(word & 0xFF));
    // Strength bounds come from bytes 0 and 2, put in order so that either may be the larger.
    const int32_t a = strengthRange & 0xFF, b = (strengthRange >> 16) & 0xFF;
    s.low = std::min(a, b), s.high = std::max(a, b);
    const uint32_t packed = uint32_t(size);
    // A value of 65,536 or more holds width and height. For 0x00200010, sizeX is 16 and sizeY is
    // 32, giving rx 8 and ry 16.
    const int32_t sizeX = packed >= 0x10000u ? int32_t(packed & 0xFFFF) : size;
    const int32_t sizeY = packed >= 0x10000u ? int32_t(packed >> 16) : size;
    s.rx = std::clamp(sizeX, 1, kLargestSize) / 2.0, s.ry = std::clamp(sizeY, 1, kLargestSize) / 2.0;
    // An interval of 0 or less uses the larger diameter; the result is at least 2 pixels.
    s.interval = std::max(interval > 0 ? interval : std::max(sizeX, sizeY), 2);
    s.colour = colour;
    s.profile = {(word & kDomed) != 0, std::clamp(softness, 0, 256) / 256.0, (word & kGlint) != 0,
                 (word & kHalo) != 0};

    Layer target{layer, (word & kScreened) != 0};
    std::map<uint64_t, Sprite> sprites;
    // The effect centre is stored doubled, so halving it allows half-pixel centres.
    const double cx = engine.run.doubledCentreX * 0.5, cy = engine.run.doubledCentreY * 0.5;
    const double spread = std::max(extent, 0) / 100.0;
    if (word & kNetwork) {
        // The ball's radius is half the given percentage of the shorter side, and at least one
        // pixel.
        const double radius = std::max(spread * std::min(width, height) / 2, 1.0);
        drawNetwork(engine, target, s, cx, cy, radius, limit, sprites);
        return layer;
    }
    const double margin = reachOf(s.rx, s.ry, s.profile);
    // The area is centred on the effect centre and clipped to the picture widened by one shape
    // reach, so that shapes centred just outside can still reach the edges.
    const double left = std::max(cx - spread * width / 2, -margin);
    const double right = std::min(cx + spread * width / 2, width + margin);
    const double top = std::max(cy - spread * height / 2, -margin);
    const double bottom = std::min(cy + spread * height / 2, height + margin);
    int32_t drawn = 0;
    for (const auto& centre : scatteredCentres(engine, s, left, top, right, bottom)) {
        // The limit stops scattering even when more centres were generated.
        if (drawn++ >= limit) break;
        drawShape(target, nextShape(engine, s, centre[0], centre[1], 1.0), s.profile, sprites);
    }
    return layer;
}

void RenderShapes(ImageEngine& engine, int32_t shapeWord, int32_t strengthRange, int32_t size, int32_t interval,
                  int32_t colour, int32_t extent, int32_t softness, int32_t limit) {
    // Outside execution the call is only recorded as a step.
    if (!engine.executing()) {
        RecordStep(engine, RenderShapes, kIndependentLineStep, shapeWord, strengthRange, size, interval, colour,
                   extent, softness, limit);
        return;
    }
    WordPicture& layer = RunState<WordPicture>(engine);
    // The layer depends on the whole picture, so it is built once, on the step's first line, and
    // kept in the run state for every later line.
    if (engine.run.cursor.firstLineOfStep) {
        const ProcessRegion& region = engine.run.region;
        // With either ground bit set, the input picture is not read at all.
        const uint32_t ground = uint32_t(shapeWord) & (kOpaqueGround | kTransparentGround);
        layer = RenderShapesPicture(engine, ground ? std::vector<PixelRecord>{} : ReadStepPicture(engine),
                                    region.width, region.height, shapeWord, strengthRange, size, interval, colour,
                                    extent, softness, limit);
    }
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = input[i];
        // The colour and alpha come from the layer, and luma is recomputed so that it matches the
        // new colour.
        setPixelWord(out, layer.at(x, y));
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova

/*
 * Builds a whole picture of tiles from the step's picture and blends it back into that picture.
 * PatternTilesPicture unpacks its arguments into Settings, then paintAdaptive (cells from
 * AdaptiveMosaicPicture) or paintGrid (a regular grid walked by forEachTile) fills a Layer holding
 * a colour, alpha, laid flag and joint flag for every pixel. A last pass can turn the joints into
 * black or coloured lines, then moves each pixel towards its tile by ratio. Every random choice
 * for a tile is a hash of its place, the seed and a salt, so it does not depend on the order tiles
 * are visited.
 */
#include "engine/primitives/pattern/PatternTiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"
#include "engine/primitives/mosaic/AdaptiveMosaic.h"

namespace kestrova {
namespace {

// A colour being painted, channels in 0..255 as doubles until stored.
struct Colour {
    double red = 0, green = 0, blue = 0;
};
// Adds the scalar to all three channels: c + 40 lightens and c + -40 darkens by 40 levels.
Colour operator*(Colour c, double f) { return {c.red * f, c.green * f, c.blue * f}; }
Colour operator+(Colour c, double d) { return {c.red + d, c.green + d, c.blue + d}; }
// Linear interpolation; a t outside 0..1 extrapolates, as saturated does with 1.8.
Colour mix(Colour a, Colour b, double t) {
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}
Colour grey(double v) { return {v, v, v}; }
Colour colourOf(const PixelRecord& p) { return {double(p.red), double(p.green), double(p.blue)}; }
Colour colourOfWord(uint32_t w) { return {double(w >> 16 & 0xFF), double(w >> 8 & 0xFF), double(w & 0xFF)}; }
// Clamped to 0..255, then truncated.
uint8_t channel(double v) { return uint8_t(std::clamp(v, 0.0, 255.0)); }
uint32_t wordOf(Colour c) {
    return uint32_t(channel(c.red)) << 16 | uint32_t(channel(c.green)) << 8 | uint32_t(channel(c.blue));
}

// Each salt gives a separate draw for the same tile: 1 flute direction, 2 brick shade, 3 laid, 4
// and 5 spread, 6 brightness, 7 adaptive brightness.
uint32_t tileHash(int32_t column, int32_t row, int32_t seed, uint32_t salt) {
    uint32_t h = uint32_t(column) * 0x9E3779B1u ^ uint32_t(row) * 0x85EBCA77u ^ uint32_t(seed) * 0xC2B2AE3Du ^ salt;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    return h ^ (h >> 15);
}

// What the painters produce for every pixel of the picture.
struct Layer {
    std::vector<uint32_t> colour;  // 0x00RRGGBB
    // Written only by the brick frame and read only when ownAlpha is set.
    std::vector<uint8_t> alpha;    // the frame's own alpha
    std::vector<uint8_t> laid;     // 1 where a tile lies
    std::vector<uint8_t> joint;    // 1 on a tile's last column or row
};

struct Settings {
    uint32_t kind;
    bool mosaic;
    int32_t width, height;  // of the picture
    int32_t tileWidth, tileHeight;
    bool shift;
    int32_t noiseLevels;  // the largest brightness move of a tile
    int32_t fade;         // corrugated board: 0..256; mosaics: the spread percent
    int32_t frequency;    // percent of tiles laid
    int32_t seed;
    Colour base;          // the bricks' colour
    std::vector<double> flute;  // the corrugation's shade across one flute
};

// The shade across a flute of the corrugated board: a cosine ridge, one
// flute a fifth of the piece's shorter side (at least 4 pixels).
std::vector<double> fluteShades(int32_t tileWidth, int32_t tileHeight) {
    // Example: a 40 by 30 tile gives period max(4, 6) = 6, with shades rising from 0.55 at i = 0
    // to 1.1 at i = 3.
    const int32_t period = std::max(4, std::min(tileWidth, tileHeight) / 5);
    std::vector<double> shades(static_cast<size_t>(period));
    for (int32_t i = 0; i < period; ++i)
        shades[size_t(i)] = 0.55 + 0.55 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / period));
    return shades;
}

// One tile of the grid: its place in the grid, its full rectangle (which
// may reach past the picture) and the part inside the picture.
struct Tile {
    int32_t column, row;
    int32_t x0, y0;          // full rectangle's top-left corner
    int32_t left, top, right, bottom;  // clipped, exclusive right and bottom
};

template <class Visit>
void forEachTile(const Settings& s, Visit visit) {
    // The products are taken in 64 bits so the tests cannot overflow.
    for (int32_t row = 0; int64_t(row) * s.tileHeight < s.height; ++row) {
        const int32_t y0 = row * s.tileHeight;
        // With shift, odd rows start half a tile left of the picture. Example: width 100 and tile
        // 30 give corners 0, 30, 60, 90 on even rows and -15, 15, 45, 75 on odd rows, whose first
        // tile is clipped to 15 pixels.
        const int32_t offset = (s.shift && (row & 1)) ? s.tileWidth / 2 : 0;
        for (int32_t column = 0; int64_t(column) * s.tileWidth - offset < s.width; ++column) {
            const int32_t x0 = column * s.tileWidth - offset;
            visit(Tile{column, row, x0, y0, std::max(x0, 0), y0, std::min(x0 + s.tileWidth, s.width),
                       std::min(y0 + s.tileHeight, s.height)});
        }
    }
}

// Normalised place of a pixel in its tile: -1..1 from edge to edge.
struct TilePoint {
    int32_t px, py;   // pixels from the full tile's corner
    double dx, dy;
};
TilePoint pointIn(const Settings& s, const Tile& t, int32_t x, int32_t y) {
    const int32_t px = x - t.x0, py = y - t.y0;
    // Measured at pixel centres: tileWidth 4 gives dx -0.75, -0.25, 0.25, 0.75, so dx never quite
    // reaches -1 or 1.
    return {px, py, (px + 0.5) * 2 / s.tileWidth - 1, (py + 0.5) * 2 / s.tileHeight - 1};
}

// The grey level of the concave shapes: the circle is 0 at the centre and rises like a bowl to 255
// at the rim and beyond it. The square and rhombus rise linearly with the larger or the summed
// offset, and any other kind is a pyramid that falls from 255 at the centre to 0 at the edges.
double heightOf(uint32_t kind, double dx, double dy) {
    const double ax = std::fabs(dx), ay = std::fabs(dy);
    switch (kind) {
    case kTileConcaveCircle: {
        const double r2 = dx * dx + dy * dy;
        return r2 >= 1 ? 255 : 255 * (1 - std::sqrt(1 - r2));
    }
    case kTileConcaveSquare: return 255 * std::max(ax, ay);
    case kTileConcaveRhombus: return 255 * std::min(1.0, ax + ay);
    default: return 255 * (1 - std::max(ax, ay));
    }
}

// The corrugated board: the picture's own colours faded towards card,
// fluted across or down by piece, the seams dark.
Colour corrugated(const Settings& s, const Tile& t, const TilePoint& p, const PixelRecord& pixel) {
    constexpr Colour kCard{196, 164, 118};
    // The full tile's last column and row make a seam of the picture's colour at 30 percent.
    if (p.px == s.tileWidth - 1 || p.py == s.tileHeight - 1) return colourOf(pixel) * 0.3;
    // Bit 0 of the salt-1 hash picks, per tile, whether the shade follows py or px.
    const bool down = tileHash(t.column, t.row, s.seed, 1) & 1;
    const std::vector<double>& flute = s.flute;
    // Counted from the full tile's corner modulo the period, so the flutes restart at each tile.
    const double shade = flute[size_t((down ? p.py : p.px) % int32_t(flute.size()))];
    // fade 0 keeps the picture's colour and 256 gives pure card; the flute shade then scales it by
    // 0.55 to 1.1.
    return mix(colourOf(pixel), kCard, s.fade / 256.0) * shade;
}

Colour brick(const Settings& s, const Tile& t, const TilePoint& p) {
    // Example: a 60 by 20 tile gives mortar 2 and a 58 by 18 face; the mortar lies on the right
    // and bottom.
    const int32_t mortar = std::max(1, std::min(s.tileWidth, s.tileHeight) / 10);
    const int32_t faceWidth = s.tileWidth - mortar, faceHeight = s.tileHeight - mortar;
    if (p.px >= faceWidth || p.py >= faceHeight) return grey(150);
    // Each brick's shade is 170..230; its first row and column gain 30 and its last face row and
    // column lose 40, and base is scaled by shade / 255.
    double shade = 200 + int32_t(tileHash(t.column, t.row, s.seed, 2) % 61) - 30;
    if (p.px == 0 || p.py == 0) shade += 30;
    else if (p.px == faceWidth - 1 || p.py == faceHeight - 1) shade -= 40;
    return s.base * (shade / 255);
}

// The mean colour of a tile's pixels, sampled where the spread moved it.
struct Sampler {
    const std::vector<PixelRecord>& picture;
    const Settings& s;
    // The spread offset, added before clamping, so samples moved past a border repeat its edge
    // pixels.
    int32_t ox = 0, oy = 0;
    const PixelRecord& at(int32_t x, int32_t y) const {
        x = std::clamp(x + ox, 0, s.width - 1);
        y = std::clamp(y + oy, 0, s.height - 1);
        return picture[size_t(x) + size_t(y) * size_t(s.width)];
    }
};

// A mean of the pixels weighted by their alpha, so a tile's colour comes
// from what shows of the picture; the plain mean where nothing shows.
struct Mean {
    double red = 0, green = 0, blue = 0, weight = 0;
    double plainRed = 0, plainGreen = 0, plainBlue = 0;
    int64_t count = 0;
    void add(const PixelRecord& p) {
        red += p.red * p.alpha, green += p.green * p.alpha, blue += p.blue * p.alpha, weight += p.alpha;
        plainRed += p.red, plainGreen += p.green, plainBlue += p.blue, ++count;
    }
    Colour colour(Colour otherwise) const {
        // Example: red 200 at alpha 255 and red 0 at alpha 0 give 200, where the plain mean would
        // give 100; floor truncates.
        if (weight > 0) return {std::floor(red / weight), std::floor(green / weight), std::floor(blue / weight)};
        if (count == 0) return otherwise;
        return {std::floor(plainRed / count), std::floor(plainGreen / count), std::floor(plainBlue / count)};
    }
};

Colour tileMean(const Sampler& sample, const Tile& t) {
    Mean m;
    for (int32_t y = t.top; y < t.bottom; ++y)
        for (int32_t x = t.left; x < t.right; ++x) m.add(sample.at(x, y));
    // Black is used only if the tile adds no pixels.
    return m.colour({});
}

Colour saturated(Colour c) {
    // Luma in per mille weights. The 1.8 mix pushes each channel 80 percent further from grey, and
    // posterise keeps four levels: 100 gives floor(1.56) * 85 = 85, and 200 gives 255.
    const double luma = (c.red * 299 + c.green * 587 + c.blue * 114) / 1000;
    Colour strong = mix(grey(luma), c, 1.8);
    const auto posterise = [](double v) { return std::floor(std::clamp(v, 0.0, 255.0) * 4 / 256) * 85; };
    return {posterise(strong.red), posterise(strong.green), posterise(strong.blue)};
}

// One tile of a mosaic style.
void paintMosaicTile(const Settings& s, const Tile& t, const Sampler& sample, Layer& layer,
                     const std::vector<Colour>* tileMeans, int32_t meansAcross, int32_t meansDown) {
    const uint32_t style = s.kind;
    const Colour mean = tileMean(sample, t);
    // The per-line means of the streak styles, indexed by row, column or diagonal.
    std::vector<Mean> lines;
    if (style == kMosaicHorizontal || style == kMosaicVertical || style == kMosaicDiagonal) {
        // Rows need h entries, columns w and diagonals up to (w - 1) + (h - 1), so w + h entries
        // cover all three styles.
        lines.resize(size_t(s.tileWidth + s.tileHeight));
        for (int32_t y = t.top; y < t.bottom; ++y)
            for (int32_t x = t.left; x < t.right; ++x) {
                const int32_t px = x - t.x0, py = y - t.y0;
                // Only pixels inside the picture are added, so a clipped tile's missing lines have
                // count 0 and fall back to the tile mean.
                lines[size_t(style == kMosaicHorizontal ? py : style == kMosaicVertical ? px : px + py)].add(sample.at(x, y));
            }
    }
    std::array<Mean, 4> quarters;
    if (style == kMosaicGradationColour)
        for (int32_t y = t.top; y < t.bottom; ++y)
            for (int32_t x = t.left; x < t.right; ++x)
                quarters[size_t((2 * (x - t.x0) >= s.tileWidth) + 2 * (2 * (y - t.y0) >= s.tileHeight))].add(sample.at(x, y));
    const int32_t w = s.tileWidth, h = s.tileHeight, shorter = std::min(w, h);
    for (int32_t y = t.top; y < t.bottom; ++y)
        for (int32_t x = t.left; x < t.right; ++x) {
            const TilePoint p = pointIn(s, t, x, y);
            const double r2 = p.dx * p.dx + p.dy * p.dy;
            const bool lastPixel = p.px == w - 1 || p.py == h - 1;
            Colour c = mean;
            switch (style) {
            case kMosaicHorizontal: c = lines[size_t(p.py)].colour(mean); break;
            case kMosaicVertical: c = lines[size_t(p.px)].colour(mean); break;
            case kMosaicDiagonal: c = lines[size_t(p.px + p.py)].colour(mean); break;
            // dx + dy runs from about -2 at the top left to 2 at the bottom right, so the factor
            // falls from about 1.9 through 1.3 at the centre to about 0.7.
            case kMosaicGradationValue: c = mean * (1.3 - 0.3 * (p.dx + p.dy)); break;
            case kMosaicGradationColour: {
                const double fx = (p.dx + 1) / 2, fy = (p.dy + 1) / 2;
                c = mix(mix(quarters[0].colour(mean), quarters[1].colour(mean), fx),
                        mix(quarters[2].colour(mean), quarters[3].colour(mean), fx), fy);
                break;
            }
            case kMosaicGradationBlur: {
                // Between the centres of the tiles around: each row of tiles
                // blended along, then the two rows blended down.
                const double gy = (y + 0.5) / h - 0.5;
                const int32_t row0 = std::clamp(int32_t(std::floor(gy)), 0, meansDown - 1);
                const int32_t row1 = std::min(row0 + 1, meansDown - 1);
                const double fy = std::clamp(gy - row0, 0.0, 1.0);
                const auto alongRow = [&](int32_t row) {
                    const int32_t offset = (s.shift && (row & 1)) ? w / 2 : 0;
                    // Adding the row's shift back makes gx whole at the centres of that row's
                    // tiles.
                    const double gx = (x + offset + 0.5) / w - 0.5;
                    const int32_t c0 = std::clamp(int32_t(std::floor(gx)), 0, meansAcross - 1);
                    const int32_t c1 = std::min(c0 + 1, meansAcross - 1);
                    const double fx = std::clamp(gx - c0, 0.0, 1.0);
                    const std::vector<Colour>& m = *tileMeans;
                    return mix(m[size_t(c0 + row * meansAcross)], m[size_t(c1 + row * meansAcross)], fx);
                };
                c = mix(alongRow(row0), alongRow(row1), fy);
                break;
            }
            // r2 < 0.81 is within 0.9 of the half-size; outside, the mean drops to a quarter.
            case kMosaicCircle: c = r2 < 0.81 ? mean : mean * 0.25; break;
            case kMosaicCorn:
                if (r2 < 0.85) {
                    const double nz = std::sqrt(1 - r2 / 0.85);
                    // A dome of radius sqrt(0.85), brighter towards the top left, plus a sharp
                    // highlight (power 8) only where dx + dy < 0.
                    c = mean * (0.45 + 0.5 * nz - 0.2 * (p.dx + p.dy) / 2) + 40 * std::pow(nz, 8) * std::max(0.0, -(p.dx + p.dy));
                } else {
                    c = mean * 0.3;
                }
                break;
            case kMosaicTile:
            case kMosaicColourTile: {
                const Colour face = style == kMosaicTile ? mean : saturated(mean);
                // Example: a shorter side of 24 gives bevel 2. The grout band is tested first so
                // it wins at corners; the first band is lifted by 40 and the band just inside the
                // grout is lowered by 40.
                const int32_t bevel = std::max(1, shorter / 12);
                if (p.px >= w - bevel || p.py >= h - bevel) c = grey(style == kMosaicTile ? 210 : 240);
                else if (p.px < bevel || p.py < bevel) c = face + 40;
                else if (p.px >= w - 2 * bevel || p.py >= h - 2 * bevel) c = face + -40;
                else c = face;
                break;
            }
            case kMosaicFabric: {
                // The tile's quarters alternate like a checkerboard: in two of them the shade
                // follows py with a period of h / 8, in the others px with w / 8 (at least 2). It
                // is a triangle wave from 0.7 to 1.0.
                const bool across = ((2 * p.px / w) + (2 * p.py / h)) % 2 == 0;
                const int32_t period = std::max(2, (across ? h : w) / 8);
                const double t01 = double((across ? p.py : p.px) % period) / period;
                c = mean * (0.7 + 0.6 * (0.5 - std::fabs(t01 - 0.5)));
                break;
            }
            case kMosaicBox: {
                const int32_t bevel = std::max(1, shorter / 6);
                // Pixels within bevel of an edge are lightened by 70 when nearer the top or left
                // (ties included), else darkened by 70.
                const int32_t toLight = std::min(p.px, p.py), toDark = std::min(w - 1 - p.px, h - 1 - p.py);
                if (std::min(toLight, toDark) < bevel) c = toLight <= toDark ? mean + 70 : mean + -70;
                break;
            }
            case kMosaicBall:
                if (r2 < 0.9) {
                    const double nz = std::sqrt(1 - r2);
                    // Diffuse light from up, left and in front over an ambient 0.2, plus a
                    // highlight of power 24 adding up to 230.
                    const double light = std::max(0.0, -0.45 * p.dx - 0.5 * p.dy + 0.74 * nz);
                    c = mean * (0.2 + 0.95 * light) + 230 * std::pow(light, 24);
                } else {
                    c = mean * 0.2;
                }
                break;
            case kMosaicPalette: {
                // Three levels, 0, 127.5 and 255: 200 gives floor(2.34) * 127.5 = 255. The last
                // column and row are dark seams.
                const auto level = [](double v) { return std::floor(v * 3 / 256) * 127.5; };
                c = lastPixel ? mean * 0.3 : Colour{level(mean.red), level(mean.green), level(mean.blue)};
                break;
            }
            case kMosaicAquaButton: {
                // A rounded rectangle one pixel inside the tile.
                const double radius = shorter / 3.0;
                const double left = 1, top = 1, right = w - 1, bottom = h - 1;
                // How far the pixel centre lies beyond the straight parts of the rounded
                // rectangle; both are 0 in its middle, and in a corner they are tested against the
                // radius.
                const double qx = std::max({left + radius - (p.px + 0.5), (p.px + 0.5) - (right - radius), 0.0});
                const double qy = std::max({top + radius - (p.py + 0.5), (p.py + 0.5) - (bottom - radius), 0.0});
                if (qx * qx + qy * qy > radius * radius || p.px + 0.5 < left || p.px + 0.5 > right ||
                    p.py + 0.5 < top || p.py + 0.5 > bottom) {
                    c = mean * 0.3;
                } else {
                    const double fy = (p.py + 0.5) / h;
                    c = mean * (0.7 + 0.5 * fy);
                    // A gloss on the upper 45 percent inside |dx| < 0.8, fading from 60 percent
                    // white at the top to none.
                    if (fy < 0.45 && std::fabs(p.dx) < 0.8) c = mix(c, grey(255), 0.6 * (1 - fy / 0.45));
                }
                break;
            }
            default: break;
            }
            layer.colour[size_t(x) + size_t(y) * size_t(s.width)] = wordOf(c);
        }
}

// Called after the tile is painted, so the brightness move adds to the painted colour. Joints are
// the full tile's last column and row, so a tile clipped at the picture's border has none there.
void markTile(const Settings& s, const Tile& t, Layer& layer, bool laid, int32_t brightness) {
    for (int32_t y = t.top; y < t.bottom; ++y)
        for (int32_t x = t.left; x < t.right; ++x) {
            const size_t i = size_t(x) + size_t(y) * size_t(s.width);
            layer.laid[i] = laid;
            layer.joint[i] = x - t.x0 == s.tileWidth - 1 || y - t.y0 == s.tileHeight - 1;
            if (brightness) layer.colour[i] = wordOf(colourOfWord(layer.colour[i]) + brightness);
        }
}

int32_t brightnessMove(const Settings& s, uint32_t hash) {
    // Evenly in -n..n: noise 50 gives n = 32, so moves run from -32 to 32 levels.
    return s.noiseLevels ? int32_t(hash % uint32_t(2 * s.noiseLevels + 1)) - s.noiseLevels : 0;
}

void paintGrid(const std::vector<PixelRecord>& picture, const Settings& s, Layer& layer) {
    // The gradation between tiles needs every tile's mean first.
    std::vector<Colour> means;
    int32_t across = 0, down = 0;
    if (s.mosaic && s.kind == kMosaicGradationBlur) {
        // The gradation's means are sampled without the spread offsets.
        const Sampler plain{picture, s};
        forEachTile(s, [&](const Tile& t) {
            // The widest row sets across, since a shifted row can hold one more tile than an
            // unshifted one.
            across = std::max(across, t.column + 1);
            down = std::max(down, t.row + 1);
        });
        means.assign(size_t(across) * size_t(down), Colour{});
        forEachTile(s, [&](const Tile& t) { means[size_t(t.column + t.row * across)] = tileMean(plain, t); });
    }
    forEachTile(s, [&](const Tile& t) {
        // The salt-3 hash modulo 100 is tested against frequency, so 100 lays every tile. Tiles
        // not laid are still painted, but laid 0 keeps their input in the blend.
        const bool laid = int32_t(tileHash(t.column, t.row, s.seed, 3) % 100) < s.frequency;
        if (s.mosaic) {
            Sampler sample{picture, s};
            if (s.fade > 0) {
                // fade is read as a percent capped at 100: a 20-pixel tile with fade 50 gets
                // offsets of -10..10.
                const uint32_t spreadX = uint32_t(s.tileWidth * std::min(s.fade, 100) / 100);
                const uint32_t spreadY = uint32_t(s.tileHeight * std::min(s.fade, 100) / 100);
                sample.ox = int32_t(tileHash(t.column, t.row, s.seed, 4) % (2 * spreadX + 1)) - int32_t(spreadX);
                sample.oy = int32_t(tileHash(t.column, t.row, s.seed, 5) % (2 * spreadY + 1)) - int32_t(spreadY);
            }
            paintMosaicTile(s, t, sample, layer, &means, across, down);
        } else {
            for (int32_t y = t.top; y < t.bottom; ++y)
                for (int32_t x = t.left; x < t.right; ++x) {
                    const size_t i = size_t(x) + size_t(y) * size_t(s.width);
                    const TilePoint p = pointIn(s, t, x, y);
                    Colour c;
                    switch (s.kind) {
                    // picture[i] is the input pixel at the same place.
                    case kTileCorrugated: c = corrugated(s, t, p, picture[i]); break;
                    case kTileBrickWall:
                    case kTileBrickFrame: c = brick(s, t, p); break;
                    default: c = grey(heightOf(s.kind, p.dx, p.dy)); break;
                    }
                    layer.colour[i] = wordOf(c);
                }
        }
        markTile(s, t, layer, laid, brightnessMove(s, tileHash(t.column, t.row, s.seed, 6)));
    });
    if (s.kind == kTileBrickFrame && !s.mosaic) {
        // One course wide around the picture; the middle clear.
        const int32_t band = s.tileHeight;
        // One tile height wide, laid after the grid so it overrides the bricks: the band gets
        // alpha 255, and the inside gets alpha 0 and black.
        for (int32_t y = 0; y < s.height; ++y)
            for (int32_t x = 0; x < s.width; ++x) {
                const bool inFrame = std::min({x, y, s.width - 1 - x, s.height - 1 - y}) < band;
                const size_t i = size_t(x) + size_t(y) * size_t(s.width);
                layer.alpha[i] = inFrame ? 255 : 0;
                if (!inFrame) layer.colour[i] = 0;
            }
    }
}

void paintAdaptive(const std::vector<PixelRecord>& picture, const Settings& s, uint32_t word, Layer& layer) {
    // Indexed by the kind's offset from kTileAdaptiveRectangle; the caller only comes here for the
    // four adaptive kinds.
    static constexpr int32_t kShapes[4] = {1, 2, 0, 3};  // rectangle, triangle, both, fan
    const int32_t shape = kShapes[s.kind - kTileAdaptiveRectangle];
    const bool joints = word & (kTileColourJoints | kTileBlackJoints);
    // The coloured joints are a lattice of wires that the effects thicken by
    // a few pixels: cells split only down to half the size, so that the
    // thickened wires still leave holes between them where the picture is
    // busy instead of merging into a solid patch.
    const int32_t smallest = word & kTileColourJoints ? 2 : 4;
    // Example: tileWidth 40 gives size 40 and minimum 10, or 20 with coloured joints.
    const int32_t size = std::clamp(s.tileWidth, 2, 256), minimum = std::max(2, size / smallest), threshold = 100;
    std::vector<uint8_t> guide(picture.size());
    for (size_t i = 0; i < guide.size(); ++i) guide[i] = lumaOf(picture[i]);
    const WordPicture tiles =
        AdaptiveMosaicPicture(picture, guide, s.width, s.height, size, minimum, shape, threshold, joints ? 0 : 25);
    // Where the picture is partly clear, the tiles' colours are the means
    // of the colours weighted by alpha: premultiplied means over the mean
    // alpha, on the same cells.
    const bool clear = std::any_of(picture.begin(), picture.end(), [](const PixelRecord& p) { return p.alpha < 255; });
    // Built only when some pixel has alpha below 255.
    WordPicture premultiplied, alphas;
    if (clear) {
        std::vector<PixelRecord> weighted(picture), alphaGrey(picture);
        for (size_t i = 0; i < picture.size(); ++i) {
            const PixelRecord& p = picture[i];
            weighted[i].red = uint8_t(p.red * p.alpha / 255);
            weighted[i].green = uint8_t(p.green * p.alpha / 255);
            weighted[i].blue = uint8_t(p.blue * p.alpha / 255);
            alphaGrey[i].red = alphaGrey[i].green = alphaGrey[i].blue = p.alpha;
        }
        const int32_t grout = joints ? 0 : 25;
        premultiplied = AdaptiveMosaicPicture(weighted, guide, s.width, s.height, size, minimum, shape, threshold, grout);
        alphas = AdaptiveMosaicPicture(alphaGrey, guide, s.width, s.height, size, minimum, shape, threshold, 0);
    }
    for (size_t i = 0; i < layer.colour.size(); ++i) {
        const uint32_t w = tiles.words[i] & 0xFFFFFF;
        Colour c = colourOfWord(w);
        // The mean premultiplied colour over the mean alpha: premultiplied red 100 with mean alpha
        // 200 gives 127.5, stored as 127. Where the mean alpha is 0, the plain colour stays.
        if (clear && (alphas.words[i] & 0xFF) > 0) c = colourOfWord(premultiplied.words[i]) * (255.0 / (alphas.words[i] & 0xFF));
        // The move is hashed from the cell's colour, not its place, so cells of one colour move
        // alike.
        layer.colour[i] = wordOf(c + brightnessMove(s, tileHash(int32_t(w), 0, s.seed, 7)));
        layer.laid[i] = 1;
    }
    // The joints: where the right or lower neighbour has another colour
    // (neighbouring cells of one mean colour read as one tile).
    if (joints)
        for (int32_t y = 0; y < s.height; ++y)
            for (int32_t x = 0; x < s.width; ++x) {
                const size_t i = size_t(x) + size_t(y) * size_t(s.width);
                const uint32_t own = tiles.words[i] & 0xFFFFFF;
                // The last column and row compare only with the neighbours that exist.
                layer.joint[i] = (x + 1 < s.width && (tiles.words[i + 1] & 0xFFFFFF) != own) ||
                                 (y + 1 < s.height && (tiles.words[i + size_t(s.width)] & 0xFFFFFF) != own);
            }
}

}  // namespace

WordPicture PatternTilesPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                uint32_t word, int32_t tileWidth, int32_t tileHeight, int32_t ratio, int32_t shift,
                                int32_t noise, int32_t variation, int32_t seed, int32_t background) {
    // An empty region returns an empty result; otherwise every word is overwritten below.
    WordPicture result = FilledWordPicture(width, height, 0);
    if (width <= 0 || height <= 0) return result;
    // variation holds frequency in its high 16 bits (0 meaning 100, capped at 100) and fade in its
    // low 16 bits (held to 0..256).
    const int32_t frequency = int32_t(uint32_t(variation) >> 16);
    Settings s{word & kTileKindMask,
               (word & kTileMosaicStyle) != 0,
               width,
               height,
               std::clamp(tileWidth, 1, 1024),
               std::clamp(tileHeight, 1, 1024),
               shift != 0,
               std::clamp(noise, 0, 100) * 64 / 100,
               std::clamp(variation & 0xFFFF, 0, 256),
               frequency == 0 ? 100 : std::min(frequency, 100),
               seed,
               background > 0 ? Colour{double(background & 0xFF), double(background >> 8 & 0xFF),
                                       double(background >> 16 & 0xFF)}
                              : Colour{178, 74, 50},
               {}};
    if (s.kind == kTileCorrugated) s.flute = fluteShades(s.tileWidth, s.tileHeight);
    // Mosaic kinds past the last style are painted as normal.
    if (s.mosaic && s.kind > kMosaicAquaButton) s.kind = kMosaicNormal;
    const size_t count = size_t(width) * size_t(height);
    Layer layer{std::vector<uint32_t>(count), std::vector<uint8_t>(count), std::vector<uint8_t>(count),
                std::vector<uint8_t>(count)};
    const bool adaptive = !s.mosaic && s.kind >= kTileAdaptiveRectangle && s.kind <= kTileAdaptiveFan;
    const bool ownAlpha = !s.mosaic && s.kind == kTileBrickFrame;
    if (adaptive) paintAdaptive(picture, s, word, layer);
    else paintGrid(picture, s, layer);

    const bool blackJoints = word & kTileBlackJoints, colourJoints = word & kTileColourJoints;
    const bool insert = word & kTileInsert, fillHoles = word & kTileFillHoles;
    const int64_t share = std::clamp(ratio, 0, 100);
    constexpr int64_t kFull = 100 * 255 * 255;
    for (size_t i = 0; i < count; ++i) {
        const PixelRecord& in = picture[i];
        uint32_t tile = layer.colour[i];
        if (blackJoints) {
            // Black joints replace the tiles: white everywhere, with black joints.
            tile = layer.joint[i] ? 0 : 0xFFFFFFu;
        } else if (colourJoints) {
            const Colour c = colourOfWord(tile);
            const double top = std::max({c.red, c.green, c.blue});
            // Joints take the tile's colour scaled to full brightness, (100, 50, 0) giving (255,
            // 127, 0), and a black tile gives white; everything else is black.
            tile = layer.joint[i] ? (top > 0 ? wordOf(c * (255 / top)) : 0xFFFFFFu) : 0;
        }
        // Example: ratio 50 on a laid tile without insert gives half of kFull, so 100 moves
        // towards 200 to 150. With insert, an opaque pixel gets weight 0 and keeps its input, and
        // a transparent one gets the full ratio.
        const int64_t weight = share * 255 * layer.laid[i] * (insert ? 255 - in.alpha : 255);
        const auto blend = [&](int32_t from, int32_t to) {
            // The two ends return exact values, with no rounding from the division.
            if (weight == kFull) return uint32_t(to);
            if (weight == 0) return uint32_t(from);
            return uint32_t(from + (to - from) * weight / kFull);
        };
        const uint32_t red = blend(in.red, int32_t(tile >> 16 & 0xFF)), green = blend(in.green, int32_t(tile >> 8 & 0xFF));
        const uint32_t blue = blend(in.blue, int32_t(tile & 0xFF));
        // The brick frame blends towards its own alpha and fillHoles towards 255; otherwise the
        // input alpha is kept.
        const uint32_t alpha = ownAlpha ? blend(in.alpha, layer.alpha[i]) : fillHoles ? blend(in.alpha, 255) : in.alpha;
        result.words[i] = alpha << 24 | red << 16 | green << 8 | blue;
    }
    return result;
}

void PatternTiles(ImageEngine& engine, int32_t word, int32_t width, int32_t height, int32_t ratio, int32_t shift,
                  int32_t noise, int32_t variation) {
    if (!engine.executing()) {
        RecordStep(engine, PatternTiles, kIndependentLineStep, word, width, height, ratio, shift, noise, variation);
        return;
    }
    WordPicture& result = RunState<WordPicture>(engine);
    const RunBlock& run = engine.run;
    // Built once, on the step's first line, and kept in the run state for later lines; width and
    // height here are the tile's sizes, and the picture's come from the region.
    if (run.cursor.firstLineOfStep)
        result = PatternTilesPicture(ReadStepPicture(engine), run.region.width, run.region.height, uint32_t(word), width,
                                     height, ratio, shift, noise, variation, run.settings.seed, run.settings.background);
    const ExecutionCursor& c = run.cursor;
    const PixelRecord* input = run.lines.input;
    PixelRecord* output = run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        output[i] = input[i];
        setPixelWord(output[i], result.at(x, y));
        // Luma is recomputed after the new word is set.
        output[i].luma = lumaOf(output[i]);
    }
}

}  // namespace kestrova

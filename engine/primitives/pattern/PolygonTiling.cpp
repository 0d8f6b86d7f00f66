#include "engine/primitives/pattern/PolygonTiling.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/ColourValue.h"
#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kSqrt5 = 2.23606797749979;
constexpr int32_t kShades[4] = {0, 8, 16, 24};

// The tile a point lies in: a label that differs between neighbouring tiles,
// and the shade class that tells neighbours apart.
struct TileOf {
    int64_t label;
    int32_t shade;  // grey level
};

int64_t labelOf(int64_t a, int64_t b, int64_t part) { return ((a << 24) ^ (b & 0xFFFFFF)) << 3 | part; }
// floor for the tile coordinates' range, without a library call.
int32_t floorOf(double v) {
    const int32_t i = int32_t(v);
    return i - (v < i ? 1 : 0);
}
int32_t positiveMod(int32_t v, int32_t m) { return ((v % m) + m) % m; }

// Hexagons of width 1 with pointed tops: centres in rows 0.866 apart, odd
// rows shifted by half a hexagon; a point belongs to the nearer centre of
// the two rows around it.
struct HexCell {
    int32_t row, column;
    double dx, dy;  // from the centre, y downwards
};
HexCell hexCellOf(double u, double v) {
    constexpr double rowStep = kSqrt3 / 2;
    const int32_t row0 = floorOf(v / rowStep);
    HexCell best{};
    double bestDistance = 1e300;
    for (int32_t row = row0; row <= row0 + 1; ++row) {
        const double shift = (row & 1) ? 0.5 : 0.0;
        const int32_t column = floorOf(u - shift + 0.5);
        const double dx = u - (column + shift), dy = v - row * rowStep;
        const double distance = dx * dx + dy * dy;
        if (distance < bestDistance) best = {row, column, dx, dy}, bestDistance = distance;
    }
    return best;
}

TileOf tileOf(int32_t kind, double u, double v) {
    switch (kind) {
    case kTilingHexagon: {
        const HexCell h = hexCellOf(u, v);
        // Axial coordinates; q - r modulo 3 differs between all six neighbours.
        const int32_t q = h.column - (h.row - (h.row & 1)) / 2;
        return {labelOf(h.row, h.column, 0), kShades[positiveMod(q - h.row, 3)]};
    }
    case kTilingRhombus: {
        const int32_t i = floorOf(u + v * 0.7), j = floorOf(u - v * 0.7);
        return {labelOf(i, j, 0), kShades[(i & 1) + 2 * (j & 1)]};
    }
    case kTilingParallelogram: {
        constexpr double rowHeight = 0.6;
        const int32_t row = floorOf(v / rowHeight);
        const double t = v / rowHeight - row;
        const int32_t i = floorOf(u - 0.5 * t - ((row & 1) ? 0.5 : 0.0));
        return {labelOf(row, i, 0), kShades[(i & 1) + 2 * (row & 1)]};
    }
    case kTilingIsoscelesTriangle: {
        const int32_t row = floorOf(v);
        const double t = v - row, w = u + ((row & 1) ? 0.5 : 0.0);
        // Edges u - t/2 = n and u + t/2 = n: k counts the edges crossed.
        const int32_t k = floorOf(w - t / 2) + floorOf(w + t / 2);
        return {labelOf(row, k, 0), kShades[(k & 1) + 2 * (row & 1)]};
    }
    case kTilingRightTriangle: {
        const int32_t i = floorOf(u), j = floorOf(v);
        const double fu = u - i, fv = v - j;
        const bool falling = ((i + j) & 1) == 0;
        const int32_t part = falling ? (fu > fv ? 1 : 0) : (fu + fv > 1 ? 1 : 0);
        return {labelOf(j, i, part), kShades[part + 2 * ((i + j) & 1)]};
    }
    case kTilingCross: {
        // Unit squares; the crosses' centres are the squares with
        // (X + 2Y) mod 5 = 0, and every other square is an arm of the
        // centre beside it.
        const int32_t X = floorOf(u * kSqrt5), Y = floorOf(v * kSqrt5);
        static constexpr int32_t kArmX[5] = {0, -1, 0, 0, 1}, kArmY[5] = {0, 0, -1, 1, 0};
        const int32_t m = positiveMod(X + 2 * Y, 5);
        const int32_t cx = X + kArmX[m], cy = Y + kArmY[m];
        // Lattice coordinates along (2, -1) and (1, 2): neighbours differ by
        // one in one of them.
        const int32_t a = (2 * cx - cy) / 5, b = (cx + 2 * cy) / 5;
        return {labelOf(a, b, 0), kShades[((a + b) & 1) + 2 * (a & 1)]};
    }
    case kTilingArrowFeather: {
        const int32_t column = floorOf(u);
        const double fx = u - column;
        const double slant = (column & 1) ? -1.0 : 1.0;
        const int32_t band = floorOf(v * 2 - slant * (fx - 0.5));
        return {labelOf(column, band, 0), kShades[(band & 1) * 3]};
    }
    default: {
        const HexCell h = hexCellOf(u, v);
        // Faces: the top one between the rays at 30 and 150 degrees, the
        // right one down to the ray at 270 degrees, the left one the rest.
        const int32_t face = -h.dy > std::fabs(h.dx) / kSqrt3 ? 0 : (h.dx >= 0 ? 2 : 1);
        static constexpr int32_t kFaceShades[3] = {24, 12, 0};
        return {labelOf(h.row, h.column, face), kFaceShades[face]};
    }
    }
}

uint32_t greyWord(int32_t grey) { return 0xFF000000u | uint32_t(grey) * 0x010101u; }

double periodOf(int32_t width, int32_t division) { return std::max(3.0, double(width) / std::clamp(division, 2, 256)); }

// The shades of one line of n pixels from (x, y) in steps of (ax, ay): each
// pixel's tile against the tiles of its right and lower neighbours. Along a
// row the right neighbour's tile is the next pixel's own.
void shadeLine(int32_t kind, double period, int32_t width, int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t n,
               const PixelRecord* input, PixelRecord* output) {
    const double scale = 1 / period;
    const auto tileAt = [&](int32_t tx, int32_t ty) { return tileOf(kind, (tx + 0.5) * scale, (ty + 0.5) * scale); };
    const bool alongRow = ax == 1 && ay == 0;
    TileOf here = tileAt(x, y);
    for (int32_t i = 0; i < n; ++i, x += ax, y += ay) {
        if (!alongRow && i > 0) here = tileAt(x, y);
        const TileOf right = x + 1 < width ? tileAt(x + 1, y) : here;
        const bool joint = right.label != here.label || tileAt(x, y + 1).label != here.label;
        const uint8_t grey = uint8_t(joint ? 255 : here.shade);
        output[i] = input[i];
        output[i].blue = output[i].green = output[i].red = output[i].luma = grey;
        if (alongRow) here = right;
    }
}

}  // namespace

WordPicture PolygonTilingPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height,
                                 int32_t division, int32_t kind, int32_t paint) {
    WordPicture result = FilledWordPicture(width, height, 0xFF000000u);
    if (width <= 0 || height <= 0) return result;
    const double scale = 1 / periodOf(width, division);
    // Labels of one row more than the picture, for the joints of the last row.
    std::vector<TileOf> tiles(size_t(width) * size_t(height + 1));
    for (int32_t y = 0; y <= height; ++y)
        for (int32_t x = 0; x < width; ++x)
            tiles[size_t(x) + size_t(y) * size_t(width)] = tileOf(kind, (x + 0.5) * scale, (y + 0.5) * scale);
    const auto at = [&](int32_t x, int32_t y) -> const TileOf& { return tiles[size_t(x) + size_t(y) * size_t(width)]; };
    const auto isJoint = [&](int32_t x, int32_t y) {
        const int64_t own = at(x, y).label;
        return (x + 1 < width && at(x + 1, y).label != own) || at(x, y + 1).label != own;
    };

    if (paint != kTilingMeanColour && paint != kTilingMeanColourJoints) {
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) result.at(x, y) = greyWord(isJoint(x, y) ? 255 : at(x, y).shade);
        return result;
    }
    struct Sum {
        int64_t blue = 0, green = 0, red = 0, count = 0;
    };
    std::unordered_map<int64_t, Sum> sums;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const PixelRecord& p = picture[size_t(x) + size_t(y) * size_t(width)];
            Sum& s = sums[at(x, y).label];
            s.blue += p.blue, s.green += p.green, s.red += p.red, ++s.count;
        }
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            if (paint == kTilingMeanColourJoints && isJoint(x, y)) continue;  // stays black
            const Sum& s = sums[at(x, y).label];
            result.at(x, y) = 0xFF000000u | uint32_t(s.red / s.count) << 16 | uint32_t(s.green / s.count) << 8 |
                              uint32_t(s.blue / s.count);
        }
    return result;
}

void PolygonTiling(ImageEngine& engine, int32_t division, int32_t kind, int32_t paint) {
    if (!engine.executing()) {
        RecordStep(engine, PolygonTiling, kIndependentLineStep, division, kind, paint);
        return;
    }
    if (paint == kTilingMeanColour || paint == kTilingMeanColourJoints) {
        RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
            return PolygonTilingPicture(picture, width, height, division, kind, paint);
        });
        return;
    }
    // The shades need nothing of the picture: each line works out its own.
    const ExecutionCursor& c = engine.run.cursor;
    const int32_t width = engine.run.region.width;
    shadeLine(kind, periodOf(width, division), width, c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, c.lineLength,
              engine.run.lines.input, engine.run.lines.output);
}

}  // namespace kestrova

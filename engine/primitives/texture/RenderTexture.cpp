/*
 * Computes a procedural texture colour for each pixel and writes it over the colour bytes of every
 * line. When the engine is not executing, RenderTexture records itself and returns. When
 * executing, the first line of the step fills the run's shared TextureField from the region size
 * and three EngineRandom draws, and every line then passes each pixel through TextureColour.
 * TextureColour scales the pixel into texture units and picks one pattern function by index. It
 * then applies the hue, saturation and value change and packs the result as 0x00RRGGBB. The
 * patterns are built from a lattice hash, cached value noise and its octave sum.
 */
#include "engine/primitives/texture/RenderTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Recording.h"

namespace kestrova {
namespace {

constexpr double kPi = std::numbers::pi;

// Channels are on a 0..255 scale but are not clamped here; adjusted and channelByte bring them
// back into range.
struct Colour {
    double red, green, blue;
};

Colour scaled(Colour c, double k) { return {c.red * k, c.green * k, c.blue * k}; }
// Linear blend: t = 0 gives a, t = 1 gives b, t = 0.25 lies a quarter of the way towards b.
Colour mixed(Colour a, Colour b, double t) {
    return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t, a.blue + (b.blue - a.blue) * t};
}
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Always in [0, 1), negative inputs included: fraction(-0.25) = 0.75.
double fraction(double v) { return v - std::floor(v); }

// A 32-bit hash of a lattice point (unsigned arithmetic throughout).
uint32_t hashOf(int64_t x, int64_t y, uint32_t salt) {
    // Coordinates are truncated to 32 bits before mixing, so x and x + 2^32 hash alike; the
    // xor-shift and multiply rounds below spread every input bit over the result.
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ salt * 0xCB1AB31Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
// Dividing by 2^32 maps the hash into [0, 1), never reaching 1.
double hash01(int64_t x, int64_t y, uint32_t salt) { return hashOf(x, y, salt) / 4294967296.0; }

// The hashed values of the four corners of a lattice cell.
struct CellCorners {
    // The cell's lattice coordinates and salt say which cell the cached corners belong to; filled
    // tells a used slot from a zero-initialised one.
    int64_t iu = 0, iv = 0;
    uint32_t salt = 0;
    bool filled = false;
    double a = 0, b = 0, c = 0, d = 0;
};

// Value noise in 0..1: the hashed lattice values blended with a smooth step.
// Neighbouring pixels mostly fall in the same cell of a noise, so each thread
// keeps the corners it hashed last for each of a few salts (the octaves and
// layers of a texture).
double valueNoise(double u, double v, uint32_t salt) {
    // floor rather than truncation keeps negative coordinates in the right cell: u = -0.3 gives
    // cell -1 with tu = 0.7.
    const double fu = std::floor(u), fv = std::floor(v);
    const int64_t iu = int64_t(fu), iv = int64_t(fv);
    const double tu = u - fu, tv = v - fv;
    // Smooth step 3t^2 - 2t^3 has zero slope at both cell edges, so cells join without creases; t
    // = 0.5 gives 0.5.
    const double su = tu * tu * (3 - 2 * tu), sv = tv * tv * (3 - 2 * tv);
    thread_local std::array<CellCorners, 64> kept;
    // The slot comes from the top six bits of the scrambled salt (64 slots). Two salts sharing a
    // slot only evict each other, because the test below also compares the salt.
    CellCorners& cell = kept[(salt * 0x9E3779B9u) >> 26];
    if (!cell.filled || cell.iu != iu || cell.iv != iv || cell.salt != salt) {
        cell = {iu, iv, salt, true, hash01(iu, iv, salt), hash01(iu + 1, iv, salt), hash01(iu, iv + 1, salt),
                hash01(iu + 1, iv + 1, salt)};
    }
    const double a = cell.a, b = cell.b, c = cell.c, d = cell.d;
    // Bilinear blend of corners a (iu, iv), b (iu+1, iv), c (iu, iv+1), d (iu+1, iv+1).
    return (a + (b - a) * su) * (1 - sv) + (c + (d - c) * su) * sv;
}

// Octaves of value noise, each twice as fine and half as strong, in 0..1.
double fractalNoise(double u, double v, int octaves, uint32_t salt) {
    double sum = 0, amplitude = 1, total = 0;
    for (int k = 0; k < octaves; ++k) {
        // Each octave gets its own salt, so the octaves do not repeat one another's pattern.
        sum += amplitude * valueNoise(u, v, salt + uint32_t(k) * 0x9E3779B9u);
        total += amplitude;
        amplitude *= 0.5;
        u *= 2.03;
        v *= 2.03;
    }
    // The sum of amplitudes rescales into 0..1: five octaves give a total of 1.9375. At least one
    // octave is needed; every caller here passes 2 to 5.
    return sum / total;
}

// Marble: the phase runs along a diagonal and is bent by turbulence. 1 - |sin| peaks where the
// sine crosses zero, and the powers 10 and 18 narrow those peaks into thin veins.
Colour marble(double X, double Y, uint32_t salt) {
    const double turbulence = fractalNoise(X / 90, Y / 90, 5, salt);
    const double phase = (X + Y * 0.5) / 55 + 7 * turbulence;
    const double vein = std::pow(1 - std::fabs(std::sin(phase)), 10) +
                        0.5 * std::pow(1 - std::fabs(std::sin(phase * 2.3 + 1)), 18);
    const double cloud = fractalNoise(X / 40, Y / 40, 3, salt + 7);
    const Colour stone = scaled({236, 232, 226}, 0.92 + 0.08 * cloud);
    // vein can reach 1.5; clamping 1.2 to 1 makes the vein colour fully opaque at its core.
    return mixed(stone, {78, 82, 96}, clamp01(vein * 0.8));
}

// Stones are cells around one jittered centre per 56-unit square, placed 0.15..0.85 of the way
// across. Searching the 3x3 neighbouring squares finds the nearest and second-nearest centres.
Colour stoneWall(double X, double Y, uint32_t salt) {
    constexpr double kCell = 56, kMortar = 4;
    const double cx = std::floor(X / kCell), cy = std::floor(Y / kCell);
    double nearest = 1e30, second = 1e30;
    int64_t nearestX = 0, nearestY = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int64_t i = int64_t(cx) + dx, j = int64_t(cy) + dy;
            const double px = (double(i) + 0.15 + 0.7 * hash01(i, j, salt)) * kCell;
            const double py = (double(j) + 0.15 + 0.7 * hash01(i, j, salt + 1)) * kCell;
            const double d = std::hypot(X - px, Y - py);
            if (d < nearest) {
                second = nearest;
                nearest = d;
                nearestX = i;
                nearestY = j;
            } else if (d < second) {
                second = d;
            }
        }
    const double gap = (second - nearest) / 2;  // distance to the border between the two nearest stones
    const double grain = fractalNoise(X / 12, Y / 12, 3, salt + 3);
    // Within 4 units of the border between two stones the pixel is mortar.
    if (gap < kMortar) return scaled({150, 146, 138}, 0.75 + 0.3 * grain);
    // The tint hashes the winning square, so every pixel of one stone shares it.
    const double tint = hash01(nearestX, nearestY, salt + 2);
    const double base = 105 + 70 * tint;
    const Colour stone{base * 1.06, base, base * (0.86 + 0.1 * tint)};
    // Stones darken towards their edges over the 10 units beyond the mortar: factor 0.72 at the
    // mortar, 1 from 10 units in.
    return scaled(stone, (0.78 + 0.34 * grain) * (0.72 + 0.28 * clamp01((gap - kMortar) / 10)));
}

// Streaks drawn out along the lines, 0..1.
double brushedStreaks(double X, double Y, uint32_t salt) {
    // X is divided by 260 but Y only by 1.2, so the noise changes slowly along X and fast across
    // Y, giving horizontal streaks.
    return 0.7 * fractalNoise(X / 260, Y / 1.2, 3, salt) + 0.3 * fractalNoise(X / 40, Y / 0.6, 2, salt + 5);
}

Colour metal(double X, double Y, uint32_t salt) {
    // A broad diagonal sheen in 0..1; v spans 120..235 before the blue lift.
    const double sheen = 0.5 + 0.5 * std::sin(Y / 130 + X / 400);
    const double v = 120 + 70 * brushedStreaks(X, Y, salt) + 45 * sheen;
    return {v * 0.97, v, v * 1.04};
}

Colour gold(double X, double Y, uint32_t salt) {
    const double sheen = 0.5 + 0.5 * std::sin(Y / 110 + X / 350);
    const double t = clamp01(0.15 + 0.5 * brushedStreaks(X, Y, salt) + 0.4 * sheen);
    return mixed({118, 78, 18}, {255, 226, 124}, t);
}

// Grain hashes the pixel coordinates themselves rather than units; coarse uses x >> 1 and y >> 1,
// so it is constant over 2x2 pixel blocks.
Colour sandPaper(double X, double Y, int32_t x, int32_t y, uint32_t salt) {
    // Grains are single pixels whatever the picture's size.
    const double grain = hash01(x, y, salt), coarse = hash01(x >> 1, y >> 1, salt + 1);
    const double cloud = fractalNoise(X / 60, Y / 60, 3, salt + 2);
    double k = 0.8 + 0.18 * grain + 0.12 * coarse + 0.1 * cloud;
    // About 3.5% of pixels (grain below 0.035) are dark grains at 60%.
    if (grain < 0.035) k *= 0.6;
    return scaled({196, 176, 136}, k);
}

Colour brick(double X, double Y, uint32_t salt) {
    constexpr double kWidth = 64, kHeight = 26, kMortar = 4;
    const double row = std::floor(Y / kHeight);
    // Odd rows shift by half a brick for running bond; & 1 on a negative row still alternates in
    // two's complement.
    const double shifted = X + (int64_t(row) & 1 ? kWidth / 2 : 0);
    const double column = std::floor(shifted / kWidth);
    const double lx = shifted - column * kWidth, ly = Y - row * kHeight;
    const double grain = fractalNoise(X / 9, Y / 9, 3, salt);
    if (lx < kMortar || ly < kMortar) return scaled({188, 182, 170}, 0.82 + 0.2 * grain);
    const double tint = hash01(int64_t(column), int64_t(row), salt + 1);
    const Colour fired{150 + 45 * tint, 62 + 28 * tint, 44 + 16 * tint};
    // Distance to the nearest mortar edge; bricks shade down to 0.85 within 3 units of it.
    const double rim = clamp01(std::min({lx - kMortar, ly - kMortar, kWidth - lx, kHeight - ly}) / 3);
    return scaled(fired, (0.78 + 0.32 * grain) * (0.85 + 0.15 * rim));
}

Colour floorBoards(double X, double Y, uint32_t salt) {
    constexpr double kHeight = 48, kLength = 320, kSeam = 2;
    const double row = std::floor(Y / kHeight);
    // Each row slides by a hashed fraction of a plank length, so joints stagger between rows.
    const double along = X + hash01(int64_t(row), 0, salt) * kLength;
    const double board = std::floor(along / kLength);
    const double lx = along - board * kLength, ly = Y - row * kHeight;
    // Seams are a fixed dark brown with no grain.
    if (lx < kSeam || ly < kSeam) return {52, 34, 22};
    const double tint = hash01(int64_t(board), int64_t(row), salt + 1);
    const double wave = fractalNoise(along / 140, ly / 18 + row * 7.3, 3, salt + 2);
    const double grain = 0.5 + 0.5 * std::sin((ly + 14 * wave) * 0.85);
    const Colour wood{150 + 40 * tint, 98 + 26 * tint, 58 + 14 * tint};
    return scaled(wood, 0.78 + 0.22 * grain);
}

Colour woodGrain(double X, double Y, uint32_t salt) {
    // Rings round a far-away core, drawn out along the lines.
    const double dx = (X + 2000) / 9, dy = Y - 320;
    const double r = std::sqrt(dx * dx + dy * dy) + 12 * fractalNoise(X / 160, Y / 40, 4, salt);
    const double ring = fraction(r / 16);
    // ring rises from 0 to 1 across each 16-unit ring; the fourth power keeps most of the ring
    // light: 0.5 gives 0.0625, 0.9 gives 0.66.
    const double late = std::pow(ring, 4);  // the dark late wood at the end of each ring
    const double fibre = fractalNoise(X / 60, Y / 1.5, 2, salt + 1);
    return scaled(mixed({206, 156, 100}, {118, 72, 38}, late), 0.9 + 0.12 * fibre);
}

// Subtracting the offsets recovers the place in the picture, so the darker rim follows the
// picture's edges whatever the random offset.
Colour parchment(double X, double Y, double offsetX, double offsetY, const TextureField& field, uint32_t salt) {
    const double blotch = fractalNoise(X / 120, Y / 120, 5, salt);
    const double fibre = fractalNoise(X / 8, Y / 8, 2, salt + 1);
    const double px = X - offsetX, py = Y - offsetY;  // place in the picture
    const double toRim = std::min({px, py, field.widthUnits - px, field.heightUnits - py});
    // rim is 0 beyond 18% of the shorter side and 1 at the edge. At 640 x 480 units the band is
    // 86.4 units; at 43.2 units rim = 0.5, and the darkening factor is 1 - 0.32 * 0.25 = 0.92.
    const double rim = 1 - clamp01(toRim / (0.18 * std::min(field.widthUnits, field.heightUnits)));
    return scaled({238, 221, 178}, (0.8 + 0.22 * blotch + 0.05 * fibre) * (1 - 0.32 * rim * rim));
}

// Pickets are 48 units wide in a 60-unit period. Each gap of 12 units shows a rail if it lies
// within 11 units of 25% or 75% of the height, and dark background elsewhere.
Colour fence(double X, double Y, double offsetY, const TextureField& field, uint32_t salt) {
    constexpr double kPicket = 48, kPeriod = 60;
    const double picket = std::floor(X / kPeriod), lx = X - picket * kPeriod;
    const double py = Y - offsetY;
    const bool rail = std::fabs(py - 0.25 * field.heightUnits) < 11 || std::fabs(py - 0.75 * field.heightUnits) < 11;
    const double grain = fractalNoise(X / 3, Y / 150, 3, salt);
    if (lx >= kPicket) return rail ? scaled({118, 92, 66}, 0.7 + 0.3 * grain) : Colour{34, 30, 26};
    const double tint = hash01(int64_t(picket), 0, salt + 1);
    // Pickets shade towards both sides within 5 units of their edges.
    const double edge = clamp01(std::min(lx, kPicket - lx) / 5);
    return scaled({160 + 20 * tint, 138 + 14 * tint, 108 + 10 * tint}, (0.75 + 0.3 * grain) * (0.7 + 0.3 * edge));
}

Colour strawMat(double X, double Y, uint32_t salt) {
    constexpr double kStraw = 4, kBinding = 120, kThread = 6;
    const double row = std::floor(Y / kStraw);
    // round is 0 at the edges of each 4-unit straw and 1 at its middle.
    const double round = std::sin(fraction(Y / kStraw) * kPi);  // each straw is a rounded stalk
    const double tint = hash01(int64_t(row), 0, salt);
    const double streak = fractalNoise(X / 30, row * 3.1, 2, salt + 1);
    Colour straw = scaled({200, 188, 122}, (0.7 + 0.3 * round) * (0.9 + 0.12 * tint) * (0.92 + 0.12 * streak));
    const double lx = fraction(X / kBinding) * kBinding;
    // A 6-unit binding thread every 120 units, mixed 85% over the straw.
    if (lx < kThread) straw = mixed(straw, scaled({72, 92, 58}, 0.8 + 0.3 * round), 0.85);
    return straw;
}

Colour checkerboard(double X, double Y) {
    constexpr double kSquare = 40;
    // floor before the cast keeps the squares alternating for negative coordinates.
    const bool light = ((int64_t(std::floor(X / kSquare)) + int64_t(std::floor(Y / kSquare))) & 1) != 0;
    return light ? Colour{232, 232, 232} : Colour{44, 44, 44};
}

// Hue turned by hue degrees; saturation and value moved by percent.
Colour adjusted(Colour c, int32_t hue, int32_t saturation, int32_t value) {
    if (hue == 0 && saturation == 0 && value == 0) return c;
    const double r = clamp01(c.red / 255), g = clamp01(c.green / 255), b = clamp01(c.blue / 255);
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), range = high - low;
    double h = 0;
    if (range > 0) {
        if (high == r) h = std::fmod((g - b) / range + 6, 6.0);
        else if (high == g) h = (b - r) / range + 2;
        else h = (r - g) / range + 4;
    }
    double s = high > 0 ? range / high : 0, v = high;
    // +12 sectors keeps the fmod argument positive for hue down to -720 degrees: a hue of 180
    // moves red (h = 0) to sector 3, cyan.
    h = std::fmod(h + hue / 60.0 + 12, 6.0);
    // Positive percentages move towards 1, negative ones scale towards 0: s = 0.4 with +50 becomes
    // 0.7, with -50 becomes 0.2.
    s = saturation >= 0 ? s + (1 - s) * saturation / 100.0 : s * (1 + saturation / 100.0);
    v = value >= 0 ? v + (1 - v) * value / 100.0 : v * (1 + value / 100.0);
    s = clamp01(s);
    v = clamp01(v);
    const double chroma = v * s, x = chroma * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = v - chroma;
    const int sector = std::min(int(h), 5);
    // One row per sector gives which of chroma, x and 0 goes to red, green and blue.
    const double rs[6] = {chroma, x, 0, 0, x, chroma}, gs[6] = {x, chroma, chroma, x, 0, 0},
                 bs[6] = {0, 0, x, chroma, chroma, x};
    return {(rs[sector] + m) * 255, (gs[sector] + m) * 255, (bs[sector] + m) * 255};
}

// Rounds half up and clamps: 254.6 gives 255, -3 gives 0, 300 gives 255.
uint8_t channelByte(double v) { return uint8_t(std::clamp(std::trunc(v + 0.5), 0.0, 255.0)); }

}  // namespace

uint32_t TextureColour(const TextureField& field, int32_t x, int32_t y) {
    // Texture units are pixel times unitsPerPixel, shifted by the field's random offset, so each
    // seed shows a different part of an endless pattern.
    const double X = x * field.unitsPerPixel + field.offsetX, Y = y * field.unitsPerPixel + field.offsetY;
    const uint32_t salt = field.salt;
    Colour c{128, 128, 128};
    switch (field.texture) {
        case kTextureMarble: c = marble(X, Y, salt); break;
        case kTextureStoneWall: c = stoneWall(X, Y, salt); break;
        case kTextureMetal: c = metal(X, Y, salt); break;
        case kTextureGold: c = gold(X, Y, salt); break;
        case kTextureSandPaper: c = sandPaper(X, Y, x, y, salt); break;
        case kTextureBrick: c = brick(X, Y, salt); break;
        case kTextureFloorBoards: c = floorBoards(X, Y, salt); break;
        case kTextureWoodGrain: c = woodGrain(X, Y, salt); break;
        case kTextureParchment: c = parchment(X, Y, field.offsetX, field.offsetY, field, salt); break;
        case kTextureFence: c = fence(X, Y, field.offsetY, field, salt); break;
        case kTextureStrawMat: c = strawMat(X, Y, salt); break;
        case kTextureCheckerboard: c = checkerboard(X, Y); break;
        // The hue, saturation and value change below still applies to the grey.
        default: break;  // not drawn: neutral grey
    }
    c = adjusted(c, field.hue, field.saturation, field.value);
    return uint32_t(channelByte(c.red)) << 16 | uint32_t(channelByte(c.green)) << 8 | channelByte(c.blue);
}

// Recording branch: outside execution the call only records the step with its arguments.
void RenderTexture(ImageEngine& engine, int32_t texture, int32_t hue, int32_t saturation, int32_t value) {
    if (!engine.executing()) {
        RecordStep(engine, RenderTexture, EitherWay(kIndependentLineStep), texture, hue, saturation, value);
        return;
    }
    TextureField& field = RunState<TextureField>(engine);
    const ExecutionCursor& c = engine.run.cursor;
    // Only the first line of the step sets the field; every later line reuses it from the run
    // state, so all lines share one offset and salt.
    if (c.firstLineOfStep) {
        const ProcessRegion& region = engine.run.region;
        // 640 units span the longer side: a 1280 x 720 region gives 0.5 units per pixel. The max
        // with 1 avoids dividing by zero on an empty region.
        const double units = 640.0 / std::max({region.width, region.height, 1});
        // Whole units, so that the squares and bricks stay in step with the seed alone.
        const double offsetX = EngineRandom(engine) % 4096, offsetY = EngineRandom(engine) % 4096;
        // The braced list evaluates left to right, so the salt is the third EngineRandom draw
        // after the two offsets; reordering would change every texture for a given seed.
        field = {texture,   offsetX, offsetY, EngineRandom(engine), units, region.width * units, region.height * units,
                 hue,       saturation, value};
    }
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    // Steps by alongX and alongY, so the same loop walks rows or columns.
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        const uint32_t rgb = TextureColour(field, x, y);
        // Copying the input first keeps alpha and the other bytes; luma is recomputed because the
        // colour changed.
        output[i] = input[i];
        output[i].red = uint8_t(rgb >> 16);
        output[i].green = uint8_t(rgb >> 8);
        output[i].blue = uint8_t(rgb);
        output[i].luma = lumaOf(output[i]);
    }
}

}  // namespace kestrova

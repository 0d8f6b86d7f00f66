// TentBlur is the template the other area primitives follow: the header says
// what the primitive does and how it records itself; the arithmetic is a
// function over spans of PixelRecords (TentBlurLine) that knows nothing of the
// executor; the dual-mode wrapper (TentBlur) records the step outside
// execution and, during execution, finds the line, its scratch and its
// arguments and hands them to the arithmetic.

#include "engine/primitives/blur/TentBlur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/LineNeighbourhood.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"
#include "engine/primitives/common/RegionSnapshot.h"

namespace kestrova {
namespace {

// 1 + 2 + ... + n: the weight of the part of a triangle of side n that lies
// beyond the end of the line.
int64_t triangle(int64_t n) { return n > 0 ? n * (n + 1) / 2 : 0; }

// Filters one channel of the line. A triangle of radius f is two boxes of f + 1
// pixels one after the other, so with the prefix sums of the channel the box
// sums B(i) = in[i] + ... + in[i + f] cost one subtraction each, and the
// triangle sum T(x) = B(x - f) + ... + B(x) moves by one box per pixel.
// Outside pixels add nothing: the boxes are cut at the line's ends, and the
// divisor leaves out the weights of the missing pixels.
template <class Get, class Put>
void filterChannel(std::span<const PixelRecord> in, std::span<PixelRecord> out, int32_t f,
                   std::span<int64_t> prefix, Get get, Put put) {
    const int64_t length = static_cast<int64_t>(in.size());
    prefix[0] = 0;
    for (int64_t i = 0; i < length; ++i) prefix[i + 1] = prefix[i] + get(in[i]);
    auto box = [&](int64_t first) {
        const int64_t from = std::max<int64_t>(first, 0), to = std::min<int64_t>(first + f, length - 1);
        return from > to ? 0 : prefix[to + 1] - prefix[from];
    };
    int64_t sum = 0;
    for (int64_t i = -f; i <= 0; ++i) sum += box(i);
    const int64_t full = int64_t(f + 1) * (f + 1);
    auto nearAnEnd = [&](int64_t x) {
        const int64_t weight = full - triangle(f - x) - triangle(f - (length - 1 - x));
        put(out[x], sum / weight);
        sum += box(x + 1) - box(x - f);
    };
    int64_t x = 0;
    for (; x < std::min<int64_t>(f, length); ++x) nearAnEnd(x);
    // Between the ends the whole triangle lies on the line: the divisor is
    // always full, and both boxes lie on the line as well. The division
    // becomes a multiplication by R = ceil(2^48 / full), exact because
    // full <= 2^16 and sum <= 65535 * full: with e = R * full - 2^48 < full,
    // sum * R / 2^48 = sum / full + sum * e / (full * 2^48), where
    // sum * e < 65535 * 2^32 < 2^48 keeps the second term below 1 / full,
    // too little to carry sum / full past the next whole number; and
    // sum * R <= 65535 * 2^48 + sum stays below 2^64.
    const uint64_t reciprocal = ((uint64_t{1} << 48) + uint64_t(full) - 1) / uint64_t(full);
    for (; x < length - 1 - f; ++x) {
        put(out[x], static_cast<int64_t>(static_cast<uint64_t>(sum) * reciprocal >> 48));
        sum += prefix[x + f + 2] - 2 * prefix[x + 1] + prefix[x - f];
    }
    for (; x < length; ++x) nearAnEnd(x);
}

// The hue circle's 256 directions as vectors 4096 long.
struct HueDirections {
    std::array<int32_t, 256> cosine, sine;
    HueDirections() {
        for (int32_t h = 0; h < 256; ++h) {
            const double angle = h * std::numbers::pi / 128;
            cosine[size_t(h)] = int32_t(std::lround(4096 * std::cos(angle)));
            sine[size_t(h)] = int32_t(std::lround(4096 * std::sin(angle)));
        }
    }
};

// The tent sums of the chroma-weighted hue vectors, from their prefix sums:
// as filterChannel, without the division, since only the direction counts.
void filterHue(std::span<const PixelRecord> in, std::span<PixelRecord> out, int32_t f, std::span<int64_t> prefix) {
    static const HueDirections directions;
    const int64_t length = static_cast<int64_t>(in.size());
    int64_t* across = prefix.data();
    int64_t* down = prefix.data() + length + 1;
    across[0] = down[0] = 0;
    for (int64_t i = 0; i < length; ++i) {
        across[i + 1] = across[i] + int64_t(in[i].green) * directions.cosine[in[i].red];
        down[i + 1] = down[i] + int64_t(in[i].green) * directions.sine[in[i].red];
    }
    auto box = [&](const int64_t* sums, int64_t first) {
        const int64_t from = std::max<int64_t>(first, 0), to = std::min<int64_t>(first + f, length - 1);
        return from > to ? 0 : sums[to + 1] - sums[from];
    };
    int64_t x = 0, y = 0;
    for (int64_t i = -f; i <= 0; ++i) x += box(across, i), y += box(down, i);
    for (int64_t i = 0; i < length; ++i) {
        if (x != 0 || y != 0) {
            const double turn = std::atan2(double(y), double(x)) * 128 / std::numbers::pi;
            out[i].red = uint8_t(std::lround(turn) & 255);
        }
        x += box(across, i + 1) - box(across, i - f);
        y += box(down, i + 1) - box(down, i - f);
    }
}

}  // namespace

TentRadii TentBlurRadii(int32_t radius, int32_t mode, int32_t longestSide) {
    // A negative mode only asks for a single pass; its bit 30 is not a request
    // for per-mille radii (every bit of -1 is set).
    const bool perMille = mode >= 0 && (mode & kTentRadiusPerMille);
    auto limit = [&](int32_t r) {
        const int64_t f = perMille ? int64_t(r) * longestSide / 1000 : r;
        return static_cast<int32_t>(std::clamp<int64_t>(f, 0, 255));
    };
    const int32_t selection = mode & 0xFF;
    if (selection == kTentPerChannel || selection == kTentHueCircular)
        return {limit((radius >> 16) & 0xFF), limit((radius >> 8) & 0xFF), limit(radius & 0xFF)};
    int32_t f = limit(radius);
    if (selection == kTentHeight16 && f < 1) f = 1;
    return {f, f, f};
}

void TentBlurLine(std::span<const PixelRecord> in, std::span<PixelRecord> out, int32_t selection,
                  const TentRadii& radii, std::span<int64_t> prefix) {
    std::copy(in.begin(), in.end(), out.begin());
    auto blue = [](const PixelRecord& p) { return p.blue; };
    auto green = [](const PixelRecord& p) { return p.green; };
    auto red = [](const PixelRecord& p) { return p.red; };
    auto alpha = [](const PixelRecord& p) { return p.alpha; };
    auto putBlue = [](PixelRecord& p, int64_t v) { p.blue = uint8_t(v); };
    auto putGreen = [](PixelRecord& p, int64_t v) { p.green = uint8_t(v); };
    auto putRed = [](PixelRecord& p, int64_t v) { p.red = uint8_t(v); };
    auto putAlpha = [](PixelRecord& p, int64_t v) { p.alpha = uint8_t(v); };

    switch (selection) {
        case kTentAlpha:
            if (radii.blue > 0) filterChannel(in, out, radii.blue, prefix, alpha, putAlpha);
            return;
        case kTentHeight16:
            filterChannel(in, out, radii.blue, prefix,
                          [](const PixelRecord& p) { return p.blue | p.green << 8; },
                          [](PixelRecord& p, int64_t v) {
                              p.blue = uint8_t(v);
                              p.green = uint8_t(v >> 8);
                          });
            return;
        case kTentHueCircular:
            if (radii.blue > 0) filterChannel(in, out, radii.blue, prefix, blue, putBlue);
            if (radii.green > 0) filterChannel(in, out, radii.green, prefix, green, putGreen);
            if (radii.red > 0) filterHue(in, out, radii.red, prefix);
            return;
        case kTentColourAlpha:
            if (radii.blue > 0) filterChannel(in, out, radii.blue, prefix, alpha, putAlpha);
            [[fallthrough]];
        default:
            // Radius 0 is a copy; skip the channel rather than divide by one.
            if (radii.blue > 0) filterChannel(in, out, radii.blue, prefix, blue, putBlue);
            if (radii.green > 0) filterChannel(in, out, radii.green, prefix, green, putGreen);
            if (radii.red > 0) filterChannel(in, out, radii.red, prefix, red, putRed);
            return;
    }
}

TentShift TentOffsetShift(int32_t offset) {
    const int32_t distance = static_cast<int16_t>(offset & 0xFFFF);
    const double radians = static_cast<int16_t>(static_cast<uint32_t>(offset) >> 16) * (std::numbers::pi / 180.0);
    // Rounded, so that 5 pixels at 135 degrees read 4 across and 4 up; the
    // picture's y runs down.
    return {static_cast<int32_t>(std::lround(distance * std::cos(radians))),
            static_cast<int32_t>(std::lround(-distance * std::sin(radians)))};
}

namespace {

// The input picture of a pass with an offset, taken on its first line: the
// pass writes into the picture it would otherwise read lines away from.
struct TentShiftState {
    WordPicture picture;
};

}  // namespace

void TentBlur(ImageEngine& engine, int32_t radius, int32_t mode, int32_t offset) {
    if (!engine.executing()) {
        // Two passes give the two-dimensional blur when the executor alternates
        // rows and columns; a negative mode asks for one pass. A pass that reads
        // a displaced line has no use for the LineRing; it reads a copy of its
        // input picture, so its lines stay independent.
        const StepShape shape{mode < 0 ? 1 : 2, offset == 0 ? 1 : 0, 1, 1};
        RecordStep(engine, TentBlur, shape, radius, mode, offset);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const size_t length = static_cast<size_t>(c.lineLength);

    const PixelRecord* input = run.lines.input;
    if (offset != 0) {
        // The line moved across by the shift: a shadow cast by the picture.
        TentShiftState& state = RunState<TentShiftState>(engine);
        if (c.firstLineOfStep) state.picture = RegionWords(run.stepInput, run.region);
        const TentShift shift = TentOffsetShift(offset);
        const int32_t x = c.lineOffsetX + shift.x * c.acrossX;
        const int32_t y = c.lineOffsetY + shift.y * c.acrossY;
        TransferRectangle(state.picture.descriptor(), kTransferRectangle | kTransferAdvance, x, y, c.extentX,
                          c.extentY, run.lines.operand);
        input = run.lines.operand;
    }
    const TentRadii radii = TentBlurRadii(radius, mode, c.longestSide);
    LineScratch scratch(engine.arena);
    int64_t* prefix = scratch.take<int64_t>(2 * (static_cast<size_t>(engine.arena.lineCapacity()) + 1));
    TentBlurLine({input, length}, {run.lines.output, length}, mode & 0xFF, radii, {prefix, 2 * (length + 1)});
}

}  // namespace kestrova

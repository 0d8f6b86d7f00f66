/*
 * Turns the five tone blocks of StageParams into four 256-entry tables and maps pixel lines
 * through them. BuildToneBlockTable copies the blocks and lets red, green and blue take the
 * all-colours word wherever their own is 0. It then fills the luma, red, green and blue tables by
 * passing each input 0..255 through entryOf: the double steps of curvedValue, truncation to an
 * integer, then the integer and bit steps of integerSteps. ApplyToneBlockTable uses the luma table
 * only for a shift shared by all three channels, before each channel's own table.
 */
#include "engine/stages/ToneBlocks.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ToneCurves.h"

namespace kestrova {
namespace {

using Block = std::array<int32_t, kToneBlockSize>;

int32_t clampByte(int64_t v) { return int32_t(std::clamp<int64_t>(v, 0, 255)); }

// The double steps of a block: gamma, curves and the two level ranges.
double curvedValue(const Block& w, double c) {
    const int32_t gamma = w[kGamma];
    // The exponent is 100/gamma, so 200 brightens: c = 64 becomes 255 * (64/255)^0.5, about
    // 127.75. Gamma 0 and 100 skip the step.
    if (gamma != 0 && gamma != 100) c = 255.0 * std::pow(c / 255.0, 100.0 / gamma);
    if (w[kExponentCurve]) c = curveE(c, w[kExponentCurve]);
    if (w[kGainCurve]) c = curveG(c, w[kGainCurve]);
    if (w[kContrastCurve]) c = curveS(c, w[kContrastCurve]);
    if (w[kLinearCurve]) c = curveL(c, w[kLinearCurve]);
    if (w[kShadowCurve]) c = curveD(c, w[kShadowCurve]);
    if (w[kHighlightCurve]) c = curveH(c, w[kHighlightCurve]);
    if (const int32_t levels = w[kInputLevels]) {
        // The word packs two bounds, one per 16-bit half, in either order; the span between them
        // is stretched to 0..255. For bounds 50 and 200, c = 100 becomes (100 - 50) * 255 / 150 =
        // 85. Equal bounds send everything to 0.
        const int32_t upper = levels >> 16, lower = levels & 0xFFFF;
        if (upper == lower) {
            c = 0;
        } else {
            const double lo = std::min(upper, lower), hi = std::max(upper, lower);
            c = (std::clamp(c, lo, hi) - lo) * 255.0 / (hi - lo);
        }
        c = std::clamp(c, 0.0, 255.0);
    }
    if (const int32_t levels = w[kOutputLevels]) {
        // The full range is squeezed into the span between the two halves, whichever is larger.
        // For lower 50 and upper 200, 255 becomes 200. Equal halves give that one value for every
        // input.
        const int32_t lower = levels & 0xFFFF, upper = levels >> 16;
        if (lower == upper) c = lower;
        else if (lower < upper) c = lower + (upper - lower) * c / 255.0;
        else c = upper + (lower - upper) * c / 255.0;
        c = std::clamp(c, 0.0, 255.0);
    }
    return c;
}

// Bit patterns and integer arithmetic on the truncated value.
int32_t integerSteps(const Block& w, int32_t u) {
    if (const int32_t t = w[kInversionThreshold]) {
        // A positive t inverts the values below t. A negative t inverts those at or above t + 256,
        // so -56 inverts 200..255.
        if ((t > 0 && u < t) || (t < 0 && u >= t + 256)) u = 255 - u;
    }
    if (const int32_t n = w[kRepetitions]; n > 1) {
        // A triangle wave with n periods over the range; the phase may be any
        // integer, so the position is brought into 0..509.
        int64_t m = (int64_t(w[kRepetitionPhase]) + int64_t(u) * n + 5100) % 510;
        // C++ % keeps the sign of a negative phase, so this folds it back into 0..509. With n = 2
        // and phase 0, u = 200 gives m = 5500 % 510 = 400, then u = 255 - 145 = 110.
        if (m < 0) m += 510;
        u = int32_t(255 - std::abs(255 - m));
    }
    const int32_t levels = w[kLevels], threshold = w[kBinaryThreshold];
    // The threshold counts only with at most two levels. Posterising with 4 levels maps 100 to
    // ((400 >> 8) = 1) * 255 / 3 = 85, and 200 to 255.
    if (threshold != 0 && levels <= 2) u = u < threshold ? 0 : 255;
    else if (levels > 1) u = clampByte(int64_t((int64_t(u) * levels) >> 8) * 255 / (levels - 1));
    if (w[kAddend]) u = clampByte(int64_t(u) + w[kAddend]);
    // A negative multiplier divides instead: -4 turns 200 into 50.
    if (const int32_t m = w[kMultiplier]) u = m > 0 ? clampByte(int64_t(u) * m) : clampByte(u / -int64_t(m));
    if (const int32_t m = w[kModulus]) u = clampByte(u % m);
    if (w[kAndMask]) u &= w[kAndMask] & 0xFF;
    if (w[kOrMask]) u = (u | w[kOrMask]) & 0xFF;
    if (w[kXorMask]) u = (u ^ w[kXorMask]) & 0xFF;
    if (const int32_t s = w[kShift]) {
        // Only the low three bits of the magnitude count; the sign picks left or right. Bits
        // pushed out of the byte are lost.
        const int32_t bits = std::abs(s) & 7;
        u = s > 0 ? (u << bits) & 0xFF : u >> bits;
    }
    if (const int32_t r = w[kRotation]) {
        const int32_t bits = std::abs(r) & 7;
        // Rotates within the byte, so 1 turns 0x81 into 0x03.
        u = r > 0 ? ((u << bits) | (u >> (8 - bits))) & 0xFF : ((u >> bits) | (u << (8 - bits))) & 0xFF;
    }
    // A zero bound means unset, so 0 cannot serve as a lower or upper bound.
    if (w[kLowerBound]) u = clampByte(std::max(u, w[kLowerBound]));
    if (w[kUpperBound]) u = clampByte(std::min(u, w[kUpperBound]));
    if (w[kBitReversal]) {
        int32_t reversed = 0;
        // Mirrors the byte, so 0x01 becomes 0x80.
        for (int32_t bit = 0; bit < 8; ++bit) reversed |= ((u >> bit) & 1) << (7 - bit);
        u = reversed;
    }
    return u;
}

int32_t entryOf(const Block& w, int32_t j) {
    const double c = curvedValue(w, j);
    // A gamma below zero sends black to infinity; the clamp catches it (and NaN).
    const int32_t u = c >= 0 ? int32_t(std::trunc(std::min(c, 255.0))) : 0;
    return integerSteps(w, u);
}

}  // namespace

void BuildToneBlockTable(const int32_t* words, ToneBlockTable& table) {
    std::array<Block, 5> blocks;
    for (int32_t b = 0; b < 5; ++b) std::copy_n(words + b * kToneBlockSize, kToneBlockSize, blocks[b].begin());
    // Inheritance goes word by word, and the luma block takes nothing.
    for (int32_t b : {kRedBlock, kGreenBlock, kBlueBlock})
        for (int32_t k = 0; k < kToneBlockSize; ++k)
            if (blocks[b][k] == 0) blocks[b][k] = blocks[kAllColoursBlock][k];

    // Left at 0 only when every entry of all four tables equals its index.
    table.changes = 0;
    const std::array<std::pair<int32_t, std::array<uint8_t, 256>*>, 4> targets{{
        {kLumaBlock, &table.luma}, {kRedBlock, &table.red}, {kGreenBlock, &table.green}, {kBlueBlock, &table.blue}}};
    for (const auto& [block, entries] : targets) {
        for (int32_t j = 0; j < 256; ++j) {
            const int32_t u = entryOf(blocks[block], j);
            if (u != j) table.changes = 1;
            (*entries)[j] = uint8_t(u);
        }
    }
}

void ApplyToneBlockTable(const ToneBlockTable& table, PixelRecord* line, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        PixelRecord& p = line[i];
        const int32_t luma = lumaOf(p);
        // The luma table's change is added to every channel before its own table, clamped first.
        // Luma 100 mapped to 120 gives d = 20, so red 240 enters its table as 255.
        const int32_t d = table.luma[luma] - luma;
        p.red = table.red[clampByte(p.red + d)];
        p.green = table.green[clampByte(p.green + d)];
        p.blue = table.blue[clampByte(p.blue + d)];
    }
}

}  // namespace kestrova

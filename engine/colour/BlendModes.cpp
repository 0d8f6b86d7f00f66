#include "engine/Vocabulary.h"
#include "engine/colour/BlendModes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "engine/colour/ColourBytes.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/VectorLoops.h"

namespace kestrova {
namespace {

// Runs a whole-pixel blend: f(lower, upper, X) fills the three blend values,
// then each channel is mixed into the lower one by b.
template <class PixelBlend>
void blendPixels(PixelRecord* destination, const PixelRecord* lower, const PixelRecord* upper, int32_t n,
                 int32_t b, PixelBlend f) {
    for (int32_t i = 0; i < n; ++i) {
        const PixelRecord l = lower[i], u = upper[i];
        int32_t x[3];
        f(l, u, x);
        uint8_t* d = channels(destination[i]);
        const uint8_t* lc = channels(l);
        for (int c = 0; c < 3; ++c) d[c] = uint8_t(clamp255((x[c] * b + lc[c] * (256 - b)) >> 8));
    }
}

// The results of a channel blend at one dose for every pair of lower and upper
// values, indexed lower * 256 + upper. Each thread keeps the last few, since
// the steps of a run take turns line by line and each blends at its own mode
// and dose; a table is built only when none matches, so a line costs three
// lookups a pixel.
struct ChannelTable {
    int32_t mode = 0, b = 0;
    std::array<uint8_t, 65536> result;
};
constexpr size_t kKeptChannelTables = 6;

// The same for a blend that looks at one channel pair at a time: each channel
// is mixed exactly as blendPixels mixes it, looked up in the mode's table.
template <class ChannelBlend>
void blendChannels(int32_t mode, PixelRecord* destination, const PixelRecord* lower, const PixelRecord* upper,
                   int32_t n, int32_t b, ChannelBlend f) {
    thread_local std::array<std::unique_ptr<ChannelTable>, kKeptChannelTables> kept;
    thread_local size_t oldest = 0;
    ChannelTable* found = nullptr;
    for (const auto& table : kept)
        if (table && table->mode == mode && table->b == b) found = table.get();
    if (!found) {
        std::unique_ptr<ChannelTable>& slot = kept[oldest];
        oldest = (oldest + 1) % kKeptChannelTables;
        if (!slot) slot = std::make_unique<ChannelTable>();
        found = slot.get();
        for (int32_t l = 0; l < 256; ++l)
            for (int32_t u = 0; u < 256; ++u) found->result[l * 256 + u] = uint8_t(clamp255((f(l, u) * b + l * (256 - b)) >> 8));
        found->mode = mode;
        found->b = b;
    }
    const ChannelTable& table = *found;
    const uint8_t* result = table.result.data();
    for (int32_t i = 0; i < n; ++i) {
        const PixelRecord l = lower[i], u = upper[i];
        PixelRecord d = destination[i];
        d.blue = result[l.blue * 256 + u.blue];
        d.green = result[l.green * 256 + u.green];
        d.red = result[l.red * 256 + u.red];
        destination[i] = d;
    }
}

// A channel blend x = f(l, u) in 0..255 mixed at a dose up to full
// (0 <= b <= 256): (x * b + l * (256 - b)) >> 8 lies between l and x, so it
// needs no clamp, and the sum stays below 255 * 256 < 2^16, so 16-bit lanes
// hold it. Every byte of a block's records is blended at once; the blue,
// green and red bytes then go into the destination records, whose other
// bytes stay.
template <class ChannelBlend>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline void mixBlend(PixelRecord* destination, const PixelRecord* lower,
                                                              const PixelRecord* upper, int32_t n, int32_t b,
                                                              ChannelBlend f) {
    constexpr int32_t kBlock = 256;
    const uint16_t upperWeight = uint16_t(b), lowerWeight = uint16_t(256 - b);
    for (int32_t first = 0; first < n; first += kBlock) {
        const int32_t count = std::min(kBlock, n - first);
        const uint8_t* l = reinterpret_cast<const uint8_t*>(lower + first);
        const uint8_t* u = reinterpret_cast<const uint8_t*>(upper + first);
        PixelRecord mixed[kBlock];
        uint8_t* m = reinterpret_cast<uint8_t*>(mixed);
        for (int32_t j = 0; j < count * 8; ++j)
            m[j] = uint8_t(uint16_t(uint16_t(f(l[j], u[j])) * upperWeight + l[j] * lowerWeight) >> 8);
        PixelRecord* d = destination + first;
        for (int32_t i = 0; i < count; ++i) storeRecord(d + i, withColourBytes(loadRecord(d + i), loadRecord(mixed + i)));
    }
}

// The channel modes whose blend is plain arithmetic in 16-bit lanes, mixed
// at a dose up to full; false for the others, which look their results up.
// Every product stays below 2^16: a doubled factor is below 128 where it
// multiplies, and the exclusion's sum 255 * (l + u) - 2 * l * u is at most
// 255 * 255.
KESTROVA_VECTOR_LOOPS
bool mixDirectly(int32_t mode, PixelRecord* destination, const PixelRecord* lower, const PixelRecord* upper,
                 int32_t n, int32_t b) {
    auto mix = [&](auto f) {
        mixBlend(destination, lower, upper, n, b, f);
        return true;
    };
    switch (mode) {
    case kNormal: return mix([](int32_t, int32_t u) { return u; });
    case kDarken: return mix([](int32_t l, int32_t u) { return std::min(l, u); });
    case kLighten: return mix([](int32_t l, int32_t u) { return std::max(l, u); });
    case kAdd:
    case kLinearDodge: return mix([](int32_t l, int32_t u) { return std::min(l + u, 255); });
    case kSubtract: return mix([](int32_t l, int32_t u) { return std::max(l, u) - u; });
    case kMultiply: return mix([](int32_t l, int32_t u) { return uint16_t(l * u) / 255; });
    case kScreen: return mix([](int32_t l, int32_t u) { return 255 - uint16_t((255 - l) * (255 - u)) / 255; });
    case kOverlay: return mix([](int32_t l, int32_t u) { return l < 128 ? uint16_t(2 * l * u) / 255 : 255 - uint16_t(2 * (255 - l) * (255 - u)) / 255; });
    case kHardLight: return mix([](int32_t l, int32_t u) { return u < 128 ? uint16_t(2 * l * u) / 255 : 255 - uint16_t(2 * (255 - l) * (255 - u)) / 255; });
    case kLinearLight: return mix([](int32_t l, int32_t u) { return std::min(std::max(l + 2 * u, 255), 510) - 255; });
    case kPinLight: return mix([](int32_t l, int32_t u) { return 2 * u < 255 ? std::min(l, 2 * u) : std::max(l, 2 * u - 255); });
    case kHardMix: return mix([](int32_t l, int32_t u) { return l + u >= 256 ? 255 : 0; });
    case kLinearBurn: return mix([](int32_t l, int32_t u) { return std::max(l + u, 255) - 255; });
    case kDifference: return mix([](int32_t l, int32_t u) { return std::max(l, u) - std::min(l, u); });
    case kExclusion: return mix([](int32_t l, int32_t u) { return uint16_t((255 - l) * u + (255 - u) * l) / 255; });
    case kBitwiseOr: return mix([](int32_t l, int32_t u) { return l | u; });
    case kBitwiseAnd: return mix([](int32_t l, int32_t u) { return l & u; });
    case kBitwiseXor: return mix([](int32_t l, int32_t u) { return l ^ u; });
    default: return false;
    }
}

// Hue order: the upper pixel's channels, ranked by size (ties in the order red,
// green, blue), receive the lower pixel's values ranked the same way.
void hueOrder(const PixelRecord& l, const PixelRecord& u, int32_t* x) {
    int32_t lowerValues[3] = {l.blue, l.green, l.red};
    std::sort(lowerValues, lowerValues + 3, std::greater<>());
    const uint8_t* uc = channels(u);
    int32_t rank[3] = {2, 1, 0};  // channel indices red, green, blue
    std::stable_sort(rank, rank + 3, [&](int32_t a, int32_t c) { return uc[a] > uc[c]; });
    for (int k = 0; k < 3; ++k) x[rank[k]] = lowerValues[k];
}

// Saturation: the lower channels are spread around their largest value so that
// the lower chroma becomes the upper's. A lower chroma below a quarter of the
// target is moved only by 4 * chroma / 256 of the way, so that near-greys
// (where the hue is mostly noise) are not blown up into strong colours.
void saturationBlend(const PixelRecord& l, const PixelRecord& u, int32_t* x) {
    const int32_t top = maxOf(l), lowerChroma = top - minOf(l);
    int32_t target = maxOf(u) - minOf(u);
    const uint8_t* lc = channels(l);
    if (lowerChroma == 0) {
        for (int c = 0; c < 3; ++c) x[c] = lc[c];
        return;
    }
    if (lowerChroma * 4 < target) target = lowerChroma + (target - lowerChroma) * 4 * lowerChroma / 256;
    for (int c = 0; c < 3; ++c) x[c] = clamp255(top - (top - lc[c]) * target / lowerChroma);
}

// Value: the lower pixel scaled so that its largest channel becomes the upper's.
// When that brightens, the channels are shifted rather than scaled wherever
// scaling would widen the chroma beyond the lower pixel's own.
void valueBlend(const PixelRecord& l, const PixelRecord& u, int32_t* x) {
    const int32_t upperMax = maxOf(u), lowerMax = maxOf(l);
    const uint8_t* lc = channels(l);
    for (int c = 0; c < 3; ++c) {
        if (lowerMax == 0) {
            x[c] = lc[c];
        } else {
            const int32_t scaled = lc[c] * upperMax / lowerMax;
            x[c] = lowerMax < upperMax ? std::max(scaled, lc[c] + upperMax - lowerMax) : scaled;
        }
    }
}

// Upper channel normalised to full brightness (modes 7 and 10).
inline int32_t brightened(int32_t u, int32_t m) { return m == 0 ? 255 : u * 255 / m; }

inline int32_t hardLight(int32_t l, int32_t u) {
    return u < 128 ? 2 * l * u / 255 : 255 - 2 * (255 - l) * (255 - u) / 255;
}

}  // namespace

void BlendModes(int32_t mode, PixelRecord* destination, const PixelRecord* lower, const PixelRecord* upper,
                int32_t n, int32_t dose) {
    const int32_t b = dose * 256 / 100;
    auto channelMode = [&](auto f) { blendChannels(mode, destination, lower, upper, n, b, f); };
    auto pixelMode = [&](auto f) { blendPixels(destination, lower, upper, n, b, f); };
    if (b <= 256 && mixDirectly(mode, destination, lower, upper, n, b)) return;
    switch (mode) {
    case kNormal:
        // Above full dose the result runs past U, away from L.
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t* lc = channels(lower[i]);
            const uint8_t* uc = channels(upper[i]);
            uint8_t* d = channels(destination[i]);
            int32_t x[3];
            for (int c = 0; c < 3; ++c) x[c] = clamp255(lc[c] + (((uc[c] - lc[c]) * b) >> 8));
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(x[c]);
        }
        return;
    case kLumaOfUpper:
        pixelMode([](const PixelRecord& l, const PixelRecord& u, int32_t* x) {
            const int32_t shift = lumaOf(u) - lumaOf(l);
            const uint8_t* lc = channels(l);
            for (int c = 0; c < 3; ++c) x[c] = clamp255(lc[c] + shift);
        });
        return;
    case kColourOfUpper:
        pixelMode([](const PixelRecord& l, const PixelRecord& u, int32_t* x) {
            const int32_t shift = lumaOf(l) - lumaOf(u);
            const uint8_t* uc = channels(u);
            for (int c = 0; c < 3; ++c) x[c] = clamp255(uc[c] + shift);
        });
        return;
    case kHueOfUpper: pixelMode(hueOrder); return;
    case kChromaOfUpper: pixelMode(saturationBlend); return;
    case kValueOfUpper: pixelMode(valueBlend); return;
    case kBrightenedTint:
        pixelMode([](const PixelRecord& l, const PixelRecord& u, int32_t* x) {
            const int32_t m = maxOf(u);
            const uint8_t* lc = channels(l);
            const uint8_t* uc = channels(u);
            for (int c = 0; c < 3; ++c) x[c] = (lc[c] * (255 - m) + m * brightened(uc[c], m)) / 255;
        });
        return;
    case kMixByUpperMax:
    case kMixByEightfoldUpperMax:
        pixelMode([mode](const PixelRecord& l, const PixelRecord& u, int32_t* x) {
            const int32_t m = mode == kMixByUpperMax ? maxOf(u) : std::min(8 * maxOf(u), 255);
            const uint8_t* lc = channels(l);
            const uint8_t* uc = channels(u);
            for (int c = 0; c < 3; ++c) x[c] = (uc[c] * m + lc[c] * (255 - m)) / 255;
        });
        return;
    case kDifferenceTint:
        pixelMode([](const PixelRecord& l, const PixelRecord& u, int32_t* x) {
            const int32_t m = maxOf(u);
            const uint8_t* lc = channels(l);
            const uint8_t* uc = channels(u);
            for (int c = 0; c < 3; ++c) {
                const int32_t tint = 3 * ((255 - m) * lc[c] + m * brightened(uc[c], m)) / 255;
                x[c] = ((std::abs(lc[c] - uc[c]) + tint) * 64) >> 8;
            }
        });
        return;
    case kDarken: channelMode([](int32_t l, int32_t u) { return std::min(l, u); }); return;
    case kLighten: channelMode([](int32_t l, int32_t u) { return std::max(l, u); }); return;
    case kAdd:
    case kLinearDodge: channelMode([](int32_t l, int32_t u) { return clamp255(l + u); }); return;
    case kSubtract: channelMode([](int32_t l, int32_t u) { return clamp255(l - u); }); return;
    case kMultiply: channelMode([](int32_t l, int32_t u) { return l * u / 255; }); return;
    case kDivide: channelMode([](int32_t l, int32_t u) { return clamp255((l + 1) * 255 / (u + 1)); }); return;
    case kScreen: channelMode([](int32_t l, int32_t u) { return 255 - (255 - l) * (255 - u) / 255; }); return;
    case kOverlay:
        channelMode([](int32_t l, int32_t u) { return l < 128 ? 2 * l * u / 255 : 255 - 2 * (255 - l) * (255 - u) / 255; });
        return;
    case kHardLight: channelMode(hardLight); return;
    case kSoftLight:
        // Soft light carries the dose inside its own weight and is stored as it is.
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t* lc = channels(lower[i]);
            const uint8_t* uc = channels(upper[i]);
            int32_t x[3];
            for (int c = 0; c < 3; ++c) {
                const int32_t k = std::abs(2 * uc[c] - 255) * b / 255;
                x[c] = clamp255(((256 - k) * lc[c] + k * hardLight(lc[c], uc[c])) >> 8);
            }
            uint8_t* d = channels(destination[i]);
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(x[c]);
        }
        return;
    case kVividLight:
        channelMode([](int32_t l, int32_t u) {
            return u < 128 ? clamp255((l + 2 * u - 255) * 256 / (2 * u + 1)) : clamp255(l * 256 / (511 - 2 * u));
        });
        return;
    case kLinearLight: channelMode([](int32_t l, int32_t u) { return clamp255(l + 2 * u - 255); }); return;
    case kPinLight:
        channelMode([](int32_t l, int32_t u) { return 2 * u < 255 ? std::min(l, 2 * u) : std::max(l, 2 * u - 255); });
        return;
    case kHardMix: channelMode([](int32_t l, int32_t u) { return l + u >= 256 ? 255 : 0; }); return;
    case kColourDodge: channelMode([](int32_t l, int32_t u) { return clamp255(l * 255 / (255 - std::min(u, 254))); }); return;
    case kColourBurn: channelMode([](int32_t l, int32_t u) { return u == 0 ? 0 : clamp255(255 - (255 - l) * 255 / u); }); return;
    case kLinearBurn: channelMode([](int32_t l, int32_t u) { return clamp255(l + u - 255); }); return;
    case kDifference: channelMode([](int32_t l, int32_t u) { return std::abs(l - u); }); return;
    case kExclusion: channelMode([](int32_t l, int32_t u) { return ((255 - l) * u + (255 - u) * l) / 255; }); return;
    case kBitwiseOr: channelMode([](int32_t l, int32_t u) { return l | u; }); return;
    case kBitwiseAnd: channelMode([](int32_t l, int32_t u) { return l & u; }); return;
    case kBitwiseXor: channelMode([](int32_t l, int32_t u) { return l ^ u; }); return;
    default: return;
    }
}

}  // namespace kestrova

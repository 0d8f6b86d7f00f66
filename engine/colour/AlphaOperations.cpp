// Alpha and cut-out operations: D is a copy of U (L for operation 169) with a
// new alpha or a colour drawn from the alpha.
#include <cmath>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"

namespace kestrova {
namespace {

// Pixels outside an ellipse centred at (halfX, halfY) lose their alpha, and those inside keep U's.
// With extra 0 both radii come from halfMin, giving a circle. Example: amount 100 and halfMin 50
// give radius 50, so a pixel 60 to the right of centre has dx 1.2 and is cleared.
void ellipticCutOut(OpContext& c) {
    const ProcessRegion& region = c.engine.run.region;
    // The floor of 0.5 keeps the scale above zero when amount is zero or negative.
    const double scale = std::max(double(c.amount), 0.5) / 100;
    const double radiusX = scale * (c.extra == 0 ? region.halfMin : region.halfX);
    const double radiusY = scale * (c.extra == 0 ? region.halfMin : region.halfY);
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const PixelPlace place = placeOf(c.engine, i);
        const double dx = (place.x - region.halfX) / radiusX, dy = (place.y - region.halfY) / radiusY;
        if (dx * dx + dy * dy > 1) p.alpha = 0;
    });
}

// Takes colour from U. Pixels closer to a side than the border get alpha 0. The rest get L's alpha
// when extra is set, else 255. Example: 200 by 100 at amount 10 gives a border of 10, so x = 5 is
// cleared.
void borderFrame(OpContext& c) {
    const ProcessRegion& region = c.engine.run.region;
    const int32_t border = c.amount * std::min(region.width, region.height) / 100;
    for (int32_t i = 0; i < c.n; ++i) {
        const PixelPlace place = placeOf(c.engine, i);
        // Distance to the nearest of the four sides, 0 on the outermost pixels.
        const int32_t edge = std::min({place.x, place.y, region.width - 1 - place.x, region.height - 1 - place.y});
        PixelRecord p = c.upper[i];
        p.alpha = edge < border ? 0 : (c.extra != 0 ? c.lower[i].alpha : 255);
        c.destination[i] = p;
    }
}

// Horizontal fade: the colour fades to black away from the centre's column
// (the picked point when one is in force), along an S-shaped ramp a percent of
// the half width long.
void horizontalFade(OpContext& c) {
    const ProcessRegion& region = c.engine.run.region;
    const auto& sCurve = c.engine.tables.sCurve;
    // Example: amount 50 and halfX 100 give reach 50, so a pixel 25 columns from the centre has q
    // 0.5 and reads sCurve[127].
    const double reach = std::max(c.amount, 1) / 100.0 * region.halfX;
    eachUpper(c, [&](PixelRecord& p, int32_t i) {
        const double q = reach > 0 ? std::fabs(placeOf(c.engine, i).x - c.engine.run.centre.centreX) / reach : 1;
        // Amount below 1 blackens every pixel; past the ramp the weight is also 0.
        const int32_t weight = c.amount < 1 || q > 1 ? 0 : sCurve[int32_t((1 - q) * 255)];
        // Only blue, green and red are scaled, so alpha stays as U's.
        for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t(*ch * weight / 255);
    });
}

}  // namespace

// Returns false for any operation it does not handle, leaving the destination untouched.
bool AlphaOperation(OpContext& c) {
    switch (c.operation) {
    case kEllipticCutOut: ellipticCutOut(c); return true;
    case kAlphaByMax:
    case kAlphaByLuma:
        eachUpper(c, [&](PixelRecord& p, int32_t) {
            const int32_t level = c.operation == kAlphaByMax ? maxOf(p) : lumaOf(p);
            // The level scales the existing alpha: level 128 and alpha 200 give 100.
            p.alpha = uint8_t((c.extra != 0 ? 255 - level : level) * p.alpha / 255);
        });
        return true;
    case kGreyFromAlpha:
        eachUpper(c, [&](PixelRecord& p, int32_t) {
            p.blue = p.green = p.red = c.extra != 0 ? 255 - p.alpha : p.alpha;
            p.alpha = 255;
        });
        return true;
    case kGreyFromAlphaPlain: eachUpper(c, [](PixelRecord& p, int32_t) { p.blue = p.green = p.red = p.alpha; }); return true;
    case kLumaIntoAlpha:
        for (int32_t i = 0; i < c.n; ++i) {
            // Colour and alpha from L, then the alpha is replaced by U's luma.
            PixelRecord p = c.lower[i];
            p.alpha = lumaOf(c.upper[i]);
            c.destination[i] = p;
        }
        return true;
    case kAlphaAboveHalf:
        eachUpper(c, [&](PixelRecord& p, int32_t i) {
            // Where L's alpha is nonzero, alpha 191 becomes 127 and 255 stays 255.
            p.alpha = uint8_t(c.lower[i].alpha != 0 ? clamp255(p.alpha - 127) * 255 / 128 : 0);
        });
        return true;
    case kAlphaFromMax:
        eachUpper(c, [](PixelRecord& p, int32_t) {
            const int32_t top = maxOf(p);
            p.alpha = uint8_t(top);
            // A black pixel keeps its channels, which also avoids dividing by zero.
            if (top == 0) return;
            // Stretches so the largest channel reaches 255: (100, 50, 0) becomes (255, 127, 0).
            for (uint8_t* ch = channels(p); ch != channels(p) + 3; ++ch) *ch = uint8_t(*ch * 255 / top);
        });
        return true;
    case kAlphaIsMax: eachUpper(c, [](PixelRecord& p, int32_t) { p.alpha = uint8_t(maxOf(p)); }); return true;
    // A largest channel of 32 or more is opaque; 8 gives 63.
    case kAlphaRamp: eachUpper(c, [](PixelRecord& p, int32_t) { p.alpha = uint8_t(std::min(maxOf(p), 32) * 255 / 32); }); return true;
    case kAlphaProduct: eachUpper(c, [&](PixelRecord& p, int32_t i) { p.alpha = uint8_t(c.lower[i].alpha * p.alpha / 255); }); return true;
    case kAlphaInvert: eachUpper(c, [](PixelRecord& p, int32_t) { p.alpha = uint8_t(255 - p.alpha); }); return true;
    case kOpaque: eachUpper(c, [](PixelRecord& p, int32_t) { p.alpha = 255; }); return true;
    case kMidToneBand:
        eachUpper(c, [](PixelRecord& p, int32_t) {
            const int32_t luma = lumaOf(p);
            // v climbs to 254 at luma 127 and reaches 256 at luma 128, then falls to 0 at luma
            // 192. Because the result is 255 - v, black and bright pixels come out white and mid
            // tones dark.
            const int32_t v = luma <= 127 ? 2 * luma : 768 - 4 * std::min(luma, 192);
            p.blue = p.green = p.red = p.alpha = uint8_t(255 - clamp255(v));
        });
        return true;
    case kBorderFrame: borderFrame(c); return true;
    case kHorizontalFade: horizontalFade(c); return true;
    default: return false;
    }
}

}  // namespace kestrova

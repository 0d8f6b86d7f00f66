// The pattern stages of the post-stage block: a gradient pattern laid over the
// picture (StageParams 161..169), a colour reduction with an ordered dither
// (185..189) and the MarkPlane curve that draws stored outlines back onto the
// picture (184).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/colour/ColourOperations.h"
#include "engine/core/ColourValue.h"
#include "engine/core/ToneCurves.h"
#include "engine/stages/PostStageFamilies.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double fraction(double v) { return v - std::floor(v); }

// Shapes of the gradient pattern (word 161).
enum PatternKind : int32_t {
    kLinear = 0,        // along the direction of the angle
    kCosineWave = 1,    // a soft wave with `waves` periods along the angle
    kTriangleWave = 2,  // a hard wave with `waves` periods along the angle
    kReflection = 3,    // mirrored at the centre line
    kCircle = 4,        // distance from the middle
    kSquare = 5,        // the larger of the two axis distances
    kCross = 6,         // the smaller of the two axis distances
    kRadial = 7,        // the angle around the middle
    kCone = 8,          // the angle, mirrored
    kVortex = 9,        // the angle twisted by the distance, `waves` turns
};

// How the pattern meets the pixel (word 162).
enum PatternBlend : int32_t {
    kReplace = 0,
    kMultiply = 1,
    kScreen = 2,
    kAdd = 3,
    kSubtract = 4,
    kDifference = 5,
    kToAlpha = 6,  // the pattern's luma becomes the pixel's alpha
};

// Position 0..1 of the pattern at picture point (x, y).
double patternPosition(const StageWords& w, const ProcessRegion& region, int32_t x, int32_t y) {
    const double dx = x - region.halfX, dy = y - region.halfY;
    const double reach = std::max(std::sqrt(region.halfX * region.halfX + region.halfY * region.halfY), 1.0);
    const double angle = (w[kPatternAngle] - 360) * std::numbers::pi / 180.0;
    const double along = (dx * std::cos(angle) + dy * std::sin(angle)) / reach;  // -1..1
    const double distance = std::sqrt(dx * dx + dy * dy) / reach;
    const double turn = fraction((std::atan2(dy, dx) - angle) / kTwoPi);
    const int32_t waves = std::max(w[kPatternWaves], 1);
    double t;
    switch (w[kPatternKind]) {
    case kCosineWave: t = 0.5 - 0.5 * std::cos(kTwoPi * waves * (along + 1) / 2); break;
    case kTriangleWave: t = 1 - std::fabs(2 * fraction(waves * (along + 1) / 2) - 1); break;
    case kReflection: t = std::fabs(along); break;
    case kCircle: t = distance; break;
    case kSquare: t = std::max(std::fabs(dx) / std::max(region.halfX, 1.0), std::fabs(dy) / std::max(region.halfY, 1.0)); break;
    case kCross: t = std::min(std::fabs(dx) / std::max(region.halfX, 1.0), std::fabs(dy) / std::max(region.halfY, 1.0)); break;
    case kRadial: t = turn; break;
    case kCone: t = 1 - std::fabs(2 * turn - 1); break;
    case kVortex: t = fraction(turn + waves * distance); break;
    default: t = (along + 1) / 2; break;
    }
    if (w[kPatternDivisions] > 1) t = fraction(t * w[kPatternDivisions]);
    return std::clamp(t, 0.0, 1.0);
}

int32_t blended(int32_t blend, int32_t pattern, int32_t pixel) {
    switch (blend) {
    case kMultiply: return pattern * pixel / 255;
    case kScreen: return screen(pattern, pixel);
    case kAdd: return clamp255(pattern + pixel);
    case kSubtract: return clamp255(pixel - pattern);
    case kDifference: return std::abs(pixel - pattern);
    default: return pattern;
    }
}

// 4 x 4 ordered dither thresholds 0..15.
constexpr int32_t kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

void PreparePatternStages(StageLine& s) {
    const StageWords& w = s.words;
    PostStageState& state = s.state;
    // The ratio (1..99 percent) is where the middle of the gradient lands.
    const double ratio = std::clamp(w[kPatternRatio], 1, 99) / 100.0;
    const double bend = std::log(ratio) / std::log(0.5);
    const int32_t markCurve = w[kMarkCurve] >> 16;
    for (int32_t i = 0; i < 256; ++i) {
        state.patternBend[i] = uint8_t(clamp255(int32_t(std::lround(255 * std::pow(i / 255.0, bend)))));
        state.reductionContrast[i] = uint8_t(clamp255(int32_t(curveS(i, w[kReductionContrast]))));
        state.markCurve[i] = uint8_t(clamp255(int32_t(curveE(i, markCurve))));
    }
    state.patternFrom = ColourValueToPixel(w[kPatternFrom]);
    state.patternTo = ColourValueToPixel(w[kPatternTo]);
}

// A gradient of a shape (161) from colour 163 to colour 164, its middle moved
// by the ratio (165), turned by the angle (166, degrees + 360), repeated by
// the divisions (167) and waves (168), laid over the pixel by the blend (162)
// at the opacity (169 percent; 0 means 100).
void GradientPatternStage(StageLine& s) {
    const StageWords& w = s.words;
    const PostStageState& state = s.state;
    const int32_t blend = w[kPatternBlend];
    const int32_t opacity = w[kPatternOpacity] == 0 ? 256 : weightOf(w[kPatternOpacity]);
    const uint8_t* from = channels(state.patternFrom);
    const uint8_t* to = channels(state.patternTo);
    for (int32_t i = 0; i < s.n; ++i) {
        const PixelPlace place = placeOf(s.engine, i);
        const int32_t t = state.patternBend[int32_t(patternPosition(w, s.engine.run.region, place.x, place.y) * 255)];
        int32_t pattern[3];
        for (int32_t k = 0; k < 3; ++k) pattern[k] = from[k] + (to[k] - from[k]) * t / 255;
        PixelRecord& p = s.line[i];
        if (blend == kToAlpha) {
            const int32_t alpha = lumaOf(pattern[2], pattern[1], pattern[0]);
            p.alpha = uint8_t(clamp255((alpha * opacity + p.alpha * (256 - opacity)) >> 8));
            continue;
        }
        uint8_t* ch = channels(p);
        for (int32_t k = 0; k < 3; ++k)
            ch[k] = uint8_t(clamp255((blended(blend, pattern[k], ch[k]) * opacity + ch[k] * (256 - opacity)) >> 8));
    }
}

// Fewer colours with an ordered dither: 32 - word 185 levels per channel (at
// least 2), dithered by word 186 percent of a level step, after a saturation
// change (187 percent of the chroma around the luma) and an S-contrast curve
// of the luma (188), both keeping the hue; the result is mixed over
// the pixel by word 189 percent (0 means 100).
void ColourReductionStage(StageLine& s) {
    const StageWords& w = s.words;
    const int32_t levels = std::clamp(32 - w[kReductionAmount], 2, 256);
    const int32_t dither = w[kReductionDither];
    const int32_t saturation = w[kReductionSaturation];
    const int32_t k = weightOf(saturation);
    const int32_t mix = w[kReductionMix] == 0 ? 256 : weightOf(w[kReductionMix]);
    for (int32_t i = 0; i < s.n; ++i) {
        const PixelPlace place = placeOf(s.engine, i);
        const int32_t threshold = kBayer[place.y & 3][place.x & 3];
        const int32_t offset = (2 * threshold - 15) * 255 * dither / (32 * (levels - 1) * 100);
        uint8_t* ch = channels(s.line[i]);
        const int32_t luma = lumaOf(s.line[i]);
        const int32_t old[3] = {ch[0], ch[1], ch[2]};
        // The saturation and the contrast keep the pixel's hue: the chroma is
        // scaled around the luma and the contrast bends the luma alone.
        const int32_t toned = s.state.reductionContrast[luma];
        for (int32_t c = 0; c < 3; ++c) {
            const int32_t chroma = old[c] - luma;
            const int32_t scaled = saturation > 0 ? chroma + ((chroma * k) >> 8) : (chroma * (256 - k)) >> 8;
            const int32_t v = clamp255(toned + scaled);
            const int32_t level = ((clamp255(v + offset) * levels) >> 8) * 255 / (levels - 1);
            ch[c] = uint8_t(clamp255((level * mix + old[c] * (256 - mix)) >> 8));
        }
    }
}

// The MarkPlane holds outline values stored halved by a MarkPlane filter; they
// are doubled, their magnitude bent by curveE with the high half of word 184,
// and added to every channel at the low half's percent.
void MarkPlaneCurveStage(StageLine& s) {
    const int32_t k = weightOf(s.words[kMarkCurve] & 0xFFFF);
    for (int32_t i = 0; i < s.n; ++i) {
        const int32_t stored = int8_t(markOf(s.engine, i)) * 2;
        const int32_t bent = s.state.markCurve[std::min(std::abs(stored), 255)];
        const int32_t add = ((stored < 0 ? -bent : bent) * k) >> 8;
        uint8_t* ch = channels(s.line[i]);
        for (int32_t c = 0; c < 3; ++c) ch[c] = uint8_t(clamp255(ch[c] + add));
    }
}

}  // namespace kestrova

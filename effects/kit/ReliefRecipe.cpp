// The relief finishes as a table: each row lists, in recording order, the
// calls one relief type makes, with arguments that are constants or values
// derived from the recipe's arguments a..f (OR'ed with constant bits). The
// shared sequences R (a 16-bit height blurred, shaded and blended back) and
// S (clouds smeared along the height) are spelled once and joined into rows.
#include "effects/kit/ReliefRecipe.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOp.h"
#include "engine/core/StepRecord.h"
#include "engine/primitives/blur/BoxBlur.h"
#include "engine/primitives/blur/ScatterSmooth.h"
#include "engine/primitives/blur/TentBlur.h"
#include "engine/primitives/blur/WindowMean.h"
#include "engine/primitives/displace/SmudgeDisplace.h"
#include "engine/primitives/rank/RankFilter.h"
#include "engine/primitives/relief/AlphaEdgeOp.h"
#include "engine/primitives/relief/ShadeRelief.h"
#include "engine/primitives/smooth/SketchTexture.h"
#include "engine/primitives/smooth/SmoothingFilter.h"
#include "engine/primitives/texture/RenderClouds.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// What an argument of a call is derived from. Divisions truncate towards
// zero and keep the sign of the product; sums and products that leave the
// int32 range wrap.
enum class Value : uint8_t {
    // Each name below is turned into a number by valueOf, once per call, from the values of the
    // current run. The arithmetic cases work in 64 bits and keep only the low 32 bits of the
    // result.
    constant,      // the bits alone
    a, b, c, d, e, f,
    absA, absB,
    twiceAbsB,     // |b| * 2: the height slope's strength
    s,             // the tent blur's per-mille variant when a < 0, else 0
    L,             // the light angle of the row
    n,             // |a| + 1
    aMinus1, aPlus1,
    aPlus1In1To8,  // clamp(a + 1, 1, 8)
    aHalf,         // a >> 1
    aQuarterIn1To8,  // clamp(a >> 2, 1, 8)
    bIn0To100,
    bPlus100,
    halfBPlus100,  // b / 2 + 100
    boxRadius,     // |a| when a * a <= 4,096, else 64
    aTimes100Over8,     // a * 100 / 8
    nTimesBOver8,       // n * b / 8
    bTimesAPlus1Over4,  // b * (a + 1) / 4
    nTimesB,            // (|a| + 1) * b
    absBTimesAbsATimes4,
    bTimesATimes2,
    dPlus10000,
    highlightAmount,  // f = 2: 64, else 32
    highlightExtra,   // f = 2: 192, else 224
};
using enum Value;

// One argument: a derived value and constant bits that are OR'ed onto it when the call is
// recorded. A plain number or OpWord converts to a constant Arg, so rows can mix literals, flags
// and derived values in one list.
struct Arg {
    Value value = constant;
    int32_t bits = 0;
    constexpr Arg() = default;
    constexpr Arg(Value v) : value(v) {}
    // Only the low 32 bits are kept, so an unsigned literal such as 0x80000000u becomes the
    // negative int32 with the same bits.
    constexpr Arg(int64_t constant) : bits(int32_t(uint32_t(constant))) {}
    constexpr Arg(OpWord word) : bits(word.word) {}
};
// The operators work on a copy and return it with the extra bits OR'ed in. This is how `s |
// kTentHeight16` or `c | kOverCopyB` put a derived value and flags into one argument.
constexpr Arg operator|(Arg x, int64_t bits) { return x.bits |= int32_t(uint32_t(bits)), x; }
constexpr Arg operator|(Value v, int64_t bits) { return Arg(v) | bits; }
constexpr Arg operator|(Value v, OpWord word) { return Arg(v) | word.word; }
constexpr Arg operator|(Arg x, OpWord word) { return x | word.word; }

// Which engine call a Call is recorded as; record dispatches on this with one case per enumerator.
enum class Callee : uint8_t {
    channelMode,  // pending InputAdjustments word 3, committed to the next step
    tentBlur, shadeRelief, smudgeDisplace, boxBlur, windowMean, rankFilter, colourOp, renderClouds,
    alphaEdgeOp, smoothingFilter, sketchTexture, scatterSmooth,
    postStages,
    stageList,  // pairs of word and value; words 190..194 not listed become 0
    stageWord,  // one word and its value
};

// When a call is made.
enum class When : uint8_t { always, eNonZero, fZero, fNonZero };

// A call waiting to be recorded. Only the first count entries of args are evaluated, and the rest
// are passed as 0.
struct Call {
    Callee callee{};
    std::array<Arg, 12> args{};
    int32_t count = 0;  // arguments (for stage lists: twice the pairs)
    When when = When::always;
};

// Copies the arguments in order, and count ends at their number. The longest list is row 23's six
// stage pairs, which fill all 12 slots exactly.
constexpr Call call(Callee callee, std::initializer_list<Arg> args) {
    Call c{callee};
    for (const Arg& a : args) c.args[size_t(c.count++)] = a;
    return c;
}
// Sets the pending input channel mode and commits it. R uses mode 5 before its 16-bit height blur,
// and the luma-difference shades use mode 6.
constexpr Call CM(int32_t mode) { return call(Callee::channelMode, {mode}); }
constexpr Call Tent(Arg radius, Arg mode, Arg offset) { return call(Callee::tentBlur, {radius, mode, offset}); }
constexpr Call Shade(Arg kind, Arg distance, Arg strength, Arg angle, Arg flat) {
    return call(Callee::shadeRelief, {kind, distance, strength, angle, flat});
}
constexpr Call Smudge(Arg strength, Arg mode) { return call(Callee::smudgeDisplace, {strength, mode}); }
constexpr Call Box(Arg radius, Arg amount, Arg type, Arg d, Arg e) {
    return call(Callee::boxBlur, {radius, amount, type, d, e});
}
constexpr Call Mean(Arg radius, Arg w1, Arg w2, Arg threshold) {
    return call(Callee::windowMean, {radius, w1, w2, threshold});
}
constexpr Call Rank(Arg radius, Arg rank) { return call(Callee::rankFilter, {radius, rank}); }
constexpr Call Op(Arg word, Arg amount, Arg extra) { return call(Callee::colourOp, {word, amount, extra}); }
// The closing blend of a type.
constexpr Call Final(Arg word, Arg amount) { return Op(word, amount, 0); }
// The seventh argument is 0 in the shared cloud call and 1 in row 31, which also seeds the clouds
// from d + 10,000.
constexpr Call Clouds(Arg mode, Arg density, Arg contrast, Arg colour, Arg grain, Arg seed, Arg keepColour) {
    return call(Callee::renderClouds, {mode, density, contrast, colour, grain, seed, keepColour});
}
constexpr Call AlphaEdge(Arg opacity, Arg division, Arg angle, Arg colour, Arg inside, Arg source) {
    return call(Callee::alphaEdgeOp, {opacity, division, angle, colour, inside, source});
}
constexpr Call Smoothing(Arg radius, Arg bins, Arg flags) { return call(Callee::smoothingFilter, {radius, bins, flags}); }
constexpr Call Sketch(Arg table) { return call(Callee::sketchTexture, {table}); }
constexpr Call Scatter(Arg radius, Arg amount, Arg radial, Arg limit) {
    return call(Callee::scatterSmooth, {radius, amount, radial, limit});
}
// The one argument goes straight to RunPostStages. Rows use 0 and 1.
constexpr Call Post(int32_t fresh) { return call(Callee::postStages, {fresh}); }
// One stage word and the value it is set to; SP stores the word as a constant argument, so it
// passes through valueOf unchanged.
struct StageSet {
    StageWord word;
    Arg value;
};
// Each set takes two argument slots, the word first and then its value. Because record zeroes
// words kSecondType..kSecondP4 before writing the pairs, a listed pair always wins over the
// clearing.
constexpr Call SP(std::initializer_list<StageSet> sets) {
    Call c{Callee::stageList};
    for (const StageSet& s : sets) {
        c.args[size_t(c.count++)] = int64_t(s.word);
        c.args[size_t(c.count++)] = s.value;
    }
    return c;
}
// Unlike SP, this writes one stage word and clears nothing else. Row 22 uses it to add saturation
// to the second stage after an earlier SP.
constexpr Call Word(StageWord word, Arg value) { return call(Callee::stageWord, {int64_t(word), value}); }
// Marks a call as conditional; ReliefRecipe tests the condition against e and f before recording
// it.
constexpr Call when(When w, Call c) { return c.when = w, c; }

// A grey cloud field with seed 7,600 in copy A.
constexpr Call kClouds7600 = Clouds(int32_t(0x80000003u), 0, 100, 0x1676432, 0, 7600, 0);
// The current line saved into copy B.
constexpr Call kSaveB = Op(kSaveToCopyB, 100, 0);

constexpr OpWord kOverCopyB = kOperandCopyB | kPostLowerAlpha;  // blends onto copy B, keeping its alpha

// Up to 16 calls in recording order. Row 20 uses all 16. Since every table is constexpr, a 17th
// call makes list.at fail during constant evaluation, so the build stops.
struct Calls {
    std::array<Call, 16> list{};
    int32_t count = 0;
    constexpr Calls() = default;
    constexpr Calls(std::initializer_list<Call> calls) {
        for (const Call& c : calls) list.at(size_t(count++)) = c;
    }
};
// Appends y's calls after x's on a copy of x. This is how rows join the shared sequences with
// their own calls.
constexpr Calls operator+(Calls x, const Calls& y) {
    for (int32_t i = 0; i < y.count; ++i) x.list.at(size_t(x.count++)) = y.list[size_t(i)];
    return x;
}

// The common sequence R in three parts, so that types can change one.
constexpr Calls kRBlur = {kSaveB, CM(5), Tent(absA, s | kTentHeight16, 0)};
// Uses L, the row's light angle, so every row built on kRShade sets a light: rows 3 to 10.
constexpr Calls kRShade = {Shade(kReliefHeight16, 1, twiceAbsB, L, 1275)};
constexpr Calls kRBlend = {Op(c | kOverCopyB, 100, 0)};
// Kept in three parts so row 4 can swap in its own blend and row 10 can insert noise between blur
// and shade.
constexpr Calls kR = kRBlur + kRShade + kRBlend;

// The common sequence S: clouds smeared along the height.
constexpr Calls kS = {kClouds7600, kSaveB, Tent(absA, s | kTentHeight16, 0),
                      Smudge(nTimesB, kSmudgeSampleCopyA | kSmudgeHeightMode), Op(kOperandCopyB | kLumaOfUpper, 100, 0),
                      Final(c | kOverCopyB, d)};

// The smear and its highlight of types 15 and 16, after the smear itself.
constexpr Calls kSmearHighlight = {
    when(When::eNonZero, Tent(e, kTentColourAlpha, 0)),
    when(When::fZero, Final(c | kExchangeLines | kOperandCopyB, d)),
    when(When::fNonZero, Op(kSaveLine, 100, 0)),
    when(When::fNonZero, Op(kLumaOutputRange, highlightAmount, highlightExtra)),
    when(When::fNonZero, Op(c | kExchangeLines | kOperandCopyB, d, 0)),
    when(When::fNonZero, Final(kOperandSaved | kPostLowerAlpha | kNormal, 100)),
};

// The steps of types 24 and 25 before their final blend.
constexpr Calls kCloudCarving = {
    kClouds7600, kSaveB, CM(5), Tent(a, kTentHeight16, 0),
    Smudge(bTimesAPlus1Over4, kSmudgeSampleCopyA | kSmudgeCentreMode | kSmudgeHeightMode),
    Op(kLumaToMarkPlane, 100, 0), Op(kOperandCopyB | kNormal, 0, 0), Box(a, -75, 0, 0, 0),
    Op(kExchangeLines | kOperandMarkGrey | kDestinationSaved | kHardLight, 100, 0), Op(kOperandSaved | kLighten, 100, 0)};

// A row light of -1 means "take e", so no row can ask for a fixed angle of -1. Rows that never use
// L keep the default 0.
constexpr int32_t kLightFromE = -1;  // the light angle is e, or 135 when e < 0

// The shadow of types 13 and 14: the alpha read 5 pixels towards 135 degrees.
constexpr int32_t kShadowOffset = TentOffset{.distance = 5, .angle = 135}.word();

// c and d that a type sets itself.
struct FixedBlend {
    // Whether the row replaces the caller's c and d at all.
    bool set = false;
    // Used by row 30 only: c and d are replaced by 21 and 100 only when the caller's c is
    // negative, otherwise the caller's blend is used.
    bool onlyForNegativeC = false;
    int32_t c = 0, d = 0;
};
// A fixed blend that always replaces c and d, as in rows 27 to 29.
constexpr FixedBlend blend(int32_t c, int32_t d) { return {true, false, c, d}; }

// A row gives its fields in order: the calls, whether to keep copy A and copy B first (true unless
// set false), the light angle or kLightFromE, and an optional fixed blend.
struct ReliefRow {
    Calls calls;
    bool keepsCopies = true;
    int32_t light = 0;
    FixedBlend fixedBlend = {};
};

// Row i serves ReliefType i. Row 0 is empty but still keeps both copies, because keepsCopies
// defaults to true. Rows 32 to 34 record post stages only after setting their stage words with SP
// or Word.
constexpr std::array<ReliefRow, 36> kReliefRows = {{
    /* 0: none */ {},
    /* 1 */ {{CM(6), Shade(kReliefLumaDifference, a, b, 135, 1275), Final(c | kPostLowerAlpha, 100)}, false},
    /* 2 */ {{CM(6), Shade(kReliefLumaDifference, a, b, 315, 1275), Final(c | kPostLowerAlpha, 100)}, false},
    /* 3 */ {kR, true, kLightFromE},
    /* 4 */ {kRBlur + kRShade + Calls{Op(c | kOperandCopyB, 100, 0), Final(d | kLowerOperand | kPostLowerAlpha, 100)},
             true, kLightFromE},
    /* 5 */ {kR, true, 135},
    /* 6 */ {kR, true, 180},
    /* 7 */ {kR, true, 315},
    /* 8 */ {kR, true, 135},
    /* 9 */ {kR, true, 180},
    /* 10 */ {kRBlur + Calls{Op(kRandomBlueGreenNoise, 1, 100)} + kRShade + kRBlend +
                  Calls{Mean(2, -100, int32_t(0x80000000u), 0), Op(kDetailAdd, 0x20000190, 0), Op(kSaveLine, 100, 0),
                        Op(kFullSaturation, 100, 0), Op(kOperandSaved | kChromaOfUpper, 100, 0),
                        Final(kOverCopyB | kNormal, 100)},
              true, 315},
    /* 11 */ {{kSaveB, Tent(absA, kTentAlpha, 0), AlphaEdge(b, 0, 135, 0x1680000, 1, kAlphaEdgeFromCopyB)}},
    /* 12 */ {{kSaveB, Tent(absA, kTentAlpha, 0), AlphaEdge(b, 0, 135, 0x1680000, 0, kAlphaEdgeFromCopyB)}},
    /* 13 */ {{kSaveB, Tent(absA, kTentAlpha, kShadowOffset), AlphaEdge(b, 0, -1, 0x1680000, 1, kAlphaEdgeFromCopyB)}},
    /* 14 */ {{kSaveB, Tent(absA, kTentAlpha, kShadowOffset), AlphaEdge(b, 0, -1, 0x1680000, 0, kAlphaEdgeFromCopyB)}},
    /* 15 */ {Calls{kSaveB, CM(5), Tent(absA, s | kTentHeight16, 0), Smudge(absB, kSmudgeHeightMode)} + kSmearHighlight},
    /* 16 */ {Calls{kSaveB, CM(5), Tent(absA, s | kTentHeight16, 0), Smudge(absB, kSmudgeSampleCopyA | kSmudgeHeightMode)} +
              kSmearHighlight},
    /* 17 */ {{kClouds7600, kSaveB, CM(5), Tent(absA, s | kTentHeight16, 0),
               Smudge(absB, kSmudgeSampleCopyA | kSmudgeCentreMode | kSmudgeHeightMode),
               when(When::eNonZero, Tent(e, kTentColour, 0)), when(When::fZero, Final(c | kOverCopyB, d)),
               when(When::fNonZero, Op(c | kOperandCopyB, d, 0)), when(When::fNonZero, Final(kOverCopyB | kLighten, 100))}},
    /* 18 */ {{kSaveB, Tent(absA, s | kTentColourAlpha, 0), Op(kSaveToCopyA, 100, 0), Op(kOperandCopyB | kNormal, 0, 0),
               Smudge(absB, kSmudgeSampleCopyA), Box(boxRadius, -100, 0, 0, 0), Op(kReliefDifference, 200, 0),
               Op(kOverlay, 100, 0), Op(c | kOperandCopyB, d, 0), Final(kPostLowerAlpha | kNormal, 100)}},
    /* 19 */ {{kSaveB, Tent(absA, s | kTentColourAlpha, 0), Op(kSaveToCopyA, 100, 0), Op(kOperandMarkGrey | kNormal, 0, 0),
               Smudge(absB, kSmudgeSampleCopyA), Box(boxRadius, -100, 0, 0, 0), Op(kReliefDifference, 200, 0),
               Op(kOverlay, 100, 0), Op(c | kOperandCopyB, d, 0), Final(kPostLowerAlpha | kNormal, 100)}},
    /* 20 */ {{Rank(aQuarterIn1To8, 50), kSaveB, Mean(8, -100, int32_t(0x80000000u), 0), Op(kDetailAdd, 0x10000190, 0),
               Op(kLumaOfUpper, 100, 0), kClouds7600, Tent(a, kTentColour, 0), Op(kPeriodicMap, 2, 1),
               Tent(a, kTentColour, 0), Smudge(aTimes100Over8, kSmudgeSampleCopyA | kSmudgeCentreMode),
               Op(kLinearLight, 100, 0), Op(kOperandCopyB | kOverlay, 100, 0), CM(6),
               Shade(kReliefLumaDifference, 1, b, 135, 1275), Op(kSplitContrast, 50, 75), Final(c | kOperandCopyB, 100)}},
    /* 21 */ {{kClouds7600, kSaveB, Tent(n, s, 0), Op(kPeriodicMap, 7, 1), Tent(n, s, 0),
               Smudge(nTimesBOver8, kSmudgeSampleCopyA | kSmudgeCentreMode), Op(kLinearLight, 100, 0),
               Final(kOverCopyB | kOverlay, 100)}},
    /* 22 */ {{Rank(aMinus1, 50), SP({{kSecondType, kSecondSoftPosterise}, {kSecondP1, 8}, {kSecondP2, 200}}), Post(0),
               kSaveB, Op(kNormal, 0, 0), Tent(aPlus1, kTentColour, 0),
               SP({{kOutlineType, OutlineWord{.op = kOutlineSobel, .limit = 64}.word()},
                   {kOutlineRadius, aPlus1In1To8}, {kOutlineAmount, 300}, {kSecondType, kSecondAddOutline}}),
               Post(1), Mean(aPlus1, 400, 800, 0), Word(kSaturationSecond, 25), Post(0), Smoothing(6, 16, 0),
               Final(kOperandCopyB | kNormal, bIn0To100)}},
    /* 23 */ {{Tent(absA, int32_t(0x80000000u), 0), Op(kExchangeLines | kSaveToCopyB, 100, 0),
               Tent(absA, int32_t(0x80000000u), 0), Word(stageWord(kAllColoursBlock, kInversionThreshold), -128), Post(0),
               SP({{kOutlineType, kOutlineLaplacian}, {kOutlineRadius, 2}, {kOutlineAmount, absBTimesAbsATimes4},
                   {kSecondType, kSecondTwoColourLight}, {kSecondP1, 0x1676464}, {kSecondP2, 0x1676464}}),
               Post(1), Final(kOverCopyB | kLumaOfUpper, 100)}},
    /* 24 */ {kCloudCarving + Calls{Final(kOverCopyB | kNormal, 100)}},
    /* 25 */ {kCloudCarving + Calls{Final(c | kOverCopyB, d)}},
    /* 26 */ {{kClouds7600, kSaveB, CM(5), Tent(a, kTentHeight16, 0),
               Smudge(bTimesAPlus1Over4, kSmudgeSampleCopyA | kSmudgeCentreMode | kSmudgeHeightMode),
               Op(kLumaToMarkPlane, 100, 0), Op(kOperandCopyB | kNormal, 0, 0), Tent(a, kTentColour, 0),
               Op(kExchangeLines | kOperandMarkGrey | kLinearLight, 100, 0), Final(kOverCopyB | kNormal, 100)}},
    /* 27 */ {kS, true, 0, blend(21, 100)},
    /* 28 */ {kS, true, 0, blend(1, 100)},
    /* 29 */ {kS, true, 0, blend(1, 50)},
    /* 30 */ {kS, true, 0, {true, true, 21, 100}},
    /* 31 */ {{Clouds(int32_t(0x80000003u), 0, 100, 0x1676432, 0, dPlus10000, 1), kSaveB, CM(5),
               Tent(absA, kTentHeight16, 0), Smudge(nTimesB, kSmudgeSampleCopyA | kSmudgeHeightMode),
               Final(c | kOverCopyB, 100)}},
    /* 32 */ {{Sketch(1),
               SP({{kOutlineType, OutlineWord{.op = kOutlineCross, .limit = 50}.word()}, {kOutlineRadius, 4},
                   {kOutlineAmount, bPlus100}, {kSecondType, kSecondTextureShade}}),
               Post(1), Smoothing(4, a, 0), Scatter(0, 100, 0, 64)},
              false},
    /* 33 */ {{Rank(aHalf, 50),
               SP({{kOutlineType, OutlineWord{.op = kOutlinePrewitt, .limit = 32}.word()}, {kOutlineRadius, 2},
                   {kOutlineAmount, 50}, {kSecondType, kSecondAddOutline}}),
               Word(stageWord(kLumaBlock, kShadowCurve), -200), Post(1),
               SP({{kOutlineType, OutlineWord{.op = kOutlineCross, .limit = 16}.word()}, {kOutlineRadius, 8},
                   {kOutlineAmount, halfBPlus100}, {kSecondType, kSecondTextureShade}}),
               Post(1), Tent(a, kTentColour, 0), Box(32, -100, 0, 0, 0), Op(kDetailAdd, int32_t(0xFF140064u), 0),
               Op(kLumaOfUpper, 100, 0), Scatter(0, 200, 0, 64)},
              false},
    /* 34 */ {{Tent(a, kTentColour, 0),
               SP({{kOutlineType, OutlineWord{.op = kOutlinePrewitt, .deadZone = 16}.word()}, {kOutlineRadius, 1},
                   {kOutlineAmount, bTimesATimes2}, {kSecondType, kSecondDrawingOnPaper}}),
               Post(1), Final(kLighten, 50)},
              false},
    /* 35 */ {{kSaveB, CM(5), Tent(absA, s | kTentHeight16, 0), Shade(kReliefHeight16, 1, twiceAbsB, 315, 1275),
               Final(c | kOverCopyB, d)}},
}};

// The arguments of one run, with c and d possibly replaced by the row's fixed blend and light
// already resolved from the row or from e.
struct ReliefValues {
    int32_t a, b, c, d, e, f, light;
};

// Keeps the low 32 bits. For example, wrap(2147483648) is -2147483648.
int32_t wrap(int64_t v) { return int32_t(uint32_t(v)); }
// Computed in 64 bits, so the magnitude of INT32_MIN is 2147483648 rather than an overflow. wrap
// later turns that value back into INT32_MIN for absA.
int64_t magnitude(int32_t v) { return v < 0 ? -int64_t(v) : v; }
// Products that can leave even 64 bits; only their low 32 bits count.
int32_t wrappedProduct(int64_t x, int64_t y) { return int32_t(uint32_t(x) * uint32_t(y)); }

// Computes the derived value from a and b in 64 bits, then truncates. Example with a = -3 and b =
// 10: n is 4, nTimesB is 40, nTimesBOver8 is 40 / 8 = 5, and s is kTentRadiusPerMille.
int32_t valueOf(Value v, const ReliefValues& r) {
    const int64_t a = r.a, b = r.b, absA = magnitude(r.a), absB = magnitude(r.b);
    switch (v) {
    case constant: return 0;
    case Value::a: return r.a;
    case Value::b: return r.b;
    case Value::c: return r.c;
    case Value::d: return r.d;
    case Value::e: return r.e;
    case Value::f: return r.f;
    case Value::absA: return wrap(absA);
    case Value::absB: return wrap(absB);
    case twiceAbsB: return wrap(absB * 2);
    // Only the sign of a matters here; its size still reaches the tent blur through absA.
    case s: return r.a < 0 ? kTentRadiusPerMille : 0;
    case L: return r.light;
    case n: return wrap(absA + 1);
    case aMinus1: return wrap(a - 1);
    case aPlus1: return wrap(a + 1);
    // The clamp runs on the 64-bit sum, so a = INT32_MAX gives 8 instead of wrapping to a negative
    // value and giving 1.
    case aPlus1In1To8: return int32_t(std::clamp<int64_t>(a + 1, 1, 8));
    case aHalf: return r.a >> 1;
    // The shift floors negative values, so a = -5 gives -2, which is then clamped to 1. With a =
    // 40 the shift gives 10, which is clamped to 8.
    case aQuarterIn1To8: return std::clamp(r.a >> 2, 1, 8);
    case bIn0To100: return std::clamp(r.b, 0, 100);
    case bPlus100: return wrap(b + 100);
    // Division truncates towards zero. For example, b = -7 gives -3 + 100 = 97.
    case halfBPlus100: return wrap(b / 2 + 100);
    // a = -60 gives 3,600, within 4,096, so the radius is 60. a = -70 gives 4,900, so the radius
    // is capped at 64.
    case boxRadius: return a * a <= 4096 ? wrap(absA) : 64;
    // For example, a = 5 gives 500 / 8 = 62.
    case aTimes100Over8: return wrap(a * 100 / 8);
    case nTimesBOver8: return wrap((absA + 1) * b / 8);
    // For example, b = 10 and a = 2 give 30 / 4 = 7.
    case bTimesAPlus1Over4: return wrap(b * (a + 1) / 4);
    case nTimesB: return wrap((absA + 1) * b);
    // Both magnitudes can reach 2^31, so times 4 the product can reach 2^64, beyond int64.
    // wrappedProduct multiplies in unsigned 32-bit arithmetic, which keeps only the low bits at
    // each stage.
    case absBTimesAbsATimes4: return wrappedProduct(wrappedProduct(absB, absA), 4);
    case bTimesATimes2: return wrappedProduct(wrappedProduct(b, a), 2);
    case dPlus10000: return wrap(int64_t(r.d) + 10000);
    case highlightAmount: return r.f == 2 ? 64 : 32;
    case highlightExtra: return r.f == 2 ? 192 : 224;
    }
    // Reached only for a value outside the enumerators listed above.
    return 0;
}

// Only e and f are tested, and neither is touched by the fixed blend. Calls marked When::always
// fall to the default and are always recorded.
bool applies(When w, const ReliefValues& r) {
    switch (w) {
    case When::eNonZero: return r.e != 0;
    case When::fZero: return r.f == 0;
    case When::fNonZero: return r.f != 0;
    default: return true;
    }
}

// Every argument is evaluated first, then passed to the engine function named by the callee.
// Unused slots stay 0.
void record(ImageEngine& engine, const Call& call, const ReliefValues& r) {
    std::array<int32_t, 12> x{};
    // For a constant argument valueOf gives 0, so the argument is just its bits. Otherwise the
    // flags are OR'ed onto the derived number, for example kTentRadiusPerMille | kTentHeight16
    // when a < 0.
    for (int32_t i = 0; i < call.count; ++i) x[size_t(i)] = valueOf(call.args[size_t(i)].value, r) | call.args[size_t(i)].bits;
    // The stage words written here are not a step of their own. Each row writes them before the
    // postStages call that follows.
    auto& stageWords = engine.run.pendingStageParams;
    switch (call.callee) {
    case Callee::channelMode:
        // The mode is written and committed at once, so it applies to the next step that is
        // recorded.
        engine.run.pendingInputAdjustments[kInputChannelMode] = x[0];
        CommitInputAdjustments(engine);
        return;
    case Callee::tentBlur: return TentBlur(engine, x[0], x[1], x[2]);
    case Callee::shadeRelief: return ShadeRelief(engine, x[0], x[1], x[2], x[3], x[4]);
    case Callee::smudgeDisplace: return SmudgeDisplace(engine, x[0], x[1]);
    case Callee::boxBlur: return BoxBlur(engine, x[0], x[1], x[2], x[3], x[4]);
    case Callee::windowMean: return WindowMean(engine, x[0], x[1], x[2], x[3]);
    case Callee::rankFilter: return RankFilter(engine, x[0], x[1]);
    // The evaluated integer is wrapped back into an OpWord, so a derived c OR'ed with operand
    // flags reaches the colour op as one word.
    case Callee::colourOp: return ApplyColourOp(engine, OpWord{x[0]}, x[1], x[2]);
    case Callee::renderClouds: return RenderClouds(engine, x[0], x[1], x[2], x[3], x[4], x[5], x[6]);
    case Callee::alphaEdgeOp: return AlphaEdgeOp(engine, x[0], x[1], x[2], x[3], x[4], x[5]);
    case Callee::smoothingFilter: return SmoothingFilter(engine, x[0], x[1], x[2]);
    case Callee::sketchTexture: return SketchTexture(engine, x[0]);
    case Callee::scatterSmooth: return ScatterSmooth(engine, x[0], x[1], x[2], x[3]);
    case Callee::postStages: return RunPostStages(engine, x[0]);
    case Callee::stageList:
        // The clearing comes first, so words not listed in the pairs start at 0 while listed ones
        // take their values.
        for (int32_t word = kSecondType; word <= kSecondP4; ++word) stageWords[size_t(word)] = 0;
        // Each pair's first value is a word index and its second the value. A word named twice
        // keeps the later value.
        for (int32_t i = 0; i + 1 < call.count; i += 2) stageWords[size_t(x[size_t(i)])] = x[size_t(i + 1)];
        return;
    // Sets one word and leaves all others as they are.
    case Callee::stageWord: stageWords[size_t(x[0])] = x[1]; return;
    }
}

}  // namespace

// Looks up the row for the type, keeps the copies if the row asks for it, resolves light and any
// fixed blend into the values, then records each call whose condition holds, in table order.
void ReliefRecipe(ImageEngine& engine, ReliefType reliefType, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e,
                  int32_t f) {
    // Compared as an integer, so values outside the named enumerators are also caught by the range
    // test below.
    const int32_t type = int32_t(reliefType);
    const bool known = type >= 1 && type <= 35;
    const ReliefRow& row = kReliefRows[size_t(known ? type : 0)];
    // This runs before the known test, so type 0 and any unknown type still keep copy A and copy B
    // through row 0's default.
    if (row.keepsCopies) {
        KeepCopyA(engine);
        KeepCopyB(engine);
    }
    if (!known) return;
    // With kLightFromE the light is e, or 135 when e is negative. For example, type 3 with e = -20
    // lights from 135 and with e = 90 from 90. Other rows use their fixed angle.
    ReliefValues values{a, b, c, d, e, f, row.light == kLightFromE ? (e < 0 ? 135 : e) : row.light};
    const FixedBlend& fixed = row.fixedBlend;
    // Row 30 with c = -5 records with c = 21 and d = 100, while with c = 3 the caller's c and d
    // stay.
    if (fixed.set && (!fixed.onlyForNegativeC || c < 0)) {
        values.c = fixed.c;
        values.d = fixed.d;
    }
    // Calls are recorded strictly in table order, since later calls read copies and lines written
    // by earlier ones.
    for (int32_t i = 0; i < row.calls.count; ++i) {
        const Call& call = row.calls.list[size_t(i)];
        if (applies(call.when, values)) record(engine, call, values);
    }
}

}  // namespace kestrova

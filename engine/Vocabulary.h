#pragma once

// The engine's numbers by name: the colour operations and blend modes of
// ApplyColourOp, the bits of its OpWord, the words of a step's StageParams
// (the five channel tone blocks and the post-stage words) and of its
// InputAdjustments. Every name stands beside the number the engine reads, so
// a search finds either from the other.
//
//   ApplyColourOp(engine, kLineSmear, 75, misalignment);
//   ApplyColourOp(engine, kScreen | kOperandSaved | kDestinationMarkLuma, screen, 0);
//   SP(engine, stageWord(kAllColoursBlock, kContrastCurve)) = 20;
//
// A name means one thing everywhere. A tone block and a word inside a block
// are different types, so stageWord(kContrastCurve, kAllColoursBlock) or
// kAllColoursBlock + kContrastCurve does not compile.

#include <cstdint>

namespace kestrova {

// ---------------------------------------------------------------------------
// OpWords and colour operations

// What ApplyColourOp receives and records: the operation number in bits 0..7
// and the operand, destination and post-processing bits 14..31, or'ed together.
struct OpWord {
    int32_t word;
    constexpr operator int32_t() const { return word; }
};
constexpr OpWord operator|(OpWord a, OpWord b) { return {a.word | b.word}; }

// An operation number: 0 nothing, 1..33 a blend mode of the lower and upper
// line, 34..188 an operation of the colour operation table.
struct ColourOperation : OpWord {};
// One OpWord carries one operation.
OpWord operator|(ColourOperation, ColourOperation) = delete;

// OpWord bits. The operand (first match wins, in the order 30, 28, 27, 26,
// 24, 25, 14) becomes the lower line; the destination is the output line
// unless a destination bit says otherwise.
inline constexpr OpWord kOperandConstant{0x4000};        // bit 14: operand = the colour given by extra
inline constexpr OpWord kPostMergeInput{0x8000};         // bit 15: post: merged with the input line by alpha
inline constexpr OpWord kDestinationMarkLuma{0x10000};   // bit 16: to the auxiliary line; post: luma to MarkPlane
inline constexpr OpWord kDestinationSaved{0x20000};      // bit 17: to the saved line buffer
inline constexpr OpWord kDestinationCopyA{0x40000};      // bit 18: to the auxiliary line; post: into copy A
inline constexpr OpWord kDestinationCopyB{0x80000};      // bit 19: to the auxiliary line; post: into copy B
inline constexpr OpWord kPostLowerAlpha{0x100000};       // bit 20: post: the destination takes the lower alpha
inline constexpr OpWord kPostUpperAlpha{0x200000};       // bit 21: post: upper over lower by the upper alpha
inline constexpr OpWord kPostMarkMix{0x400000};          // bit 22: post: lower and upper mixed by the MarkPlane
inline constexpr OpWord kLowerOperand{0x800000};         // bit 23: lower = the operand line as last left
inline constexpr OpWord kOperandOutput{0x1000000};       // bit 24: operand = a copy of the output line
inline constexpr OpWord kOperandMarkGrey{0x2000000};     // bit 25: operand = the MarkPlane as grey
inline constexpr OpWord kOperandSaved{0x4000000};        // bit 26: operand = a copy of the saved line
inline constexpr OpWord kOperandCopyB{0x8000000};        // bit 27: operand = copy B at the current line
inline constexpr OpWord kOperandCopyA{0x10000000};       // bit 28: operand = copy A at the current line
inline constexpr OpWord kExchangeLines{0x20000000};      // bit 29: lower and upper line exchanged
inline constexpr OpWord kOperandSource{0x40000000};      // bit 30: operand = the source picture's line
inline constexpr OpWord kPostAlphaComposite{int32_t(0x80000000u)};  // bit 31: post: alpha compositing;
                                                                    // blend modes at dose 100

inline constexpr ColourOperation kNoOperation{0};  // only the post-processing bits run

// Blend modes: the destination becomes the blend X of lower L and upper U,
// mixed over L by the dose |amount|. Modes 2..6 take one property from U.
inline constexpr ColourOperation kNormal{1};           // U
inline constexpr ColourOperation kLumaOfUpper{2};      // "luminance": L's colour with U's luma
inline constexpr ColourOperation kColourOfUpper{3};    // "color": U's colour with L's luma
inline constexpr ColourOperation kHueOfUpper{4};       // "hue": L's values in the order of U's channels
inline constexpr ColourOperation kChromaOfUpper{5};    // "saturation": L spread to U's chroma
inline constexpr ColourOperation kValueOfUpper{6};     // "value": L scaled to U's largest channel
inline constexpr ColourOperation kBrightenedTint{7};   // L towards U brought to full brightness, by max(U)
inline constexpr ColourOperation kMixByUpperMax{8};    // L towards U by max(U)
inline constexpr ColourOperation kMixByEightfoldUpperMax{9};  // L towards U by 8 x max(U)
inline constexpr ColourOperation kDifferenceTint{10};  // |L - U| with the brightened tint
inline constexpr ColourOperation kDarken{11};
inline constexpr ColourOperation kLighten{12};
inline constexpr ColourOperation kAdd{13};
inline constexpr ColourOperation kSubtract{14};        // L - U
inline constexpr ColourOperation kMultiply{15};
inline constexpr ColourOperation kDivide{16};          // L / U
inline constexpr ColourOperation kScreen{17};
inline constexpr ColourOperation kOverlay{18};
inline constexpr ColourOperation kHardLight{19};
inline constexpr ColourOperation kSoftLight{20};
inline constexpr ColourOperation kVividLight{21};
inline constexpr ColourOperation kLinearLight{22};
inline constexpr ColourOperation kPinLight{23};
inline constexpr ColourOperation kHardMix{24};
inline constexpr ColourOperation kColourDodge{25};
inline constexpr ColourOperation kLinearDodge{26};     // the same sum as kAdd
inline constexpr ColourOperation kColourBurn{27};
inline constexpr ColourOperation kLinearBurn{28};
inline constexpr ColourOperation kDifference{29};
inline constexpr ColourOperation kExclusion{30};
inline constexpr ColourOperation kBitwiseOr{31};
inline constexpr ColourOperation kBitwiseAnd{32};
inline constexpr ColourOperation kBitwiseXor{33};

// The colour operation table. a = amount, e = extra; "channels" means blue,
// green and red each; the curves build a 256-entry table per step.
// Tone and level operations (U to D):
inline constexpr ColourOperation kExponentTone{35};          // curveE(a) on the channels (on the luma when e != 0)
inline constexpr ColourOperation kSContrastTone{36};         // curveS(a) on the channels (on the luma when e != 0)
inline constexpr ColourOperation kExponentContrastTone{37};  // curveE(a), then curveS(e), on the channels
inline constexpr ColourOperation kTintThenContrast{38};      // towards white (a > 0) or black, then contrast e
inline constexpr ColourOperation kAlphaCurve{39};            // curveE(a), then curveS(e), on the alpha
inline constexpr ColourOperation kExponentContrastLuma{40};  // curveE(a), then curveS(e), on the luma
inline constexpr ColourOperation kShadowHighlightTone{41};   // curveD(a), then curveH(e), on the luma
inline constexpr ColourOperation kGammaTone{42};             // exponent 100 / a (on the luma when e != 0)
inline constexpr ColourOperation kLumaClamp{43};             // luma limited to [a, e], hue kept
inline constexpr ColourOperation kChannelClamp{44};          // channels limited to [a, e]
inline constexpr ColourOperation kLumaOutputRange{45};       // luma 0..255 mapped to a..e
inline constexpr ColourOperation kChannelOutputRange{46};    // channels 0..255 mapped to a..e
inline constexpr ColourOperation kLumaInputRange{47};        // luma a..e stretched to 0..255
inline constexpr ColourOperation kChannelInputRange{48};     // channels a..e stretched to 0..255
inline constexpr ColourOperation kGammaByExtra{78};          // exponent 100 / e on the channels
inline constexpr ColourOperation kSplitContrast{135};        // above 127 scaled by e %, below by a %
inline constexpr ColourOperation kBrightnessOffset{144};     // channels + a
inline constexpr ColourOperation kChannelGain{145};          // channels x a (a < 0: / |a|)
inline constexpr ColourOperation kExponentContrastSecond{148};  // as 37 with a table of its own
inline constexpr ColourOperation kFullSaturation{149};       // channels pushed to full saturation, mixed by a
inline constexpr ColourOperation kPosterize{154};            // a levels per channel
inline constexpr ColourOperation kPosterizePerChannel{155};  // level counts from the bytes of a
inline constexpr ColourOperation kInvert{156};               // 255 - channel
inline constexpr ColourOperation kPeriodicMap{158};          // triangle wave of a / 2 periods (luma when e != 0)
inline constexpr ColourOperation kAlphaExponentCurve{175};   // curveE(a) on the alpha
// Colour operations (U to D):
inline constexpr ColourOperation kTint{49};                  // luma tinted by colour e, mixed by a
inline constexpr ColourOperation kToLumaDifferences{50};     // red, green, blue = Y, Cb, Cr
inline constexpr ColourOperation kFromLumaDifferences{51};   // back from Y, Cb, Cr
inline constexpr ColourOperation kToHueChromaValue{52};      // red, green, blue = hue, chroma, value
inline constexpr ColourOperation kFromHueChromaValue{53};    // back from hue, chroma, value
inline constexpr ColourOperation kBalanceTowardsHue{88};     // L towards U by hue e's channels x a %
inline constexpr ColourOperation kKeepStrongest{93};         // all but the largest channel to 0 (e != 0: the smallest)
inline constexpr ColourOperation kColourDistance{97};        // colours far from colour e lose their colour
inline constexpr ColourOperation kFourColourQuantise{106};   // four fixed colours by the channels' top bits
inline constexpr ColourOperation kLumaFold{107};             // luma or largest channel folded at 127
inline constexpr ColourOperation kTwoColourByChroma{118};    // grey pixels take colour a, saturated ones colour e
inline constexpr ColourOperation kSoftColour{120};           // channels through the S curve by the largest channel
inline constexpr ColourOperation kChromaStretch{123};        // channels stretched between smallest and largest
inline constexpr ColourOperation kRatioDarkening{134};       // |a| rounds towards the mean (a > 0: on the inverse)
inline constexpr ColourOperation kColourByMax{143};          // towards colour e by the largest channel
inline constexpr ColourOperation kSaturationLimit{146};      // chroma limited by a %
inline constexpr ColourOperation kSaturation{147};           // a < 0 towards the luma (-100 grey), a > 0 more saturated
inline constexpr ColourOperation kPureHue{150};              // largest to 255, smallest to 0, mixed by a
inline constexpr ColourOperation kPartialDesaturation{151};  // blue mixed with green by a, then towards the luma by e
inline constexpr ColourOperation kTwoColourGradientMap{152}; // luma through a gradient from colour a to colour e
inline constexpr ColourOperation kThreshold{153};            // white where the luma >= a, else black
inline constexpr ColourOperation kLumaInverseOverlay{159};   // L overlaid twice with U's inverted luma
inline constexpr ColourOperation kChannelsGrb{163};          // L's channels as green, red, blue, mixed over U
inline constexpr ColourOperation kChannelsGbr{164};          // L's channels as green, blue, red
inline constexpr ColourOperation kChannelsKept{165};         // L's channels as they are, mixed over U
inline constexpr ColourOperation kChannelExchange{166};      // L's channels in order e (0..5)
inline constexpr ColourOperation kMaxWeightedMix{167};       // L towards U by max(U)
// Alpha and mask operations:
inline constexpr ColourOperation kEllipticCutOut{89};        // transparent outside an ellipse of a % around the centre
inline constexpr ColourOperation kAlphaByMax{94};            // alpha scaled by the largest channel (e != 0: inverted)
inline constexpr ColourOperation kAlphaByLuma{95};           // alpha scaled by the luma (inverted when e != 0)
inline constexpr ColourOperation kGreyFromAlpha{96};         // opaque grey of the alpha (inverted when e != 0)
inline constexpr ColourOperation kBorderFrame{139};          // transparent border of a % of the smaller side
inline constexpr ColourOperation kHorizontalFade{130};       // faded towards the sides of the point
inline constexpr ColourOperation kGreyFromAlphaPlain{168};   // colour = alpha, alpha kept
inline constexpr ColourOperation kLumaIntoAlpha{169};        // L's colour with U's luma as alpha
inline constexpr ColourOperation kAlphaAboveHalf{170};       // alpha above 127 stretched, 0 where L is clear
inline constexpr ColourOperation kAlphaFromMax{171};         // alpha = largest channel, colour brightened by it
inline constexpr ColourOperation kAlphaIsMax{172};           // alpha = largest channel
inline constexpr ColourOperation kAlphaRamp{173};            // alpha from the largest channel, full at 32
inline constexpr ColourOperation kAlphaProduct{174};         // alpha = L.alpha x U.alpha / 255
inline constexpr ColourOperation kAlphaInvert{176};          // alpha = 255 - alpha
inline constexpr ColourOperation kOpaque{177};               // alpha = 255
inline constexpr ColourOperation kMidToneBand{178};          // all four bytes from a band around the mid tones
// Two-line operations (L and U to D):
inline constexpr ColourOperation kColourKey{34};             // U where the colour is near the picked one
inline constexpr ColourOperation kRedDominantMask{55};       // U where red is the largest channel of L
inline constexpr ColourOperation kGreenDominantMask{56};
inline constexpr ColourOperation kBlueDominantMask{57};
inline constexpr ColourOperation kBlueWeakestMask{58};       // U where blue is the smallest channel of L
inline constexpr ColourOperation kGreenWeakestMask{59};
inline constexpr ColourOperation kRedWeakestMask{60};
inline constexpr ColourOperation kInverseChannelMask{61};    // per channel, U by 255 - L
inline constexpr ColourOperation kChannelMask{62};           // per channel, U by L
inline constexpr ColourOperation kInverseMidDistanceMask{63};  // U by 255 - |2L - 255|
inline constexpr ColourOperation kMidDistanceMask{64};       // U by |2L - 255|
inline constexpr ColourOperation kInverseChromaMask{65};     // U by 255 - chroma(L)
inline constexpr ColourOperation kChromaMask{66};            // U by chroma(L)
inline constexpr ColourOperation kInverseMaxMask{67};        // U by 255 - max(L)
inline constexpr ColourOperation kMaxMask{68};               // U by max(L)
inline constexpr ColourOperation kInverseLumaMask{69};       // U by 255 - luma(L)
inline constexpr ColourOperation kLumaMask{70};              // U by luma(L)
inline constexpr ColourOperation kMarkPlaneMask{71};         // U over the input line by the MarkPlane, mixed by a
inline constexpr ColourOperation kKeepMoreSaturated{72};     // whichever of L and U has more chroma
inline constexpr ColourOperation kRadialMaskAtPoint{73};     // U around the picked point
inline constexpr ColourOperation kLumaChromaTransferLimited{74};  // as 75 with the luma change limited by e
inline constexpr ColourOperation kLumaChromaMix{75};         // luma and chroma of U by the two halves of a
inline constexpr ColourOperation kLimitedChange{76};         // U kept within the halves of a around L
inline constexpr ColourOperation kSoftenedScreen{77};        // screen of L and U with a cubic softening
inline constexpr ColourOperation kDetailAdd{79};             // L + (L - U) by the packed weight, threshold and limit
inline constexpr ColourOperation kDetailAddFolded{80};       // as 79, folded back instead of clamped
inline constexpr ColourOperation kParityDitherChannels{81};
inline constexpr ColourOperation kParityDitherLuma{82};
inline constexpr ColourOperation kRadialRamp{83};            // L to U by the fourth power of the distance
inline constexpr ColourOperation kRadialRampNarrow{84};      // as 83 at 0.85 of the distance, percent weights
inline constexpr ColourOperation kLumaTransferTo16{85};      // U's luma change onto L, luma compressed to 16..239
inline constexpr ColourOperation kLumaTransferTo32{86};      // ... to 32..223
inline constexpr ColourOperation kLumaTransferTo64{87};      // ... to 64..191
inline constexpr ColourOperation kNearerLuma{98};            // L or U, whose luma is nearer to the input's
inline constexpr ColourOperation kNearerChannel{99};         // per channel, L or U nearer to the input
inline constexpr ColourOperation kWhiteProtectedBlend{104};
inline constexpr ColourOperation kDarkerReplace{110};        // L where it is darker than U by a, else transparent black
inline constexpr ColourOperation kLumaScaled{113};           // L scaled by its luma x e %, mixed by a
inline constexpr ColourOperation kLumaInterpolatedMix{116};  // L to U by a weight between the halves of a, by U's luma
inline constexpr ColourOperation kMaxThresholdSelect{117};
inline constexpr ColourOperation kLowBitMark{119};           // blue bit 0 marks L's luma inside [a low, a high]
inline constexpr ColourOperation kScreenWithMaxAlpha{121};
inline constexpr ColourOperation kReliefFromLumaDifference{125};
inline constexpr ColourOperation kReliefDifference{136};     // 128 + (L - U) by a
inline constexpr ColourOperation kColourDistanceMix{137};    // L to U by their distance through the S curve
inline constexpr ColourOperation kLineShift{141};            // the line shifted by a whole pixels
inline constexpr ColourOperation kLineSmear{142};            // red pulled from e ahead, blue from e behind, by a
inline constexpr ColourOperation kReverse{157};              // L backwards
inline constexpr ColourOperation kThreeWayAverage{183};      // (copy B + L + U) / 3
inline constexpr ColourOperation kBitMerge{184};             // U with bit 0 from L
inline constexpr ColourOperation kAddLines{188};             // min(L + U, 255), not mixed
// Position, random and geometry operations:
inline constexpr ColourOperation kColourKeyInCircle{90};
inline constexpr ColourOperation kRandomStreaks{91};         // runs of all-ones or all-zero pixels
inline constexpr ColourOperation kRandomSpeckles{92};
inline constexpr ColourOperation kOrderedPatternByLuma{100};
inline constexpr ColourOperation kRandomThresholdGrey{101};
inline constexpr ColourOperation kRandomThresholdChannels{102};
inline constexpr ColourOperation kRandomRuns{103};
inline constexpr ColourOperation kAgedToneWornBorder{105};   // toned towards hue e, worn border of a's low half %
inline constexpr ColourOperation kRadialColourOverlay{108};  // colour e overlaid towards the corners by a
inline constexpr ColourOperation kRadialColour{109};         // colour e mixed in towards the corners by a
inline constexpr ColourOperation kBandTable{111};
inline constexpr ColourOperation kRandomColourNoise{112};
inline constexpr ColourOperation kRingNeighbourhood{114};    // L times the input softened 1-2-1 over the ring lines
inline constexpr ColourOperation kPictureAccumulation{115};  // light removal: e = 0 one scale, 1 add up, 2 apply
inline constexpr ColourOperation kCircularRimCut{122};
inline constexpr ColourOperation kLumaHatching{124};
inline constexpr ColourOperation kDoGSoftThreshold{126};    // XDoG: (1 + p) L - p U, white above eps, tanh below
inline constexpr ColourOperation kRadialTable{127};          // grey mask rising to the corners over the outer a %
inline constexpr ColourOperation kEllipticWeight{128};
inline constexpr ColourOperation kVerticalGradient{129};     // towards black (e = 0) or white down the picture, by a
inline constexpr ColourOperation kSquareDistanceWeight{131};
inline constexpr ColourOperation kRadialFromPoint{132};
inline constexpr ColourOperation kPictureSums{133};
inline constexpr ColourOperation kRadialRandomDots{138};
inline constexpr ColourOperation kDiagonalStripes{140};      // stripes e pixels wide mixed in by a
inline constexpr ColourOperation kWavyFrameMarked{160};      // as 161, the frame marked in blue bit 0
inline constexpr ColourOperation kWavyFrame{161};            // wavy white frame of a %
inline constexpr ColourOperation kRadialAlphaRamp{162};
inline constexpr ColourOperation kNearestInputColour{185};
inline constexpr ColourOperation kRandomPrimaries{186};
inline constexpr ColourOperation kRandomBlueGreenNoise{187};
// Line transfers:
inline constexpr ColourOperation kPostProcessingOnly{54};    // nothing; the OpWord's other bits still run
inline constexpr ColourOperation kLumaToMarkPlane{179};      // MarkPlane = luma(U) (e != 0: max)
inline constexpr ColourOperation kSaveToCopyA{180};
inline constexpr ColourOperation kSaveToCopyB{181};
inline constexpr ColourOperation kSaveLine{182};             // U into the saved line buffer

// ---------------------------------------------------------------------------
// StageParams

// Words 0..124: five channel tone blocks of 25 words, one colour table per
// step. Red, green and blue take the all-colours word wherever their own is 0.
inline constexpr int32_t kToneBlockSize = 25;
inline constexpr int32_t kToneBlockWords = 125;
enum ToneBlock : int32_t { kRedBlock = 0, kGreenBlock = 1, kBlueBlock = 2, kLumaBlock = 3, kAllColoursBlock = 4 };

// Word k of a block (the same meaning in every block).
enum ToneBlockWord : int32_t {
    kGamma = 0,           // hundredths; 0 and 100 are neutral
    kExponentCurve = 1,   // curveE .. curveH parameters, words 1..6
    kGainCurve = 2,
    kContrastCurve = 3,
    kLinearCurve = 4,
    kShadowCurve = 5,
    kHighlightCurve = 6,
    kInputLevels = 7,     // upper << 16 | lower
    kOutputLevels = 8,    // upper << 16 | lower
    kInversionThreshold = 9,
    kRepetitions = 10,
    kRepetitionPhase = 11,
    kLevels = 12,
    kBinaryThreshold = 13,
    kAddend = 14,
    kMultiplier = 15,     // positive multiplies, negative divides
    kModulus = 16,
    kAndMask = 17,
    kOrMask = 18,
    kXorMask = 19,
    kShift = 20,          // positive left, negative right
    kRotation = 21,       // positive left, negative right
    kLowerBound = 22,
    kUpperBound = 23,
    kBitReversal = 24,
};

// The words the post-stage block reads after the tone blocks; a stage runs
// only when its trigger word is non-zero.
enum StageWord : int32_t {
    kPaletteLevels = 125,        // alpha-weighted palette stage
    kLumaOffset = 126,           // 126..128: luma, blue- and red-difference offsets
    kBlueDifferenceOffset = 127,
    kRedDifferenceOffset = 128,
    kHueTurn = 129,              // 129..131: three-parameter tone stage
    kChromaChange = 130,
    kLightnessChange = 131,
    kChannelCurve = 132,         // low 16 bits curveE, high 16 bits curveS
    kDifferencePower = 133,      // colour-difference power curve
    kSaturationFirst = 134,      // saturation stage, first call
    kRedMix = 135,               // 135..137: saturation-and-mix stage
    kGreenMix = 136,
    kBlueMix = 137,
    kSaturationSecond = 138,
    kSaturationThird = 139,
    kFillColour = 140,
    kValueCurve = 141,
    kChannelOrderContrast = 142,
    kPeriodicFrequency = 143,
    kPeriodicPhase = 144,
    kCrossProcessTint = 145,
    kGradientColours = 146,      // 146..153 colours (gradientColour), 154 type, 155 keep share
    kGradientType = 154,
    kGradientKeep = 155,
    kChannelOperationWeight = 156,
    kChannelOperationType = 157,
    kSubstitutionDose = 158,     // 158..160: channel substitution stage
    kSubstitutionSource = 159,   // channel index: 0 R, 1 G, 2 B, 3 Y, 4 U, 5 V
    kSubstitutionTarget = 160,
    kPatternKind = 161,          // 161..169: nine-parameter pattern stage
    kPatternBlend = 162,
    kPatternFrom = 163,
    kPatternTo = 164,
    kPatternRatio = 165,
    kPatternAngle = 166,         // degrees + 360; the trigger
    kPatternDivisions = 167,
    kPatternWaves = 168,
    kPatternOpacity = 169,
    kSpeckleProbability = 170,
    kSpeckleStrength = 171,
    kSpeckleGreyness = 172,
    kOutlineType = 173,
    kOutlineRadius = 174,
    kOutlineAmount = 175,
    kMarkFlags = 176,
    kMarkRadius = 177,
    kMarkParameter = 178,
    kTagMode = 179,
    kTagRadius = 180,
    kTagThreshold = 181,
    kTagRandomShare = 182,
    kMagnitudeFlag = 183,
    kMarkCurve = 184,
    kReductionAmount = 185,      // 185..189: five-parameter pattern stage
    kReductionDither = 186,
    kReductionSaturation = 187,
    kReductionContrast = 188,
    kReductionMix = 189,
    kSecondType = 190,           // 190..194: second neighbourhood stage
    kSecondP1 = 191,
    kSecondP2 = 192,
    kSecondP3 = 193,
    kSecondP4 = 194,
};

// Word `word` of tone block `block`.
constexpr StageWord stageWord(ToneBlock block, ToneBlockWord word) {
    return StageWord(block * kToneBlockSize + word);
}

// Colour k (0..7) of the gradient map.
constexpr StageWord gradientColour(int32_t k) { return StageWord(kGradientColours + k); }

// What some post-stage words hold: the tagging pattern (bits 8..15 of
// kTagMode) and the measure a gradient map is indexed by (kGradientType). The
// outline operators and the second neighbourhood stage's types are named in
// engine/stages/PostStages.h.

// The tagging pattern (bits 8..15 of kTagMode): which lowest bits strong
// pixels get (weak pixels get the others), and whether strong pixels take the
// operand line's colour.
enum TagPattern : int32_t {
    kTagBlue = 0,                 // also any unknown number
    kTagGreen = 3,
    kTagRed = 4,
    kTagBlueGreen = 5,
    kTagBlueFromOperand = 6,
    kTagGreenFromOperand = 7,
    kTagRedFromOperand = 8,
};

// What the gradient map indexes its table by; any other type indexes by the
// luma and keeps part of the pixel.
enum GradientIndex : int32_t {
    kGradientByRed = 1,
    kGradientByGreen = 2,
    kGradientByBlue = 3,
    kGradientBySmallest = 4,
    kGradientByMidRange = 5,      // (smallest + largest) / 2
    kGradientByLargest = 6,
    kGradientByMean = 7,          // (red + green + blue) / 3
    kGradientByChroma = 8,
    kGradientByBlueDifference = 9,
    kGradientByRedDifference = 10,
};

// ---------------------------------------------------------------------------
// InputAdjustments

// The 17 words applied to every line a step reads, before the step sees it.
enum InputAdjustmentWord : int32_t {
    kInputReadSource = 0,       // non-zero: the ring reads the unprocessed source picture
    kInputAlphaToGrey = 1,
    kInputInvert = 2,
    kInputChannelMode = 3,      // 1 red, 2 green, 3 blue only; 4 grey; 5 16-bit luma; 6 luma byte
    kInputExponent = 4,         // tone table: curveE, curveG, curveS, curveL parameters
    kInputGain = 5,
    kInputSContrast = 6,
    kInputLinearContrast = 7,
    kInputSaturation = 8,       // signed percent; -100 grey
    kInputCurveTint = 9,
    kInputValueCurve = 10,
    kInputLevelCount = 11,      // 0 off, else at least 2
    kInputNoiseProbability = 12,
    kInputNoiseStrength = 13,
    kInputNoiseGreyness = 14,
    kInputMeasureCast = 15,
    kInputCastCorrection = 16,
};

// The values of kInputChannelMode.
enum InputChannelMode : int32_t {
    kInputRedOnly = 1,
    kInputGreenOnly = 2,
    kInputBlueOnly = 3,
    kInputGrey = 4,               // every channel the luma
    kInputLuma16 = 5,             // the luma with 8 bits of fraction: blue the low byte, green the high
    kInputLumaByte = 6,           // the luma byte filled, the colour kept
};

}  // namespace kestrova

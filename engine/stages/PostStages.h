#pragma once

#include <array>
#include <cstdint>

#include "engine/Vocabulary.h"
#include "engine/core/ImageEngine.h"

namespace kestrova {

// ---------------------------------------------------------------------------
// The outline stage (StageParams 173..175): one edge operator fills the
// EdgeBuffer for the line. Most operators make lines negative, so that adding
// an edge darkens; signed ones give differences, magnitude ones (14..17, 19,
// 20, 23..25, 29) lines of -m.
enum OutlineOperator : int32_t {
    kOutlineNone = 0,             // the EdgeBuffer zeroed
    kOutlineLaplacian = 1,        // the pixel against the mean of its 4 neighbours at r
    kOutlineTowardsTop = 2,       // 2..9: the neighbour at (X, Y) against the one at (-X, -Y),
    kOutlineTowardsTopRight = 3,  //   s = max(r - 1, 1) away; with r = 1 the pixel itself
    kOutlineTowardsRight = 4,     //   against (-X, -Y)
    kOutlineTowardsBottomRight = 5,
    kOutlineTowardsBottom = 6,
    kOutlineTowardsBottomLeft = 7,
    kOutlineTowardsLeft = 8,
    kOutlineTowardsTopLeft = 9,
    kOutlineTopLeftRidge = 10,      // as 9 and 5, the luma edge negated where the pixel is
    kOutlineBottomRightRidge = 11,  //   lighter than the mean of the two neighbours
    kOutlineSobelX = 12,            // Sobel gradient along x: right minus left
    kOutlineSobelY = 13,            // Sobel gradient along y: bottom minus top
    kOutlineSobel = 14,             // (|gx| + |gy|) / 32 of the Sobel pattern (1, 2, 1): the mean slope
    kOutlinePrewitt = 15,           // |gx| + |gy| of the Prewitt pattern (1, 1, 1) at distance r
    kOutlinePrewittSquared = 16,    // 15 squared: faint edges vanish
    kOutlinePrewittHardLine = 17,   // 16, with a luma edge of 0 or -255
    kOutlineEightNeighbours = 18,   // the pixel against the mean of its 8 neighbours at r
    kOutlineNeighbourExcess = 19,   // how far the 8 neighbours at r exceed the pixel
    kOutlineNeighbourExcessSquared = 20,
    kOutlineCross = 21,           // the pixel against the mean of the cross of 4r pixels around it
    kOutlineRelief = 22,          // Prewitt left-minus-right plus top-minus-bottom
    kOutlineMorphGradient = 23,   // brightest minus darkest of the 3 x 3 at r
    kOutlineBelowBrightest = 24,  // how far the pixel lies below its brightest neighbour
    kOutlineRobertsSquared = 25,  // squared Roberts cross at s
    kOutlineOutputSquared = 26,   // 26..28 read the output line and the one before it:
    kOutlineOutputAcross = 27,    //   squared luma differences, across the lines,
    kOutlineOutputAlong = 28,     //   along the line
    kOutlineMeanDifference = 29,  // mean absolute difference to the 8 neighbours at r
    kOutlineGreyLaplacian = 30,   // Laplacian of the luma: lines without colour fringes
    kOutlineOwnColour = 31,       // the pixel's own colour, its largest channel as the luma edge
};

// The outline type word's option bits.
enum OutlineTypeBit : int32_t {
    kOutlineOperatorMask = 0xFF,
    kOutlineStoreLuma = 0x4000,  // afterwards store the output's luma into the MarkPlane
    kOutlineNegate = 0x8000,     // negate every edge value
};

// The outline type word (word 173, and the flags of the MarkPlane filter
// and the low byte of the tagging mode) by name. Either a limit or a dead
// zone: a dead zone makes the word negative.
//   SetNeighbourhood(engine, OutlineWord{.op = kOutlinePrewitt, .deadZone = 16}, 1, 100, ...)
struct OutlineWord {
    OutlineOperator op = kOutlineNone;  // bits 0..7
    bool storeLuma = false;             // bit 14
    bool negate = false;                // bit 15
    int32_t limit = 0;                  // bits 16..30: every edge clamped to -limit..limit (0 none)
    int32_t deadZone = 0;               // -(word >> 16): edges within +-deadZone become 0, others move
                                        // towards 0 by it
    constexpr int32_t word() const {
        const uint32_t low = uint32_t(int32_t(op) & kOutlineOperatorMask) | (storeLuma ? uint32_t(kOutlineStoreLuma) : 0u) |
                             (negate ? uint32_t(kOutlineNegate) : 0u);
        return int32_t(low + (uint32_t(limit) << 16) - (uint32_t(deadZone) << 16));
    }
    constexpr operator int32_t() const { return word(); }
};

// ---------------------------------------------------------------------------
// The second neighbourhood stage (StageParams 190..194): turns the line and
// its EdgeBuffer into the final pixels. Its type word: the type in bits 0..7
// and the option bits below; p1..p4 as each type reads them.
enum SecondStageType : int32_t {
    kSecondAddOutline = 1,           // the luma edge added; 1..25 are the style list's looks in order,
                                     // 2..25 colour looks with the edge added after them
    kSecondSaturateThenOutline = 6,  // the colour saturated by its chroma, mixed back by p1
    kSecondVividness = 26,           // per-hue saturation: the bytes of p1 red, green, blue,
                                     // of p2 cyan, magenta, yellow
    kSecondContrastDarken = 27,      // 27..30, 32, 33, 40..43: a tone, then the edges drawn
    kSecondTextureShade = 28,
    kSecondPaperChannels = 29,
    kSecondDeepenDarken = 30,
    kSecondSoftPosterise = 31,  // p1 levels, p2 step softness, p3 per channel; the edge added
    kSecondFlattenInk = 32,
    kSecondDuotoneDarken = 33,
    kSecondPastel = 34,
    kSecondWaxOnPaper = 35,  // dull colours saturated (p1, 0: 40 %), paper tooth, lines in the wax's colour
    kSecondPastelLines = 36,
    kSecondFlatPaint = 37,       // soft luma bands, matte range (p3 contrast), saturation p1, soft lines
    kSecondEdgeImage = 38,       // the edges themselves around mid-grey (p1 colour weight)
    kSecondDrawingOnPaper = 39,  // white paper with the lines; p1 < 0 the picture shows through
    kSecondPosteriseDarken = 40,
    kSecondLiftInk = 41,
    kSecondTwoColourLight = 42,  // the edges lit in colours p1 and p2
    kSecondSolariseDarken = 43,
    kSecondRainbowByTone = 44,   // p1 phase, p2 saturation, p3 value, p4 repetition
    kSecondRainbowByPlace = 45,  // p1 angle, p2 magnification, p3 phase
};

// Option bits of the second stage's type word.
enum SecondStageBit : int32_t {
    kSecondCopyToAuxiliary = 0x10000000,        // bit 28: the output line copied to the auxiliary line first
    kSecondChannelEdges = 0x20000000,           // bit 29, type 1: each channel takes its own edge
    kSecondFlattenedTone = 0x40000000,          // bit 30, type 1: blend towards the flattened tone table
    kSecondSquaredTone = int32_t(0x80000000u),  // bit 31, type 1: blend towards the squared tone table
};

// ---------------------------------------------------------------------------
// Pixel tagging modes (SetTagging, word 179). Tagged pixels carry bit 0 in
// their colour channels for the stroke and bit-merge steps after them.
inline constexpr int32_t kTagEveryPixel = 0;    // blue bit 0 set, green and red cleared, everywhere
inline constexpr int32_t kTagDarkerThan = 256;  // the same where (red + green + blue) / 3 < threshold, else none
// Every other mode measures a strength per pixel: the luma edge of the outline
// operator in its low byte, or for kOutlineNone the clearness 255 - alpha;
// strong pixels (|strength| >= threshold) take one pattern of bit 0, weak pixels
// the opposite one. The high byte chooses the pattern.
enum TagStrongBits : int32_t {
    kTagStrongGreen = 3,
    kTagStrongRed = 4,
    kTagStrongBlueGreen = 5,
    kTagStrongBlueFromOperand = 6,  // 6..8: strong pixels also take the colour of the line tagged before
    kTagStrongGreenFromOperand = 7,
    kTagStrongRedFromOperand = 8,
    kTagStrongBlue = 11,  // as every pattern not listed here
};
struct TagByStrength {
    OutlineOperator op = kOutlineNone;
    TagStrongBits strong = kTagStrongBlue;
    constexpr int32_t word() const { return (int32_t(op) & kOutlineOperatorMask) | int32_t(strong) << 8; }
    constexpr operator int32_t() const { return word(); }
};

// MarkPlane filter flags (word 176).
enum MarkFlag : int32_t {
    kMarkAtEnd = 0x1000,      // run after the other stages instead of first
    kMarkCopyInput = 0x2000,  // with kMarkLuma: copy the input line to the output first
    kMarkLuma = 0x4000,       // store the output's luma instead of an outline value
};

// While recording: attaches the pending StageParams to the last step (or to a
// fresh CopyInputToOutput step when freshStep is non-zero) and clears them.
// During execution: runs the post-stage block on the current output line.
void RunPostStages(ImageEngine& engine, int32_t freshStep);

// True when the step's InputAdjustments and post-stages work on each line
// alone: no cast is measured over the step, and no neighbourhood, MarkPlane
// filter or tagging stage runs (they keep the previous output line, and the
// tagging patterns "from operand" colour strong pixels from the line tagged
// before). Steps for which it is false run their lines in order on one thread.
bool StagesAreLineLocal(const StepRecord& record);

// True when the step's post-stages work pixel by pixel (only the tone blocks
// are in use), so their result does not depend on the way the lines run.
bool StagesArePixelByPixel(const StepRecord& record);

// Applies a step's InputAdjustments to n freshly read records of a ring line.
void AdjustInputLine(ImageEngine& engine, const std::array<int32_t, kInputAdjustmentWords>& adjustments, int32_t n,
                     PixelRecord* line);

// StageParams setters used by CategoryHandlers before RunPostStages; they
// write the pending words. Radii are limited to 1..8 (0 meaning 1).
// Words 179..182: a mode above, the radius and threshold of the strength, and
// the share (in 1/10,000) of pixels made strong at random.
void SetTagging(ImageEngine& engine, int32_t mode, int32_t radius, int32_t threshold, int32_t randomShare = 0);
// Words 173..175 (the outline stage: its type word, radius and amount percent;
// a negative amount takes the luma edge as the mean of the channels') and
// 190..194 (p1 is the second stage's type word, p2..p5 its parameters).
void SetNeighbourhood(ImageEngine& engine, int32_t type, int32_t radius, int32_t amount, int32_t p1 = 0,
                      int32_t p2 = 0, int32_t p3 = 0, int32_t p4 = 0, int32_t p5 = 0);
// Words 190..194.
void SetSecondNeighbourhood(ImageEngine& engine, int32_t type, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0,
                            int32_t p4 = 0);
// Words 176..178; the run settings' hand-off word becomes bit 14 of flags.
// Without kMarkLuma the flags are an outline type word whose luma edge the
// MarkPlane stores (parameter its amount; 0 means 100).
void SetMarkStage(ImageEngine& engine, int32_t flags, int32_t radius, int32_t parameter = 0);

}  // namespace kestrova

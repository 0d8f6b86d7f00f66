// Stages that mark pixels for later steps: the MarkPlane filter stores an
// outline value or the luma of every pixel of the line in the MarkPlane; the
// pixel tagging sets the lowest bit of the colour channels (operations 119
// and 184 read and write such bits).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/TransferPixels.h"
#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// Lowest bits (blue, green, red) of strong and weak pixels, and whether strong
// pixels take the operand line's colour, by the high byte of the tagging mode.
struct TagBits {
    uint8_t strong[3];
    bool strongFromOperand;
};

TagBits tagBitsOf(int32_t highByte) {
    switch (highByte) {
    case kTagGreen: return {{0, 1, 0}, false};
    case kTagRed: return {{0, 0, 1}, false};
    case kTagBlueGreen: return {{1, 1, 0}, false};
    case kTagBlueFromOperand: return {{1, 0, 0}, true};
    case kTagGreenFromOperand: return {{0, 1, 0}, true};
    case kTagRedFromOperand: return {{0, 0, 1}, true};
    default: return {{1, 0, 0}, false};
    }
}

void setLowBits(PixelRecord& p, const uint8_t bits[3]) {
    uint8_t* ch = channels(p);
    for (int32_t k = 0; k < 3; ++k) ch[k] = uint8_t((ch[k] & 0xFE) | bits[k]);
}

}  // namespace

// Flags bit 14 clear: the outline stage with (flags, radius, parameter; a
// parameter of 0 counts as 100 percent) and the luma edge stored halved as a
// signed byte. Bit 14 set: the output's luma (after copying the input line to
// the output line when bit 13 is set too).
void MarkPlaneFilter(StageLine& s) {
    ImageEngine& engine = s.engine;
    const int32_t flags = s.words[kMarkFlags];
    if (flags & kMarkLuma) {
        if (flags & kMarkCopyInput) std::memcpy(s.line, engine.run.lines.input, size_t(s.n) * sizeof(PixelRecord));
        for (int32_t i = 0; i < s.n; ++i) markOf(engine, i) = lumaOf(s.line[i]);
        return;
    }
    const int32_t parameter = s.words[kMarkParameter] == 0 ? 100 : s.words[kMarkParameter];
    OutlineStage(engine, flags & ~(kMarkAtEnd | kMarkCopyInput), s.words[kMarkRadius], parameter,
                 s.words[kMagnitudeFlag]);
    const EdgeValues* edges = EdgeBufferLine(engine);
    for (int32_t i = 0; i < s.n; ++i) markOf(engine, i) = uint8_t(int8_t(std::clamp(edges[i].luma / 2, -128, 127)));
}

void PixelTaggingStage(StageLine& s) {
    ImageEngine& engine = s.engine;
    const int32_t mode = s.words[kTagMode];
    const int32_t threshold = s.words[kTagThreshold];
    const uint8_t blueOnly[3] = {1, 0, 0}, none[3] = {0, 0, 0};
    if (mode == 0 || mode == 256) {
        for (int32_t i = 0; i < s.n; ++i) {
            PixelRecord& p = s.line[i];
            const bool tagged = mode == 0 || (p.red + p.green + p.blue) / 3 < threshold;
            setLowBits(p, tagged ? blueOnly : none);
        }
    } else {
        // Strength: the luma edge of the mode's outline operator at full amount,
        // or, for operator 0 (which measures no edge), how clear the pixel is,
        // so that transparent areas can be tagged; the random share (in
        // 1/10,000) makes some pixels strong anyway.
        const bool byClearness = (mode & 0xFF) == 0;
        OutlineStage(engine, mode & 0xFF, s.words[kTagRadius], 100, s.words[kMagnitudeFlag]);
        const EdgeValues* edges = EdgeBufferLine(engine);
        const TagBits pattern = tagBitsOf((mode >> 8) & 0xFF);
        const uint8_t weak[3] = {uint8_t(pattern.strong[0] ^ 1), uint8_t(pattern.strong[1] ^ 1),
                                 uint8_t(pattern.strong[2] ^ 1)};
        // Strong pixels of the "from operand" patterns take the colour of the
        // line tagged just before (as the operand line holds it now). The
        // step's first line has none before it and keeps its own colours, so
        // nothing a previous step left in the operand line shows through.
        const bool lineBefore = s.state.taggedStamp == engine.run.cursor.stepIndex + 1;
        const bool fromOperand = pattern.strongFromOperand && lineBefore;
        const int32_t randomShare = s.words[kTagRandomShare];
        const int64_t limit = int64_t(threshold) * threshold;
        for (int32_t i = 0; i < s.n; ++i) {
            const int64_t strength = byClearness ? 255 - s.line[i].alpha : edges[i].luma;
            bool strong = strength * strength >= limit;
            if (randomShare > 0 && int32_t(EngineRandom(engine) % 10000u) < randomShare) strong = true;
            PixelRecord& p = s.line[i];
            if (strong && fromOperand) {
                const PixelRecord& from = engine.run.lines.operand[i];
                p.blue = from.blue;
                p.green = from.green;
                p.red = from.red;
            }
            setLowBits(p, strong ? pattern.strong : weak);
        }
    }
    s.state.taggedStamp = engine.run.cursor.stepIndex + 1;
    std::memcpy(engine.run.lines.operand, s.line, size_t(s.n) * sizeof(PixelRecord));
    if (engine.run.copyA.pixels) WriteCurrentLine(engine, engine.run.copyA, s.line);
}

}  // namespace kestrova

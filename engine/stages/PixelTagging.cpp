// Stages that mark pixels for later steps: the MarkPlane filter stores an
// outline value or the luma of every pixel of the line in the MarkPlane; the
// pixel tagging sets the lowest bit of the colour channels (operations 119
// and 184 read and write such bits).
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/PrimitiveState.h"
#include "engine/core/TransferPixels.h"
#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStages.h"

namespace kestrova {
namespace {

// Lowest bits (blue, green, red) of strong and weak pixels, and whether strong
// pixels take the colour of the line tagged before, by the high byte of the
// tagging mode.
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

// The colours of the line a "from operand" pattern tagged last, before any
// pixel took another's, and the step (index + 1) it belongs to.
struct LineBeforeTagging {
    std::vector<PixelRecord> colours;
    int32_t stamp = 0;
};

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
        // line tagged just before, as it was before any of its pixels took
        // another's: a run of strong pixels across the lines shifts by one
        // line instead of carrying one colour along the whole run. The step's
        // first line has no line before it and keeps its own colours.
        LineBeforeTagging* before = nullptr;
        bool lineBefore = false;
        if (pattern.strongFromOperand) {
            before = &RunState<LineBeforeTagging>(engine);
            const int32_t stamp = engine.run.cursor.stepIndex + 1;
            lineBefore = before->stamp == stamp && before->colours.size() == size_t(s.n);
            before->stamp = stamp;
            before->colours.resize(size_t(s.n));
        }
        const int32_t randomShare = s.words[kTagRandomShare];
        const int64_t limit = int64_t(threshold) * threshold;
        for (int32_t i = 0; i < s.n; ++i) {
            const int64_t strength = byClearness ? 255 - s.line[i].alpha : edges[i].luma;
            bool strong = strength * strength >= limit;
            if (randomShare > 0 && int32_t(EngineRandom(engine) % 10000u) < randomShare) strong = true;
            PixelRecord& p = s.line[i];
            if (before) {
                const PixelRecord own = p;
                if (strong && lineBefore) {
                    const PixelRecord& from = before->colours[size_t(i)];
                    p.blue = from.blue;
                    p.green = from.green;
                    p.red = from.red;
                }
                before->colours[size_t(i)] = own;
            }
            setLowBits(p, strong ? pattern.strong : weak);
        }
    }
    std::memcpy(engine.run.lines.operand, s.line, size_t(s.n) * sizeof(PixelRecord));
    if (engine.run.copyA.pixels) WriteCurrentLine(engine, engine.run.copyA, s.line);
}

}  // namespace kestrova

#include "engine/colour/ColourOp.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/colour/BlendModes.h"
#include "engine/colour/ColourOperations.h"
#include "engine/colour/ComposeOverLower.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// The operation number of an OpWord (the other bits are named in Vocabulary.h).
constexpr uint32_t kOperationMask = 0xFF;

bool hasPicture(const ImageDescriptor& picture) { return picture.pixels != nullptr; }

// Reads a picture's current line into the operand buffer; a picture that was
// not kept for this run gives the step's input line instead.
void readOperand(ImageEngine& engine, const ImageDescriptor& picture, PixelRecord* operand, int32_t n) {
    if (hasPicture(picture)) ReadCurrentLine(engine, picture, operand);
    else std::memcpy(operand, engine.run.lines.input, size_t(n) * sizeof(PixelRecord));
}

// Fills the operand line buffer as the OpWord asks; true when it did.
bool selectOperand(ImageEngine& engine, uint32_t word, int32_t extra, int32_t n) {
    RunBlock& run = engine.run;
    PixelRecord* operand = run.lines.operand;
    if (word & kOperandSource) readOperand(engine, run.source, operand, n);
    else if (word & kOperandCopyA) readOperand(engine, run.copyA, operand, n);
    else if (word & kOperandCopyB) readOperand(engine, run.copyB, operand, n);
    else if (word & kOperandSaved) std::memcpy(operand, run.lines.saved, size_t(n) * sizeof(PixelRecord));
    else if (word & kOperandOutput) std::memcpy(operand, run.lines.output, size_t(n) * sizeof(PixelRecord));
    else if (word & kOperandMarkGrey) {
        for (int32_t i = 0; i < n; ++i) {
            const uint8_t m = markOf(engine, i);
            operand[i].blue = operand[i].green = operand[i].red = m;
        }
    } else if (word & kOperandConstant) {
        // A negative extra is a colour value too: -1 is black.
        const PixelRecord colour = ColourValueToPixel(extra);
        for (int32_t i = 0; i < n; ++i) operand[i] = colour;
    } else {
        return false;
    }
    return true;
}

// The post-processing of an operation, in its fixed order.
void postProcess(ImageEngine& engine, uint32_t word, int32_t operation, int32_t w, int32_t extra,
                 const PixelRecord* lower, const PixelRecord* upper, PixelRecord* destination, int32_t n) {
    const PixelRecord* input = engine.run.lines.input;
    // Operation 0 is a pure mix: the amount weighs the mixed result against L.
    auto weighed = [&](int32_t x, int32_t l) { return operation == 0 ? (x * w + l * (256 - w)) >> 8 : x; };
    if (word & kPostMarkMix) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t m = markOf(engine, i);
            const uint8_t* l = channels(lower[i]);
            const uint8_t* u = channels(upper[i]);
            int32_t x[3];
            for (int c = 0; c < 3; ++c) x[c] = weighed((u[c] * m + l[c] * (255 - m)) / 255, l[c]);
            uint8_t* d = channels(destination[i]);
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(x[c]);
        }
    }
    if (word & kPostUpperAlpha) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t a = upper[i].alpha;
            const uint8_t* l = channels(lower[i]);
            const uint8_t* u = channels(upper[i]);
            int32_t x[3];
            for (int c = 0; c < 3; ++c) x[c] = weighed((u[c] * a + l[c] * (255 - a)) / 255, l[c]);
            uint8_t* d = channels(destination[i]);
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(x[c]);
            destination[i].alpha = 255;
        }
    }
    if ((word & kPostAlphaComposite) && extra != 0 && w <= 256) {
        ComposeOverLower(destination, lower, upper, w, n);
    } else if (word & kPostAlphaComposite) {
        for (int32_t i = 0; i < n; ++i) {
            if (extra == 0) {
                destination[i].alpha = uint8_t((w * upper[i].alpha) >> 8);
                continue;
            }
            // The result laid over L with the amount as its opacity.
            const int32_t au = (upper[i].alpha * w) >> 8, al = lower[i].alpha;
            const int32_t resultAlpha = 255 - ((255 - al) * (255 - au)) / 255;
            if (resultAlpha != 0) {
                const int32_t k = ((al * 256 / resultAlpha) * (255 - au)) >> 8;
                const uint8_t* l = channels(lower[i]);
                uint8_t* d = channels(destination[i]);
                for (int c = 0; c < 3; ++c) d[c] = uint8_t((d[c] * (255 - k) + l[c] * k) / 255);
            }
            destination[i].alpha = uint8_t(resultAlpha);
        }
    }
    if (word & kPostMergeInput) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t la = lower[i].alpha, ia = input[i].alpha;
            if (la != 0 && ia != 0) {
                const PixelRecord u = upper[i];
                destination[i].blue = u.blue;
                destination[i].green = u.green;
                destination[i].red = u.red;
                destination[i].alpha = uint8_t(std::max(la, ia));
            } else if (la != 0) {
                destination[i] = lower[i];
            } else if (ia != 0) {
                destination[i] = input[i];
            } else {
                destination[i] = PixelRecord{};
            }
        }
    }
    if (word & kPostLowerAlpha) {
        for (int32_t i = 0; i < n; ++i) destination[i].alpha = lower[i].alpha;
    }
    if (word & kDestinationMarkLuma) {
        for (int32_t i = 0; i < n; ++i) markOf(engine, i) = lumaOf(destination[i]);
    }
    if ((word & kDestinationCopyA) && hasPicture(engine.run.copyA)) WriteCurrentLine(engine, engine.run.copyA, destination);
    if ((word & kDestinationCopyB) && hasPicture(engine.run.copyB)) WriteCurrentLine(engine, engine.run.copyB, destination);
}

}  // namespace

void ApplyColourOp(ImageEngine& engine, OpWord opWord, int32_t amount, int32_t extra) {
    if (!engine.executing()) {
        StepRecord& step = AttachmentStep(engine, false);
        for (OpSlot& slot : step.opSlots) {
            if (slot.opWord == 0) {
                AddStageCode(engine, kStageColourOp);
                slot = {opWord, amount, extra};
                return;
            }
        }
        step.opSlots[kOpSlots - 1] = {opWord, amount, extra};  // a full list keeps the last one
        return;
    }

    const uint32_t word = static_cast<uint32_t>(opWord);
    const int32_t operation = int32_t(word & kOperationMask);
    const int32_t n = engine.run.cursor.lineLength;
    // Packed amounts (two halves, bytes) can be huge as plain numbers; the
    // weight is capped at 256 times full strength so that no product overflows.
    const int32_t magnitude = int32_t(std::min<int64_t>(std::abs(int64_t(amount)), 25600));
    const int32_t w = magnitude * 256 / 100;
    const int32_t dose = (word & kPostAlphaComposite) ? 100 : magnitude;
    LinePointers& lines = engine.run.lines;

    const PixelRecord* lower = lines.input;
    const PixelRecord* upper = lines.output;
    // The radial mask at the point has no operand while no point is in force.
    const bool operandAllowed = !(operation == kRadialMaskAtPoint && engine.run.pointFlag == 0);
    if (operandAllowed && (selectOperand(engine, word, extra, n) || (word & kLowerOperand))) lower = lines.operand;
    if (word & kExchangeLines) std::swap(lower, upper);
    PixelRecord* destination = lines.output;
    if (word & (kDestinationMarkLuma | kDestinationCopyA | kDestinationCopyB)) destination = lines.auxiliary;
    else if (word & kDestinationSaved) destination = lines.saved;

    if (operation >= 1 && operation <= 33) {
        BlendModes(operation, destination, lower, upper, n, dose);
    } else if (operation >= kColourKey && operation <= kAddLines) {
        OpContext context{engine, operation, amount, extra, w, n, lower, upper, destination, lines.input};
        RunColourOperation(context);
    }
    postProcess(engine, word, operation, w, extra, lower, upper, destination, n);
}

bool RunColourOperation(OpContext& c) {
    return ToneOperation(c) || ColourSpaceOperation(c) || AlphaOperation(c) || TwoLineOperation(c) ||
           PositionOperation(c) || LineTransferOperation(c);
}

ColourOpTable& StepTable(OpContext& c, void (*build)(const OpContext&, ColourOpTable&)) {
    auto& tables = RunState<ColourOpTables>(c.engine).tables;
    const int32_t stamp = c.engine.run.cursor.stepIndex + 1;
    ColourOpTable* freeTable = &tables[0];
    for (ColourOpTable& table : tables) {
        const bool current = table.stamp == stamp;
        if (current && table.operation == c.operation && table.amount == c.amount && table.extra == c.extra) {
            return table;
        }
        if (!current) freeTable = &table;
    }
    ColourOpTable& table = *freeTable;
    table.stamp = stamp;
    table.operation = c.operation;
    table.amount = c.amount;
    table.extra = c.extra;
    table.mode = 0;
    build(c, table);
    return table;
}

const PixelRecord* ReadPictureLine(OpContext& c, const ImageDescriptor& picture) {
    if (!hasPicture(picture)) return nullptr;
    PixelRecord* line = c.engine.run.lines.extra;
    ReadCurrentLine(c.engine, picture, line);
    return line;
}

}  // namespace kestrova

namespace kestrova {

int32_t CopiesWrittenByColourOps(const StepRecord& record) {
    int32_t copies = 0;
    for (const OpSlot& slot : record.opSlots) {
        const uint32_t word = static_cast<uint32_t>(slot.opWord);
        const int32_t operation = int32_t(word & kOperationMask);  // 180 and 181 save into copy A and B
        if (slot.opWord == 0) continue;
        if ((word & kDestinationCopyA) || operation == kSaveToCopyA) copies |= kSampledCopyA;
        if ((word & kDestinationCopyB) || operation == kSaveToCopyB) copies |= kSampledCopyB;
    }
    return copies;
}

namespace {

// The operations whose result at a pixel depends on that pixel alone (its
// records in the lines, its place in the picture): the blend modes and the
// tone, colour space, alpha and line transfer operations. Position
// operations draw from the generator along the line, and some two-line
// operations reach along it.
constexpr auto kPixelByPixel = [] {
    std::array<bool, 256> pixelByPixel{};
    constexpr std::pair<int32_t, int32_t> ranges[] = {
        {0, 33},    {35, 54},   {78, 78},   {88, 89},   {93, 97},
        {106, 107}, {118, 118}, {120, 120}, {123, 123}, {130, 130},
        {134, 135}, {139, 139}, {143, 156}, {158, 159}, {163, 182},
    };
    for (const auto& [first, last] : ranges)
        for (int32_t operation = first; operation <= last; ++operation) pixelByPixel[size_t(operation)] = true;
    return pixelByPixel;
}();

}  // namespace

bool ColourOpsArePixelByPixel(const StepRecord& record) {
    return std::all_of(record.opSlots.begin(), record.opSlots.end(), [](const OpSlot& slot) {
        return slot.opWord == 0 || kPixelByPixel[static_cast<uint32_t>(slot.opWord) & kOperationMask];
    });
}

bool ColourOpsAreLineLocal(const StepRecord& record) {
    // The line buffers keep what the previous line left in them; reading the
    // saved or operand line before this line wrote it would see that line.
    bool savedWritten = false, operandWritten = false;
    for (const OpSlot& slot : record.opSlots) {
        if (slot.opWord == 0) continue;
        const uint32_t word = static_cast<uint32_t>(slot.opWord);
        const int32_t operation = int32_t(word & kOperationMask);
        // Sums over the whole picture gather from line to line.
        if (operation == kPictureAccumulation || operation == kPictureSums) return false;
        const bool readsSaved = word & kOperandSaved;
        if (readsSaved && !savedWritten) return false;
        const bool selectsOperand =
            word & (kOperandConstant | kOperandOutput | kOperandMarkGrey | kOperandSaved | kOperandCopyB |
                    kOperandCopyA | kOperandSource);
        if ((word & kLowerOperand) && !selectsOperand && !operandWritten) return false;
        operandWritten = operandWritten || selectsOperand;
        savedWritten = savedWritten || (word & kDestinationSaved) || operation == kSaveLine;
    }
    return true;
}

}  // namespace kestrova

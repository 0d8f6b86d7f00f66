// Operations that move the upper line elsewhere: the MarkPlane, the copies and
// the saved line buffer. Operation 54 does nothing (post-processing only).
#include <cstring>

#include "engine/Vocabulary.h"
#include "engine/colour/ColourOperations.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

bool LineTransferOperation(OpContext& c) {
    ImageEngine& engine = c.engine;
    switch (c.operation) {
    case kPostProcessingOnly: return true;
    case kLumaToMarkPlane:
        for (int32_t i = 0; i < c.n; ++i) markOf(engine, i) = uint8_t(c.extra != 0 ? maxOf(c.upper[i]) : lumaOf(c.upper[i]));
        return true;
    case kSaveToCopyA:
    case kSaveToCopyB: {
        const ImageDescriptor& copy = c.operation == kSaveToCopyA ? engine.run.copyA : engine.run.copyB;
        if (copy.pixels) WriteCurrentLine(engine, copy, const_cast<PixelRecord*>(c.upper));
        return true;
    }
    case kSaveLine:
        if (engine.run.lines.saved != c.upper) std::memcpy(engine.run.lines.saved, c.upper, size_t(c.n) * sizeof(PixelRecord));
        return true;
    default: return false;
    }
}

}  // namespace kestrova

// Operations that move the upper line elsewhere: the MarkPlane, the copies and
// the saved line buffer. Operation 54 does nothing (post-processing only).
#include <cstring>

#include "engine/colour/ColourOperations.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {

bool LineTransferOperation(OpContext& c) {
    ImageEngine& engine = c.engine;
    switch (c.operation) {
    case 54: return true;
    case 179:
        for (int32_t i = 0; i < c.n; ++i) markOf(engine, i) = uint8_t(c.extra != 0 ? maxOf(c.upper[i]) : lumaOf(c.upper[i]));
        return true;
    case 180:
    case 181: {
        const ImageDescriptor& copy = c.operation == 180 ? engine.run.copyA : engine.run.copyB;
        if (copy.pixels) WriteCurrentLine(engine, copy, const_cast<PixelRecord*>(c.upper));
        return true;
    }
    case 182:
        if (engine.run.lines.saved != c.upper) std::memcpy(engine.run.lines.saved, c.upper, size_t(c.n) * sizeof(PixelRecord));
        return true;
    default: return false;
    }
}

}  // namespace kestrova

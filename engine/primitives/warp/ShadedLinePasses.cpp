/*
 * Turns a line of region-relative positions into shaded samples: moveByOrigin shifts them onto the
 * picture in place, then the samples are read and the shades laid on, one call each.
 */
#include "engine/primitives/warp/ShadedLinePasses.h"

#include "engine/core/TransferPixels.h"
#include "engine/primitives/common/WarpMaps.h"

namespace kestrova {
namespace {

KESTROVA_VECTOR_LOOPS
void moveByOrigin(int32_t originX, int32_t originY, int32_t n, int32_t* __restrict xs, int32_t* __restrict ys) {
    for (int32_t i = 0; i < n; ++i) {
        xs[i] += originX;
        ys[i] += originY;
    }
}

}  // namespace

void ReadShadedSamples(ImageEngine& engine, const ImageDescriptor& picture, int32_t* xs, int32_t* ys,
                       const int32_t* shades, PixelRecord* line) {
    const RunBlock& run = engine.run;
    const int32_t count = run.cursor.lineLength;
    // The origin is times 10,000, the positions' unit.
    moveByOrigin(run.region.x0 * 10'000, run.region.y0 * 10'000, count, xs, ys);
    ReadSamples(picture, xs, ys, count, line);
    ShadeSamples(line, shades, count);
}

}  // namespace kestrova

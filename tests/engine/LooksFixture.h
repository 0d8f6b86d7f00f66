#pragma once

// Helpers for the tests of the footage-look, band, texture and scatter
// primitives: a recorded step that keeps a copy of the MarkPlane (the
// executor frees it at the end of a run), and the picture's channels.

#include <cstdint>
#include <vector>

#include "engine/core/Dib.h"
#include "engine/core/ImageEngine.h"
#include "engine/core/StepRecord.h"

namespace kestrova::testing {

// What KeepMarkPlane saw on the first line of its step.
inline std::vector<uint8_t>& keptMarkPlane() {
    static std::vector<uint8_t> plane;
    return plane;
}

// Recorded with PushCallbackStep(engine, KeepMarkPlane, 0, 0).
inline void KeepMarkPlane(ImageEngine& engine, const StepRecord&) {
    if (!engine.run.cursor.firstLineOfStep) return;
    const size_t size = size_t(engine.run.region.width) * size_t(engine.run.region.height);
    keptMarkPlane().assign(engine.run.markPlane, engine.run.markPlane + size);
}

inline uint8_t redOf(uint32_t word) { return uint8_t(word >> 16); }
inline uint8_t greenOf(uint32_t word) { return uint8_t(word >> 8); }
inline uint8_t blueOf(uint32_t word) { return uint8_t(word); }
inline uint32_t wordOf(int red, int green, int blue, int alpha = 255) {
    return uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
}

// A picture filled with one word.
inline DibPtr flatPicture(int32_t width, int32_t height, uint32_t word) {
    DibPtr dib = createDib32(width, height, kDibNoFill);
    for (size_t i = 0; i < dib->pixelCount(); ++i) dib->pixels[i] = word;
    return dib;
}

}  // namespace kestrova::testing

/*
 * Sets up and clears the engine's per-run state and fills its fixed lookup tables. It also holds
 * the random generator, the run-setting setters, the lazily allocated whole-picture buffer, and
 * the helpers that fill an ImageDescriptor from a Dib and a ProcessRegion from a size.
 */
#include "engine/core/ImageEngine.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/core/ColourValue.h"
#include "engine/core/ToneCurves.h"

namespace kestrova {

ImageEngine::ImageEngine(WorkArena& workArena) : arena(workArena) { BuildEngineTables(*this); }

void ImageEngine::resetRun() {
    cast = {};
    run = RunBlock{};
    state->clear();
    // The assignment of RunBlock{} above already dropped run.wholePicture, so the buffer freed
    // here is not left referenced.
    ownedWholePicture.reset();
}

void BuildEngineTables(ImageEngine& engine) {
    engine.cast = {};
    engine.randomState = 0;
    EngineTables& t = engine.tables;
    for (int i = 0; i < 256; ++i) {
        t.squareCurve[i] = uint8_t(i * i / 255);
        t.inverseSquareCurve[i] = uint8_t(255 - (255 - i) * (255 - i) / 255);
        // sCurve maps 64 to 32 and 191 to 223. flatteningCurve bends the other way, mapping 64 to
        // 96 and 191 to 159.
        t.sCurve[i] = uint8_t(i < 127 ? i * i / 127 : i == 127 ? 127 : 255 - (255 - i) * (255 - i) / 128);
        t.flatteningCurve[i] =
            uint8_t(i < 127 ? 127 - (127 - i) * (127 - i) / 127 : i == 127 ? 127 : 127 + (i - 127) * (i - 127) / 128);
        t.softCurve[i] = uint8_t(curveE(i, 300));
    }
    for (int k = 0; k < 768; ++k) t.clamp[k] = uint8_t(std::clamp(k - 256, 0, 255));
    for (int k = -256; k < 256; ++k) {
        const int index = k + 256;
        t.nonNegative[index] = k >= 0;
        t.negative[index] = k < 0;
        t.magnitude[index] = uint8_t(std::min(std::abs(k), 255));
        t.magnitudeSquared[index] = t.magnitude[index] * t.magnitude[index];
    }
}

uint32_t EngineRandom(ImageEngine& engine) {
    uint32_t s = engine.randomState;
    const uint32_t odd = (s & 0x7FFE) | 1;
    // The square and the masked state are each below 2^30, so the sum never wraps and stays below
    // 2^31. From state 0 the values run 1, 2, 11, 132.
    s = (s & 0x3FFFFFFF) + odd * odd;
    engine.randomState = s;
    return s;
}

void SetSeed(ImageEngine& engine, int32_t value) { engine.run.settings.seed = value; }

void SetBackground(ImageEngine& engine, int32_t value) {
    // Every value from 0 up becomes a colour with 0x7F in the top byte. A negative value is stored
    // unchanged.
    engine.run.settings.background = value >= 0 ? (ColourValueToRGB(value) & 0xFFFFFF) | 0x7F000000 : value;
}

void SetColumnsFirst(ImageEngine& engine) { engine.run.settings.columnsFirst = 1; }
void SetFixedOrientation(ImageEngine& engine) { engine.run.settings.fixedOrientation = 1; }
void KeepCopyA(ImageEngine& engine) { engine.run.settings.copyA = 1; }
void KeepCopyB(ImageEngine& engine) { engine.run.settings.copyB = 1; }
void UseAlpha(ImageEngine& engine) { engine.run.settings.alphaInUse = 1; }
void UseSourceAlpha(ImageEngine& engine) { engine.run.settings.sourceAlpha = 1; }

PixelRecord* WholePictureBuffer(ImageEngine& engine) {
    if (!engine.run.wholePicture) {
        const size_t count = size_t(engine.run.region.width) * size_t(engine.run.region.height);
        // The records start zeroed. When allocation fails the pointer stays null, and the next
        // call tries again.
        engine.ownedWholePicture.reset(new (std::nothrow) PixelRecord[count]());
        engine.run.wholePicture = engine.ownedWholePicture.get();
    }
    return engine.run.wholePicture;
}

int32_t fillDescriptor(ImageDescriptor& descriptor, Dib* picture) {
    // Zeroing first leaves markPlane unset and segmentTrim and colourOnly at 0 for every filled
    // picture.
    descriptor = ImageDescriptor{};
    if (!picture || !picture->pixels) return 0;
    descriptor.width = picture->width;
    descriptor.height = picture->height;
    descriptor.bitsPerPixel = 32;
    descriptor.pixels = picture->pixels.get();
    return 1;
}

int32_t fillProcessRegion(ProcessRegion& r, int32_t width, int32_t height) {
    r = ProcessRegion{};
    if (width <= 0 || height <= 0) return 0;
    auto inverse = [](double v) { return v == 0 ? 1.0 : 1.0 / v; };
    r.x1 = width;
    r.y1 = height;
    r.width = width;
    r.height = height;
    // A one-pixel side has span 0, and the guard holds its inverse at 1.0 instead of dividing by
    // zero.
    r.spanX = std::max(width - 1, 0);
    r.spanY = std::max(height - 1, 0);
    r.inverseSpanX = inverse(r.spanX);
    r.inverseSpanY = inverse(r.spanY);
    r.halfX = r.spanX / 2;
    r.halfY = r.spanY / 2;
    // At most one aspect differs from 1: the axis with the longer half gets shorter half / longer
    // half, and the other axis stays 1.
    r.aspectX = r.halfX >= r.halfY && r.halfX != 0 ? r.halfY / r.halfX : 1;
    r.aspectY = r.halfY > r.halfX && r.halfY != 0 ? r.halfX / r.halfY : 1;
    r.halfMin = std::min(r.halfX, r.halfY);
    r.inverseHalfX = inverse(r.halfX);
    r.inverseHalfY = inverse(r.halfY);
    r.inverseHalfMin = inverse(r.halfMin);
    r.valid = 1;
    return 1;
}

}  // namespace kestrova

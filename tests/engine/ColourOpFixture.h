#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/PixelRecord.h"

namespace kestrova::testing {

inline PixelRecord px(int red, int green, int blue, int alpha = 255) {
    PixelRecord p{};
    p.red = uint8_t(red);
    p.green = uint8_t(green);
    p.blue = uint8_t(blue);
    p.alpha = uint8_t(alpha);
    p.luma = lumaOf(p);
    p.inside = 1;
    return p;
}

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};
inline Rgb rgb(const PixelRecord& p) { return {p.red, p.green, p.blue}; }

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

// An engine set up as the executor leaves it on the first line of a step that
// processes one row of a picture `length` pixels wide and one pixel high, with
// line buffers, LineRing lines (8 padding records each side), a MarkPlane and
// a source picture of its own.
struct LineFixture {
    static constexpr int kMax = 16;
    std::unique_ptr<ImageEngine> owned = std::make_unique<ImageEngine>();
    ImageEngine& engine = *owned;
    std::array<PixelRecord, kMax> output{}, operand{}, auxiliary{}, saved{}, extra{};
    std::array<std::array<PixelRecord, kMax + 16>, 17> ring{};
    std::array<uint8_t, kMax> mark{};
    std::vector<uint32_t> sourcePixels = std::vector<uint32_t>(kMax, 0);

    explicit LineFixture(int length) {
        RunBlock& run = engine.run;
        run.cursor.executing = 1;
        run.cursor.firstLineOfStep = 1;
        run.cursor.lineLength = length;
        run.cursor.alongX = 1;
        run.cursor.extentX = length;
        run.cursor.extentY = 1;
        fillProcessRegion(run.region, length, 1);
        run.lines.output = output.data();
        run.lines.operand = operand.data();
        run.lines.auxiliary = auxiliary.data();
        run.lines.saved = saved.data();
        run.lines.extra = extra.data();
        for (int k = 0; k < 17; ++k) run.lines.ring[k] = ring[k].data();
        run.lines.input = ring[8].data() + 8;
        run.markLine = mark.data();
        run.markStride = 1;
        run.source.width = length;
        run.source.height = 1;
        run.source.bitsPerPixel = 32;
        run.source.pixels = sourcePixels.data();
    }

    PixelRecord* input() { return engine.run.lines.input; }
    void setSource(int i, const PixelRecord& p) { sourcePixels[i] = pixelWord(p); }
};

}  // namespace kestrova::testing

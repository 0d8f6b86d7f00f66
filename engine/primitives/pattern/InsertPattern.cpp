/*
 * Lays a pattern of square cells over the picture's transparent areas and writes it out line by
 * line. On the step's first line, lay builds the whole layer at once from the step's picture and
 * keeps it in the run state, drawing from the engine's generator place by place. Every line, the
 * first included, then copies its pixels' words from that layer, so later lines rely on the first
 * line having run.
 */
#include "engine/primitives/pattern/InsertPattern.h"

#include <algorithm>

#include "engine/core/PrimitiveState.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/GeneratorRandom.h"
#include "engine/primitives/common/WholePictureStep.h"

namespace kestrova {
namespace {

// Alpha 255 with a black colour: the word for the ground and for every opaque input pixel.
inline constexpr uint32_t kOpaqueBlack = 0xFF000000u;
inline constexpr int32_t kClearBelow = 128;

uint32_t colourWord(const PixelRecord& p) {
    return uint32_t(p.red) << 16 | uint32_t(p.green) << 8 | p.blue;
}

// Draws the top left corner of the piece a cell is cut from: the first of
// kTries places drawn over the whole picture that is opaque, else the last.
inline constexpr int32_t kTries = 8;
// The first opaque one of eight draws becomes the corner; if none is opaque, the last draw is
// kept.
void pieceCorner(ImageEngine& engine, const std::vector<PixelRecord>& input, int32_t width, int32_t height,
                 int32_t& cornerX, int32_t& cornerY) {
    bool found = false;
    for (int32_t t = 0; t < kTries; ++t) {
        const int32_t x = std::min(int32_t(RandomShare(engine) * width), width - 1);
        const int32_t y = std::min(int32_t(RandomShare(engine) * height), height - 1);
        // Both coordinates are still drawn after an opaque place is found, so every call uses
        // sixteen numbers however early the search succeeds.
        if (found) continue;
        cornerX = x;
        cornerY = y;
        found = input[size_t(x) + size_t(y) * size_t(width)].alpha >= kClearBelow;
    }
}

WordPicture lay(ImageEngine& engine, const std::vector<PixelRecord>& input, int32_t width, int32_t height,
                int32_t colour, int32_t smallest, int32_t largest, int32_t frequency) {
    WordPicture layer = FilledWordPicture(width, height, kOpaqueBlack);
    // Example: largest -10 gives step 10 and widest 9, and smallest 4 gives narrowest 4; a side
    // draw of 0.5 gives side 4 + int(0.5 * 6) = 7, set (10 - 7) / 2 = 1 pixel in from the place's
    // corner.
    const int32_t step = std::clamp(largest < 0 ? -largest : largest, 1, 512);
    const int32_t widest = std::max(step - 1, 1);
    const int32_t narrowest = std::clamp(smallest < 0 ? -smallest : smallest, 1, widest);
    const auto pixel = [&](int32_t x, int32_t y) -> const PixelRecord& {
        return input[size_t(x) + size_t(y) * size_t(width)];
    };
    for (int32_t top = 0; top < height; top += step)
        for (int32_t left = 0; left < width; left += step) {
            // Both draws and the corner search come before the frequency test, so a skipped place
            // uses as many numbers as a laid one and later places get the same draws whatever the
            // frequency.
            const double pick = RandomShare(engine), sideDraw = RandomShare(engine);
            int32_t cornerX = 0, cornerY = 0;
            if (colour == kInsertPictureColour) pieceCorner(engine, input, width, height, cornerX, cornerY);
            if (pick * 100 >= frequency) continue;
            const int32_t side = std::min(narrowest + int32_t(sideDraw * (widest - narrowest + 1)), widest);
            const int32_t x0 = left + (step - side) / 2, y0 = top + (step - side) / 2;
            // Cells near the right or bottom border are cut off there.
            for (int32_t y = y0; y < std::min(y0 + side, height); ++y)
                for (int32_t x = x0; x < std::min(x0 + side, width); ++x) {
                    if (pixel(x, y).alpha >= kClearBelow) continue;
                    // Neither branch sets the top byte, so every written cell pixel gets alpha 0;
                    // the piece is read at the pixel's offset in the cell from the corner, clamped
                    // at the edges.
                    const uint32_t word =
                        colour == kInsertPictureColour
                            ? colourWord(pixel(std::min(cornerX + x - x0, width - 1),
                                               std::min(cornerY + y - y0, height - 1)))
                            : uint32_t(colour) & 0xFFFFFFu;
                    layer.at(x, y) = word;
                }
        }
    return layer;
}

}  // namespace

void InsertPattern(ImageEngine& engine, int32_t colour, int32_t smallest, int32_t largest, int32_t frequency) {
    if (!engine.executing()) {
        RecordStep(engine, InsertPattern, kIndependentLineStep, colour, smallest, largest, frequency);
        return;
    }
    WordPicture& layer = RunState<WordPicture>(engine);
    if (engine.run.cursor.firstLineOfStep) {
        const ProcessRegion& region = engine.run.region;
        layer = lay(engine, ReadStepPicture(engine), region.width, region.height, colour, smallest, largest,
                    frequency);
    }
    const ExecutionCursor& c = engine.run.cursor;
    const PixelRecord* input = engine.run.lines.input;
    PixelRecord* output = engine.run.lines.output;
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    // Pixel i of the line sits at (x, y), advanced by alongX and alongY, so a line may run across
    // or down the layer.
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY) {
        PixelRecord& out = output[i];
        out = input[i];
        // The word is read as 0xAARRGGBB; luma is then recomputed from the new colour.
        const uint32_t word = layer.at(x, y);
        out.blue = uint8_t(word);
        out.green = uint8_t(word >> 8);
        out.red = uint8_t(word >> 16);
        out.alpha = uint8_t(word >> 24);
        out.luma = lumaOf(out);
    }
}

}  // namespace kestrova

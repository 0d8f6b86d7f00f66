/*
 * Prints a picture as three solid or halftoned process inks. For each pixel, CmyColoursPicture
 * decides which inks land and multiplies their print colours into white paper. It packs that
 * colour and an ink mark into one word. While executing, CmyColours has RunWholePictureStep build
 * that picture, then copies marks for the current line.
 */
#include "engine/primitives/pattern/CmyColours.h"

#include <algorithm>
#include <cmath>

#include "engine/colour/ColourOperations.h"
#include "engine/core/Recording.h"
#include "engine/primitives/common/DotScreen.h"
#include "engine/primitives/common/EdgePlanes.h"

namespace kestrova {
namespace {

// The inks as they print on white paper (red, green, blue), and their screen angles.
struct Ink {
    int32_t red, green, blue;
    double angle;
};
constexpr Ink kInks[3] = {{0, 166, 226, 15}, {228, 0, 124, 75}, {255, 236, 0, 0}};
// The MarkPlane byte of a pixel that took ink; bare paper marks 0.
constexpr uint32_t kInkedMark = 255;

}  // namespace

WordPicture CmyColoursPicture(const std::vector<PixelRecord>& picture, int32_t width, int32_t height, int32_t outline,
                              int32_t screened) {
    const LumaPlane plane = LumaPlaneOf(picture, width, height);
    const int32_t lines = std::clamp(outline, 0, 400);
    const double cell = std::max(4.0, std::max(width, height) / 160.0);
    WordPicture result = FilledWordPicture(width, height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const PixelRecord& p = picture[size_t(x) + size_t(y) * size_t(width)];
            const SobelGradient g = plane.sobel(x, y);
            // Integer steps: a Sobel magnitude of 400 gives 100, and outline 200 then adds 200 to
            // every ink.
            const int32_t edge = int32_t(std::sqrt(double(g.x) * g.x + double(g.y) * g.y)) / 4 * lines / 100;
            const int32_t separation[3] = {255 - p.red, 255 - p.green, 255 - p.blue};
            int32_t paper[3] = {255, 255, 255};
            uint32_t covered = 0;
            for (int k = 0; k < 3; ++k) {
                const double tone = std::min(separation[k] + edge, 255) / 255.0;
                // Unscreened, an ink lands where its separation plus the edge reaches 128.
                const bool inked = screened ? tone - 0.5 > DotScreen(x, y, cell, kInks[k].angle) : tone >= 0.5;
                if (!inked) continue;
                covered = kInkedMark;
                // Overprints multiply with truncation: cyan then yellow gives red 0, green 255 *
                // 166 / 255 * 236 / 255 = 153, blue 0.
                paper[0] = paper[0] * kInks[k].red / 255;
                paper[1] = paper[1] * kInks[k].green / 255;
                paper[2] = paper[2] * kInks[k].blue / 255;
            }
            // Word layout: ink mark in the top byte, then red, green, blue.
            result.words[size_t(x) + size_t(y) * size_t(width)] =
                covered << 24 | uint32_t(paper[0]) << 16 | uint32_t(paper[1]) << 8 | uint32_t(paper[2]);
        }
    return result;
}

void CmyColours(ImageEngine& engine, int32_t outline, int32_t screened) {
    if (!engine.executing()) {
        RecordStep(engine, CmyColours, kIndependentLineStep, outline, screened);
        return;
    }
    RunWholePictureStep(engine, [&](const std::vector<PixelRecord>& picture, int32_t width, int32_t height) {
        return CmyColoursPicture(picture, width, height, outline, screened);
    });
    const WordPicture& result = RunState<WordPicture>(engine);
    const ExecutionCursor& c = engine.run.cursor;
    // This loop only sets each pixel's MarkPlane byte, from the top byte of the word at its
    // position.
    for (int32_t i = 0; i < c.lineLength; ++i)
        markOf(engine, i) = uint8_t(result.at(c.lineOffsetX + i * c.alongX, c.lineOffsetY + i * c.alongY) >> 24);
}

}  // namespace kestrova

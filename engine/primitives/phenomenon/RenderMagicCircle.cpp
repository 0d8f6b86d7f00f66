/*
 * Draws a magic circle: two six-pointed stars, three rings and six small circles in white, on a
 * dark grey disc around the region's middle that clears everything outside it. On the step's first
 * line, DrawMagicCircleFigure writes the figure into the output picture. Each line then reads its
 * line of that picture, lifts the disc's pixels to at least grey 32 or zeroes those outside the
 * disc, and writes the line back. The figure must be drawn before the first line is read, or that
 * line would lack it.
 */
#include "engine/primitives/phenomenon/RenderMagicCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Drawing.h"
#include "engine/core/Recording.h"
#include "engine/core/TransferPixels.h"

namespace kestrova {
namespace {

// The corners of the unit triangle pointing up, at 0, 120 and 240 degrees
// from straight up.
constexpr double kCornerAngles[3] = {0.0, 2.0943951023928, 4.1887902047856};
constexpr double kStarScales[2] = {0.9, 0.7};
constexpr double kRingRadii[3] = {0.8, 0.9, 1.0};
constexpr double kSmallCircleAngles[6] = {30, 90, 150, 210, 270, 330};  // degrees, between the star's points
constexpr double kSmallCircleOrbit = 0.9;
constexpr double kSmallCircleRadius = 0.1;
constexpr uint8_t kDiscGrey = 32;

}  // namespace

void DrawMagicCircleFigure(const ImageDescriptor& picture, double R, int32_t mx, int32_t my, int32_t x0, int32_t y0) {
    PixelRecord white = kOnesPixel;
    // Each side leaves its end pixel to the next one, so the corners are written once.
    ImageDescriptor trimmed = picture;
    trimmed.segmentTrim = 1;
    for (double u : kStarScales)
        for (double flip : {1.0, -1.0}) {
            int32_t corners[3][2];
            for (int k = 0; k < 3; ++k) {
                const double cx = std::sin(kCornerAngles[k]), cy = -std::cos(kCornerAngles[k]);
                corners[k][0] = x0 + static_cast<int32_t>(mx + u * R * cx);
                corners[k][1] = y0 + static_cast<int32_t>(flip * u * R * cy + my);
            }
            for (int k = 0; k < 3; ++k) {
                const int32_t* from = corners[k];
                const int32_t* to = corners[(k + 1) % 3];
                DrawSegment(trimmed, from[0], from[1], to[0], to[1], white, kWriteReplace);
            }
        }
    for (double radius : kRingRadii)
        DrawCircle(picture, mx + x0, my + y0, static_cast<int32_t>(radius * R), white);
    for (double degrees : kSmallCircleAngles) {
        // Converts degrees to radians. The small circles sit at the outer star's corner radius,
        // between its points.
        const double alpha = degrees * 0.01745329251994;
        const int32_t x = static_cast<int32_t>(std::sin(alpha) * kSmallCircleOrbit * R + mx) + x0;
        const int32_t y = static_cast<int32_t>(-std::cos(alpha) * kSmallCircleOrbit * R + my) + y0;
        DrawCircle(picture, x, y, static_cast<int32_t>(kSmallCircleRadius * R), white);
    }
}

void MagicCircleDiscPixel(double R, int32_t dx, int32_t dy, PixelRecord& p) {
    const double d2 = double(dx) * dx + double(dy) * dy;
    // A disc of radius 0 holds nothing: every pixel is outside it.
    if (R * R == 0 || d2 / (R * R) > 1) {
        p = kZeroPixel;
        return;
    }
    // Only the colour channels are raised: white figure lines stay 255, other pixels inside become
    // at least 32, and alpha is kept.
    p.blue = std::max(p.blue, kDiscGrey);
    p.green = std::max(p.green, kDiscGrey);
    p.red = std::max(p.red, kDiscGrey);
}

void RenderMagicCircle(ImageEngine& engine, int32_t sizePercent) {
    if (!engine.executing()) {
        RecordStep(engine, RenderMagicCircle, StepShape{1, 0, 0}, sizePercent);
        return;
    }
    RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    const ProcessRegion& r = run.region;
    const double R = r.halfMin * sizePercent * 0.01;
    // The figure and the disc centre on the region's middle, truncated, and not on the effect
    // centre.
    const int32_t mx = static_cast<int32_t>(r.halfX), my = static_cast<int32_t>(r.halfY);
    if (c.firstLineOfStep) DrawMagicCircleFigure(run.output, R, mx, my, r.x0, r.y0);
    PixelRecord* line = run.lines.output;
    ReadCurrentLine(engine, run.output, line);
    int32_t x = c.lineOffsetX, y = c.lineOffsetY;
    for (int32_t i = 0; i < c.lineLength; ++i, x += c.alongX, y += c.alongY)
        MagicCircleDiscPixel(R, x - mx, y - my, line[i]);
    WriteCurrentLine(engine, run.output, line);
}

}  // namespace kestrova

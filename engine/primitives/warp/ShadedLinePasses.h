#pragma once

// The line loop of the shaded wave mappings in passes the compiler
// vectorises: the mapping fills a whole line of sample positions and shades
// in its own branch-free passes, the line's samples are read in one call,
// and the shades are laid on in one pass. Positions and shades equal to a
// per-pixel mapping's give the very bytes SampleShadedLine gives.

#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/core/VectorLoops.h"
#include "engine/primitives/common/HeldSourceLanes.h"
#include "engine/primitives/common/SettledLanes.h"

namespace kestrova {

// The pixels of the current line as a pass walks them: the first one's
// column and row in the region, the step along the line, and how many.
struct LinePlaces {
    int32_t x, y, alongX, alongY, count;
};

// std::lround(v) for a finite v well inside the int32 range, in lanes: the
// fraction trunc leaves is exact, and halves go away from zero.
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t NearestWholeInLine(double v) {
    const double whole = std::trunc(v);
    const double rest = v - whole;
    return static_cast<int32_t>(whole + (rest >= 0.5 ? 1.0 : 0.0) - (rest <= -0.5 ? 1.0 : 0.0));
}

// How far from the region's corner a mapping's positions may reach for it
// to take them as near: SourceAt holds none of them, and in 1/10,000 pixel
// they are far inside the int32 range.
inline constexpr double kNearPositions = 90'000.0;

// SourceAtLane, for kNear positions (finite, within
// kNearPositions) without the holds they never meet: the rounding alone.
template <bool kNear>
KESTROVA_NO_TRAPS [[gnu::always_inline]] inline int32_t SourceCoordinateInLine(double pixels) {
    if constexpr (kNear) return NearestWholeInLine(pixels * 10'000.0);
    else return SourceAtLane(pixels);
}

// Moves a line's positions (1/10,000 pixel, relative to the region) by the
// region's origin, reads their samples from picture into line, and lightens
// (shade > 0) or darkens (shade < 0) each sample's colour by |shade| / 256
// of the way, shades held to -256..256; alpha kept, the luma of a shaded
// sample worked out again, an unshaded sample left as read.
void ReadShadedSamples(ImageEngine& engine, const ImageDescriptor& picture, int32_t* xs, int32_t* ys,
                       const int32_t* shades, PixelRecord* line);

// SampleShadedLine for a mapping that places a whole line at once:
// placeLine(places, xs, ys, shades) sets each pixel's source position (in
// 1/10,000 pixel, relative to the region) and shade.
template <class PlaceLine>
void SampleShadedLineInPasses(ImageEngine& engine, const ImageDescriptor& picture, PlaceLine&& placeLine) {
    const RunBlock& run = engine.run;
    const ExecutionCursor& c = run.cursor;
    if (c.lineLength <= 0) return;
    LineScratch scratch(engine.arena);
    const size_t count = size_t(c.lineLength);
    int32_t* xs = scratch.take<int32_t>(count);
    int32_t* ys = scratch.take<int32_t>(count);
    int32_t* shades = scratch.take<int32_t>(count);
    if (!xs || !ys || !shades) return;
    placeLine(LinePlaces{c.lineOffsetX, c.lineOffsetY, c.alongX, c.alongY, c.lineLength}, xs, ys, shades);
    ReadShadedSamples(engine, picture, xs, ys, shades, run.lines.output);
}

}  // namespace kestrova

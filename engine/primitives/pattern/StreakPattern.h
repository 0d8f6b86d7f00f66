#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The layouts and flags of StreakPattern's mode word.
enum StreakLayout : int32_t {
    kStreaksRandom = 0,      // every streak in a direction of its own
    kStreaksRadial = 1,      // along the rays from the effect centre
    kStreaksEllipse = 2,     // around the centre, on ellipses of the picture's shape
    kStreaksHorizontal = 3,
    kStreaksVertical = 4,
};
inline constexpr int32_t kStreakLayoutMask = 0xF;
inline constexpr uint32_t kStreaksTapered = 0x08000000;    // thin and fade towards both ends
inline constexpr uint32_t kStreaksOnBlack = 0x20000000;    // on a black ground; clear: over the input
inline constexpr uint32_t kStreaksCopyAColour = 0x40000000;  // each coloured from copy A at its middle
inline constexpr uint32_t kStreaksScreened = 0x80000000;   // screened onto the ground; clear: cover it

// StreakPattern(mode, size, ratio, interval, colours, range, fade): a
// generator of straight streaks. The picture is cut into cells of interval
// pixels (at least 2); ratio percent of them (0..100, chosen at random) hold
// a streak through a random point of the cell. A streak is half to all of
// size percent of the interval long (size at least 1: 200 reaches two cells)
// and 1 + interval / 8 pixels thick, edges anti-aliased; its direction follows the layout in the mode word's low four
// bits (StreakLayout; other values as random), turned at random by up to
// range / 2 degrees either way (0 keeps the layout exactly, 360 and more
// leaves the direction free). Its level is drawn between the two grey levels
// packed in colours (bits 0..7 and bits 16..23, in either order) and falls
// along the streak from its head to its tail by fade / 256 (0..256) of
// itself; a streak whose middle lies where the MarkPlane is set is dimmed by
// the mark, (255 - mark) / 255, so streaks keep off what an earlier step
// marked (a fresh MarkPlane holds nothing back). Streaks meeting keep the
// brighter. The flags of the mode word (kStreaks...) choose tapered ends, the
// ground, copy A's colours (grey while no copy A is kept) and screening; the
// output keeps the input's alpha. The cells are drawn in a fixed order from
// the engine's generator, seeded with the run's seed and the step's index,
// so two calls in one effect draw different streaks. The streaks are drawn
// into a per-run picture on the step's first line, at a cost of their
// pixels; every line then only blends. Recorded with seven arguments; one
// step, ring 1, write-back 1, lines independent.
void StreakPattern(ImageEngine& engine, int32_t mode, int32_t size, int32_t ratio, int32_t interval, int32_t colours,
                   int32_t range, int32_t fade);

}  // namespace kestrova

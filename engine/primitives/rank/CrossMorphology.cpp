/*
 * Replaces each pixel by the darkest or brightest of its five-pixel cross, reading the three lines
 * of the ring. A later candidate wins a tie. When the winner has no inside flag, the centre record
 * is copied instead.
 */
#include "engine/primitives/rank/CrossMorphology.h"

namespace kestrova {

void CrossMorphologyLine(const LineNeighbourhood& ring, CrossPick pick, std::span<PixelRecord> out) {
    const PixelRecord* upper = ring.line(-1);
    const PixelRecord* centre = ring.line(0);
    const PixelRecord* lower = ring.line(1);
    const bool darkest = pick == CrossPick::darkest;
    for (int32_t x = 0; x < ring.length; ++x) {
        // From the lowest preference to the highest: a later candidate wins
        // a tie.
        const PixelRecord* const candidates[5] = {&centre[x], &centre[x - 1], &upper[x], &lower[x], &centre[x + 1]};
        const PixelRecord* best = candidates[0];
        for (const PixelRecord* c : candidates) {
            // The <= and >= let an equal luma replace the best so far, so the later candidate
            // wins.
            if (darkest ? c->luma <= best->luma : c->luma >= best->luma) best = c;
        }
        // A record from outside the picture is never copied; the centre stands in for it.
        out[x] = best->inside ? *best : centre[x];
    }
}

}  // namespace kestrova

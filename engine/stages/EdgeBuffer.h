#pragma once

// The EdgeBuffer: four signed int32 edge values per pixel of the current
// line, written by the outline stage and read by the second neighbourhood
// stage, the gradient map and the pixel tagging. Most operators make lines
// negative, so that adding an edge value to a pixel darkens it. It lives in the
// WorkArena's edge area, sized for the longest line.

#include <cstdint>

#include "engine/core/ImageEngine.h"
#include "engine/stages/PostStageFamilies.h"
#include "engine/stages/PostStages.h"

namespace kestrova {

struct EdgeValues {
    int32_t red, green, blue, luma;
};
static_assert(sizeof(EdgeValues) == 4 * sizeof(int32_t));

// The edge of colour channel k in the order of channels(): 0 blue, 1 green, 2 red.
inline int32_t& edgeOf(EdgeValues& e, int32_t k) { return k == 0 ? e.blue : k == 1 ? e.green : e.red; }
inline int32_t edgeOf(const EdgeValues& e, int32_t k) { return k == 0 ? e.blue : k == 1 ? e.green : e.red; }

inline EdgeValues* EdgeBufferLine(const ImageEngine& engine) {
    return reinterpret_cast<EdgeValues*>(engine.arena.edgeArea());
}

// Fills the EdgeBuffer for the current output line from the LineRing (and,
// for operators 26..28, the output line and the previous line's output).
// radius 1..8; amount in percent, its sign picks the luma rule of operators
// 2..13. recordedMagnitude is the step's word 183, kept by operators 26..28.
// Returns the magnitude flag: 1 when the values are magnitudes.
int32_t OutlineStage(ImageEngine& engine, int32_t typeWord, int32_t radius, int32_t amount,
                     int32_t recordedMagnitude);

// The second neighbourhood stage (StageParams 190..194): turns the output line
// and the EdgeBuffer into the final blue, green, red. magnitude is the flag the
// outline stage returned.
void PrepareSecondNeighbourhood(StageLine& s);
void SecondNeighbourhoodStage(StageLine& s, int32_t magnitude);

}  // namespace kestrova

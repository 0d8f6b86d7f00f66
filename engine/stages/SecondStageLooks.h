#pragma once

// The colour looks of the second neighbourhood stage: the style list of the
// general adjustments (types 2..25, which the drawing and painting effects
// also use as their finishing looks), the per-hue saturation of vividness
// (26), the pastel types 34 and 36, the flat paint of type 37 and
// the two rainbows (44 by the tone, 45 by the place). Each changes the
// pixel's colour and then adds the luma edge E_Y of the EdgeBuffer, so an
// outline, when the step has one, is drawn over the look.

#include <cstdint>

#include "engine/stages/EdgeBuffer.h"
#include "engine/stages/PostStageFamilies.h"

namespace kestrova {

// True for the types this file handles.
bool IsSecondStageLook(int32_t type);

// Builds the type's per-step table into s.state.secondStageTone (first line).
void PrepareSecondStageLook(StageLine& s, int32_t type);

// Rewrites blue, green and red of the output line.
void SecondStageLook(StageLine& s, int32_t type, const EdgeValues* edges);

// The pure hue h (0..1535: six sectors of 256 from red through yellow, green,
// cyan, blue and magenta back to red) at full saturation and value, as blue,
// green, red.
void RainbowColour(int32_t h, int32_t out[3]);

// The position of a coloured pixel on the same hue circle, or -1 for a grey.
int32_t HuePosition(int32_t red, int32_t green, int32_t blue);

}  // namespace kestrova

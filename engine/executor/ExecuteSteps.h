#pragma once

#include "engine/core/Dib.h"
#include "engine/core/ImageEngine.h"

namespace kestrova {

// Runs the recorded StepList over input line by line and returns a new picture
// of the input's size. Null when the input is not usable, memory runs out, the
// recording overflowed, or the run was aborted (engine.abortRequested, asked
// after every line). The input is not changed. Everything the run allocates is
// freed before it returns.
DibPtr ExecuteSteps(ImageEngine& engine, const Dib* input);

// The direction of the picked point seen from the picture's middle, in degrees
// (0 up, 90 left, 180 down, 270 right), or -1 when no point is in force.
double PointAngle(const ImageEngine& engine);

// For a step that makes its own input line instead of reading the LineRing:
// paddedLine (line length + 16 records, 8 of padding at each end) becomes
// the input line of the current line, which the step's colour operations and
// post-stages then read. It must live until the line is done.
void ReplaceInputLine(ImageEngine& engine, PixelRecord* paddedLine);

}  // namespace kestrova

#pragma once

#include "engine/core/ImageEngine.h"

namespace kestrova {

// Copies the input line to the output line buffer: the step that carries
// colour operations and post-stages when nothing else produces the output.
// Recorded in slot 0, ring and write-back on.
void CopyInputToOutput(ImageEngine& engine, const StepRecord& record);

// Does nothing; recorded with ring and write-back off, so a following colour
// operation starts a step of its own.
void NullStep(ImageEngine& engine, const StepRecord& record);

}  // namespace kestrova

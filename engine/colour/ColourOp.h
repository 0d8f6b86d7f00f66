#pragma once

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// The per-pixel operation engine. While recording it attaches (opWord, amount,
// extra) to the last step as its next colour operation; during execution it
// applies the operation to the current line.
void ApplyColourOp(ImageEngine& engine, int32_t opWord, int32_t amount, int32_t extra);

}  // namespace kestrova

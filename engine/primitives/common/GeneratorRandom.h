#pragma once

// Random numbers for the generators and random mappings that build their
// tables from the engine's generator on a step's first line.

#include <cstdint>

#include "engine/core/ImageEngine.h"

namespace kestrova {

// A share 0..1 in steps of 1/10,000 from the engine's generator. It is taken
// from the generator's upper bits: its lowest bits repeat with a short
// period (every square of an odd number is 1 modulo 8), which would make
// draws that recur every few calls fall alike.
inline double RandomShare(ImageEngine& engine) { return int32_t((EngineRandom(engine) >> 8) % 10001) * 0.0001; }

}  // namespace kestrova

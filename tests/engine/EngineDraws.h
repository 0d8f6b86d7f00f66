#pragma once

#include <cstdint>

namespace kestrova::testing {

// The engine's generator written out, for tests that predict what a
// primitive draws: s = (s & 0x3FFFFFFF) + ((s & 0x7FFE) | 1)^2. On a step's
// first line it starts from the run's seed.
struct EngineDraws {
    uint32_t state;
    uint32_t next() {
        const uint32_t odd = (state & 0x7FFE) | 1;
        state = (state & 0x3FFFFFFF) + odd * odd;
        return state;
    }
};

}  // namespace kestrova::testing

#pragma once

#include <cstdint>

namespace kestrova {

// The number of threads a run spreads the lines of a step over when the
// engine does not set its own: KESTROVA_THREADS when it holds a number from 1
// to 256, else the machine's hardware threads. 1 runs every line on the
// calling thread, one after the other.
int32_t ExecutionThreads();

// Sets the process default (values below 1 restore the automatic choice).
void SetExecutionThreads(int32_t threads);

}  // namespace kestrova

/*
 * Picks the thread count for a run: a value set through SetExecutionThreads wins, otherwise an
 * automatic count computed once from KESTROVA_THREADS or the hardware.
 */
#include "engine/executor/ExecutionThreads.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace kestrova {
namespace {

constexpr int32_t kMostThreads = 256;

std::atomic<int32_t> chosenThreads{0};

int32_t automaticThreads() {
    if (const char* text = std::getenv("KESTROVA_THREADS")) {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end != text && *end == '\0' && value >= 1 && value <= kMostThreads) return static_cast<int32_t>(value);
    }
    const unsigned hardware = std::thread::hardware_concurrency();
    // hardware_concurrency may report 0 when it cannot tell, and the clamp turns that into 1.
    return std::clamp<int32_t>(static_cast<int32_t>(hardware), 1, kMostThreads);
}

}  // namespace

int32_t ExecutionThreads() {
    const int32_t chosen = chosenThreads.load(std::memory_order_relaxed);
    if (chosen > 0) return chosen;
    static const int32_t automatic = automaticThreads();
    return automatic;
}

void SetExecutionThreads(int32_t threads) {
    // Storing 0 hands the choice back to the automatic count, and requests over 256 are capped.
    chosenThreads.store(threads < 1 ? 0 : std::min(threads, kMostThreads), std::memory_order_relaxed);
}

}  // namespace kestrova

#pragma once

// How a primitive keeps state. There are two lifetimes and one way for each:
//
// - RunState<T>(engine): one object of the primitive's own type T for the
//   whole run, value-initialised (all zero) on its first request in the run,
//   shared by every line. A primitive declares T beside itself and builds its
//   tables into it on the first line of its step:
//
//       struct BilateralTables { ... };
//       BilateralTables& tables = RunState<BilateralTables>(engine);
//       if (engine.run.cursor.firstLineOfStep) tables = BilateralFilterTables(...);
//
//   Whatever the first line of a step writes there, the other lines only read,
//   so lines that run at the same time share it safely.
//
// - LineScratch: typed, bounds-checked arrays carved from the running
//   worker's WorkArena scratch area for the work of a line. A primitive carves
//   the same arrays in the same order on every line; only a step whose lines
//   run in order, one after the other, may keep something there from one line
//   to the next (a sliding window, the lines already seen).
//
// Adding a state type touches only the primitive's own files.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/WorkArena.h"

namespace kestrova {

struct ImageEngine;

// The run's primitive state objects, one per type.
class RunStateStore {
public:
    template <class T>
    T& get() {
        std::lock_guard lock(mutex_);
        for (const Entry& e : entries_)
            if (e.key == &kKey<T>) return *static_cast<T*>(e.object.get());
        auto object = std::make_unique<T>();
        T& result = *object;
        entries_.push_back({&kKey<T>, Owned(object.release(), [](void* p) { delete static_cast<T*>(p); })});
        return result;
    }

    // Forgets every object: the next run starts from zero.
    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    template <class T>
    static inline const char kKey = 0;  // one address per type
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        const void* key;
        Owned object;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

// Carves the WorkArena's scratch area into the arrays one line works with.
// Arrays are sized from the arena's line capacity, never from a fixed line
// length; a request that does not fit returns null.
class LineScratch {
public:
    explicit LineScratch(const WorkArena& arena) : next_(arena.scratch()), end_(next_ + arena.scratchBytes()) {}

    // count elements of T, aligned for T; null when the area is exhausted.
    template <class T>
    T* take(size_t count) {
        const size_t misalignment = reinterpret_cast<uintptr_t>(next_) % alignof(T);
        uint8_t* start = next_ + (misalignment ? alignof(T) - misalignment : 0);
        if (start > end_ || count > static_cast<size_t>(end_ - start) / sizeof(T)) return nullptr;
        next_ = start + count * sizeof(T);
        return reinterpret_cast<T*>(start);
    }

private:
    uint8_t* next_;
    uint8_t* end_;
};

}  // namespace kestrova

#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ImageEngine.h"
#include "engine/core/WorkArena.h"
#include "engine/executor/ColumnBand.h"

namespace kestrova {

// A thread of the executor's own and the engine it runs lines on: its
// WorkArena holds its LineRing, line buffers, EdgeBuffer and LineScratch, its
// ColumnBand the columns of its bands. The thread starts with the worker and
// waits for tasks until the worker is destroyed; idle workers are kept for
// the next step and the next run, and joined when the process exits.
class BandWorker {
public:
    BandWorker();
    // Lets a task that runs finish, then joins the thread.
    ~BandWorker();
    BandWorker(const BandWorker&) = delete;
    BandWorker& operator=(const BandWorker&) = delete;

    // False when the thread could not start or the arena holds no memory.
    bool ready() const { return thread_.joinable() && arena.lineCapacity() > 0; }

    // Runs task on the worker's thread. The caller learns of its end through
    // the task itself, and posts the next one only after that.
    void post(std::function<void()> task);

    WorkArena arena;
    ImageEngine engine{arena};
    ColumnBand columnBand;

private:
    void waitForTasks();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> task_;
    bool quit_ = false;
    std::thread thread_;  // last, so that it starts when the rest is built
};

// Up to count idle workers (made when too few are idle; fewer when threads
// or memory run out). Every run takes its own, so runs on several threads at
// once do not share a worker.
std::vector<std::unique_ptr<BandWorker>> TakeBandWorkers(size_t count);

// Gives workers back for later steps and runs once their tasks have ended.
void ReturnBandWorkers(std::vector<std::unique_ptr<BandWorker>>& workers);

}  // namespace kestrova

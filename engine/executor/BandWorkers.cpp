#include "engine/executor/BandWorkers.h"

#include <new>
#include <system_error>
#include <utility>

namespace kestrova {

BandWorker::BandWorker() {
    try {
        thread_ = std::thread(&BandWorker::waitForTasks, this);
    } catch (const std::system_error&) {
        // No more threads: the worker stays unready and is not used.
    }
}

BandWorker::~BandWorker() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BandWorker::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        task_ = std::move(task);
    }
    wake_.notify_one();
}

void BandWorker::waitForTasks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || task_ != nullptr; });
        if (!task_) return;
        // Taken before it runs, so that a task posted once this one has
        // told its end is not lost.
        std::function<void()> task = std::move(task_);
        task_ = nullptr;
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
    }
}

namespace {

// Declared in this order so that the workers are joined before their lock
// goes at exit.
std::mutex idleWorkersMutex;
std::vector<std::unique_ptr<BandWorker>> idleWorkers;

}  // namespace

std::vector<std::unique_ptr<BandWorker>> TakeBandWorkers(size_t count) {
    std::vector<std::unique_ptr<BandWorker>> workers;
    {
        std::lock_guard lock(idleWorkersMutex);
        while (workers.size() < count && !idleWorkers.empty()) {
            workers.push_back(std::move(idleWorkers.back()));
            idleWorkers.pop_back();
        }
    }
    while (workers.size() < count) {
        auto worker = std::unique_ptr<BandWorker>(new (std::nothrow) BandWorker);
        if (!worker || !worker->ready()) break;
        workers.push_back(std::move(worker));
    }
    return workers;
}

void ReturnBandWorkers(std::vector<std::unique_ptr<BandWorker>>& workers) {
    std::lock_guard lock(idleWorkersMutex);
    for (auto& worker : workers) idleWorkers.push_back(std::move(worker));
    workers.clear();
}

}  // namespace kestrova

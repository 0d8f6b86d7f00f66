/*
 * Runs preview renders on one worker thread, fed through a single waiting slot guarded by
 * `mutex_`. `request()` fills the slot, and `run()` empties it, marks the worker busy and renders
 * outside the lock. It delivers the result unless `cancelled_` was set meanwhile, then clears
 * `busy_` and wakes `waitIdle()`. The destructor stops the loop and joins.
 */
#include "app/PreviewWorker.h"

namespace kestrova {

PreviewWorker::PreviewWorker(const std::array<CategoryRecord, kCategories>& catalog, Delivery deliver)
    : deliver_(std::move(deliver)) {
    panel_.initCatalog(catalog);
    // The engine polls this during a render, so `cancel()` or the destructor can cut a running
    // render short.
    engine_.abortRequested = [this] { return cancelled_.load(); };
    thread_ = std::thread([this] { run(); });
}

PreviewWorker::~PreviewWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.reset();
        // Set so that a render under way ends early and `join()` below does not wait for all of
        // it.
        cancelled_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

uint64_t PreviewWorker::request(const LookStep& step, std::shared_ptr<const Dib> source) {
    uint64_t id;
    {
        std::lock_guard lock(mutex_);
        id = ++lastId_;
        // Overwrites any request not yet taken: with ids 3 and 4 made during one render, only 4
        // runs next.
        waiting_ = Request{id, step, std::move(source)};
    }
    changed_.notify_all();
    return id;
}

void PreviewWorker::cancel() {
    std::lock_guard lock(mutex_);
    waiting_.reset();
    // Only a running render is stopped; `run()` clears the flag anyway when it takes the next
    // request.
    if (busy_) cancelled_ = true;
}

void PreviewWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_ && !waiting_; });
}

void PreviewWorker::run() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || waiting_; });
            if (stopping_) return;
            request = std::move(*waiting_);
            waiting_.reset();
            busy_ = true;
            // Cleared under the lock as the request is taken, so a cancel aimed at the previous
            // render cannot stop this one.
            cancelled_ = false;
        }
        const auto start = std::chrono::steady_clock::now();
        std::string reason;
        DibPtr picture = renderLookStep(panel_, engine_, request.step, *request.source, reason);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // The delivery runs on this thread and outside the lock.
        if (!cancelled_) deliver_({request.id, std::move(picture), std::move(request.source), request.step, elapsed});
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        // Wakes `waitIdle()`, which waits for `busy_` to be false.
        changed_.notify_all();
    }
}

}  // namespace kestrova

#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Dib.h"
#include "engine/core/ImageEngine.h"
#include "framework/CAdjustCtrl.h"
#include "framework/LookRecipe.h"

namespace kestrova {

// Renders the preview on a thread of its own while a slider is dragged, so
// the window never waits for a render. It has its own engine (with its own
// WorkArena) and its own panel controller, on which each request's effect
// and values are set up, so nothing it uses is shared with the window.
//
// One request waits at a time: a newer one replaces it, so while a render
// runs only the newest request made meanwhile follows it.
class PreviewWorker {
public:
    struct Result {
        uint64_t id;
        DibPtr picture;                     // null when the run failed
        std::shared_ptr<const Dib> source;  // what it was rendered on
        LookStep step;
        std::chrono::nanoseconds elapsed;
    };
    // Called on the worker's thread with each finished render.
    using Delivery = std::function<void(Result)>;

    PreviewWorker(const std::array<CategoryRecord, kCategories>& catalog, Delivery deliver);
    ~PreviewWorker();
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    // Queues the step rendered on source, in place of a request not yet
    // started; returns the request's number (from 1, rising).
    uint64_t request(const LookStep& step, std::shared_ptr<const Dib> source);
    // Drops the waiting request and stops the render under way, whose result
    // is then not delivered.
    void cancel();
    // Returns once nothing runs or waits.
    void waitIdle();

private:
    struct Request {
        uint64_t id;
        LookStep step;
        std::shared_ptr<const Dib> source;
    };
    void run();

    Delivery deliver_;
    WorkArena arena_;
    ImageEngine engine_{arena_};
    CAdjustCtrl panel_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Request> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    uint64_t lastId_ = 0;
    std::atomic<bool> cancelled_{false};
    std::thread thread_;  // last: it starts once everything above is made
};

// Whether the preview follows a slider while it is dragged for an effect
// whose last preview took this long: up to the frame budget it does; a
// slower one is rendered when the slider is let go. A tenth of a second: a
// preview that comes later than that no longer seems to follow the hand.
inline constexpr std::chrono::milliseconds kLiveFrameBudget{100};
constexpr bool rendersWhileDragging(std::chrono::nanoseconds lastPreview,
                                    std::chrono::nanoseconds budget = kLiveFrameBudget) {
    return lastPreview <= budget;
}

}  // namespace kestrova

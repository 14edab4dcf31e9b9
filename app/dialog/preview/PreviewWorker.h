// Computes previews on a thread of its own, so that typing into the dialog never waits for
// a large selection; only the newest request counts.
#pragma once

#include "app/dialog/preview/Preview.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace app {

class PreviewWorker {
public:
    // wake is called on the worker's thread whenever a result is ready.
    PreviewWorker(const JwwGaibu::TJGdata& JG, std::function<void()> wake);
    ~PreviewWorker(); // stops the work under way and waits for the thread
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    // Replaces whatever was asked before; the older work is dropped as soon as it notices.
    void Request(PreviewRequest request);
    // The result of the newest request, once; nullopt while it is still being computed.
    std::optional<PreviewResult> TakeResult();

private:
    void Run();

    const JwwGaibu::TJGdata& JG_;
    std::function<void()> wake_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t generation_ = 0; // of the newest request
    std::optional<PreviewRequest> pending_;
    std::optional<PreviewResult> result_;
    bool stopping_ = false;
    std::thread thread_; // last: starts once everything above exists
};

} // namespace app

// Computes previews on a thread of its own, so that typing into the dialog never waits for
// a large selection; only the newest request counts.
#pragma once

#include "app/dialog/preview/Preview.h"
#include "app/dialog/preview/PreviewDrawing.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace app {

class PreviewWorker {
public:
    // wake is called on the worker's thread whenever a result is ready. The worker shares
    // the model: it stays whole while the thread reads it, whoever else lets it go.
    // Throws when the thread cannot start (std::system_error) or memory runs short.
    PreviewWorker(std::shared_ptr<const JwwGaibu::TJGdata> JG, std::function<void()> wake);
    ~PreviewWorker(); // stops the work under way and waits for the thread
    PreviewWorker(const PreviewWorker&) = delete;
    PreviewWorker& operator=(const PreviewWorker&) = delete;

    // Replaces whatever was asked before; the older work is dropped as soon as it notices.
    void Request(PreviewRequest request);
    // The result of the newest request, once; nullopt while it is still being computed.
    // Any failure of the work (out of memory included) comes back as a result whose status
    // says so: nothing escapes the thread.
    std::optional<PreviewResult> TakeResult();

private:
    void Run();

    void Publish(std::optional<PreviewResult> result, uint64_t generation);

    std::shared_ptr<const JwwGaibu::TJGdata> JG_;
    PreviewDrawing drawings_; // the worker's thread's own: the selection's picture kept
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

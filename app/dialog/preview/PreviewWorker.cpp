#include "app/dialog/preview/PreviewWorker.h"

#include <atomic>
#include <utility>

namespace app {

PreviewWorker::PreviewWorker(std::shared_ptr<const JwwGaibu::TJGdata> JG, std::function<void()> wake)
    : JG_(std::move(JG)), wake_(std::move(wake)), thread_([this] { Run(); })
{
}

PreviewWorker::~PreviewWorker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void PreviewWorker::Request(PreviewRequest request)
{
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        pending_ = std::move(request);
        result_.reset(); // an older result no longer shows what OK would do
    }
    changed_.notify_all();
}

std::optional<PreviewResult> PreviewWorker::TakeResult()
{
    std::lock_guard lock(mutex_);
    return std::exchange(result_, std::nullopt);
}

void PreviewWorker::Run()
{
    for (;;) {
        PreviewRequest request;
        uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                return;
            request = std::move(*pending_);
            pending_.reset();
            generation = generation_;
        }
        auto outdated = [&] {
            std::lock_guard lock(mutex_);
            return stopping_ || generation_ != generation;
        };
        // The barrier of the thread: an exception that left it would end the program.
        std::optional<PreviewResult> result;
        try {
            result = ComputePreview(*JG_, request, outdated, &drawings_);
        } catch (...) {
            result = FailedPreview(std::current_exception());
        }
        if (result)
            Publish(std::move(result), generation);
    }
}

void PreviewWorker::Publish(std::optional<PreviewResult> result, uint64_t generation)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || generation_ != generation)
            return;
        result_ = std::move(result);
    }
    try {
        wake_();
    } catch (...) {
        // No wake (the toolkit is out of memory too): the next event of the dialog takes it.
    }
}

} // namespace app

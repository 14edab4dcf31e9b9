#include "app/dialog/preview/PreviewWorker.h"

#include <atomic>
#include <utility>

namespace app {

PreviewWorker::PreviewWorker(const JwwGaibu::TJGdata& JG, std::function<void()> wake)
    : JG_(JG), wake_(std::move(wake)), thread_([this] { Run(); })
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
        std::optional<PreviewResult> result = ComputePreview(JG_, request, outdated);
        if (!result)
            continue;
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || generation_ != generation)
                continue;
            result_ = std::move(result);
        }
        wake_();
    }
}

} // namespace app

/*
 * Runs OK's SendAndSave on a thread the constructor starts, planning the division first when no
 * plan was given. Going is the progress callback: under the mutex it records the points sent,
 * answers false once Stop was called, and calls wake now and then. Run stores the result in
 * progress_ under the same mutex and notifies Wait. Now hands out a copy for the dialog's status
 * line. The destructor calls Stop before joining the thread.
 */
#include "app/dialog/OkRun.h"

#include "app/run/MessageNumbers.h"

#include <algorithm>
#include <new>
#include <utility>

namespace app {

OkRun::OkRun(std::shared_ptr<JwwGaibu::TJGdata> JG, std::u16string exchangeFile, DivisionOptions options,
             std::optional<DivisionPlan> plan, std::optional<platform::FileStamp> asRead,
             std::function<void()> wake)
    : JG_(std::move(JG)), exchangeFile_(std::move(exchangeFile)), options_(std::move(options)),
      plan_(std::move(plan)), asRead_(std::move(asRead)), wake_(std::move(wake))
{
    // An `of` of 0 means the division is still being planned, and OkRunStatus shows the preparing
    // text.
    progress_.of = plan_ ? plan_->points : 0;
    thread_ = std::thread([this] { Run(); });
}

OkRun::~OkRun()
{
    // Stop first, so that Going answers false at its next call instead of letting every point be
    // sent before the join.
    Stop();
    thread_.join();
}

void OkRun::Stop()
{
    std::lock_guard lock(mutex_);
    stopping_ = true;
}

OkRun::Progress OkRun::Now() const
{
    std::lock_guard lock(mutex_);
    return progress_;
}

void OkRun::Wait()
{
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return progress_.result.has_value(); });
}

bool OkRun::Going(int64_t sent)
{
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        // A false answer tells SendAndSave to stop sending.
        if (stopping_)
            return false;
        progress_.sent = sent;
        // Saving begins once every point is sent; `of` > 0 keeps a zero-point plan from counting
        // as saving.
        progress_.saving = sent >= progress_.of && progress_.of > 0;
        // About a hundred wakes over the run: each one repaints the status line.
        if (progress_.saving || (sent - told_) * 100 >= progress_.of) {
            told_ = sent;
            wake = true;
        }
    }
    if (wake)
        try {
            // An exception from wake is dropped so that it cannot end the run.
            wake_();
        } catch (...) {
        }
    return true;
}

void OkRun::Run()
{
    // The barrier of the thread: nothing may leave it.
    ExchangeRunResult result;
    try {
        if (!plan_) {
            plan_ = PlanDivision(*JG_, options_);
            std::lock_guard lock(mutex_);
            // The floor of 1 moves the status off "preparing" even when the plan has no points.
            progress_.of = std::max<int64_t>(plan_->points, 1);
        }
        result = SendAndSave(*JG_, exchangeFile_, *plan_, asRead_, [this](int64_t sent) { return Going(sent); });
    } catch (const std::bad_alloc&) {
        result = {};
        result.error = JwwGaibu::TFileError::OutOfMemory;
    } catch (...) {
        result = {};
        result.error = JwwGaibu::TFileError::Other;
    }
    {
        std::lock_guard lock(mutex_);
        // The result is set under the mutex before notify_all, so Wait's predicate sees it.
        progress_.result = std::move(result);
    }
    finished_.notify_all();
    try {
        wake_();
    } catch (...) {
    }
}

std::u16string OkRunStatus(const OkRun::Progress& progress)
{
    if (progress.saving)
        return u"保存しています…";
    if (progress.of == 0)
        return u"分割を準備しています…";
    // 22500 points sent of 50000 gives 45.
    const int64_t percent = progress.of > 0 ? progress.sent * 100 / progress.of : 0;
    return u"点を書き込んでいます… " + DecimalText(percent) + u"%（Esc で中止）";
}

} // namespace app

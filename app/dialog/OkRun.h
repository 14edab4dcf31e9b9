// OK's run on a large selection: the points sent and the exchange file saved on a thread
// of its own, so that the dialog stays alive, shows how far it got and can be stopped.
#pragma once

#include "app/division/Division.h"
#include "app/run/ExchangeRun.h"

#include "JwwGaibu.h"
#include "platform/FileStamp.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace app {

class OkRun {
public:
    // Starts SendAndSave of the plan on JG, which nobody else may touch until the run has
    // finished; without a plan the run first makes it for the options (a refusal then
    // comes back as the result, nothing sent). wake is called on the run's thread now and
    // then while the points are sent, and once when it has finished. Throws when the
    // thread cannot start.
    OkRun(std::shared_ptr<JwwGaibu::TJGdata> JG, std::u16string exchangeFile, DivisionOptions options,
          std::optional<DivisionPlan> plan, std::optional<platform::FileStamp> asRead,
          std::function<void()> wake);
    ~OkRun(); // stops the run unless it is saving, and waits for it
    OkRun(const OkRun&) = delete;
    OkRun& operator=(const OkRun&) = delete;

    // Before the save: the run stops at its next few thousand points and saves nothing.
    // Once the save has begun it is finished as it was asked.
    void Stop();

    struct Progress {
        int64_t sent = 0, of = 0; // points; of is 0 while the division is planned
        bool saving = false;
        // Once finished: what SendAndSave gave (out of memory as its error); stopped when
        // Stop came first.
        std::optional<ExchangeRunResult> result;
    };
    Progress Now() const;
    void Wait(); // until the run has finished

private:
    void Run();
    bool Going(int64_t sent);

    std::shared_ptr<JwwGaibu::TJGdata> JG_;
    std::u16string exchangeFile_;
    DivisionOptions options_;
    std::optional<DivisionPlan> plan_;
    std::optional<platform::FileStamp> asRead_;
    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    Progress progress_;
    bool stopping_ = false;
    int64_t told_ = 0; // points at the last wake
    std::thread thread_; // last: starts once everything above exists
};

// "分割を準備しています…", "点を書き込んでいます… 45%（Esc で中止）", "保存しています…".
std::u16string OkRunStatus(const OkRun::Progress& progress);

} // namespace app

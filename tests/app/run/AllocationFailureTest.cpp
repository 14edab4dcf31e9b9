// Out of memory at every allocation of every step of the dialog (it opens, a count is
// typed, the details unfold, an option changes, OK writes and the dialog closes): no
// exception leaves the dialog's boundary, the host's file is as the host wrote it or
// whole with the points, and when the points did not reach it the user was told.
// The dialog's logic behind the boundary the program puts between it and the toolkit
// (gui::GuardedEvents), with this program's own operator new failing once on purpose.
#include "../dialog/FakeWindow.h"

#include "app/cli/CommandRun.h"
#include "app/dialog/Form1Design.h"
#include "app/dialog/Unit1.h"
#include "app/run/ExchangeRun.h"
#include "app/run/FileMessages.h"
#include "platform/gui/GuardedEvents.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>

namespace {

// Allocations of this thread until one fails (-1: none fails), and how many were made.
thread_local long long allocationsBeforeFailure = -1;
thread_local long long allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (allocationsBeforeFailure == 0) {
        allocationsBeforeFailure = -1; // once: the memory the failed step held comes back
        throw std::bad_alloc();
    }
    if (allocationsBeforeFailure > 0)
        --allocationsBeforeFailure;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using vemo_test::FakeWindow;
using vemo_test::ReadBytes;
using vemo_test::WriteBytes;

const std::string kHost = "lg0\r\nly1\r\nlc2\r\nlt1\r\n0 0 10 0\r\nci 5 5 2\r\n";

struct Dialog {
    explicit Dialog(const std::filesystem::path& program)
        : form(vemo_test::ToProgramPath(program)),
          guarded(form, [](const std::exception_ptr& e) { return app::AbortedMessage(app::kExchangeFileName, e); }),
          window(guarded)
    {
    }
    app::TForm1 form;
    gui::GuardedEvents guarded;
    FakeWindow window;
};

// The steps of one use of the dialog, in order.
const std::vector<std::pair<const char*, std::function<void(FakeWindow&)>>> kSteps = {
    {"the dialog opens", [](FakeWindow& w) { w.Show(); }},
    {"a count is typed", [](FakeWindow& w) { w.Type(u"4"); }},
    {"the details unfold", [](FakeWindow& w) { w.Click(app::kDetailsToggle); }},
    {"an option changes", [](FakeWindow& w) { w.Toggle(app::kEnds); }},
    {"OK writes the points and closes", [](FakeWindow& w) { w.Click(app::kButton1); }},
};

TEST(AllocationFailure, AtEveryAllocationOfEveryStepTheFileIsWholeAndAFailureIsSaid)
{
    vemo_test::ScratchDir dir;
    const auto exchange = dir / "JWC_TEMP.TXT";
    // The file OK writes, and how many allocations each step makes, without a failure.
    std::vector<long long> counts;
    {
        WriteBytes(exchange, kHost);
        Dialog dialog(dir / "Vemo.exe");
        for (const auto& step : kSteps) {
            allocations = 0;
            step.second(dialog.window);
            counts.push_back(allocations);
        }
        ASSERT_TRUE(dialog.window.closed);
        ASSERT_TRUE(dialog.window.messages.empty());
    }
    const std::string written = ReadBytes(exchange);
    ASSERT_NE(written, kHost);
    for (size_t failing = 0; failing < kSteps.size(); ++failing) {
        SCOPED_TRACE(kSteps[failing].first);
        ASSERT_GT(counts[failing], 0);
        for (long long at = 0; at < counts[failing]; ++at) {
            SCOPED_TRACE("allocation " + std::to_string(at));
            WriteBytes(exchange, kHost);
            std::filesystem::remove(dir / "Vemo.dat");
            Dialog dialog(dir / "Vemo.exe");
            for (size_t step = 0; step < kSteps.size() && !dialog.window.closed; ++step) {
                allocationsBeforeFailure = step == failing ? at : -1;
                kSteps[step].second(dialog.window); // a throw fails the test
                allocationsBeforeFailure = -1;
            }
            dialog.window.Click(app::kButton2); // Cancel, where a failure left it open
            dialog.window.Close();
            const std::string now = ReadBytes(exchange);
            ASSERT_TRUE(now == kHost || now == written) << now;
            if (now == kHost) {
                EXPECT_FALSE(dialog.window.messages.empty()) << "the points were lost without a word";
                EXPECT_NE(dialog.guarded.ExitCode(), 0);
            } else if (failing == kSteps.size() - 1) {
                // Written: no message may say otherwise.
                for (const std::u16string& message : dialog.window.messages)
                    EXPECT_EQ(message.find(u"JWC_TEMP.TXT"), std::u16string::npos) << std::string(message.begin(), message.end());
            }
        }
    }
}

// The same for the run without the dialog, with every option that adds work of its own:
// at every allocation it ends with its summary and the whole file, or with exit code 1,
// a message and the file as the host wrote it.
TEST(AllocationFailure, AtEveryAllocationOfTheRunWithoutTheDialogTheFileIsWholeAndAFailureIsSaid)
{
    vemo_test::ScratchDir dir;
    const auto exchange = dir / "JWC_TEMP.TXT";
    app::DivisionOptions options = app::EqualParts(4);
    options.ends = options.chains = options.unique = true;
    options.tick = 1;
    std::u16string out, err;
    std::vector<std::u16string> messages;
    const std::u16string folder = vemo_test::ToProgramPath(dir.path());
    const app::TextSink toOut = [&](std::u16string_view t) { out += t; };
    const app::TextSink toErr = [&](std::u16string_view t) { err += t; };
    const app::TextSink toBox = [&](std::u16string_view t) { messages.emplace_back(t); };
    auto run = [&] {
        out.clear(), err.clear(), messages.clear();
        return app::RunWithoutDialog(options, folder, app::HostReplies::Written, toOut, toErr, toBox);
    };
    WriteBytes(exchange, kHost);
    allocations = 0;
    ASSERT_EQ(run(), 0) << std::string(err.begin(), err.end());
    const long long count = allocations;
    const std::string written = ReadBytes(exchange);
    ASSERT_NE(written, kHost);
    for (long long at = 0; at < count; ++at) {
        SCOPED_TRACE("allocation " + std::to_string(at));
        WriteBytes(exchange, kHost);
        allocationsBeforeFailure = at;
        const int code = run(); // a throw fails the test
        allocationsBeforeFailure = -1;
        const std::string now = ReadBytes(exchange);
        if (code == 0) {
            EXPECT_EQ(now, written);
        } else {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(now, kHost);
            EXPECT_FALSE(err.empty() && messages.empty()) << "a failure without a word";
        }
    }
}

} // namespace

#include "platform/Keyboard.h"
#include "MyFunc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(Keyboard, TheEscapeKeySourceCanBeReplacedAndRestored)
{
    // Nobody presses keys during the tests: the system says "not held".
    EXPECT_FALSE(MyFunc::EscPressed());

    bool held = true;
    platform::SetEscapeKeySource([&held] { return held; });
    EXPECT_TRUE(MyFunc::EscPressed());
    held = false;
    EXPECT_FALSE(MyFunc::EscPressed()); // asked at every call, not remembered

    platform::SetEscapeKeySource({});
    EXPECT_FALSE(MyFunc::EscPressed());
}

// Checked by the thread sanitizer (preset linux-tsan): without the source's lock this
// races, and in other builds it would pass all the same.
TEST(Keyboard, PollingWhileTheSourceChangesIsSafe)
{
    std::atomic<bool> stop = false;
    std::thread poller([&stop] {
        while (!stop)
            MyFunc::EscPressed();
    });
    for (int i = 0; i < 2000; ++i)
        platform::SetEscapeKeySource(i % 2 ? std::function<bool()>{} : [] { return true; });
    stop = true;
    poller.join();
    platform::SetEscapeKeySource({});
}

} // namespace

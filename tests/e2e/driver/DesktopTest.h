// A test of a real program at the X display that scripts/test starts.
#pragma once

#include "Desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vemo_e2e {

// Fixtures derive from it and call DesktopTest::SetUp() first, returning when it skipped
// or failed.
class DesktopTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "no X display (scripts/test starts one)";
        ASSERT_TRUE(KeepDisplayAlive()) << "cannot open the display " << display;
    }

    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }
};

} // namespace vemo_e2e

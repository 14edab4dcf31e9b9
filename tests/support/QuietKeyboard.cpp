// The Esc key of a test program is never the display's. Under Wine the asynchronous key
// state is the X display's, which the dialog scenarios share and press Esc on: a long walk
// in a test running beside them would stop as if the user had pressed it. A test that
// wants the key held gives its own source, and gives this one back after.
#include "QuietKeyboard.h"

#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace vemo_test {

void QuietEscapeKey()
{
    platform::SetEscapeKeySource([] { return false; });
}

namespace {

class QuietKeyboard : public testing::Environment {
public:
    void SetUp() override { QuietEscapeKey(); }
};

[[maybe_unused]] testing::Environment* const kQuietKeyboard = testing::AddGlobalTestEnvironment(new QuietKeyboard);

} // namespace
} // namespace vemo_test

// Numbers in the app's messages, written one way everywhere.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// "12345", "-7".
std::u16string DecimalText(int64_t n);
// "12,345": digits in groups of three, as counts are written in Japanese text.
std::u16string GroupedText(int64_t n);

} // namespace app

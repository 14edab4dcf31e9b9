// Hints to the system about memory the program is about to fill.
#pragma once

#include <cstddef>

namespace platform {

// A large array that is filled soon after it is made: where the system has a cheaper way
// to provide its memory, it is asked for. On Linux, transparent huge pages: one page
// fault per 2 MiB instead of one per 4 KiB, which is most of the cost of filling fresh
// memory on a virtual machine. Only a hint: what the memory holds does not change, and a
// system that cannot (Windows without a privilege for large pages) is not asked.
void HintLargeArray(const void* data, size_t bytes);

} // namespace platform

#include "platform/Memory.h"

namespace platform {

// Large pages on Windows need the "lock pages in memory" privilege and memory of their
// own (VirtualAlloc with MEM_LARGE_PAGES), not a hint on an array already made.
void HintLargeArray(const void*, size_t) {}

} // namespace platform

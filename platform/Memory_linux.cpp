#include "platform/Memory.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform {

void HintLargeArray(const void* data, size_t bytes)
{
    // Only whole huge pages inside the array: the memory around it may belong to others.
    constexpr uintptr_t kHuge = uintptr_t(1) << 21;
    const auto begin = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // a refusal changes nothing
}

} // namespace platform

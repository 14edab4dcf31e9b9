// The OS code that goes with the last file failure of a thread.
#include "platform/FileError.h"

namespace platform {

namespace {
thread_local uint32_t lastCode = 0;
}

uint32_t LastFileErrorCode() { return lastCode; }
void detail::SetLastFileErrorCode(uint32_t code) { lastCode = code; }

} // namespace platform

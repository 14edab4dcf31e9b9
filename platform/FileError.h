// Why a file could not be read or written, as the program tells its user.
#pragma once

#include <cstdint>

namespace platform {

enum class FileError {
    None,         // it worked
    NotFound,     // no such file, or its folder is missing
    NotAFile,     // a folder, a pipe or a device of that name
    AccessDenied, // no permission, or the file is read-only
    InUse,        // another program holds the file without sharing it
    DiskFull,
    TooLarge,     // beyond what one conversion or file takes
    NoConverter,  // the code-page converter cannot be opened
    OutOfMemory,
    Other,
};

// The operating system's own code for the last failed load or save of this thread (errno
// on Linux, GetLastError's on Windows), 0 when it failed without one or did not fail: kept
// with the message so that a user can report a failure nobody foresaw.
uint32_t LastFileErrorCode();

namespace detail {
void SetLastFileErrorCode(uint32_t code);
}

} // namespace platform

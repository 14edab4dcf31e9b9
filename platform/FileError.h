// Why a file could not be read or written, as the program tells its user.
#pragma once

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

} // namespace platform

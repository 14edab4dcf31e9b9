// The platform layer's file failures as the library reports them, for the programs built
// beside the library on the same platform layer (Vemo's runs), which meet the platform's
// failures themselves and report them in the library's words. Not installed: the public
// header keeps platform headers out.
#pragma once

#include "JwwGaibu.h"
#include "platform/FileError.h"

namespace JwwGaibu {

// The two lists are the same.
constexpr TFileError ToFileError(platform::FileError error)
{
    using P = platform::FileError;
    switch (error) {
    case P::None: return TFileError::None;
    case P::NotFound: return TFileError::NotFound;
    case P::NotAFile: return TFileError::NotAFile;
    case P::AccessDenied: return TFileError::AccessDenied;
    case P::InUse: return TFileError::InUse;
    case P::DiskFull: return TFileError::DiskFull;
    case P::TooLarge: return TFileError::TooLarge;
    case P::NoConverter: return TFileError::NoConverter;
    case P::OutOfMemory: return TFileError::OutOfMemory;
    case P::Other: return TFileError::Other;
    }
    return TFileError::Other;
}

} // namespace JwwGaibu

// The platform layer's file failures as the library reports them. Not installed.
#pragma once

#include "JwwGaibu.h"
#include "platform/FileError.h"

namespace JwwGaibu::detail {

// The two lists are the same; the public one keeps platform headers out of JwwGaibu.h.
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

} // namespace JwwGaibu::detail

#include "platform/FileStamp.h"

#include "platform/detail/Os.h"

namespace platform {

std::optional<FileStamp> StampFile(const std::u16string& path, FileError& error)
{
    detail::SetLastFileErrorCode(0);
    auto stamp = detail::FileIdentity(path, error);
    if (!stamp)
        return std::nullopt;
    uint64_t hash = detail::kHashStart;
    error = detail::ReadFileChunks(path, [&](std::string_view bytes) {
        hash = detail::HashBytes(hash, bytes);
        return true;
    });
    if (error != FileError::None)
        return std::nullopt;
    stamp->hash = hash;
    return stamp;
}

bool SameContent(const FileStamp& a, const FileStamp& b)
{
    return a.size == b.size && a.modified == b.modified && a.hash == b.hash;
}

uint64_t detail::HashBytes(uint64_t hash, std::string_view bytes)
{
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::optional<uint64_t> FileSize(const std::u16string& path)
{
    // The last error code stays that of the caller's last file operation: a hint that
    // cannot be had is no failure.
    const uint32_t code = LastFileErrorCode();
    FileError error = FileError::None;
    const auto identity = detail::FileIdentity(path, error);
    detail::SetLastFileErrorCode(code);
    if (!identity)
        return std::nullopt;
    return identity->size;
}

} // namespace platform

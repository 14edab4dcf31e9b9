// glibc's iconv with a replacement for what it cannot convert. Linux only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

// Converts bytes from one encoding to another. Each input unit (unitSize bytes) that
// cannot be converted becomes `replacement` (bytes in the target encoding) and the
// conversion goes on; with no replacement such a unit fails the whole conversion.
std::optional<std::string> Iconv(const char* to, const char* from, std::string_view in, size_t unitSize,
                                 std::optional<std::string_view> replacement);

// UTF-16 strings as the little-endian bytes iconv reads and writes.
std::string_view AsBytes(std::u16string_view text);
std::u16string FromUtf16LE(std::string_view bytes);

// A UTF-16 path as the file system's UTF-8 bytes; nullopt for a NUL or an unpaired surrogate.
std::optional<std::string> NativePath(const std::u16string& path);
// A file system path as UTF-16; a byte that is not UTF-8 becomes U+FFFD.
std::u16string PathFromNative(std::string_view bytes);

} // namespace platform::detail

// glibc's iconv with a replacement for what it cannot convert. Linux only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

// One iconv converter, opened once for many conversions: opening one costs far more than
// converting a short text.
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;
    bool ok() const; // false when the converter cannot be opened

    // Appends the conversion of `in` to `out`, leaving the converter in its initial state.
    // Each input unit (unitSize bytes) that cannot be converted becomes `replacement`
    // (bytes in the target encoding) and the conversion goes on; with no replacement such
    // a unit fails the whole conversion (false, `out` then holds a part of it).
    bool Append(std::string_view in, size_t unitSize, std::optional<std::string_view> replacement,
                std::string& out);

private:
    void* cd_; // iconv_t
};

// The same with a converter of its own; nullopt when it cannot be opened or the
// conversion fails.
std::optional<std::string> Iconv(const char* to, const char* from, std::string_view in, size_t unitSize,
                                 std::optional<std::string_view> replacement);

// UTF-16 strings as the little-endian bytes iconv reads and writes.
std::string_view AsBytes(std::u16string_view text);
std::u16string FromUtf16LE(std::string_view bytes);

// A UTF-16 path as the file system's UTF-8 bytes; a lone U+DC80 to U+DCFF is the byte
// 0x80 to 0xFF that PathFromNative found (its name not UTF-8); nullopt for a NUL or
// another unpaired surrogate.
std::optional<std::string> NativePath(const std::u16string& path);
// A file system path as UTF-16; a byte that is not part of valid UTF-8 becomes the lone
// surrogate U+DC00 + byte (Python's "surrogateescape"), so that NativePath gives the
// same bytes back. Shown to a user, such a surrogate prints as U+FFFD.
std::u16string PathFromNative(std::string_view bytes);

} // namespace platform::detail
